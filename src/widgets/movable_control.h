#pragma once
// One control seen by the splitter: its position and size, read and written
// the same way whatever kind of control or container it is.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>

// Qt keeps geometry in int; a value beyond its range is taken to the nearest
// end.
int AlsInt(std::int64_t value);

class MovableControl {
public:
    // A wrapper exists only converted from an object; nothing is tested here,
    // the splitter refuses what is no control before it converts it.
    explicit MovableControl(QObject* object) : MovableControl() { Operator_Convert(object); }
    virtual ~MovableControl() = default;
    MovableControl(const MovableControl&) = default;
    MovableControl& operator=(const MovableControl&) = default;

    // Holds `object` from now on instead of what it held before. The control
    // is held weakly: it belongs to its window, and once it is gone the
    // wrapper reads 0 and ignores writes.
    virtual void Operator_Convert(QObject* object);

    // Values pass unchanged, except that Qt keeps geometry in int and never
    // makes a size negative.
    std::int64_t Left() const;
    std::int64_t Top() const;
    std::int64_t Width() const;
    std::int64_t Height() const;
    void setLeft(std::int64_t value);
    void setTop(std::int64_t value);
    void setWidth(std::int64_t value);
    void setHeight(std::int64_t value);

private:
    MovableControl() = default;
    friend class MovableControlTestZugang;

    QPointer<QWidget> mControl;
};
