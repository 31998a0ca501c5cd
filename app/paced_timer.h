#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

#include "session/tick_pacer.h"
#include "modbus/timer.h"

namespace dz::app {

// The polling heartbeat on Qt's event loop. It ticks on the user-interface thread like a
// periodic QTimer, but does not wake the program for ticks its owner declares idle: those run
// just before the next event of any kind reaches the program, or with the next busy tick. A
// connection that is only waiting for its next read costs one wake-up per read instead of
// ten. Without the program's own Application (which reports the event boundaries this needs)
// it ticks every period.
class PacedTimer final : public Timer {
  public:
    PacedTimer(int intervalMs, std::function<void()> onTick, std::function<int()> idleTicksAhead);
    ~PacedTimer() override;
    PacedTimer(const PacedTimer&) = delete;
    PacedTimer& operator=(const PacedTimer&) = delete;

    void start() override { m_pacer.start(); }
    void stop() override { m_pacer.stop(); }
    bool active() const override { return m_pacer.active(); }
    int interval() const { return m_pacer.periodMs(); }

  private:
    QTimer m_wake;
    QElapsedTimer m_clock;
    device::TickPacer m_pacer;
    int m_boundary = -1;
};

}  // namespace dz::app
