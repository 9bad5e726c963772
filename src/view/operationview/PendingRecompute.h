#pragma once
// The 600 ms re-sync of a rate field and an amount field: each typed change
// restarts one shared one-shot timer, which then recomputes the other field
// from the one changed last. `flush` runs a pending recompute at once (the
// forms do so before they read both fields).

#include "runtime/time/Timer.h"

#include <functional>
#include <memory>

namespace views {

class PendingRecompute {
public:
    static constexpr double kDelayMs = 600;
    enum class From { None, Rate, Amount };

    explicit PendingRecompute(std::function<void(From)> recompute) : m_recompute(std::move(recompute)) {}
    ~PendingRecompute() { cancel(); }
    PendingRecompute(const PendingRecompute&) = delete;
    PendingRecompute& operator=(const PendingRecompute&) = delete;

    void restart(From from)
    {
        cancel();
        m_from = from;
        std::weak_ptr<int> alive = m_alive;
        m_timer = rt::setTimeout([this, alive] {
            if (!alive.expired()) {
                m_timer = 0;
                fire();
            }
        }, kDelayMs);
    }
    void flush()
    {
        if (m_from == From::None)
            return;
        cancel();
        fire();
    }
    void cancel()
    {
        if (m_timer)
            rt::clearTimeout(m_timer);
        m_timer = 0;
    }
    void drop()
    {
        cancel();
        m_from = From::None;
    }
    bool pending() const { return m_from != From::None; }

private:
    void fire()
    {
        const From f = m_from;
        m_from = From::None;
        m_recompute(f);
    }
    std::function<void(From)> m_recompute;
    From m_from = From::None;
    rt::TimeoutId m_timer = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
