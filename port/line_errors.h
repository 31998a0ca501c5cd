#pragma once

// Parity, framing and overrun errors as a serial port's driver reports them, tallied for
// whoever judges the line.
#include <cstdint>
#include <optional>

#include "port/comm_port.h"

namespace dz::serial {

class ZComm;

// Reports of each kind of line error (a read that found new ones counts once per kind).
struct LineErrorCounts {
    uint64_t parity = 0;
    uint64_t framing = 0;
    uint64_t overrun = 0;
    uint64_t breaks = 0;
    uint64_t total() const { return parity + framing + overrun + breaks; }
};

// Counts the errors the machine's serial port reports while the tally lives; a network port
// and a pseudo-terminal report none and give no counts at all. Takes the port's error notice
// for itself and gives it back empty when it goes.
class LineErrorTally {
  public:
    explicit LineErrorTally(CommPort& port);
    ~LineErrorTally();
    LineErrorTally(const LineErrorTally&) = delete;
    LineErrorTally& operator=(const LineErrorTally&) = delete;

    // Nothing when the open port keeps no counts.
    std::optional<LineErrorCounts> counts() const;

  private:
    ZComm* m_serial = nullptr;
    LineErrorCounts m_counts;
};

}  // namespace dz::serial
