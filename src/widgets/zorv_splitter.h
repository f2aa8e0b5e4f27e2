#pragma once
// A bar between two groups of controls. Dragging it resizes the controls
// before it and moves and resizes those after it, so that their far edges
// stay; a side whose control has come down to the side's minimum refuses to
// shrink further. Our own widget rather than QSplitter: the panes are moved,
// not laid out, each side has its own minimum, and the one step that passes
// the minimum test may overshoot it.

#include "widgets/movable_control.h"

#include <QList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <stdexcept>

class QPainter;

class UnsupportedOperationException : public std::runtime_error {
public:
    explicit UnsupportedOperationException(const char* message) : std::runtime_error(message) {}
    int ErrorNumber = 0;
};

class Zorv_Splitter : public QWidget {
    Q_OBJECT
public:
    explicit Zorv_Splitter(QWidget* parent = nullptr);

    // Minimum size of each control on a side: the height for a horizontal
    // bar, the width for a vertical one.
    std::int64_t MinAfter = 100;
    std::int64_t MinBefore = 100;

    // Applies the class's own look and geometry; a holder's values come after.
    virtual void Layout();
    // The bar has no child controls.
    virtual void CreateControls();

    virtual bool Event_MouseDown(std::int64_t x, std::int64_t y);
    virtual void Event_MouseDrag(std::int64_t x, std::int64_t y);
    virtual void Event_MouseEnter();
    virtual void Event_MouseExit();
    virtual void Event_Paint(QPainter& g);

    // Register a pane; the side's minimum rises to `minimum` when that is
    // larger, never falls. Anything that is no control or container throws
    // UnsupportedOperationException and changes nothing.
    virtual void AddControlAfter(QObject* control, std::int64_t minimum);
    virtual void AddControlBefore(QObject* control, std::int64_t minimum);

    // For the holder to call once it has changed size and moved its controls:
    // a pane after the bar that is left below MinAfter gets back what it
    // lacks from the panes before the bar, which give up nothing below
    // MinBefore; the bar moves with the boundary, and the panes after it end
    // where they ended, but no further than the holder's far edge. The bar
    // is kept inside the holder: in a holder too small for both sides'
    // minimums it comes back over the panes before it, which keep MinBefore.
    // Nothing changes while the panes after the bar are at or above their
    // minimum and the bar lies inside the holder.
    virtual void HalterGrösseGeändert();

    // Raised with the bar as sender after every drag step that was not refused.
    std::function<void(Zorv_Splitter* sender)> SplitterMoved;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool CheckControlObject(QObject* object) const;

    friend class Zorv_SplitterTestZugang;

    QList<MovableControl> AfterControls;
    QList<MovableControl> BeforeControls;
    // Where the bar was last pressed, in its own coordinates.
    std::int64_t StartX = 0;
    std::int64_t StartY = 0;
};
