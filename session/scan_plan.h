#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modbus/transaction_engine.h"
#include "port/comm_port.h"

namespace dz::device {

// The framings of the serial configuration group, by its item index ("SL comp" is 8N1 on
// the wire and is not a setting of its own here).
enum class Framing : uint8_t { N1 = 0, E1 = 1, O1 = 2, N2 = 3 };

// One line setting a scan tries.
struct LineSetting {
    uint32_t baud = 19200;
    Framing framing = Framing::N1;
    bool operator==(const LineSetting&) const = default;
};

inline constexpr uint32_t kScanBauds[] = {9600, 19200, 38400, 57600, 115200};
inline constexpr Framing kScanFramings[] = {Framing::N1, Framing::E1, Framing::O1, Framing::N2};

std::string_view framingName(Framing framing);  // "8N1"
std::optional<Framing> framingFromName(std::string_view name);
std::string settingText(const LineSetting& setting);  // "19200 8N1"
serial::TParity parityOf(Framing framing);
serial::TStopBits stopBitsOf(Framing framing);
// Bits one character takes on the wire: start, 8 data, parity, stop.
int bitsPerCharacter(Framing framing);

// The order of line settings a scan tries: the window's setting first, then 19200 8N1, then
// every other bitrate at 8N1, and then the other framings at each bitrate, 19200 first.
// Only bitrates in `bauds` and framings in `framings` are tried, the window's setting too.
std::vector<LineSetting> scanOrder(const LineSetting& window, const std::vector<uint32_t>& bauds,
                                   const std::vector<Framing>& framings);

// How long one probe may take, from the line: the request's time on the wire, the longest
// reply delay assumed for the sensor, the reply's time on the wire, and a margin for the
// operating system's latency.
struct ProbeTiming {
    int64_t requestUs = 0;
    int64_t replyDelayUs = 0;
    int64_t replyUs = 0;
    int64_t marginUs = 0;
    int64_t totalUs() const { return requestUs + replyDelayUs + replyUs + marginUs; }
};

// A sensor's reply delay register holds at most 100 ms.
inline constexpr int kLongestReplyDelayMs = modbus::TransactionEngine::kLongestReplyDelayMs;
inline constexpr int64_t kOsMarginUs = 10000;

// A read of `replyRegisters` registers (request 8 bytes, reply 5 + 2 per register).
ProbeTiming probeTiming(const LineSetting& setting, int assumedReplyDelayMs,
                        int replyRegisters = 4);

// What to scan: addresses in the order tried, line settings in the order tried, and whether
// to go on after the first find.
struct ScanPlan {
    std::vector<uint8_t> addresses;
    std::vector<LineSetting> settings;
    bool wholeBus = false;
    int assumedReplyDelayMs = kLongestReplyDelayMs;
    // A network link's round trip as the user knows it; the port's measured one counts if
    // longer. Not in the time estimates.
    int linkDelayMs = 0;

    size_t probeCount() const { return addresses.size() * settings.size(); }
    // The time of every probe from probe number `next` on (0: the whole scan), as if nobody
    // answered.
    int64_t remainingUs(size_t next) const;
};

// "1-247", "1,5,10-20": addresses 1 to 247, ascending without repeats. Nothing on a bad list.
std::optional<std::vector<uint8_t>> parseAddresses(std::string_view text);

}  // namespace dz::device
