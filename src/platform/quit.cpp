/*
 * Quit runs the action set by SetQuitAction when one is set, otherwise it ends the Qt event loop.
 */
#include "platform/quit.h"

#include <QCoreApplication>

namespace {
std::function<void(int)> g_action;
}

void Quit(int exitCode)
{
    if (g_action)
        g_action(exitCode);
    else
        QCoreApplication::exit(exitCode);
}

void SetQuitAction(std::function<void(int)> action)
{
    g_action = std::move(action);
}
