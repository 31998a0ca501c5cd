/*
 * Translates the component's line settings into termios and reads results back. speedCode looks up
 * exact rates in a fixed table, and applyLineSettings rewrites a termios read from the device into
 * the requested raw line. heldByPseudoTerminal compares a read-back against the request while
 * ignoring the bits a pty sets itself. lineErrorFlags turns changes in two readings of the
 * driver's error counters into kCe* flags.
 */
#include "port/posix/termios_mapping.h"

#include <linux/serial.h>

#include <array>
#include <utility>

#include "port/zcomm_codes.h"

namespace dz::serial::posix {

namespace {

// Only exact rates match: 115200 gives B115200, while 115201 finds no entry and gives nothing.
constexpr std::array<std::pair<uint32_t, speed_t>, 30> kSpeeds{{
    {50, B50},           {75, B75},           {110, B110},         {134, B134},
    {150, B150},         {200, B200},         {300, B300},         {600, B600},
    {1200, B1200},       {1800, B1800},       {2400, B2400},       {4800, B4800},
    {9600, B9600},       {19200, B19200},     {38400, B38400},     {57600, B57600},
    {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
    {576000, B576000},   {921600, B921600},   {1000000, B1000000}, {1152000, B1152000},
    {1500000, B1500000}, {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000},
    {3500000, B3500000}, {4000000, B4000000},
}};

std::optional<tcflag_t> sizeFlag(TDataBits bits) {
    switch (bits) {
        case TDataBits::databits5:
            return CS5;
        case TDataBits::databits6:
            return CS6;
        case TDataBits::databits7:
            return CS7;
        case TDataBits::databits8:
            return CS8;
        case TDataBits::databits4:
            break;  // no UART under Linux frames 4-bit characters
    }
    return std::nullopt;
}

}  // namespace

std::optional<speed_t> speedCode(uint32_t bitsPerSecond) {
    for (const auto& [rate, code] : kSpeeds) {
        if (rate == bitsPerSecond) return code;
    }
    return std::nullopt;
}

bool applyLineSettings(termios& tio, const LineSettings& s) {
    const auto speed = speedCode(s.baudRate);
    const auto size = sizeFlag(s.dataBits);
    // Both checks come before any field is written, so on false `tio` is still as it was passed
    // in.
    if (!speed || !size) return false;
    if (s.stopBits == TStopBits::stop1x5 && s.dataBits != TDataBits::databits5) return false;

    // Raw mode, as cfmakeraw makes it, and no software flow control unless asked for below.
    tio.c_iflag &=
        ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY | INPCK);
    tio.c_oflag &= ~OPOST;
    tio.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    // Every framing bit is cleared before the parity, stop-bit and flow-control choices below set
    // their own, so a PARODD left from an earlier odd setting cannot survive a switch to even
    // parity.
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    tio.c_cflag |= *size | CLOCAL | CREAD;

    switch (s.parity) {
        case TParity::no_parity:
            break;
        case TParity::odd_parity:
            tio.c_cflag |= PARENB | PARODD;
            break;
        case TParity::even_parity:
            tio.c_cflag |= PARENB;
            break;
        case TParity::mark_parity:
            // With CMSPAR the parity bit is fixed: together with PARODD it is always 1 (mark), and
            // without PARODD always 0 (space).
            tio.c_cflag |= PARENB | CMSPAR | PARODD;
            break;
        case TParity::space_parity:
            tio.c_cflag |= PARENB | CMSPAR;
            break;
    }
    // Both stop1x5 and stop2 set CSTOPB; the check above allows 1.5 only with 5 data bits.
    if (s.stopBits != TStopBits::stop1) tio.c_cflag |= CSTOPB;
    if (s.enableParity) tio.c_iflag |= INPCK;
    if (s.ctsFlowCtl) tio.c_cflag |= CRTSCTS;
    if (s.xOutputFlowCtl) tio.c_iflag |= IXON;
    if (s.xInputFlowCtl) tio.c_iflag |= IXOFF;

    tio.c_cc[VSTART] = static_cast<cc_t>(s.xOnChar);
    tio.c_cc[VSTOP] = static_cast<cc_t>(s.xOffChar);
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;

    // Input and output are set to the same speed.
    cfsetispeed(&tio, *speed);
    cfsetospeed(&tio, *speed);
    return true;
}

bool heldByPseudoTerminal(const termios& requested, const termios& held) {
    // These are the bits the pty driver sets on its own, so they are masked out of both sides
    // before the control flags are compared.
    constexpr tcflag_t kSetByThePty = CSIZE | PARENB | CREAD;
    for (const int c : {VMIN, VTIME, VSTART, VSTOP}) {
        if (held.c_cc[c] != requested.c_cc[c]) return false;
    }
    return held.c_iflag == requested.c_iflag && held.c_oflag == requested.c_oflag &&
           (held.c_cflag & ~kSetByThePty) == (requested.c_cflag & ~kSetByThePty) &&
           held.c_lflag == requested.c_lflag && cfgetispeed(&held) == cfgetispeed(&requested) &&
           cfgetospeed(&held) == cfgetospeed(&requested);
}

// Each counter is checked only for change, not by how much: parity going from 3 to 5 sets
// kCeRxParity once.
int lineErrorFlags(const serial_icounter_struct& before, const serial_icounter_struct& after) {
    int flags = 0;
    if (after.buf_overrun != before.buf_overrun) flags |= kCeRxOver;
    if (after.overrun != before.overrun) flags |= kCeOverrun;
    if (after.parity != before.parity) flags |= kCeRxParity;
    if (after.frame != before.frame) flags |= kCeFrame;
    if (after.brk != before.brk) flags |= kCeBreak;
    return flags;
}

}  // namespace dz::serial::posix
