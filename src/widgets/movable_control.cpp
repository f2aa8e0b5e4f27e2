/*
 * Wraps one widget through a guarded pointer. Getters read its geometry, or 0 once the widget is
 * gone, and setters then do nothing. Every written value is clamped into int, and sizes are also
 * kept at 0 or above.
 */
#include "widgets/movable_control.h"

#include <algorithm>
#include <limits>

int AlsInt(std::int64_t value)
{
    // For example, 3'000'000'000 becomes 2'147'483'647 and -3'000'000'000 becomes -2'147'483'648.
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

void MovableControl::Operator_Convert(QObject* object)
{
    // Every control and container is a QWidget; anything else is held as none.
    mControl = qobject_cast<QWidget*>(object);
}

std::int64_t MovableControl::Left() const { return mControl ? mControl->x() : 0; }
std::int64_t MovableControl::Top() const { return mControl ? mControl->y() : 0; }
std::int64_t MovableControl::Width() const { return mControl ? mControl->width() : 0; }
std::int64_t MovableControl::Height() const { return mControl ? mControl->height() : 0; }

void MovableControl::setLeft(std::int64_t value)
{
    if (mControl)
        mControl->move(AlsInt(value), mControl->y());
}

void MovableControl::setTop(std::int64_t value)
{
    if (mControl)
        mControl->move(mControl->x(), AlsInt(value));
}

void MovableControl::setWidth(std::int64_t value)
{
    // A negative width such as -5 is written as 0; the height is kept.
    if (mControl)
        mControl->resize(std::max(AlsInt(value), 0), mControl->height());
}

void MovableControl::setHeight(std::int64_t value)
{
    if (mControl)
        mControl->resize(mControl->width(), std::max(AlsInt(value), 0));
}
