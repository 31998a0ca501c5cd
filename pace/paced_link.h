#pragma once

// A link to the sensors on a thread without an event loop: its receive timer ticked by a
// real-time loop of its own, and at once when reply bytes arrive, so that a reply is taken as
// it comes and not on the next tick (on a fast line a transaction is shorter than a tick).
#include "pace/realtime_loop.h"
#include "port/comm_port.h"
#include "session/device_link.h"

namespace dz::pace {

class PacedLink {
  public:
    enum class Replies { AsTheyArrive, OnTheTick };

    // `port` must outlive the link.
    explicit PacedLink(serial::CommPort& port, Replies replies = Replies::AsTheyArrive);
    PacedLink(const PacedLink&) = delete;
    PacedLink& operator=(const PacedLink&) = delete;

    device::DeviceLink& link() { return m_link; }
    // The loop the link waits on, for whoever lets time pass between transactions.
    RealtimeLoop& loop() { return m_loop; }

  private:
    RealtimeLoop m_loop;
    LoopTimer m_rx;
    device::DeviceLink m_link;
};

}  // namespace dz::pace
