#pragma once
// The frame loop: "enterFrame" to every listener, then "render" after
// invalidate(), then the window redraws.
#include <cstdint>

namespace rt {

class Loop {
public:
    static double frameRate();            // 24 by default
    static void setFrameRate(double fps);
    // Runs one frame now.
    static void runFrame();
    // Frames run so far.
    static std::int64_t frameCount();
    // Time of the frame being run (or of the last one).
    static double frameTime();
    // Starts the real-time driver (QTimer); the window calls it. No effect under a TestClock.
    static void start();
    static void stop();
    static bool running();
    // Frame count, rate and driver back to defaults.
    static void reset();
};

} // namespace rt
