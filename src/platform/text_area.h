#pragma once
// A multi-line text area whose Ctrl+wheel belongs to our handler alone.

#include "core/text_sink.h"

#include <QPlainTextEdit>
#include <functional>

class TextArea : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextArea(QWidget* parent = nullptr);

    // x, y of the pointer, horizontal and vertical wheel delta in steps
    // (positive away from the user); true means handled: no scrolling.
    std::function<bool(int x, int y, int deltaX, int deltaY)> mouseWheel;

    int fontPixelSize() const;
    void setFontPixelSize(int size);

    // The derivation areas' Ctrl+wheel rule: with Control held, one step of
    // the font size per event (smaller for a positive deltaY), kept within
    // 12 to 72; true when it took the event.
    bool SchriftgrösseMitStrgRad(int deltaY);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

// The text area seen by the logic: setText replaces, addText appends exactly.
class TextAreaSink : public TextSink {
public:
    explicit TextAreaSink(QPlainTextEdit& area) : m_area(area) {}
    QString text() const override;
    void setText(const QString& text) override;
    void addText(const QString& text) override;
    void setSelectionStart(qsizetype position) override;

private:
    QPlainTextEdit& m_area;
};
