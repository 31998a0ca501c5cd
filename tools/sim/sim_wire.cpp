#include "tools/sim/sim_wire.h"

#include <bit>
#include <vector>

namespace dz::sim {

namespace {

// The sender's bit levels, one per bit time.
std::vector<uint8_t> bitStream(const Bytes& sent, const WireSettings& framing) {
    std::vector<uint8_t> bits;
    for (const uint8_t byte : sent) {
        bits.push_back(0);
        for (int i = 0; i < 8; ++i) bits.push_back((byte >> i) & 1u);
        const auto ones = static_cast<uint8_t>(std::popcount(byte) & 1);
        if (framing.parity == 'E') bits.push_back(ones);
        if (framing.parity == 'O') bits.push_back(ones ^ 1u);
        for (int i = 0; i < framing.stopBits; ++i) bits.push_back(1);
    }
    return bits;
}

// The wire in time units of 1 / (2 * sentBaud * lineBaud) s: a sent bit lasts 2 * lineBaud
// units and a received bit 2 * sentBaud, so every sampling instant is a whole number of units
// and no rounding decides a bit.
class Wire {
  public:
    Wire(std::vector<uint8_t> bits, int64_t sentBit)
        : m_bits(std::move(bits)), m_sentBit(sentBit) {}
    uint8_t levelAt(int64_t t) const {
        const int64_t index = t / m_sentBit;
        return index < static_cast<int64_t>(m_bits.size()) ? m_bits[static_cast<size_t>(index)] : 1;
    }
    // The first falling edge at or after `t`, or -1 when the line stays idle.
    int64_t fallingEdgeFrom(int64_t t) const {
        for (size_t i = static_cast<size_t>((t + m_sentBit - 1) / m_sentBit); i < m_bits.size();
             ++i) {
            const uint8_t before = i == 0 ? 1 : m_bits[i - 1];
            if (before == 1 && m_bits[i] == 0) return static_cast<int64_t>(i) * m_sentBit;
        }
        return -1;
    }

  private:
    std::vector<uint8_t> m_bits;
    int64_t m_sentBit;
};

}  // namespace

Bytes asSeenAt(const Bytes& sent, uint32_t sentBaud, const WireSettings& line) {
    if (sentBaud == 0 || line.baud == 0) return {};
    const Wire wire(bitStream(sent, line), 2 * int64_t{line.baud});
    const int64_t bit = 2 * int64_t{sentBaud};  // one bit at the receiver's rate
    const int64_t half = sentBaud;
    // The stop bit the receiver samples follows the data and the parity bit.
    const int64_t stopBitIndex = 9 + (line.parity == 'N' ? 0 : 1);

    Bytes seen;
    for (int64_t edge = wire.fallingEdgeFrom(0); edge >= 0;) {
        if (wire.levelAt(edge + half) != 0) {  // a glitch, not a start bit
            edge = wire.fallingEdgeFrom(edge + half);
            continue;
        }
        uint8_t byte = 0;
        for (int i = 0; i < 8; ++i)
            byte |= static_cast<uint8_t>(wire.levelAt(edge + half + (i + 1) * bit) << i);
        seen.push_back(byte);
        edge = wire.fallingEdgeFrom(edge + half + stopBitIndex * bit);
    }
    return seen;
}

uint64_t wireTimeUs(size_t bytes, const WireSettings& line) {
    const uint64_t bits = uint64_t{1} + 8 + (line.parity == 'N' ? 0 : 1) + line.stopBits;
    if (line.baud == 0) return 0;
    return (bytes * bits * 1000000 + line.baud - 1) / line.baud;
}

uint32_t wireTimeMs(size_t bytes, const WireSettings& line) {
    const uint64_t bits = uint64_t{1} + 8 + (line.parity == 'N' ? 0 : 1) + line.stopBits;
    if (line.baud == 0) return 0;
    return static_cast<uint32_t>((bytes * bits * 1000 + line.baud - 1) / line.baud);
}

}  // namespace dz::sim
