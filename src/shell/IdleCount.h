#pragma once
// The 100 ms count behind the idle timers: at the lock time the notices go
// out in order on a channel and the count starts again.

#include "runtime/events/EventDispatcher.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace rt {
class Timer;
}

struct IdleCount {
    std::shared_ptr<rt::Timer> timer;
    int count = 0;
    bool armed = false;
    int limit = 0; // tenths
    std::weak_ptr<rt::EventDispatcher> stage;
    std::vector<rt::ListenerId> ids;

    // Starts the count once; later calls keep the running one.
    void ensureTimer(rt::EventDispatcher& channel, const QStringList& notices);
    void dropTimer();

private:
    void tick(rt::EventDispatcher& channel, const QStringList& notices);
};
