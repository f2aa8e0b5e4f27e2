/*
 * Answers the Shift and Control queries from an override where one is set, otherwise from the live
 * modifier state the platform reports.
 */
#include "platform/keyboard.h"

#include <QGuiApplication>

namespace {
// Empty means the live state; only SetState changes them.
std::optional<bool> g_shift;
std::optional<bool> g_control;
} // namespace

namespace Keyboard {

bool AsyncShiftKey()
{
    if (g_shift)
        return *g_shift;
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

bool AsyncControlKey()
{
    if (g_control)
        return *g_control;
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

void SetState(std::optional<bool> shift, std::optional<bool> control)
{
    g_shift = shift;
    g_control = control;
}

} // namespace Keyboard
