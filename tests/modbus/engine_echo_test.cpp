// Echo removal: an adapter that hands back the request ahead of the reply. Each case sends
// one request, lets bytes arrive in the chunks the case gives (a tick after each) and then
// ticks out the silence; frames decoded and every counter are checked exactly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_rig.h"

using namespace dz::test;
using namespace dz::modbus;

namespace {

Bytes cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
Bytes part(const Bytes& b, size_t from, size_t to) { return Bytes(b.begin() + from, b.begin() + to); }

struct Counters {
    uint32_t tx, errors, timeouts, naks, echoes;
    bool operator==(const Counters&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Counters& c) {
    return os << "tx " << c.tx << " errors " << c.errors << " timeouts " << c.timeouts << " naks "
              << c.naks << " echoes " << c.echoes;
}
Counters countersOf(const TransactionEngine& e) {
    return {e.TxCount, e.ErrorCount, e.TimeoutCount, e.NakCount, e.EchoCount};
}

// Node 1's identity read (kIdentityRequest) and its reply.
const Bytes kIdentityReply = readReply(1, {0x1234, 0x0005, 0x9005, 0x0102});
// Node 1: write 20 to 0x8007 with function 16, and its acknowledgement, whose first six bytes
// are those of the request.
const uint16_t kDelay[] = {20};
const Bytes kWriteAck = writeMultipleAck(1, 0x8007, 1);

enum class Request { Read, WriteMultiple };

struct EchoCase {
    const char* name;
    EchoMode mode;
    Request request;
    // Chunks as they arrive; "REQ" stands for the request as sent.
    std::vector<Bytes> chunks;
    bool answered;
    Counters counters;  // after the chunks and 12 silent ticks
};

class Echo : public ::testing::TestWithParam<EchoCase> {};

TEST_P(Echo, TheCopyGoesAndTheReplyIsJudgedAlone) {
    const EchoCase& c = GetParam();
    EngineRig rig;
    rig.engine.Echo = c.mode;
    if (c.request == Request::Read)
        rig.engine.ReadHoldingRegisters(0x8000, 4);
    else
        rig.engine.WriteMultipleRegisters(0x8007, 1, kDelay);
    const Bytes sent = rig.port.written.at(0);
    for (Bytes chunk : c.chunks) {
        if (chunk == Bytes{'R', 'E', 'Q'}) chunk = sent;
        rig.arrive(chunk);
    }
    rig.ticks(12);
    const bool answered = c.request == Request::Read ? rig.client.decoded.size() == 4
                                                     : rig.engine.TxState == TxIdle;
    EXPECT_EQ(answered, c.answered);
    if (c.request == Request::Read && c.answered) {
        EXPECT_EQ(rig.client.decoded[0], (Decoded{0x8000, 0x1234, true}));
        EXPECT_EQ(rig.client.decoded[3], (Decoded{0x8003, 0x0102, true}));
    }
    EXPECT_EQ(countersOf(rig.engine), c.counters);
}

const Bytes REQ{'R', 'E', 'Q'};

INSTANTIATE_TEST_SUITE_P(
    Engine, Echo,
    ::testing::Values(
        EchoCase{"no_echo", EchoMode::Auto, Request::Read, {kIdentityReply}, true, {1, 0, 0, 0, 0}},
        EchoCase{"echo_and_reply_together", EchoMode::Auto, Request::Read,
                 {cat(kIdentityRequest, kIdentityReply)}, true, {1, 0, 0, 0, 1}},
        EchoCase{"echo_then_reply", EchoMode::Auto, Request::Read, {REQ, kIdentityReply}, true,
                 {1, 0, 0, 0, 1}},
        EchoCase{"echo_split_over_ticks", EchoMode::Auto, Request::Read,
                 {part(kIdentityRequest, 0, 3), cat(part(kIdentityRequest, 3, 8), kIdentityReply)},
                 true, {1, 0, 0, 0, 1}},
        // The reply is damaged: a CRC error, counted apart from the echo; the re-send and
        // its silence follow.
        EchoCase{"echo_then_crc_error", EchoMode::Auto, Request::Read,
                 {cat(kIdentityRequest, corruptCrc(kIdentityReply))}, false, {3, 1, 1, 0, 1}},
        // The adapter drops the echo's first byte: not guessed at, so the attempt fails.
        EchoCase{"partial_echo", EchoMode::Auto, Request::Read,
                 {cat(part(kIdentityRequest, 1, 8), kIdentityReply)}, false, {2, 0, 1, 0, 0}},
        // An acknowledgement that begins as its request did is no copy of it.
        EchoCase{"ack_begins_like_the_request", EchoMode::Auto, Request::WriteMultiple,
                 {part(kWriteAck, 0, 6), part(kWriteAck, 6, 8)}, true, {1, 0, 0, 0, 0}},
        EchoCase{"write_echo_then_ack", EchoMode::Auto, Request::WriteMultiple, {REQ, kWriteAck},
                 true, {1, 0, 0, 0, 1}},
        // Echo off: the copy makes the reply too long, as on a line without the rule.
        EchoCase{"off", EchoMode::Off, Request::Read, {cat(kIdentityRequest, kIdentityReply)},
                 false, {2, 0, 1, 0, 0}},
        // Echo on: the request's length of bytes goes, whatever it holds.
        EchoCase{"on_garbled_echo", EchoMode::On, Request::Read,
                 {cat(Bytes(8, 0x55), kIdentityReply)}, true, {1, 0, 0, 0, 1}},
        EchoCase{"on_without_echo", EchoMode::On, Request::Read, {kIdentityReply}, false,
                 {2, 0, 1, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Echo, TheWholeWaitForASlowSensorsReplyFollowsTheEcho) {
    EngineRig rig;
    rig.engine.ReplyDelayMs = 100;  // 140 ms for the reply's first bytes
    rig.engine.ReadHoldingRegisters(0x8000, 4);
    rig.arrive(kIdentityRequest);
    rig.ticks(26);  // 135 ms since the send
    EXPECT_EQ(rig.engine.TimeoutCount, 0u);
    rig.arrive(kIdentityReply);
    EXPECT_EQ(rig.client.decoded.size(), 4u);
    EXPECT_EQ(countersOf(rig.engine), (Counters{1, 0, 0, 0, 1}));
}

struct Tap final : LinkListener {
    void linkEvent(const LinkEvent& e) override { events.push_back(e); }
    std::vector<LinkEvent> events;
};

TEST(Echo, AWriteOfOneRegisterIsItsOwnAcknowledgementUntilTheAdapterHasEchoed) {
    EngineRig rig;
    const Bytes ack = writeSingleEcho(1, 0x8007, 20);
    rig.engine.WriteSingleRegister(0x8007, 20);
    rig.arrive(ack);
    EXPECT_EQ(rig.client.acknowledged, (std::vector<uint16_t>{0x8007}));
    EXPECT_EQ(rig.engine.EchoCount, 0u);
    EXPECT_FALSE(rig.engine.EchoSeen);

    // A read shows the echo; from then on the first copy of a write is the echo.
    rig.engine.ReadHoldingRegisters(0x8000, 4);
    rig.arrive(cat(kIdentityRequest, kIdentityReply));
    EXPECT_TRUE(rig.engine.EchoSeen);
    rig.engine.WriteSingleRegister(0x8007, 20);
    rig.arrive(ack);
    EXPECT_EQ(rig.engine.TxState, TxAwaiting);
    rig.arrive(ack);
    EXPECT_EQ(rig.client.acknowledged, (std::vector<uint16_t>{0x8007, 0x8007}));
    EXPECT_EQ(countersOf(rig.engine), (Counters{3, 0, 0, 0, 2}));

    rig.engine.resetCounters();
    EXPECT_FALSE(rig.engine.EchoSeen);
    EXPECT_EQ(rig.engine.EchoCount, 0u);
}

TEST(Echo, TheTapShowsTheEchoAndAPartialOne) {
    EngineRig rig;
    Tap tap;
    rig.engine.tap.add(tap);
    rig.engine.ReadHoldingRegisters(0x8000, 4);
    rig.arrive(cat(kIdentityRequest, kIdentityReply));
    std::vector<LinkEventKind> kinds;
    for (const LinkEvent& e : tap.events) kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<LinkEventKind>{LinkEventKind::Sent, LinkEventKind::Echo,
                                                 LinkEventKind::Received}));
    EXPECT_TRUE(tap.events[1].exactEcho);
    EXPECT_FALSE(tap.events[1].final);

    tap.events.clear();
    rig.engine.ReadHoldingRegisters(0x8000, 4);
    rig.arrive(cat(part(kIdentityRequest, 1, 8), kIdentityReply));
    rig.ticks(12);
    ASSERT_GE(tap.events.size(), 2u);
    EXPECT_EQ(tap.events[1].kind, LinkEventKind::Received);
    EXPECT_TRUE(tap.events[1].partialEcho);
}

}  // namespace
