#include "session/misheard_reply.h"

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <optional>

#include "modbus/crc16.h"
#include "modbus/frames.h"

namespace dz::device {

namespace {

constexpr uint8_t kExceptionBit = 0x80;
constexpr size_t kCrcBytes = 2;
constexpr size_t kDataBits = 8;

uint16_t crcAfter(uint16_t crc, uint8_t byte) {
    return static_cast<uint16_t>(modbus::Crc16Table()[(crc ^ byte) & 0xFF] ^ (crc >> 8));
}

// One character's bit levels as its sender puts them on the wire: start (low), eight data
// bits from the lowest, the parity bit if any, the stop bits (high).
std::vector<uint8_t> characterLevels(uint8_t byte, Framing framing) {
    std::vector<uint8_t> levels{0};
    for (size_t i = 0; i < kDataBits; ++i) levels.push_back((byte >> i) & 1u);
    const auto ones = static_cast<uint8_t>(std::popcount(byte) & 1);
    const serial::TParity parity = parityOf(framing);
    if (parity == serial::TParity::even_parity) levels.push_back(ones);
    if (parity == serial::TParity::odd_parity) levels.push_back(ones ^ 1u);
    const int stops = stopBitsOf(framing) == serial::TStopBits::stop2 ? 2 : 1;
    for (int i = 0; i < stops; ++i) levels.push_back(1);
    return levels;
}

// Where the receiving UART stands when a sent character begins. Times are in units of
// 1 / (2 * sentBaud * lineBaud) s, so that every bit boundary and every sampling instant is a
// whole number, and are counted from the start of that sent character.
struct Receiver {
    size_t delivered = 0;  // characters handed over so far
    bool inCharacter = false;
    // In a character: where its start edge was (0 or earlier). Otherwise: from where the
    // next falling edge is looked for.
    int64_t at = 0;
    size_t sample = 0;  // in a character: 0 the start bit's check, 1..8 the data bits
    auto operator<=>(const Receiver&) const = default;
};

// The timing of a sender at one rate and a receiver at another, with their one framing.
class Wire {
  public:
    Wire(uint32_t sentBaud, uint32_t lineBaud, Framing framing)
        : m_sentBit(2 * int64_t{lineBaud}),
          m_rxBit(2 * int64_t{sentBaud}),
          m_half(sentBaud),
          m_stopSample(parityOf(framing) == serial::TParity::no_parity ? 9 : 10) {
        for (unsigned b = 0; b < 256; ++b)
            m_levels[b] = characterLevels(static_cast<uint8_t>(b), framing);
    }

    // Moves the receiver across one sent character. `take(index, bit, level)` is told each
    // data bit sampled (false rejects it); `done(index)` each character completed.
    template <typename Take>
    std::optional<Receiver> across(Receiver r, uint8_t byte, Take&& take) const {
        const std::vector<uint8_t>& levels = m_levels[byte];
        const auto bits = static_cast<int64_t>(levels.size());
        const int64_t length = bits * m_sentBit;
        for (;;) {
            if (!r.inCharacter) {
                int64_t k = r.at <= 0 ? 0 : (r.at + m_sentBit - 1) / m_sentBit;
                // The boundary before a character is always an edge: its stop bit or the idle
                // line lies ahead of it.
                for (; k < bits; ++k)
                    if ((k == 0 || levels[k - 1] == 1) && levels[k] == 0) break;
                if (k == bits) {
                    r.at = std::max<int64_t>(r.at - length, 0);
                    return r;
                }
                r.inCharacter = true;
                r.at = k * m_sentBit;
                r.sample = 0;
            }
            for (; r.sample <= kDataBits; ++r.sample) {
                const int64_t t = r.at + m_half + static_cast<int64_t>(r.sample) * m_rxBit;
                if (t >= length) {
                    r.at -= length;
                    return r;
                }
                const uint8_t level = levels[t / m_sentBit];
                if (r.sample == 0 && level != 0) break;  // a glitch, not a start bit
                if (r.sample > 0 && !take(r.delivered, r.sample - 1, level)) return std::nullopt;
            }
            if (r.sample == 0) {
                r.inCharacter = false;
                r.at += m_half;
                continue;
            }
            r.inCharacter = false;
            r.at += m_half + m_stopSample * m_rxBit;
            ++r.delivered;
        }
    }

    // The idle line after the last character: a character under way reads high to its end.
    template <typename Take>
    std::optional<Receiver> idleAfter(Receiver r, Take&& take) const {
        if (!r.inCharacter || r.sample == 0) return Receiver{r.delivered};
        for (; r.sample <= kDataBits; ++r.sample)
            if (!take(r.delivered, r.sample - 1, uint8_t{1})) return std::nullopt;
        return Receiver{r.delivered + 1};
    }

  private:
    int64_t m_sentBit;
    int64_t m_rxBit;
    int64_t m_half;
    int64_t m_stopSample;
    std::array<std::vector<uint8_t>, 256> m_levels;
};

// Bits sampled must be those of the bytes received; past their end anything goes (the
// collection stopped there).
struct MatchReceived {
    std::span<const uint8_t> received;
    bool operator()(size_t index, size_t bit, uint8_t level) const {
        return index >= received.size() || ((received[index] >> bit) & 1u) == level;
    }
};

// The CRCs reachable by the values of the unknown bytes so far; all 65536 once full.
class CrcSet {
  public:
    void add(uint16_t crc) {
        if (full()) return;
        uint64_t& word = m_bits[crc / 64];
        const uint64_t bit = uint64_t{1} << (crc % 64);
        if (word & bit) return;
        word |= bit;
        m_values.push_back(crc);
        if (m_values.size() == 65536) m_values = {};
        if (m_values.empty()) m_full = true;
    }
    // Every CRC after one more byte: a byte's step maps the CRCs one to one.
    void addAfter(const CrcSet& from, uint8_t byte) {
        if (from.full()) {
            setFull();
            return;
        }
        for (const uint16_t crc : from.m_values) add(crcAfter(crc, byte));
    }
    bool holds(uint16_t crc) const { return full() || (m_bits[crc / 64] >> (crc % 64)) & 1u; }
    bool full() const { return m_full; }

  private:
    void setFull() {
        m_full = true;
        m_values = {};
    }
    std::vector<uint64_t> m_bits = std::vector<uint64_t>(65536 / 64);
    std::vector<uint16_t> m_values;
    bool m_full = false;
};

}  // namespace

std::vector<ReplyShape> readReplyShapes(uint8_t address, uint8_t count) {
    return {{{address, modbus::kFnReadHolding, static_cast<uint8_t>(2 * count)}, 2u * count},
            {{address, static_cast<uint8_t>(modbus::kFnReadHolding | kExceptionBit)}, 1}};
}

bool isBitInverseOfReply(std::span<const uint8_t> bytes, const std::vector<ReplyShape>& shapes) {
    std::vector<uint8_t> inverse(bytes.begin(), bytes.end());
    for (uint8_t& b : inverse) b = static_cast<uint8_t>(~b);
    for (const ReplyShape& s : shapes) {
        const size_t length = s.head.size() + s.unknown + kCrcBytes;
        if (inverse.size() < length) continue;
        if (std::equal(s.head.begin(), s.head.end(), inverse.begin()) &&
            modbus::FrameCrcOk(inverse.data(), length))
            return true;
    }
    return false;
}

std::vector<uint8_t> asReceivedAt(std::span<const uint8_t> sent, uint32_t sentBaud,
                                  uint32_t lineBaud, Framing framing) {
    if (sentBaud == 0 || lineBaud == 0) return {};
    const Wire wire(sentBaud, lineBaud, framing);
    std::vector<uint8_t> out;
    const auto take = [&out](size_t index, size_t bit, uint8_t level) {
        if (out.size() <= index) out.resize(index + 1);
        out[index] = static_cast<uint8_t>(out[index] | level << bit);
        return true;
    };
    std::optional<Receiver> r = Receiver{};
    for (const uint8_t byte : sent) r = wire.across(*r, byte, take);
    r = wire.idleAfter(*r, take);
    out.resize(r->delivered);
    return out;
}

bool couldBeReplyAt(std::span<const uint8_t> received, const ReplyShape& shape,
                    uint32_t sentBaud, uint32_t lineBaud, Framing framing) {
    if (sentBaud == 0 || lineBaud == 0 || received.empty()) return false;
    const Wire wire(sentBaud, lineBaud, framing);
    const MatchReceived match{received};
    const auto explained = [&](const Receiver& r) { return r.delivered >= received.size(); };

    Receiver start;
    uint16_t crc = 0xFFFF;
    for (const uint8_t byte : shape.head) {
        const auto next = wire.across(start, byte, match);
        if (!next) return false;
        if (explained(*next)) return true;
        start = *next;
        crc = crcAfter(crc, byte);
    }
    // The receiver's standing after the unknown bytes so far, with the CRCs that lead there.
    std::map<Receiver, CrcSet> ways;
    ways[start].add(crc);
    for (size_t i = 0; i < shape.unknown; ++i) {
        std::map<Receiver, CrcSet> next;
        for (const auto& [r, crcs] : ways) {
            for (unsigned byte = 0; byte < 256; ++byte) {
                const auto after = wire.across(r, static_cast<uint8_t>(byte), match);
                if (!after) continue;
                if (explained(*after)) return true;
                next[*after].addAfter(crcs, static_cast<uint8_t>(byte));
            }
        }
        if (next.empty()) return false;
        ways = std::move(next);
    }
    // The CRC, low byte first: only the values the unknown bytes can lead to.
    for (const auto& [r, crcs] : ways) {
        for (unsigned low = 0; low < 256; ++low) {
            const auto afterLow = wire.across(r, static_cast<uint8_t>(low), match);
            if (!afterLow) continue;
            for (unsigned high = 0; high < 256; ++high) {
                if (!crcs.holds(static_cast<uint16_t>(high << 8 | low))) continue;
                if (explained(*afterLow)) return true;
                auto end = wire.across(*afterLow, static_cast<uint8_t>(high), match);
                if (end && !explained(*end)) end = wire.idleAfter(*end, match);
                if (end && end->delivered == received.size()) return true;
            }
        }
    }
    return false;
}

std::vector<uint32_t> bitratesExplaining(std::span<const uint8_t> received,
                                         const std::vector<ReplyShape>& shapes,
                                         uint32_t lineBaud, Framing framing) {
    std::vector<uint32_t> out;
    if (received.size() < modbus::kExceptionReplyLength) return out;
    for (const uint32_t baud : kBitrates) {
        if (baud == lineBaud) continue;
        for (const ReplyShape& s : shapes) {
            if (couldBeReplyAt(received, s, baud, lineBaud, framing)) {
                out.push_back(baud);
                break;
            }
        }
    }
    return out;
}

}  // namespace dz::device
