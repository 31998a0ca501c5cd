#include "session/tick_pacer.h"

#include <algorithm>

namespace dz::device {

TickPacer::TickPacer(int periodMs, std::function<void()> tick,
                     std::function<int()> idleTicksAhead, Seams seams)
    : m_periodUs(int64_t{periodMs} * 1000),
      m_tick(std::move(tick)),
      m_idleTicksAhead(std::move(idleTicksAhead)),
      m_seams(std::move(seams)) {}

void TickPacer::start() {
    // As a periodic timer restarted: the first tick one period from now.
    m_active = true;
    m_lastUs = m_seams.nowUs();
    m_idlePlanned = 0;
    m_armedAtUs = -1;
    if (!m_ticking) replan();
}

void TickPacer::stop() {
    m_active = false;
    m_idlePlanned = 0;
    m_armedAtUs = -1;
    m_seams.disarm();
}

bool TickPacer::tickOnce() {
    m_lastUs += m_periodUs;
    m_ticking = true;
    m_tick();
    m_ticking = false;
    return m_active;
}

void TickPacer::runDueIdleTicks(int64_t now) {
    while (m_active && m_idlePlanned > 0 && m_lastUs + m_periodUs <= now) {
        --m_idlePlanned;
        if (!tickOnce()) return;
    }
}

void TickPacer::catchUp() {
    if (!m_active || m_ticking) return;
    runDueIdleTicks(m_seams.nowUs());
    // A tick that restarted the pacer left it with a new grid and nothing armed.
    if (m_active && m_armedAtUs < 0) replan();
}

void TickPacer::wake() {
    if (!m_active || m_ticking) return;
    m_armedAtUs = -1;
    const int64_t now = m_seams.nowUs();
    runDueIdleTicks(now);
    if (m_active && m_idlePlanned == 0 && m_lastUs + m_periodUs <= now) {
        tickOnce();
        // A wake-up more than a period late drops the missed ticks, as a periodic timer does,
        // rather than running them back to back.
        if (m_active && now - m_lastUs >= m_periodUs) m_lastUs = now;
    }
    replan();
}

void TickPacer::replan() {
    if (!m_active || m_ticking) return;
    m_idlePlanned = std::max(0, m_idleTicksAhead());
    arm();
}

void TickPacer::arm() {
    const int64_t due = m_lastUs + (int64_t{m_idlePlanned} + 1) * m_periodUs;
    if (due == m_armedAtUs) return;
    m_armedAtUs = due;
    m_seams.arm(std::max<int64_t>(0, due - m_seams.nowUs()));
}

}  // namespace dz::device
