#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dz::sim {

using Bytes = std::vector<uint8_t>;

// Appends the CRC-16/MODBUS of everything in `frame`, low byte first.
void appendCrc(Bytes& frame);

// address, function | 0x80, code, CRC.
Bytes exceptionReply(uint8_t address, uint8_t function, uint8_t code);

// Space-separated upper-case hex, "01 03 80 00".
std::string hexText(std::span<const uint8_t> bytes);

// Cuts the byte stream from the master into request frames.
//
// A request of function 3 or 6 is complete at 8 bytes, one of function 16 at 9 + its byte
// count; it is handed out as soon as that many bytes are in, without waiting for silence.
// Anything else is resolved by the inter-frame gap, as RTU does: after `gapMs` without a new
// byte, a frame of an unknown function is handed out whole (the device answers exception 1
// when its CRC is good and it is addressed), and an incomplete frame is dropped. A complete
// frame with a bad CRC is dropped together with every byte up to the next gap, since after a
// corrupted byte nothing in the buffer can be trusted to mark a frame start.
class RequestAssembler {
public:
    explicit RequestAssembler(int64_t gapMs = 5) : m_gapMs(gapMs) {}

    void push(std::span<const uint8_t> bytes, int64_t nowMs);

    // The next complete frame (CRC good) if there is one. Call until it returns nothing.
    std::optional<Bytes> next(int64_t nowMs);

    // When `next` needs to be called again to close a frame by the gap; -1 when no byte waits.
    int64_t gapDeadline() const;

    bool empty() const { return m_ready.empty() && m_buffer.empty() && !m_discarding; }

    // Frames that failed the CRC; incomplete frames and leftovers ended by a gap.
    uint64_t crcErrors() const { return m_crcErrors; }
    uint64_t fragments() const { return m_fragments; }

private:
    // Moves the complete frames at the start of the buffer to the ready queue; with the gap
    // passed, also ends whatever is left. Stops at a bad CRC.
    void settle(bool gapPassed);

    // Bytes the request at the start of the buffer needs, or 0 when that cannot be told.
    size_t expectedLength() const;

    int64_t m_gapMs;
    Bytes m_buffer;
    // Complete frames not yet taken: requests that came while the device was busy replying
    // wait here, so that a later byte after a gap does not sweep them away.
    std::deque<Bytes> m_ready;
    int64_t m_lastByteMs = 0;
    bool m_discarding = false;
    uint64_t m_crcErrors = 0;
    uint64_t m_fragments = 0;
};

}  // namespace dz::sim
