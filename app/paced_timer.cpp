/*
 * Builds the core's polling heartbeat on a device::TickPacer. The pacer gets a microsecond clock
 * from a QElapsedTimer and a single-shot precise QTimer to arm and cancel its wake-ups, and the
 * timer's timeout calls back into it. When the Application reports event boundaries, the pacer's
 * catchUp and replan are registered as that boundary's two callbacks, and the idle-ahead count is
 * passed through. The destructor removes the registration, since its lambdas hold this.
 */
#include "app/paced_timer.h"

#include "app/application.h"

namespace dz::app {

namespace {

// Without boundary reports, idle ticks would have no event to run before, so no tick is declared
// idle and the pacer wakes for each period.
std::function<int()> onlyWithBoundaries(std::function<int()> idleTicksAhead) {
    if (Application::reportsEventBoundaries()) return idleTicksAhead;
    return [] { return 0; };
}

}  // namespace

PacedTimer::PacedTimer(int intervalMs, std::function<void()> onTick,
                       std::function<int()> idleTicksAhead)
    : m_pacer(intervalMs, std::move(onTick), onlyWithBoundaries(std::move(idleTicksAhead)),
              device::TickPacer::Seams{
                  [this] { return static_cast<int64_t>(m_clock.nsecsElapsed() / 1000); },
                  [this](int64_t delayUs) {
                      // Never early: a tick that is not yet due would only be armed again.
                      m_wake.start(static_cast<int>((delayUs + 999) / 1000));
                  },
                  [this] { m_wake.stop(); }}) {
    m_clock.start();
    m_wake.setSingleShot(true);
    m_wake.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_wake, &QTimer::timeout, [this] { m_pacer.wake(); });
    if (Application::reportsEventBoundaries())
        m_boundary = Application::addEventBoundary([this] { m_pacer.catchUp(); },
                                                   [this] { m_pacer.replan(); });
}

PacedTimer::~PacedTimer() {
    if (m_boundary >= 0) Application::removeEventBoundary(m_boundary);
}

}  // namespace dz::app
