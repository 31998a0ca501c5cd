#pragma once

// Real time for the core without an event loop (the command line, the bus window's polling
// thread, and the tests that run the core at the pace of a real line): periodic timers on the
// steady clock, fired in order by one small loop on the calling thread, as the application's
// event loop fires its QTimers.
#include <chrono>
#include <functional>
#include <vector>

#include "modbus/timer.h"

namespace dz::pace {

class RealtimeLoop;

// A dz::Timer whose ticks come from a RealtimeLoop. A tick that comes late is not made up
// for: the next one is due a full interval later, as with a busy user-interface thread.
class LoopTimer final : public Timer {
  public:
    using Clock = std::chrono::steady_clock;
    LoopTimer(RealtimeLoop& loop, int intervalMs, std::function<void()> tick);
    ~LoopTimer() override;
    LoopTimer(const LoopTimer&) = delete;
    LoopTimer& operator=(const LoopTimer&) = delete;

    void start() override;
    void stop() override { m_active = false; }
    bool active() const override { return m_active; }

  private:
    friend class RealtimeLoop;
    RealtimeLoop& m_loop;
    std::chrono::milliseconds m_interval;
    std::function<void()> m_tick;
    bool m_active = false;
    Clock::time_point m_due{};
};

class RealtimeLoop {
  public:
    // Fires due timers until `done` holds (checked after every tick) or `limitMs` passed.
    // Returns whether `done` held.
    bool runUntil(const std::function<bool()>& done, int limitMs);
    void runFor(int ms) {
        runUntil([] { return false; }, ms);
    }
    // While `timer` is active the loop waits for input with `wait` instead of sleeping, and
    // fires `timer` as soon as input arrives: a reply is taken when its bytes come, not on
    // the next tick. `wait(ms)` returns whether input is waiting.
    void fireOnInput(LoopTimer& timer, std::function<bool(int timeoutMs)> wait) {
        m_inputTimer = &timer;
        m_waitForInput = std::move(wait);
    }

  private:
    friend class LoopTimer;
    std::vector<LoopTimer*> m_timers;
    LoopTimer* m_inputTimer = nullptr;
    std::function<bool(int)> m_waitForInput;
};

}  // namespace dz::pace
