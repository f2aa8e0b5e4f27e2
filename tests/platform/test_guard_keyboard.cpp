/*
 * Checks that RunGuarded and Guarded catch exceptions of any type, write "name: message" or "name:
 * unknown exception" to stderr and return a default result (false, 0) while passing results and
 * arguments through. Keyboard::ScopedState overrides the modifier reads and restores the live
 * state when its scope ends, and the quit action can be replaced.
 */
#include "platform/guard.h"
#include "platform/keyboard.h"
#include "platform/quit.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(PlatformGuard, CatchesEveryExceptionAndCarriesOn)
{
    testing::internal::CaptureStderr();
    EXPECT_FALSE(RunGuarded("a", []() -> bool { throw std::runtime_error("kaputt"); }));
    EXPECT_EQ(RunGuarded("b", []() -> int { throw 42; }), 0);
    int after = 0;
    RunGuarded("c", [&] { throw std::logic_error("x"); });
    // Reached only because the guard swallowed the throw.
    ++after;
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(after, 1);
    EXPECT_NE(err.find("a: kaputt"), std::string::npos) << err;
    EXPECT_NE(err.find("b: unknown exception"), std::string::npos) << err;
    EXPECT_NE(err.find("c: x"), std::string::npos) << err;
}

TEST(PlatformGuard, PassesResultsAndArgumentsThrough)
{
    EXPECT_TRUE(RunGuarded("r", [] { return true; }));
    auto add = Guarded("add", [](int a, int b) { return a + b; });
    EXPECT_EQ(add(2, 3), 5);
    auto boom = Guarded("boom", [](int) -> bool { throw std::runtime_error("x"); });
    testing::internal::CaptureStderr();
    EXPECT_FALSE(boom(1));
    testing::internal::GetCapturedStderr();
}

TEST(PlatformKeyboard, TestStateOverridesAndRestores)
{
    {
        // Shift held, Control not, until the end of this block; SetState changes the override
        // inside it.
        Keyboard::ScopedState state(true, false);
        EXPECT_TRUE(Keyboard::AsyncShiftKey());
        EXPECT_FALSE(Keyboard::AsyncControlKey());
        Keyboard::SetState(false, true);
        EXPECT_FALSE(Keyboard::AsyncShiftKey());
        EXPECT_TRUE(Keyboard::AsyncControlKey());
    }
    // Back to the live state: nothing is held during the test run.
    EXPECT_FALSE(Keyboard::AsyncShiftKey());
    EXPECT_FALSE(Keyboard::AsyncControlKey());
}

TEST(PlatformQuit, ActionCanBeReplaced)
{
    int code = -1;
    SetQuitAction([&](int c) { code = c; });
    Quit(0);
    // Cleared before the function returns, since the action captures the local code by reference.
    SetQuitAction({});
    EXPECT_EQ(code, 0);
}

} // namespace
