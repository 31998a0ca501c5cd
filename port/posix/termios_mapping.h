#pragma once

#include <termios.h>

#include <cstdint>
#include <optional>

#include "port/comm_port.h"

struct serial_icounter_struct;

namespace dz::serial::posix {

// The component's line settings that have a termios counterpart. The others (DTR/DSR
// handshake, DSR sensitivity, continuing after XOFF, error replacement, NUL discarding, abort
// on error, XON/XOFF limits, queue sizes) have none on Linux and are kept as properties only.
struct LineSettings {
    uint32_t baudRate = 9600;
    TParity parity = TParity::no_parity;
    TDataBits dataBits = TDataBits::databits8;
    TStopBits stopBits = TStopBits::stop1;
    bool enableParity = true;    // INPCK
    bool ctsFlowCtl = false;     // CRTSCTS
    bool xOutputFlowCtl = true;  // IXON
    bool xInputFlowCtl = true;   // IXOFF
    char xOnChar = 17;           // VSTART
    char xOffChar = 19;          // VSTOP
};

// The termios speed code for a line speed in bit/s, or nothing for a speed that has no code
// (Windows-only rates such as 14400 or 56000, or a typo): such a speed fails the open rather
// than silently running the line at another one.
std::optional<speed_t> speedCode(uint32_t bitsPerSecond);

// Turns `tio`, as read from the device, into a raw line with the given settings: no
// canonical input, echo, signals or output processing; CLOCAL and CREAD; reads that return at
// once (VMIN 0, VTIME 0). Fields it does not name keep their values. Returns false, leaving
// `tio` unspecified, when the settings cannot be represented: an unknown speed, 4 data bits,
// or one and a half stop bits with more than 5 data bits (the only width at which a UART
// sends 1.5 stop bits, which termios selects with CSTOPB).
bool applyLineSettings(termios& tio, const LineSettings& settings);

// True when `held`, read back from a pseudo-terminal after asking for `requested`, carries
// every part of the request that such a line can hold: all of it but PARENB, the character
// size and CREAD. The pty driver frames nothing; it clears PARENB and sets CS8 and CREAD on
// every change, and keeps all the rest (speed, PARODD, CMSPAR, CSTOPB, the input, output and
// local flags, the control characters).
bool heldByPseudoTerminal(const termios& requested, const termios& held);

// The kCe* error flags for whatever the driver's error counters gained between two readings.
int lineErrorFlags(const serial_icounter_struct& before, const serial_icounter_struct& after);

}  // namespace dz::serial::posix
