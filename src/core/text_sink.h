#pragma once
// A text area as the logic sees it: the derivation and report writers replace
// or extend its text without knowing the widget behind it.

#include <QString>

class TextSink {
public:
    virtual ~TextSink() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    // Appends exactly the given text; no line break of its own.
    virtual void addText(const QString& text) = 0;
    // Puts the insertion point before the character at `position`.
    virtual void setSelectionStart(qsizetype position) = 0;
};

// A text sink held in memory, for the logic's own use and for tests.
class StringSink : public TextSink {
public:
    QString text() const override { return m_text; }
    void setText(const QString& text) override { m_text = text; }
    void addText(const QString& text) override { m_text += text; }
    void setSelectionStart(qsizetype position) override { m_selectionStart = position; }
    qsizetype selectionStart() const { return m_selectionStart; }

private:
    QString m_text;
    qsizetype m_selectionStart = 0;
};
