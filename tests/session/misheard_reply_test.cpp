// The analyses of a failed reply's bytes: a UART's view of characters sent at another rate,
// worked out by hand, and the search for a reply behind bytes received at the wrong rate or
// with every bit inverted.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "modbus/crc16.h"
#include "session/misheard_reply.h"

namespace dz::device {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes withCrc(Bytes body) {
    const uint16_t crc = modbus::ComputeCrc16(0xFFFF, body.data(), body.size());
    body.push_back(static_cast<uint8_t>(crc & 0xFF));
    body.push_back(static_cast<uint8_t>(crc >> 8));
    return body;
}

// The reply of a sensor at address 5 to a read of its four identity registers.
const Bytes kReply = withCrc({0x05, 0x03, 0x08, 0x00, 0x01, 0xE2, 0x40, 0x96, 0x00, 0x01, 0x00});

struct Received {
    const char* what;
    Bytes sent;
    uint32_t sentBaud;
    uint32_t lineBaud;
    Framing framing;
    Bytes expected;
};

TEST(AsReceivedAt, CharactersWorkedOutByHand) {
    const Received cases[] = {
        // Same rate: every character as sent.
        {"same rate", {0x05, 0x03, 0xA5}, 19200, 19200, Framing::N1, {0x05, 0x03, 0xA5}},
        {"same rate, even parity", {0x00, 0xFF}, 9600, 9600, Framing::E1, {0x00, 0xFF}},
        // 0x55 sent at half the rate: the levels 0 1 0 1 0 1 0 1 0 1 (start, bits from the
        // lowest, stop) last two received bits each. Samples at 0.75, 1.25 .. 4.25 sent bits
        // read 0 1 1 0 0 1 1 0 = 0x66; the stop sample (4.75) reads bit 3, low. The next
        // falling edge is at sent bit 6 (bit 4 high, bit 5 low): samples 6.75 .. 10.25 read
        // 0 1 1 0 0 1 1 1 (the last two the stop bit and the idle line) = 0xE6.
        {"0x55 at half the rate", {0x55}, 9600, 19200, Framing::N1, {0x66, 0xE6}},
        // 0xFF at twice the rate: the start bit is gone by the middle of the receiver's:
        // a glitch, nothing delivered.
        {"0xFF at twice the rate", {0xFF}, 38400, 19200, Framing::N1, {}},
        // 0x00 at twice the rate: samples at sent bits 3, 5, 7 read low, 9 (the stop bit) and
        // the idle line after it high: 0 0 0 1 1 1 1 1 = 0xF8.
        {"0x00 at twice the rate", {0x00}, 38400, 19200, Framing::N1, {0xF8}},
    };
    for (const Received& c : cases)
        EXPECT_EQ(asReceivedAt(c.sent, c.sentBaud, c.lineBaud, c.framing), c.expected) << c.what;
}

TEST(BitratesExplaining, AReplySentAtEachOtherRateIsTracedBackToIt) {
    const auto shapes = readReplyShapes(5, 4);
    for (const Framing framing : {Framing::N1, Framing::E1, Framing::N2}) {
        for (const uint32_t line : {9600u, 19200u, 115200u}) {
            for (const uint32_t sent : kBitrates) {
                if (sent == line) continue;
                const Bytes got = asReceivedAt(kReply, sent, line, framing);
                const auto rates = bitratesExplaining(got, shapes, line, framing);
                if (got.size() < 5) {
                    // Too little came to judge: nothing is claimed.
                    EXPECT_TRUE(rates.empty()) << sent << " at " << line;
                    continue;
                }
                EXPECT_NE(std::find(rates.begin(), rates.end(), sent), rates.end())
                    << sent << " bit/s received at " << line << " as " << got.size() << " bytes";
            }
        }
    }
}

TEST(BitratesExplaining, TheFirstBytesAloneAreEnough) {
    // The engine stops collecting at a reply's length: the rest never reaches the analysis.
    Bytes got = asReceivedAt(kReply, 9600, 19200, Framing::N1);
    ASSERT_GT(got.size(), kReply.size());
    got.resize(kReply.size());
    const auto rates = bitratesExplaining(got, readReplyShapes(5, 4), 19200, Framing::N1);
    EXPECT_EQ(rates, std::vector<uint32_t>{9600});
}

TEST(BitratesExplaining, NothingExplainsWhatNoOtherRateCouldGive) {
    const auto shapes = readReplyShapes(5, 4);
    Bytes damaged = kReply;
    damaged[4] ^= 0x10;  // one bit spoilt on the way at the right rate
    Bytes noise{0x3F, 0x81, 0x00, 0xC4, 0x5A, 0x11, 0x9E, 0x02, 0xFB, 0x70, 0x0D, 0x66, 0x21};
    Bytes otherAddress = asReceivedAt(withCrc({0x07, 0x03, 0x08, 1, 2, 3, 4, 5, 6, 7, 8}), 9600,
                                      19200, Framing::N1);
    for (const Bytes& b : {damaged, noise, otherAddress, Bytes{0x05, 0x03}})
        EXPECT_TRUE(bitratesExplaining(b, shapes, 19200, Framing::N1).empty());
}

TEST(BitratesExplaining, AnExceptionSentAtAnotherRate) {
    const Bytes exception = withCrc({0x05, 0x83, 0x02});
    const Bytes got = asReceivedAt(exception, 38400, 9600, Framing::N1);
    if (got.size() >= 5) {
        const auto rates = bitratesExplaining(got, readReplyShapes(5, 4), 9600, Framing::N1);
        EXPECT_NE(std::find(rates.begin(), rates.end(), 38400u), rates.end());
    }
    const Bytes slower = asReceivedAt(exception, 9600, 38400, Framing::N1);
    ASSERT_GE(slower.size(), 5u);
    const auto rates = bitratesExplaining(slower, readReplyShapes(5, 4), 38400, Framing::N1);
    EXPECT_NE(std::find(rates.begin(), rates.end(), 9600u), rates.end());
}

TEST(IsBitInverseOfReply, OnlyAWholeInvertedReplyFromTheAskedAddress) {
    const auto shapes = readReplyShapes(5, 4);
    Bytes inverted = kReply;
    for (auto& b : inverted) b = static_cast<uint8_t>(~b);
    Bytes spoilt = inverted;
    spoilt[6] ^= 0x01;
    Bytes fromOther = withCrc({0x06, 0x03, 0x08, 0, 1, 2, 3, 4, 5, 6, 7});
    for (auto& b : fromOther) b = static_cast<uint8_t>(~b);
    Bytes exception = withCrc({0x05, 0x83, 0x02});
    for (auto& b : exception) b = static_cast<uint8_t>(~b);
    struct Case {
        const char* what;
        Bytes bytes;
        bool inverse;
    } cases[] = {
        {"inverted reply", inverted, true},
        {"inverted exception", exception, true},
        {"the reply as sent", kReply, false},
        {"inverted with a bit spoilt", spoilt, false},
        {"inverted reply from another address", fromOther, false},
        {"cut short", Bytes(inverted.begin(), inverted.begin() + 9), false},
    };
    for (const Case& c : cases) EXPECT_EQ(isBitInverseOfReply(c.bytes, shapes), c.inverse) << c.what;
}

}  // namespace
}  // namespace dz::device
