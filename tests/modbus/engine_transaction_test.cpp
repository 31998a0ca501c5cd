// The engine's good paths: what a send puts on the wire and records, how a reply in chunks is
// collected and decoded, and what an acknowledged write hands upwards.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine_rig.h"

using namespace dz::test;
using namespace dz::modbus;

namespace {

using Strings = std::vector<std::string>;

// ---- Starting a transaction ----

struct SendCase {
    // Printed by PrintTo and also turned into each instance's test name by the generator at the
    // end of the instantiation.
    const char* name;
    // Lets gtest show a failing case by its name instead of dumping the struct's bytes.
    friend void PrintTo(const SendCase& c, std::ostream* os) { *os << c.name; }
    // Starts the transaction under test on the rig's engine; a case may set engine fields first,
    // as other_node_address does.
    std::function<void(TransactionEngine&)> send;
    // The exact bytes expected on the port, CRC included.
    Bytes frame;
    uint8_t function;
    uint16_t start;
    uint8_t count;
    // Whole reply length: for a read, address, function and byte count, two bytes per register and
    // two CRC bytes, so 4 registers give 3 + 8 + 2 = 13; both writes expect an 8-byte echo or
    // acknowledgement.
    size_t replyLength;
};

class Send : public ::testing::TestWithParam<SendCase> {};

TEST_P(Send, PurgesWritesRecordsAndArmsTheTimer) {
    const auto& c = GetParam();
    EngineRig rig;
    rig.engine.FailStreak = 3;  // left over from an earlier request
    // A stale partial reply length, which the send must clear to 0.
    rig.engine.ReplyLength = 7;
    c.send(rig.engine);

    // The port is purged before, not after, the request is written.
    EXPECT_EQ(rig.takeCalls(), (Strings{"purge", "write"}));
    EXPECT_EQ(rig.port.lastPurgeFlags, 15u);
    ASSERT_EQ(rig.port.written.size(), 1u);
    EXPECT_EQ(rig.port.written[0], c.frame);
    EXPECT_EQ(rig.engine.ExpectedFunction, c.function);
    EXPECT_EQ(rig.engine.ExpectedStart, c.start);
    EXPECT_EQ(rig.engine.ExpectedCount, c.count);
    EXPECT_EQ(rig.engine.ExpectedReplyLength, c.replyLength);
    EXPECT_EQ(rig.engine.ReplyLength, 0u);
    // The budget is refilled to 60; each receive tick takes 5 off it, as the split-reply test
    // shows, so the 12th silent tick is the timeout.
    EXPECT_EQ(rig.engine.SilenceBudget, 60);
    // The streak preset to 3 above is cleared by the new send.
    EXPECT_EQ(rig.engine.FailStreak, 0);
    EXPECT_EQ(rig.engine.TxState, TxAwaiting);
    EXPECT_EQ(rig.engine.TxCount, 1u);
    EXPECT_TRUE(rig.engine.BusBusy());
    EXPECT_TRUE(rig.timer.active());
}

// At namespace scope so the captureless write_multiple lambda can refer to it.
const std::vector<uint16_t> kTwoValues{0x1234, 0xABCD};

INSTANTIATE_TEST_SUITE_P(
    ThreeFunctions, Send,
    ::testing::Values(
        SendCase{"read_identity", [](auto& e) { e.ReadHoldingRegisters(0x8000, 4); },
                 kIdentityRequest, 3, 0x8000, 4, 13},
        SendCase{"write_single", [](auto& e) { e.WriteSingleRegister(0x8009, 0xABCD); },
                 withCrc({0x01, 0x06, 0x80, 0x09, 0xAB, 0xCD}), 6, 0x8009, 1, 8},
        SendCase{"write_multiple",
                 [](auto& e) { e.WriteMultipleRegisters(0x9000, 2, kTwoValues); },
                 withCrc({0x01, 0x10, 0x90, 0x00, 0x00, 0x02, 0x04, 0x12, 0x34, 0xAB, 0xCD}), 16,
                 0x9000, 2, 8},
        SendCase{"other_node_address",
                 [](auto& e) {
                     // Set before the send, so the address lands in byte 0 of the frame and the
                     // CRC covers it.
                     e.NodeAddress = 0x2A;
                     e.ReadHoldingRegisters(0x100, 3);
                 },
                 withCrc({0x2A, 0x03, 0x01, 0x00, 0x00, 0x03}), 3, 0x100, 3, 11}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SendWhileBusy, StartsAtOnceAndReplacesTheOutstandingRequest) {
    EngineRig rig;
    rig.engine.ReadHoldingRegisters(0x8000, 4);
    rig.ticks(12);  // first attempt timed out, re-sent: FailStreak 1
    ASSERT_EQ(rig.engine.FailStreak, 1);
    rig.takeCalls();
    // A new request while one is awaiting is sent at once, not queued behind it.
    rig.engine.WriteSingleRegister(0x8007, 1);
    EXPECT_EQ(rig.takeCalls(), (Strings{"purge", "write"}));
    EXPECT_EQ(rig.engine.FailStreak, 0);
    EXPECT_EQ(rig.engine.ExpectedFunction, 6);
    EXPECT_EQ(rig.engine.ExpectedStart, 0x8007);
    // The first send, its re-send after the timeout, and the write: 3.
    EXPECT_EQ(rig.engine.TxCount, 3u);
}

// ---- Collecting and decoding a reply ----

TEST(SplitReply, ThirteenBytesInSixAndSevenAreAcceptedWhenTheLastArrives) {
    EngineRig rig;
    // A stale silence count, which the end of the transaction must clear.
    rig.engine.SilenceTicks = 17;
    rig.engine.ReadHoldingRegisters(0x8000, 4);
    const Bytes reply = readReply(1, {0x5678, 0x1234, 0x9005, 0x0102});
    ASSERT_EQ(reply.size(), 13u);

    // The first 6 of 13 bytes are not yet a reply and are only stored.
    rig.arrive(Bytes(reply.begin(), reply.begin() + 6));
    EXPECT_EQ(rig.engine.ReplyLength, 6u);
    // Arriving bytes refill the budget to 60.
    EXPECT_EQ(rig.engine.SilenceBudget, 60);
    rig.ticks(11);  // one tick short of the timeout
    // 60 minus 11 ticks of 5 leaves 5.
    EXPECT_EQ(rig.engine.SilenceBudget, 5);
    EXPECT_TRUE(rig.client.decoded.empty());
    EXPECT_EQ(rig.engine.TxState, TxAwaiting);

    rig.arrive(Bytes(reply.begin() + 6, reply.end()));
    // Registers are numbered from the requested start, one per word, in reply order.
    EXPECT_EQ(rig.client.decoded, (std::vector<Decoded>{{0x8000, 0x5678, true},
                                                        {0x8001, 0x1234, true},
                                                        {0x8002, 0x9005, true},
                                                        {0x8003, 0x0102, true}}));
    EXPECT_EQ(rig.engine.TxState, TxIdle);
    // A completed reply leaves the streak at 3 rather than 0.
    EXPECT_EQ(rig.engine.FailStreak, 3);
    EXPECT_EQ(rig.engine.SilenceTicks, 0);
    EXPECT_EQ(rig.engine.SilenceBudget, 0);
    EXPECT_FALSE(rig.engine.BusBusy());
    EXPECT_FALSE(rig.timer.active());
    // Still only the first purge and write: nothing was re-sent.
    EXPECT_EQ(rig.takeCalls(), (Strings{"purge", "write"}));
    EXPECT_EQ(rig.engine.TxCount, 1u);
    EXPECT_EQ(rig.engine.ErrorCount + rig.engine.TimeoutCount + rig.engine.NakCount, 0u);
}

TEST(SplitReply, EveryChunkRestoresTheSilenceBudget) {
    EngineRig rig;
    rig.engine.ReadHoldingRegisters(0x8000, 4);
    const Bytes reply = readReply(1, {1, 2, 3, 4});
    // Bytes 0 to 11 arrive one at a time, each after 11 silent ticks; those take 55 of the 60, so
    // without a refill on each chunk the second gap would already run out the budget.
    for (size_t i = 0; i < 12; ++i) {
        rig.ticks(11);
        rig.arrive({reply[i]});
    }
    EXPECT_EQ(rig.engine.TimeoutCount, 0u);
    EXPECT_EQ(rig.engine.TxState, TxAwaiting);
    rig.ticks(11);
    // The 13th byte completes the reply.
    rig.arrive({reply[12]});
    EXPECT_EQ(rig.engine.TxState, TxIdle);
    EXPECT_EQ(rig.client.decoded.size(), 4u);
    // One write in all: no timeout led to a re-send.
    EXPECT_EQ(rig.port.written.size(), 1u);
}

// The byte-count field is not trusted: only registers that were asked for and whose two
// bytes arrived ahead of the CRC reach the decoder.
struct ByteCountCase {
    const char* name;
    friend void PrintTo(const ByteCountCase& c, std::ostream* os) { *os << c.name; }
    uint8_t requested;
    uint8_t byteCount;
    std::vector<uint16_t> expectedValues;
};

class ByteCount : public ::testing::TestWithParam<ByteCountCase> {};

TEST_P(ByteCount, DecodesOnlyWhatArrivedAndWasAskedFor) {
    const auto& c = GetParam();
    EngineRig rig;
    // Marks stale buffer content, so a word decoded from beyond the bytes that arrived would show
    // 0xEE and fail the comparison.
    rig.engine.ReplyBuffer.fill(0xEE);  // stale bytes from an older reply
    rig.engine.ReadHoldingRegisters(0x0100, c.requested);
    // The byte count comes from the case, but the data always holds exactly the requested
    // registers, so the frame has the length the engine waits for.
    Bytes body{0x01, 0x03, c.byteCount};
    for (uint8_t k = 0; k < c.requested; ++k) {
        // Register k carries 0x10 + k then 0x20 + k, i.e. 0x1020, 0x1121, 0x1222 for k = 0, 1, 2.
        body.push_back(0x10 + k);
        body.push_back(0x20 + k);
    }
    rig.arrive(withCrc(body));

    std::vector<uint16_t> values;
    for (size_t k = 0; k < rig.client.decoded.size(); ++k) {
        // Decoded registers are numbered from the start 0x0100.
        EXPECT_EQ(rig.client.decoded[k].reg, 0x0100 + k);
        values.push_back(rig.client.decoded[k].value);
    }
    EXPECT_EQ(values, c.expectedValues);
    EXPECT_EQ(rig.engine.TxState, TxIdle);
    EXPECT_EQ(rig.engine.FailStreak, 3);
}

// claims_far_more: 0xFF is claimed but only 3 were asked for and arrived, so 3 are decoded;
// claims_fewer's 2 gives 1 register; an odd 3 reaches into the second register, which is decoded
// because its two bytes are there.
INSTANTIATE_TEST_SUITE_P(
    Mismatches, ByteCount,
    ::testing::Values(
        ByteCountCase{"matching", 3, 6, {0x1020, 0x1121, 0x1222}},
        ByteCountCase{"claims_far_more", 3, 0xFF, {0x1020, 0x1121, 0x1222}},
        ByteCountCase{"claims_fewer", 3, 2, {0x1020}},
        ByteCountCase{"odd_count_takes_the_started_register", 3, 3, {0x1020, 0x1121}},
        ByteCountCase{"claims_none", 3, 0, {}},
        // A count of 0 expects 5 bytes: the field claims data that is not there at all.
        ByteCountCase{"nothing_requested", 0, 4, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Acknowledged writes ----

TEST(Acknowledgement, SingleWriteIsHandedUpOnceWithTheStateAlreadyIdle) {
    EngineRig rig;
    rig.engine.SilenceTicks = 5;
    rig.engine.WriteSingleRegister(0x8004, 7);
    rig.arrive(writeSingleEcho(1, 0x8004, 7));
    EXPECT_EQ(rig.client.acknowledged, (std::vector<uint16_t>{0x8004}));
    // The transaction has already ended when the client is called, so the callback observes
    // TxIdle.
    EXPECT_EQ(rig.client.stateAtAcknowledge, (std::vector<uint8_t>{TxIdle}));
    EXPECT_EQ(rig.engine.FailStreak, 3);
    EXPECT_EQ(rig.engine.SilenceTicks, 0);
    EXPECT_FALSE(rig.engine.BusBusy());
    EXPECT_FALSE(rig.timer.active());
    // A write acknowledgement decodes nothing.
    EXPECT_TRUE(rig.client.decoded.empty());
}

TEST(Acknowledgement, MultipleWriteEndsTheTransactionWithoutHandingUp) {
    EngineRig rig;
    const std::vector<uint16_t> values{5, 6};
    rig.engine.WriteMultipleRegisters(0x8004, 2, values);
    rig.arrive(writeMultipleAck(1, 0x8004, 2));
    // Only single writes are handed up; the multiple-write acknowledgement just ends the
    // transaction.
    EXPECT_TRUE(rig.client.acknowledged.empty());
    EXPECT_EQ(rig.engine.TxState, TxIdle);
    EXPECT_EQ(rig.engine.FailStreak, 3);
    EXPECT_FALSE(rig.timer.active());
}

TEST(Acknowledgement, OnlyTheEchoOfThisRegisterAndValueAcknowledges) {
    // Another echo answers an earlier write (see engine_reply_delay_test.cpp).
    EngineRig rig;
    rig.engine.WriteSingleRegister(0x8005, 3);
    // An echo of a different register and value is not taken as the acknowledgement.
    rig.arrive(writeSingleEcho(1, 0x1111, 0x2222));
    EXPECT_TRUE(rig.client.acknowledged.empty());
    // The matching echo that follows still acknowledges.
    rig.arrive(writeSingleEcho(1, 0x8005, 3));
    EXPECT_EQ(rig.client.acknowledged, (std::vector<uint16_t>{0x8005}));
}

TEST(Acknowledgement, NewNodeAddressIsRequiredFromTheNextRequestOn) {
    EngineRig rig;
    rig.engine.WriteSingleRegister(0x8004, 9);
    rig.arrive(writeSingleEcho(1, 0x8004, 9));
    rig.engine.NodeAddress = 9;  // what the device side does on that acknowledgement
    rig.engine.ReadHoldingRegisters(0x8000, 4);
    // Byte 0 of the request carries the new address.
    EXPECT_EQ(rig.port.lastWritten()[0], 9);
    rig.arrive(readReply(1, {1, 2, 3, 4}));  // the old address no longer answers for it
    EXPECT_TRUE(rig.client.decoded.empty());
    // The same reply from address 9 is accepted.
    rig.arrive(readReply(9, {1, 2, 3, 4}));
    EXPECT_EQ(rig.client.decoded.size(), 4u);
}

// ---- Disconnect and Connect ----

TEST(StopReceiving, KeepsTheStateForTheNextSendToOverwrite) {
    EngineRig rig;
    rig.engine.ReadHoldingRegisters(0x8000, 4);
    rig.ticks(12);
    // Only the timer stops; the transaction state stays until the next send overwrites it.
    rig.engine.stopReceiving();
    EXPECT_FALSE(rig.timer.active());
    EXPECT_EQ(rig.engine.TxState, TxAwaiting);
    // The streak of 1 from the timeout is kept.
    EXPECT_EQ(rig.engine.FailStreak, 1);
    EXPECT_TRUE(rig.engine.BusBusy());
}

TEST(ResetCounters, ZeroesTheFourCountersOnly) {
    EngineRig rig;
    rig.engine.ReadHoldingRegisters(0x8000, 4);
    // An exception reply, then a timeout: the counters move and the streak they leave is 2.
    rig.arrive(exceptionReply(1, 3, 4));
    rig.ticks(12);
    ASSERT_GT(rig.engine.TxCount, 0u);
    rig.engine.resetCounters();
    EXPECT_EQ(rig.engine.TxCount + rig.engine.ErrorCount + rig.engine.TimeoutCount +
                  rig.engine.NakCount,
              0u);
    // The fail streak is not one of the four counters and survives the reset.
    EXPECT_EQ(rig.engine.FailStreak, 2);
}

}  // namespace
