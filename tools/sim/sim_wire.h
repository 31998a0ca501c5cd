#pragma once

#include <cstdint>

#include "tools/sim/sim_frames.h"

namespace dz::sim {

// Line settings as a master set them on its end of the line. Data bits are always 8 here.
struct WireSettings {
    uint32_t baud = 19200;
    char parity = 'N';  // 'N', 'E' or 'O'
    uint8_t stopBits = 1;
    bool operator==(const WireSettings&) const = default;
};

// The characters a UART set to `line` takes from the wire while a sender with the same framing
// but running at `sentBaud` puts `sent` on it back to back. Each sent byte is a start bit (0),
// eight data bits from the lowest, the parity bit if any and the stop bits (1), with the line
// idle (1) after the last. The receiver starts a character on a falling edge, keeps it only
// when the start bit still reads 0 at its middle, and samples every following bit at its
// middle at its own rate. A 0 where the stop bit belongs is a framing error, and the byte is
// delivered all the same, as a termios port without INPCK does; the parity bit is not checked.
// After a character the receiver waits for the next falling edge.
Bytes asSeenAt(const Bytes& sent, uint32_t sentBaud, const WireSettings& line);

// Whole milliseconds, rounded up, that `bytes` characters take on a line at `line`.
uint32_t wireTimeMs(size_t bytes, const WireSettings& line);
// The same in microseconds, rounded up.
uint64_t wireTimeUs(size_t bytes, const WireSettings& line);

}  // namespace dz::sim
