#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modbus/transaction_engine.h"
#include "port/line_settings.h"

namespace dz::device {

// One line setting a scan tries.
struct LineSetting {
    uint32_t baud = 19200;
    Framing framing = Framing::N1;
    bool operator==(const LineSetting&) const = default;
};

// A scan may try every line setting there is ("SL comp" is 8N1 on the wire and is not a
// setting of its own here).
inline constexpr const auto& kScanBauds = kBitrates;
inline constexpr const auto& kScanFramings = kFramings;

std::string settingText(const LineSetting& setting);  // "19200 8N1"

// The reply delay a sensor leaves the factory with, in ms: what a scan's quick pass allows.
inline constexpr int kFactoryReplyDelayMs = 1;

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
    // A first pass over every setting and address that waits only as long as a sensor with
    // this reply delay needs (the factory's), before the pass that allows the assumed delay:
    // a sensor nobody has touched is found in a fraction of the time. None: one pass only.
    std::optional<int> quickReplyDelayMs;
    // A network link's round trip as the user knows it; the port's measured one counts if
    // longer. Not in the time estimates.
    int linkDelayMs = 0;

    // The quick pass, where there is one, then the pass that allows the assumed delay.
    size_t passes() const {
        return quickReplyDelayMs && *quickReplyDelayMs < assumedReplyDelayMs ? 2 : 1;
    }
    int passReplyDelayMs(size_t pass) const {
        return pass + 1 < passes() ? *quickReplyDelayMs : assumedReplyDelayMs;
    }
    size_t probesPerPass() const { return addresses.size() * settings.size(); }
    size_t probeCount() const { return passes() * probesPerPass(); }
    // The time of every probe from probe number `next` on (0: the whole scan), as if nobody
    // answered.
    int64_t remainingUs(size_t next) const;
};

// "1-247", "1,5,10-20": addresses 1 to 247, ascending without repeats. Nothing on a bad list.
std::optional<std::vector<uint8_t>> parseAddresses(std::string_view text);

}  // namespace dz::device
