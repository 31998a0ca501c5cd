#pragma once

#include <QTimer>
#include <functional>

#include "modbus/timer.h"

namespace dz::app {

// A periodic timer of the core, ticking on the user-interface thread through Qt's event loop,
// so no tick ever overlaps another or a control handler.
class QtTimer final : public Timer {
  public:
    QtTimer(int intervalMs, std::function<void()> onTick) {
        m_timer.setInterval(intervalMs);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [tick = std::move(onTick)] { tick(); });
    }
    void start() override { m_timer.start(); }
    void stop() override { m_timer.stop(); }
    bool active() const override { return m_timer.isActive(); }
    int interval() const { return m_timer.interval(); }

  private:
    QTimer m_timer;
};

}  // namespace dz::app
