#pragma once

// Layer port/: a serial line as the tool sees it — CommPort (open, close, purge, read, write,
// line settings), the one table of line settings, opening a port by name (a serial device,
// tcp://, rfc2217://) and listing the system's ports, with posix/, win32/ and net/ behind
// it. It moves bytes and knows nothing of Modbus frames, registers or sensors.

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

namespace dz::serial {

enum class TParity : uint8_t { no_parity, odd_parity, even_parity, mark_parity, space_parity };
enum class TDataBits : uint8_t { databits4, databits5, databits6, databits7, databits8 };
enum class TStopBits : uint8_t { stop1, stop1x5, stop2 };

// Purge flags of the platform's purge call; the tool always passes all four (15).
inline constexpr unsigned long kPurgeTxAbort = 1;
inline constexpr unsigned long kPurgeRxAbort = 2;
inline constexpr unsigned long kPurgeTxClear = 4;
inline constexpr unsigned long kPurgeRxClear = 8;
inline constexpr unsigned long kPurgeAll = 15;

// What the Modbus master and the connection control need of a serial port. The real
// component (ZComm) and the tests' scripted port both implement it, so one conformance
// suite can hold them to the same results. Outcomes are return values, never exceptions.
class CommPort {
public:
    virtual ~CommPort() = default;

    virtual void setPort(const std::string& name) = 0;
    virtual void setBaudRate(uint32_t bitsPerSecond) = 0;
    virtual void setParity(TParity parity) = 0;
    virtual void setStopBits(TStopBits stopBits) = 0;

    // Non-zero on success; on failure Connected() is left as it was. A port that opens in the
    // background returns 0 and is Opening() until the outcome is known.
    virtual int OpenConnection() = 0;
    // An open still under way in the background; once false, Connected() and LastError() tell
    // how it ended. Ports that open before OpenConnection returns are never opening.
    virtual bool Opening() { return false; }
    // Always 1, also when the port was never opened.
    virtual int CloseConnection() = 0;
    // Non-zero on success; harmless (0) while closed.
    virtual int PurgeCommPort(unsigned long flags) = 0;
    // Copies at most `count` bytes that have already arrived; never waits for more. 0 when
    // nothing is waiting, the port is closed or the other end has gone.
    virtual unsigned long ReadComm(unsigned char* buffer, long count) = 0;
    // 1 when all bytes were accepted (within the write time limit), else 0. The data is
    // copied first, so the caller may reuse its buffer at once.
    virtual int WriteComm(const unsigned char* buffer, long count) = 0;
    // 1 while open and configured, else 0.
    virtual int Connected() const = 0;
    // Why the last OpenConnection failed, in words for the user ("/dev/ttyUSB0 is in use by
    // picocom (pid 4242)"); empty after one that succeeded.
    virtual std::string LastError() const = 0;
    // What the user must do by hand for the line settings last applied to take effect on the
    // far side of the port ("Set the serial server ... to 57600 8E1"); empty for every port
    // that applies them itself, as a local port does.
    virtual std::string LineSettingsNotice() const { return {}; }
    // How much later than on a local line a reply arrives through this port, in
    // milliseconds: a network port's round trip, measured when it connected; 0 for a local
    // port. The transaction engine waits that much longer for every reply.
    virtual int LinkDelayMs() const { return 0; }

    // Waits at most `timeoutMs` for bytes to read and says whether some are waiting: for an
    // owner that reads as soon as a reply arrives instead of on a tick. A port that cannot
    // tell waits out the time.
    virtual bool WaitForBytes(int timeoutMs) {
        if (timeoutMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
        return false;
    }
};

}  // namespace dz::serial
