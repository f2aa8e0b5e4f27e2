#include "widgets/movable_control.h"

MovableControl MovableControl::Operator_Convert(QObject* object)
{
    MovableControl m;
    m.mControl = qobject_cast<QWidget*>(object);
    return m;
}

int MovableControl::Left() const { return mControl ? mControl->x() : 0; }
int MovableControl::Top() const { return mControl ? mControl->y() : 0; }
int MovableControl::Width() const { return mControl ? mControl->width() : 0; }
int MovableControl::Height() const { return mControl ? mControl->height() : 0; }

void MovableControl::setLeft(int value)
{
    if (mControl)
        mControl->move(value, mControl->y());
}

void MovableControl::setTop(int value)
{
    if (mControl)
        mControl->move(mControl->x(), value);
}

void MovableControl::setWidth(int value)
{
    if (mControl)
        mControl->resize(qMax(0, value), mControl->height());
}

void MovableControl::setHeight(int value)
{
    if (mControl)
        mControl->resize(mControl->width(), qMax(0, value));
}
