#pragma once
// Ends the application's event loop with an exit code. Tests replace the
// action: leaving a test's own event loop would end every later one too.

#include <functional>

void Quit(int exitCode);

// Replaces what Quit does; an empty function restores the real quit.
void SetQuitAction(std::function<void(int)> action);
