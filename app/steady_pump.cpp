/*
 * Drives a ManualTimer from the caller's own thread. runUntil loops until `done` holds or the
 * limit passes. It naps, or waits for input through m_wait, until the next due time, then ticks
 * only if the engine keeps the timer active.
 */
#include "app/steady_pump.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace dz::app {

SteadyPump::SteadyPump(int intervalMs, std::function<void()> tick)
    : m_intervalMs(intervalMs), m_tick(std::move(tick)) {}

bool SteadyPump::runUntil(const std::function<bool()>& done, int limitMs) {
    using Clock = std::chrono::steady_clock;
    const auto interval = std::chrono::milliseconds(m_intervalMs);
    const auto end = Clock::now() + std::chrono::milliseconds(limitMs);
    auto due = Clock::now() + interval;
    while (!done()) {
        const auto now = Clock::now();
        if (now >= end) return false;
        if (now < due) {
            const auto wake = std::min(due, end);
            if (m_wait && m_timer.active()) {
                const auto ms = std::chrono::ceil<std::chrono::milliseconds>(wake - now).count();
                if (m_wait(static_cast<int>(ms))) {
                    // Bytes came: tick at once and count the next interval from now, so the
                    // following tick is a full interval after the reply.
                    due = Clock::now() + interval;
                    m_tick();
                }
            } else {
                std::this_thread::sleep_until(wake);
            }
            continue;
        }
        due += interval;
        // A loop that fell behind drops the missed ticks: with a 10 ms interval, due at 10 and now
        // at 35, due becomes 20, which is not ahead, so it is set to 45.
        if (due <= now) due = now + interval;
        if (m_timer.active()) m_tick();
    }
    return true;
}

}  // namespace dz::app
