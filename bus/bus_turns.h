#pragma once

// The bus layer: several sensors on one port, each a session of its own, sharing one link and
// its engine. They take the line strictly in turn; a turn begins only when the one before it
// has ended, answered or given up, so one request at most is ever on the line and no reply
// can be taken for another sensor's. This layer knows sessions and the link, never windows,
// files or text for people.
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "session/sensor_session.h"

namespace dz::bus {

class BusTurns {
  public:
    BusTurns(device::DeviceLink& link, device::SensorSession::Clock clock);

    // Adds the sensor at `address` (1..247) to the end of the order; nothing for an address
    // outside that range or one the bus has already: two sessions at one address would take
    // each other's replies.
    device::SensorSession* add(int address);
    size_t size() const { return m_members.size(); }
    device::SensorSession& sensor(size_t i) { return *m_members.at(i).session; }
    const device::SensorSession& sensor(size_t i) const { return *m_members.at(i).session; }

    struct Turn {
        size_t sensor;  // its position in the order
        device::Outcome outcome;
    };
    // The next sensor's turn: its identity while it has none, then its live values. Nothing
    // on an empty bus.
    std::optional<Turn> next();
    // One turn for every sensor, in order, starting after the last one served.
    std::vector<Turn> cycle();

  private:
    struct Member {
        std::unique_ptr<device::SensorSession> session;
    };
    // The position whose turn comes next. Every sensor is due every cycle for now; a sensor
    // that has stopped answering will be given a pause here, so that it costs the others at
    // most one wait per pause.
    size_t dueNext();

    device::DeviceLink& m_link;
    device::SensorSession::Clock m_clock;
    std::vector<Member> m_members;
    size_t m_next = 0;
};

}  // namespace dz::bus
