#include "pace/realtime_loop.h"

#include <algorithm>
#include <thread>

namespace dz::pace {

LoopTimer::LoopTimer(RealtimeLoop& loop, int intervalMs, std::function<void()> tick)
    : m_loop(loop), m_interval(intervalMs), m_tick(std::move(tick)) {
    m_loop.m_timers.push_back(this);
}

LoopTimer::~LoopTimer() {
    if (m_loop.m_inputTimer == this) m_loop.m_inputTimer = nullptr;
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
            const auto nap = std::min(wake, now + std::chrono::milliseconds(20));
            if (m_inputTimer && m_inputTimer->m_active && m_waitForInput) {
                const auto ms = std::chrono::ceil<std::chrono::milliseconds>(nap - now).count();
                if (m_waitForInput(static_cast<int>(ms))) {
                    m_inputTimer->m_due = Clock::now() + m_inputTimer->m_interval;
                    m_inputTimer->m_tick();
                }
            } else {
                std::this_thread::sleep_until(nap);
            }
            continue;
        }
        next->m_due += next->m_interval;
        if (next->m_due <= Clock::now()) next->m_due = Clock::now() + next->m_interval;
        next->m_tick();
    }
    return true;
}

}  // namespace dz::pace
