#pragma once
// One control seen by the splitter: its position and size, read and written
// the same way whatever kind of control it is.

#include <QObject>
#include <QPointer>
#include <QWidget>

class MovableControl {
public:
    // Wraps any object; anything that is no widget reads as 0 and ignores writes.
    static MovableControl Operator_Convert(QObject* object);

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setLeft(int value);
    void setTop(int value);
    void setWidth(int value);
    void setHeight(int value);

    QWidget* control() const { return mControl; }

private:
    MovableControl() = default;
    QPointer<QWidget> mControl;
};
