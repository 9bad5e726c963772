#pragma once
// The one clock of the process. Real time by default; a TestClock replaces it.
#include <cstdint>

namespace rt {

class Clock {
public:
    // Milliseconds on a steady clock (since the process started, or since the
    // TestClock's start value).
    static double now();
    static std::int64_t nowMs();
    // Wall-clock milliseconds since the epoch, for what shows the time of
    // day; under a test clock, the test clock's milliseconds.
    static std::int64_t wallMs();
    static bool testMode();
    // Uninstalls any test clock and cancels every timer and timeout.
    static void reset();
};

// Replaces the clock while it lives. Time moves only through advance and stepFrame.
class TestClock {
public:
    explicit TestClock(double startMs = 0);
    ~TestClock();
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    double now() const;
    // Moves time forward by ms, running due timers and frames in time order
    // (each at its own time), without sleeping.
    void advance(double ms);
    // Moves time to the next frame and runs it (timers due before it run first).
    void stepFrame();
    // Runs n frames.
    void stepFrames(int n);
    // Time of the next frame.
    double nextFrameTime() const;
};

} // namespace rt
