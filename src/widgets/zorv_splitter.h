#pragma once
// A bar between two groups of controls. Dragging it resizes the controls
// before it and moves and resizes those after it; a side whose control has
// come down to the side's minimum refuses to shrink further.

#include "widgets/movable_control.h"

#include <QList>
#include <QWidget>
#include <functional>
#include <stdexcept>

class UnsupportedOperationException : public std::runtime_error {
public:
    explicit UnsupportedOperationException(const char* message) : std::runtime_error(message) {}
    int ErrorNumber = 0;
};

class Zorv_Splitter : public QWidget {
    Q_OBJECT
public:
    explicit Zorv_Splitter(QWidget* parent = nullptr);

    int MinAfter = 100;
    int MinBefore = 100;

    // Register a pane; the side's minimum rises to `minimum` when that is
    // larger. Anything that is no widget throws UnsupportedOperationException.
    virtual void AddControlAfter(QObject* control, int minimum);
    virtual void AddControlBefore(QObject* control, int minimum);

    // Raised after every drag step that was not refused.
    std::function<void()> SplitterMoved;

    virtual bool Event_MouseDown(int x, int y);
    virtual void Event_MouseDrag(int x, int y);
    virtual void Event_MouseEnter();
    virtual void Event_MouseExit();
    virtual void Event_Paint(QPainter& g);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    QList<MovableControl> AfterControls;
    QList<MovableControl> BeforeControls;
    int StartX = 0;
    int StartY = 0;

private:
    bool CheckControlObject(QObject* object) const;
};
