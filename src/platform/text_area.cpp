/*
 * TextArea is a plain text edit whose font size is kept in pixels and whose wheel events go first
 * to the mouseWheel handler; TextAreaSink lets the logic replace the text of such an area, append
 * to it and place its cursor.
 */
#include "platform/text_area.h"

#include "platform/keyboard.h"

#include <algorithm>
#include <QTextCursor>
#include <QWheelEvent>

TextArea::TextArea(QWidget* parent) : QPlainTextEdit(parent) {}

int TextArea::fontPixelSize() const
{
    return font().pixelSize();
}

void TextArea::setFontPixelSize(int size)
{
    QFont f = font();
    f.setPixelSize(size);
    setFont(f);
}

bool TextArea::SchriftgrösseMitStrgRad(int deltaY)
{
    if (!Keyboard::AsyncControlKey())
        return false;
    const int schritt = deltaY > 0 ? -1 : (deltaY < 0 ? 1 : 0);
    // The clamp comes after the step, so a size outside 12 to 72, or the -1 that QFont gives for a
    // point-sized font, is pulled into range even when deltaY is 0.
    setFontPixelSize(std::max(std::min(fontPixelSize() + schritt, 72), 12));
    return true;
}

void TextArea::wheelEvent(QWheelEvent* event)
{
    // Positive deltas point towards the user (scrolling down).
    const QPoint pos = event->position().toPoint();
    // The handler gets angleDelta negated on both axes; when it returns true the event is taken
    // and nothing scrolls.
    if (mouseWheel && mouseWheel(pos.x(), pos.y(), -event->angleDelta().x(), -event->angleDelta().y())) {
        event->accept();
        return;
    }
    // A read-only QPlainTextEdit zooms on Ctrl+wheel by itself; the size is
    // ours alone, so the fallback only scrolls.
    if (event->modifiers() & Qt::ControlModifier) {
        // A copy without Control, so the base class scrolls instead of zooming; its acceptance is
        // copied back.
        QWheelEvent plain(event->position(), event->globalPosition(), event->pixelDelta(),
                          event->angleDelta(), event->buttons(),
                          event->modifiers() & ~Qt::ControlModifier, event->phase(),
                          event->inverted(), event->source());
        QPlainTextEdit::wheelEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QPlainTextEdit::wheelEvent(event);
}

QString TextAreaSink::text() const
{
    return m_area.toPlainText();
}

void TextAreaSink::setText(const QString& text)
{
    m_area.setPlainText(text);
}

void TextAreaSink::setSelectionStart(qsizetype position)
{
    QTextCursor cursor(m_area.document());
    // characterCount counts the final paragraph separator, so last is the position after the final
    // character; an empty document gives 0.
    const qsizetype last = m_area.document()->characterCount() - 1;
    cursor.setPosition(int(std::clamp<qsizetype>(position, 0, last)));
    m_area.setTextCursor(cursor);
}

void TextAreaSink::addText(const QString& text)
{
    QTextCursor cursor(m_area.document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
}
