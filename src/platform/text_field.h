#pragma once
// A single-line input field whose key handler sees each typed key first.

#include <QLineEdit>
#include <functional>

class TextField : public QLineEdit {
    Q_OBJECT
public:
    explicit TextField(QWidget* parent = nullptr);

    // Receives, before the field inserts it, every text the field would
    // insert, whatever modifiers come with the key, and each character an
    // input method commits (dead keys, compose); Backspace as QChar(8) and
    // Return/Enter as QChar(13). True swallows the key or character.
    // Navigation and editing keys and Ctrl or Ctrl+Shift chords never reach
    // it, so they keep their usual meaning. The keypad's decimal key arrives
    // as "." on every layout.
    std::function<bool(const QString& key)> keyDown;

    // The key text shown to keyDown for an event, or an empty text when the
    // event is not shown to it.
    static QString keyText(const QKeyEvent& event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool event(QEvent* event) override;

private:
    void handleKey(QKeyEvent* event);
};
