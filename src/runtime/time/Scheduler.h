#pragma once
// Internal: the single queue of timed tasks and the frame schedule behind
// Clock, TestClock, Timer, setTimeout and Loop.
#include <QElapsedTimer>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class QTimer;

namespace rt::detail {

class Scheduler {
public:
    static Scheduler& get();

    double now() const;
    bool testMode() const { return test_; }

    // Runs fn at time `due` (ms on the clock). Returns an id > 0.
    std::uint64_t schedule(double due, std::function<void()> fn);
    void cancel(std::uint64_t id);
    bool scheduled(std::uint64_t id) const { return index_.count(id) != 0; }

    double frameRate() const { return fps_; }
    void setFrameRate(double fps);
    double nextFrameTime() const;
    void frameDone(double at);   // the loop ran a frame at time `at`

    // Test clock.
    void enterTestMode(double start);
    void leaveTestMode();
    void advanceTo(double target);

    // Real-time driver of frames.
    void startFrames();
    void stopFrames();
    bool framesRunning() const { return framesOn_; }

    void clearTasks();
    void resetFrames();

private:
    Scheduler();
    void arm();
    void onDriver();
    bool runNextDue(double limit, bool frames);

    struct Key {
        double due;
        std::uint64_t seq;
        bool operator<(const Key& o) const { return due < o.due || (due == o.due && seq < o.seq); }
    };
    std::map<Key, std::pair<std::uint64_t, std::function<void()>>> queue_;
    std::map<std::uint64_t, Key> index_;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextSeq_ = 1;

    bool test_ = false;
    double testNow_ = 0;
    QElapsedTimer real_;

    double fps_ = 24;
    double frameOrigin_ = 0;
    std::int64_t frameIndex_ = 0;
    bool framesOn_ = false;
    QTimer* driver_ = nullptr;
    bool inDriver_ = false;
};

} // namespace rt::detail
