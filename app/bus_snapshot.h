#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bus/bus_turns.h"
#include "session/sensor_session.h"

namespace dz::app {

// One sensor of the bus as the poller last saw it: a copy, so that the window never touches
// the sessions the poller's thread is using.
struct SensorSnapshot {
    int address = 0;
    std::optional<device::Identity> identity;
    std::vector<device::SensorReading> readings;
    std::vector<device::StatusBitState> status;
    // The values of its turn in this cycle; empty when it had none or did not answer, so a log
    // never writes old values as new.
    device::RegisterValues values;
    bus::MemberState state;
    device::LinkStatistics statistics;
};

// The whole bus after a cycle, or after a command changed it.
struct BusSnapshot {
    std::vector<SensorSnapshot> sensors;
    // When it was taken, on the poller's steady clock (the sessions' clock) and on the wall
    // clock, so that a moment of the first can be told in local time.
    int64_t takenAtMs = 0;
    int64_t takenAtWallMs = 0;
    uint64_t cycles = 0;
    // How many of the window's commands the poller had taken when it was taken.
    uint64_t commands = 0;
    // Whether a cycle ended here (a line of the bus log), rather than a command.
    bool cycleEnded = false;
    bool polling = false;
    // Why the port is not open while polling is asked for; empty when all is well.
    std::string portProblem;

    const SensorSnapshot* find(int address) const {
        for (const SensorSnapshot& s : sensors)
            if (s.address == address) return &s;
        return nullptr;
    }
};

}  // namespace dz::app
