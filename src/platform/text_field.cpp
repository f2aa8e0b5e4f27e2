#include "platform/text_field.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace {

bool isKeypadDecimal(const QKeyEvent& event)
{
    return (event.modifiers() & Qt::KeypadModifier)
           && (event.key() == Qt::Key_Comma || event.key() == Qt::Key_Period);
}

// The keypad's decimal key as a point: a German layout puts a comma on it,
// which the fields take for something else than a decimal separator.
QKeyEvent asPoint(const QKeyEvent& event)
{
    return QKeyEvent(event.type(), Qt::Key_Period, event.modifiers(), event.nativeScanCode(),
                     event.nativeVirtualKey(), event.nativeModifiers(), QStringLiteral("."),
                     event.isAutoRepeat(), event.count(), event.device());
}

// Whether QLineEdit inserts the event's text when no key binding claims the
// key first; the same test QLineEdit applies, so that nothing it would insert
// passes the handler by.
bool insertsText(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.isEmpty())
        return false;
    const QChar c = text.front();
    // Joiners and direction marks, typed with Ctrl+Shift on some systems.
    if (c.category() == QChar::Other_Format)
        return true;
    // Ctrl and Ctrl+Shift are commands; Ctrl+Alt is AltGr on some systems.
    const Qt::KeyboardModifiers mods = event.modifiers();
    if (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    return c.isPrint() || c.category() == QChar::Other_PrivateUse
           || (c.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate());
}

} // namespace

TextField::TextField(QWidget* parent) : QLineEdit(parent) {}

QString TextField::keyText(const QKeyEvent& event)
{
    // Inserted as a point whatever modifiers come with it.
    if (isKeypadDecimal(event))
        return QStringLiteral(".");
    switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With Ctrl or Meta these delete a word or belong to the window.
        if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
            return {};
        return QString(QChar(event.key() == Qt::Key_Backspace ? 8 : 13));
    default:
        return insertsText(event) ? event.text() : QString();
    }
}

void TextField::keyPressEvent(QKeyEvent* event)
{
    if (isKeypadDecimal(*event)) {
        QKeyEvent point = asPoint(*event);
        handleKey(&point);
        event->setAccepted(point.isAccepted());
        return;
    }
    handleKey(event);
}

void TextField::handleKey(QKeyEvent* event)
{
    const QString key = keyText(*event);
    if (!key.isEmpty() && keyDown && keyDown(key)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextField::inputMethodEvent(QInputMethodEvent* event)
{
    const QString commit = event->commitString();
    if (!keyDown || commit.isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Each committed character goes to the handler as a typed key would, and
    // what it lets pass is inserted before the next one is asked, so every
    // character meets the text the ones before it left. The replacement goes
    // with the first character that is inserted.
    bool replaced = false;
    for (qsizetype i = 0; i < commit.size();) {
        const qsizetype n =
            commit[i].isHighSurrogate() && i + 1 < commit.size() && commit[i + 1].isLowSurrogate() ? 2 : 1;
        const QString character = commit.mid(i, n);
        i += n;
        if (keyDown(character))
            continue;
        QInputMethodEvent one;
        if (replaced)
            one.setCommitString(character);
        else
            one.setCommitString(character, event->replacementStart(), event->replacementLength());
        replaced = true;
        QLineEdit::inputMethodEvent(&one);
    }
    // The preedit stays the input method's.
    QInputMethodEvent rest(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&rest);
    event->accept();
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
    return QLineEdit::event(event);
}
