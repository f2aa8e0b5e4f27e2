#pragma once
// Lets the tests look at what the splitter and its wrapper keep privately.

#include "widgets/movable_control.h"
#include "widgets/zorv_splitter.h"

class Zorv_SplitterTestZugang {
public:
    static const QList<MovableControl>& Before(const Zorv_Splitter& s) { return s.BeforeControls; }
    static const QList<MovableControl>& After(const Zorv_Splitter& s) { return s.AfterControls; }
    static std::int64_t StartX(const Zorv_Splitter& s) { return s.StartX; }
    static std::int64_t StartY(const Zorv_Splitter& s) { return s.StartY; }
};

class MovableControlTestZugang {
public:
    static QWidget* Control(const MovableControl& m) { return m.mControl; }
};

// The controls a side holds, in registration order.
inline QList<QWidget*> Gewrappt(const QList<MovableControl>& seite)
{
    QList<QWidget*> controls;
    for (const MovableControl& m : seite)
        controls.append(MovableControlTestZugang::Control(m));
    return controls;
}
