#include "platform/text_field.h"

#include <QKeyEvent>

TextField::TextField(QWidget* parent) : QLineEdit(parent)
{
    // Composed input would reach the text without passing keyDown.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

QString TextField::keyText(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return {};
    switch (event.key()) {
    case Qt::Key_Backspace:
        return QString(QChar(8));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QString(QChar(13));
    default:
        break;
    }
    const QString text = event.text();
    if (text.isEmpty())
        return {};
    for (QChar c : text)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return {};
    return text;
}

void TextField::keyPressEvent(QKeyEvent* event)
{
    const QString key = keyText(*event);
    if (!key.isEmpty() && keyDown && keyDown(key)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool TextField::event(QEvent* event)
{
    // Ctrl+R and Ctrl+E belong to the menu, not to the field's own shortcuts.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const auto mods = key->modifiers() & ~Qt::KeypadModifier;
        if (mods == Qt::ControlModifier && (key->key() == Qt::Key_R || key->key() == Qt::Key_E)) {
            event->ignore();
            return true;
        }
    }
    const bool result = QLineEdit::event(event);
    // QLineEdit turns input methods back on when it becomes editable.
    if (event->type() == QEvent::ReadOnlyChange)
        setAttribute(Qt::WA_InputMethodEnabled, false);
    return result;
}
