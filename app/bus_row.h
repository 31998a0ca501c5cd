#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "app/bus_snapshot.h"
#include "session/scan_plan.h"

namespace dz::app {

// One sensor of the bus as the window lists it: what the user or a file said of it, and what
// the poller last saw of it.
struct BusRow {
    int address = 0;
    QString label;
    // What should answer there, until the poller has said what does.
    std::optional<uint32_t> expectedSerial;
    std::string expectedFamily;
    // Where a find answered: at other line settings or on another port than the bus's it is
    // listed but not polled, `heldAt` saying where it is ("9600 8E1", "9600 8E1, /dev/ttyUSB1").
    std::optional<device::LineSetting> ownLine;
    std::string ownPort;
    bool held = false;
    QString heldAt;
    // Being moved to the bus's line settings, and why the last move failed.
    bool moving = false;
    QString moveProblem;
    std::optional<SensorSnapshot> seen;
    // When the snapshot it came with was taken, on the poller's steady and wall clocks.
    int64_t seenAtMs = 0;
    int64_t seenAtWallMs = 0;

    // Another device than the expected one answers at its address.
    bool foreign() const {
        return seen && (seen->state.foreignSerial || seen->state.foreignFamily);
    }
};

}  // namespace dz::app
