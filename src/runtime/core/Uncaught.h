#pragma once
// Errors that escape a handler the runtime called (a frame or render listener,
// a timer, a timeout, input from the window, an image-load callback) stop at
// the runtime: they go to one process-wide handler and the loop goes on.
#include <exception>
#include <functional>

namespace rt {

using UncaughtErrorHandler = std::function<void(const std::exception_ptr&)>;

// Replaces the handler; an empty one restores the default (writes the error to the trace).
void setUncaughtErrorHandler(UncaughtErrorHandler handler);
void resetUncaughtErrorHandler();
// Hands an error to the handler (errors thrown by the handler itself are traced and dropped).
void reportUncaught(const std::exception_ptr& error);

// Runs f, reporting anything it throws. Returns false when it threw.
template <class F>
bool guarded(F&& f)
{
    try {
        f();
        return true;
    } catch (...) {
        reportUncaught(std::current_exception());
        return false;
    }
}

} // namespace rt
