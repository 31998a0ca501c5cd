#pragma once

#include <cstdint>
#include <functional>

#include "modbus/timer.h"

namespace dz::device {

// A periodic tick on a fixed grid that does not wake the program for ticks that would only
// count. Its owner says how many of the coming ticks are such idle ticks (nothing sent,
// nothing shown); the pacer sleeps through them and runs them later, in order and before
// anything else touches what they count: at the latest when the next busy tick is due, and
// earlier whenever the owner reports that something else is about to happen (`catchUp`).
// After such an event the owner reports that it happened (`replan`), since it may have given
// the next ticks work to do. Real time and the wake-up are seams, so tests drive it exactly.
class TickPacer final : public Timer {
  public:
    struct Seams {
        std::function<int64_t()> nowUs;            // a monotonic clock, microseconds
        std::function<void(int64_t delayUs)> arm;  // one wake-up after the delay, replacing any
        std::function<void()> disarm;
    };

    TickPacer(int periodMs, std::function<void()> tick, std::function<int()> idleTicksAhead,
              Seams seams);

    void start() override;
    void stop() override;
    bool active() const override { return m_active; }
    int periodMs() const { return static_cast<int>(m_periodUs / 1000); }

    // The armed wake-up has come.
    void wake();
    // Something is about to touch what the ticks count: the idle ticks whose time has come
    // run first.
    void catchUp();
    // Something has touched it: the run of idle ticks ahead may have changed.
    void replan();

  private:
    // Runs one tick at the next grid point; false when the tick stopped the pacer.
    bool tickOnce();
    void runDueIdleTicks(int64_t now);
    void arm();

    const int64_t m_periodUs;
    std::function<void()> m_tick;
    std::function<int()> m_idleTicksAhead;
    Seams m_seams;
    bool m_active = false;
    bool m_ticking = false;  // a tick is running: its own stop/start calls change the grid
    int64_t m_lastUs = 0;    // grid time of the last tick run (or of the start)
    int m_idlePlanned = 0;   // idle ticks after m_lastUs the pacer may sleep through
    int64_t m_armedAtUs = -1;
};

}  // namespace dz::device
