#pragma once
// The one clock of the process. Real time by default; a TestClock replaces it.
// Every reading of the date or the time of day goes through wall() or wallMs().
#include <QDateTime>
#include <cstdint>

namespace rt {

class Clock {
public:
    // Milliseconds on a steady clock (since the process started, or since the
    // TestClock's start value).
    static double now();
    static std::int64_t nowMs();
    // Wall-clock milliseconds since the epoch; under a test clock, the wall
    // time the test set, moving with the steady clock.
    static std::int64_t wallMs();
    // The wall date-time in the process's local zone (as TZ says).
    static QDateTime wall();
    static bool testMode();
    // Uninstalls any test clock and cancels every timer and timeout.
    static void reset();
};

// Replaces the clock while it lives. Time moves only through advance and stepFrame.
class TestClock {
public:
    // The steady clock starts at startMs; the wall clock reads startMs as
    // milliseconds since the epoch, in the local zone.
    explicit TestClock(double startMs = 0);
    // The wall clock starts at wallStart (any zone; read back in the local zone).
    explicit TestClock(const QDateTime& wallStart, double startMs = 0);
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

    // Sets the wall clock as an operator setting the workstation's clock
    // would: the steady clock and the timers are not touched.
    void setWall(const QDateTime& wall);
    void setWallMs(std::int64_t ms);
};

} // namespace rt
