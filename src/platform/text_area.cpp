#include "platform/text_area.h"

#include <QWheelEvent>

TextArea::TextArea(QWidget* parent) : QPlainTextEdit(parent) {}

int TextArea::fontPixelSize() const { return font().pixelSize(); }

void TextArea::setFontPixelSize(int size)
{
    QFont f = font();
    f.setPixelSize(size);
    setFont(f);
}

void TextArea::wheelEvent(QWheelEvent* event) { QPlainTextEdit::wheelEvent(event); }

QString TextAreaSink::text() const { return m_area.toPlainText(); }
void TextAreaSink::setText(const QString& text) { m_area.setPlainText(text); }
void TextAreaSink::addText(const QString& text)
{
    m_area.setPlainText(m_area.toPlainText() + text);
}
