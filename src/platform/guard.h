#pragma once
// No exception leaves an event handler or a menu action: the boundary runs
// the handler, reports what escaped it on standard error and carries on.

#include <exception>
#include <type_traits>
#include <utility>

// Writes "<where>: <what>" to standard error.
void MeldeAusnahme(const char* where, const char* what);

// Runs handler(); an exception it throws is reported and swallowed, and the
// result is then a value-initialised R (false for a Boolean handler).
template <class F>
auto RunGuarded(const char* where, F&& handler) -> std::invoke_result_t<F&>
{
    using R = std::invoke_result_t<F&>;
    try {
        return handler();
    } catch (const std::exception& e) {
        MeldeAusnahme(where, e.what());
    } catch (...) {
        MeldeAusnahme(where, "unknown exception");
    }
    if constexpr (!std::is_void_v<R>)
        return R{};
}

// Wraps a handler so that every call of the wrapper runs through RunGuarded;
// for connecting signals and callbacks.
template <class F>
auto Guarded(const char* where, F handler)
{
    return [where, handler = std::move(handler)](auto&&... args) {
        return RunGuarded(where, [&] { return handler(std::forward<decltype(args)>(args)...); });
    };
}
