#pragma once
// The present state of Shift and Control. Synthetic test events do not reach
// the live keyboard state, so tests set the answer here.

#include <optional>

namespace Keyboard {

bool AsyncShiftKey();
bool AsyncControlKey();

// Makes the two queries report the given states; std::nullopt returns that
// key to its live state.
void SetState(std::optional<bool> shift, std::optional<bool> control);

// Sets the state for one scope and restores the live state at its end.
class ScopedState {
public:
    ScopedState(std::optional<bool> shift, std::optional<bool> control)
    {
        SetState(shift, control);
    }
    ~ScopedState() { SetState(std::nullopt, std::nullopt); }
    ScopedState(const ScopedState&) = delete;
    ScopedState& operator=(const ScopedState&) = delete;
};

} // namespace Keyboard
