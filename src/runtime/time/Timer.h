#pragma once
#include "runtime/events/EventDispatcher.h"

#include <functional>
#include <memory>

namespace rt {

// Sends "timer" every delay ms, repeatCount times (0: forever), then "timerComplete".
// A Timer stops when destroyed.
class Timer : public EventDispatcher {
public:
    explicit Timer(double delayMs = 1000, int repeatCount = 0);
    ~Timer() override;

    double delay() const { return delay_; }
    void setDelay(double ms);
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int n);
    int currentCount() const { return count_; }
    bool running() const { return running_; }
    void start();
    void stop();
    // Stops and sets currentCount to 0.
    void reset();

private:
    void schedule();
    void fire();

    double delay_;
    int repeatCount_;
    int count_ = 0;
    bool running_ = false;
    std::uint64_t taskId_ = 0;
    double due_ = 0;
    std::shared_ptr<int> alive_;
};

using TimeoutId = unsigned;
// Calls fn once after ms; returns an id > 0 for clearTimeout.
TimeoutId setTimeout(std::function<void()> fn, double ms);
void clearTimeout(TimeoutId id);
// Calls fn every ms until clearInterval.
TimeoutId setInterval(std::function<void()> fn, double ms);
void clearInterval(TimeoutId id);

} // namespace rt
