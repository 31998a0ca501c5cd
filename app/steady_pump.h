#pragma once

#include <functional>

#include "modbus/timer.h"

namespace dz::app {

// Real time for a link on a thread without an event loop (the bus poller's): the receive timer
// the engine starts and stops, ticked every interval on the steady clock by whoever waits for
// a transaction. A tick that comes late is not made up for, as with a busy event loop.
class SteadyPump {
  public:
    SteadyPump(int intervalMs, std::function<void()> tick);

    // The timer the engine is given; it ticks only while the engine keeps it active.
    Timer& timer() { return m_timer; }
    // Ticks the timer until `done` holds (checked after every tick and between naps) or
    // `limitMs` passed; whether `done` held. A DeviceLink's Pump.
    bool runUntil(const std::function<bool()>& done, int limitMs);
    // While the timer is active, waits with `wait` (the port's wait for bytes, which returns
    // whether bytes are waiting) instead of sleeping, and ticks as soon as bytes come: a reply
    // is taken as it arrives, not on the next tick, which at high bitrates would cost more
    // than the reply itself.
    void tickOnInput(std::function<bool(int timeoutMs)> wait) { m_wait = std::move(wait); }

  private:
    ManualTimer m_timer;
    int m_intervalMs;
    std::function<void()> m_tick;
    std::function<bool(int)> m_wait;
};

}  // namespace dz::app
