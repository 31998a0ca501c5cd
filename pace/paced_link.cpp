/*
 * Wires a device link to its own real-time loop. The receive timer ticks the link's receive
 * handler, and the link waits by running that loop.
 */
#include "pace/paced_link.h"

namespace dz::pace {

PacedLink::PacedLink(serial::CommPort& port, Replies replies)
    : m_rx(m_loop, modbus::TransactionEngine::kRxIntervalMs, [this] { m_link.TimerRXTimer(); }),
      m_link(port, m_rx, [this](const std::function<bool()>& done, int limitMs) {
          return m_loop.runUntil(done, limitMs);
      }) {
    if (replies == Replies::AsTheyArrive)
        m_loop.fireOnInput(m_rx, [&port](int ms) { return port.WaitForBytes(ms); });
}

}  // namespace dz::pace
