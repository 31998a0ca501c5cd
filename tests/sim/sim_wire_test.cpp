// What a UART at one bitrate takes from bytes sent at another.
#include "tools/sim/sim_wire.h"

#include <gtest/gtest.h>

#include "sim_test_frames.h"

using namespace dz::sim;
using namespace dz::sim::test;

namespace {

// A read of three registers (8 request and 11 reply bytes) on a real line, rounded up to
// the millisecond: what `wire` holds each reply back by.
TEST(WireTime, IsTheCharactersAtTheLinesRateRoundedUp) {
    struct Case {
        WireSettings line;
        size_t bytes;
        uint32_t ms;
    };
    const Case cases[] = {
        {{19200, 'N', 1}, 19, 10},   // 190 bits: 9.9 ms
        {{19200, 'E', 1}, 19, 11},   // 209 bits: 10.9 ms
        {{115200, 'N', 1}, 19, 2},   // 1.65 ms
        {{9600, 'N', 2}, 8, 10},     // 88 bits: 9.2 ms
        {{115200, 'N', 1}, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wireTimeMs(c.bytes, c.line), c.ms) << c.line.baud << " " << c.bytes;
}

TEST(UartRates, TheSameRateDeliversEveryByteAsSent) {
    Bytes everyByte(256);
    for (size_t i = 0; i < everyByte.size(); ++i) everyByte[i] = static_cast<uint8_t>(i);
    const WireSettings lines[] = {
        {9600, 'N', 1}, {19200, 'E', 1}, {38400, 'O', 1}, {57600, 'N', 2}, {115200, 'N', 1}};
    for (const WireSettings& line : lines) {
        SCOPED_TRACE(line.baud);
        EXPECT_EQ(asSeenAt(everyByte, line.baud, line), everyByte);
        EXPECT_EQ(asSeenAt(readRequest(17, 0x100, 11), line.baud, line),
                  readRequest(17, 0x100, 11));
    }
    EXPECT_EQ(asSeenAt({}, 9600, {19200, 'N', 1}), Bytes{});
}

struct RateCase {
    const char* name;
    Bytes sent;
    uint32_t sentBaud;
    WireSettings line;
    Bytes seen;
};

// Worked out bit by bit. At 9600 sent and 19200 received each sent bit lasts two received
// ones; 0x01 is start 0, data 1 0 0 0 0 0 0 0, stop 1: the receiver's samples fall on
// 0 | 0 1 1 0 0 0 0 0 | 0, so it takes 0x06 with a framing error and then sees no new start
// until the line idles. The other way round two sent bits make one received bit, and 0x55
// (alternating bits) never holds a start bit low until its middle: nothing arrives.
TEST(UartRates, OtherRatesDeliverWhatTheSamplesCatch) {
    const RateCase cases[] = {
        {"0x01 at half the rate", {0x01}, 9600, {19200, 'N', 1}, {0x06}},
        {"0x00 at half the rate", {0x00}, 9600, {19200, 'N', 1}, {0x00}},
        {"0xFF twice at half the rate", {0xFF, 0xFF}, 9600, {19200, 'N', 1}, {0xFE, 0xFE}},
        {"0x00 at twice the rate", {0x00}, 19200, {9600, 'N', 1}, {0xF8}},
        {"0x55 at twice the rate", {0x55}, 19200, {9600, 'N', 1}, {}},
        // 0x0F with even parity at half the rate: start, 1111 0000, parity 0, stop; the
        // samples read 0 1 1 1 1 1 1 1 1 (the data of four sent bits, doubled), stop 0.
        {"0x0F 8E1 at half the rate", {0x0F}, 9600, {19200, 'E', 1}, {0xFE}},
    };
    for (const auto& c : cases) EXPECT_EQ(asSeenAt(c.sent, c.sentBaud, c.line), c.seen) << c.name;
}

TEST(UartRates, AReplyAtTheWrongRateIsNoReply) {
    const Bytes reply = rawFrame({1, 3, 8, 0x04, 0x05, 0x00, 0x03, 0x80, 0x05, 0x0D, 0x00});
    for (const uint32_t baud : {9600u, 38400u, 57600u, 115200u}) {
        const Bytes seen = asSeenAt(reply, baud, {19200, 'N', 1});
        EXPECT_NE(seen, reply) << baud;
        EXPECT_FALSE(readValues(seen)) << baud;
    }
}

}  // namespace
