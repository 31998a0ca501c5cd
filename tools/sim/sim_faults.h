#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sim/sim_frames.h"
#include "tools/sim/sim_wire.h"

namespace dz::sim {

// A whole number in decimal or with a 0x prefix in hex, no sign, at most `max`.
std::optional<uint64_t> parseUnsigned(std::string_view text, uint64_t max);

// The faults switched on. A value of 0 switches the fault off.
struct FaultSettings {
    uint32_t dropEvery = 0;    // drop=N: every Nth reply is not sent
    uint32_t badCrcEvery = 0;  // badcrc=N: every Nth reply carries a wrong CRC
    std::map<uint16_t, uint8_t> exceptions;  // exception=REG:CODE, per register
    uint32_t splitChunk = 0;   // split=CHUNK:MS: replies in pieces of CHUNK bytes...
    uint32_t splitGapMs = 0;   // ...MS apart
    bool wrongAddress = false;  // wrongaddr: replies come from another node address
    uint32_t garbageBytes = 0;  // garbage=N: N stray bytes before each reply
    uint32_t delayMs = 0;       // delay=MS: each reply MS later
    uint32_t slowMs = 0;        // slow=MS: each reply MS after the request, whatever else says
    bool invert = false;        // invert: every reply bit-inverted, as with A and B swapped
    bool wire = false;          // wire: replies as late as the line's bitrate makes them
    uint32_t uartBaud = 0;      // uart=BAUD: replies sent at BAUD whatever the line runs at
    int64_t silentUntilMs = 0;  // silent=S: no reply at all for S seconds
    // echo=full|skip1: the line hands every byte the master sends back to it, as a 2-wire
    // RS-485 adapter does; skip1 loses each frame's first byte of the echo. A fault of the
    // line, not of a sensor: on a bus the first sensor's switch holds.
    enum class Echo : uint8_t { Off, Full, SkipFirst };
    Echo echo = Echo::Off;
    // noise=BYTES_PER_S: random bytes on a quiet line. Also a fault of the line.
    uint32_t noisePerSecond = 0;

    // "drop=3 delay=100", or "none".
    std::string describe(int64_t nowMs) const;
};

// How often each fault struck.
struct FaultCounts {
    uint64_t dropped = 0;
    uint64_t corrupted = 0;
    uint64_t exceptions = 0;
    uint64_t split = 0;
    uint64_t wrongAddress = 0;
    uint64_t garbage = 0;
    uint64_t delayed = 0;
    uint64_t silenced = 0;
    uint64_t inverted = 0;
    uint64_t resampled = 0;   // replies sent at the uart= rate
    uint64_t noiseBytes = 0;  // bytes of noise put on the line

    // "dropped=1 badcrc=0 ..." in a fixed order.
    std::string describe() const;
};

// Bytes to write to the line no earlier than `atMs`, or, where it is set, than the
// microsecond `atUs` (atMs is then that moment rounded up).
struct Chunk {
    int64_t atMs = 0;
    Bytes bytes;
    int64_t atUs = -1;

    int64_t dueUs() const { return atUs >= 0 ? atUs : atMs * 1000; }
};

// The misbehaviour switched on by --fault and the console, applied to the device's replies.
class FaultInjector {
public:
    // Applies one switch: drop=N, badcrc=N, exception=REG:CODE, split=CHUNK:MS, wrongaddr,
    // garbage=N, delay=MS, slow=MS, silent=S, invert, uart=BAUD, echo=MODE, noise=BYTES_PER_S,
    // or clear. Returns an error text, empty when applied.
    // Setting drop or badcrc starts its count of replies afresh.
    std::string apply(std::string_view spec, int64_t nowMs);

    // True (and counted) when a request addressed to the device is to be ignored now.
    bool swallows(int64_t nowMs);

    // The exception code to answer instead of the device when a switch covers one of the
    // registers the request touches. Counted when it strikes.
    std::optional<uint8_t> injectedException(std::span<const uint8_t> request);

    // Turns a reply into the pieces that go on the wire, `deviceDelayMs` (the device's own
    // reply delay) plus any fault delay after `nowMs`. Empty when the reply is dropped.
    // `line` is what the master's UART is set to: what a reply sent at another rate becomes.
    std::vector<Chunk> shape(Bytes reply, int64_t nowMs, uint32_t deviceDelayMs,
                             const WireSettings& line);

    void countNoise(uint64_t bytes) { m_counts.noiseBytes += bytes; }

    const FaultSettings& settings() const { return m_settings; }
    const FaultCounts& counts() const { return m_counts; }

private:
    FaultSettings m_settings;
    FaultCounts m_counts;
    uint64_t m_dropSeq = 0;
    uint64_t m_crcSeq = 0;
    uint32_t m_noise = 0x2545F491u;
};

// The text for --help: every switch with its meaning.
extern const char* const kFaultHelp;

}  // namespace dz::sim
