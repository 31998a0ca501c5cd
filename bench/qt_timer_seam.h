#pragma once

#include <QTimer>
#include <functional>

#include "modbus/timer.h"

namespace dz::bench {

// A core timer on a real QTimer, firing `tick` on the event loop while it runs.
class QtTimerSeam final : public Timer {
  public:
    QtTimerSeam(int intervalMs, std::function<void()> tick) : m_tick(std::move(tick)) {
        m_timer.setInterval(intervalMs);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { m_tick(); });
    }
    void start() override { m_timer.start(); }
    void stop() override { m_timer.stop(); }
    bool active() const override { return m_timer.isActive(); }

  private:
    std::function<void()> m_tick;
    QTimer m_timer;
};

}  // namespace dz::bench
