#pragma once

#include <memory>
#include <vector>

#include "ruvo/animation/IAnimatable.h"

namespace ruvo {

// The one ticker of all animations: advances every registered animatable by the
// clock time elapsed since the previous frame, and holds no frame subscription
// while nothing animates.
class Juggler {
public:
    Juggler() = delete;

    static void add(const std::shared_ptr<IAnimatable>& animatable);
    static void remove(const std::shared_ptr<IAnimatable>& animatable);
    static void remove(const IAnimatable* animatable);

    static bool isRunning();
    static bool contains(const IAnimatable* animatable);
    static int count();

    // Drops every animation and the frame subscription (tests).
    static void reset();

    // One tick, as on a frame event (the frame listener calls it).
    static void tick();
};

} // namespace ruvo
