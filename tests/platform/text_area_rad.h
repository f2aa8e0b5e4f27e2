#pragma once
// The mouse wheel turned over a text area's viewport, as the window system
// delivers it; a negative angle turns it towards the user.

#include "platform/text_area.h"

#include <QApplication>
#include <QWheelEvent>

inline void Rad(TextArea& area, int angleY, Qt::KeyboardModifiers mods)
{
    const QPointF pos(20, 20);
    QWheelEvent e(pos, area.viewport()->mapToGlobal(pos), QPoint(), QPoint(0, angleY), Qt::NoButton, mods,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(area.viewport(), &e);
}
