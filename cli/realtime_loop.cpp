#include "cli/realtime_loop.h"

#include <algorithm>
#include <thread>

namespace dz::cli {

LoopTimer::LoopTimer(RealtimeLoop& loop, int intervalMs, std::function<void()> tick)
    : m_loop(loop), m_interval(intervalMs), m_tick(std::move(tick)) {
    m_loop.m_timers.push_back(this);
}

LoopTimer::~LoopTimer() {
    auto& timers = m_loop.m_timers;
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void LoopTimer::start() {
    // Restarting an active timer moves its next tick a full interval ahead, like QTimer.
    m_active = true;
    m_due = Clock::now() + m_interval;
}

bool RealtimeLoop::runUntil(const std::function<bool()>& done, int limitMs) {
    using Clock = LoopTimer::Clock;
    const auto end = Clock::now() + std::chrono::milliseconds(limitMs);
    while (!done()) {
        const auto now = Clock::now();
        if (now >= end) return false;
        // The timer due first; ties go in the order the timers were made.
        LoopTimer* next = nullptr;
        for (LoopTimer* t : m_timers) {
            if (t->m_active && (!next || t->m_due < next->m_due)) next = t;
        }
        const auto wake = next ? std::min(next->m_due, end) : end;
        if (wake > now) {
            // Short naps keep `done` responsive to conditions that change without a tick.
            std::this_thread::sleep_until(std::min(wake, now + std::chrono::milliseconds(20)));
            continue;
        }
        next->m_due += next->m_interval;
        if (next->m_due <= Clock::now()) next->m_due = Clock::now() + next->m_interval;
        next->m_tick();
    }
    return true;
}

}  // namespace dz::cli
