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
            std::this_thread::sleep_until(std::min(due, end));
            continue;
        }
        due += interval;
        if (due <= now) due = now + interval;
        if (m_timer.active()) m_tick();
    }
    return true;
}

}  // namespace dz::app
