#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "tools/sim/sim_engine.h"
#include "tools/sim/sim_frames.h"

namespace dz::sim {

// The simulator's end of a pseudo-terminal. The master end carries the device's traffic;
// the device end (/dev/pts/N) is what a Modbus master program opens as its serial port.
//
// The simulator keeps a descriptor of the device end open for its whole life. Without it the
// master end reports a hang-up whenever no program has the port open, and the line settings a
// program set would be reset when it closes; with it, a program can close and reopen the port
// (as the tool does after a bitrate change) and find the pty as it left it. That descriptor
// is also how the simulator reads the speed, parity and stop bits the program set.
class PtyLine {
public:
    PtyLine() = default;
    PtyLine(const PtyLine&) = delete;
    PtyLine& operator=(const PtyLine&) = delete;
    ~PtyLine();

    // Opens the pair and puts the device end in raw mode at `initial`. On failure returns
    // false with the reason in `error`.
    bool open(const WireSettings& initial, std::string& error);

    const std::string& devicePath() const { return m_devicePath; }
    int masterFd() const { return m_master; }

    // The settings last set on the device end by whichever program uses it.
    std::optional<WireSettings> portSettings() const;

    // Appends what waits on the master end; never blocks. False on a read error.
    bool readAvailable(Bytes& out);

    // Writes all bytes, waiting at most `timeoutMs` for room. False when not all went out.
    bool writeAll(std::span<const uint8_t> bytes, int timeoutMs);

    // A program that opened the port with TIOCEXCL leaves that flag set on the pty when it
    // closes, because the pty lives on (this object holds it). The next open by a non-root
    // user would then fail with EBUSY although nobody uses the port. Called periodically,
    // this clears the flag once it has seen it set on two checks `kExclCheckMs` apart with no
    // flock held on the device end and no bytes from the port between them, i.e. after its
    // owner is gone: owners that lock take TIOCEXCL and flock together. Returns true when it
    // cleared the flag.
    bool releaseStaleExclusive(int64_t nowMs);

    static constexpr int64_t kExclCheckMs = 100;

private:
    bool flockHeld() const;

    int m_master = -1;
    int m_device = -1;
    std::string m_devicePath;
    std::string m_lockKey;  // the device end as /proc/locks names it, "00:1a:3"
    int64_t m_nextExclCheckMs = 0;
    int m_exclSeen = 0;
    bool m_heard = false;  // bytes came from the port since the last check
};

// termios speed constant for a bitrate and back; 0 for an unsupported value.
unsigned speedConstant(uint32_t baud);
uint32_t baudOf(unsigned speed);

}  // namespace dz::sim
