// The engine's failure paths: timeouts with their reopen, NAKs, CRC errors, foreign replies,
// the statistics probe's answer, and replies that are too long to be recognised.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine_rig.h"

using namespace dz::test;
using namespace dz::modbus;

namespace {

using Strings = std::vector<std::string>;

// ---- Timeouts ----

TEST(Timeout, TwelveEmptyTicksAreOneTimeoutAndTheResendFollowsInTheSameTick) {
    // takeCalls drops the purge and write of the first send, so only calls made by the ticks are
    // checked.
    EngineRig rig;
    rig.engine.ReadHoldingRegisters(0x8000, 4);
    rig.takeCalls();
    rig.ticks(11);
    EXPECT_EQ(rig.engine.TimeoutCount, 0u);
    EXPECT_EQ(rig.engine.SilenceBudget, 5);
    EXPECT_TRUE(rig.takeCalls().empty());

    // The twelfth empty tick is the timeout. The re-send goes out in that same tick with no
    // reopen.
    rig.tick();
    EXPECT_EQ(rig.engine.TimeoutCount, 1u);
    EXPECT_EQ(rig.engine.FailStreak, 1);
    // First attempt: no close, open or purge; the frame goes out again unchanged.
    EXPECT_EQ(rig.takeCalls(), (Strings{"write"}));
    ASSERT_EQ(rig.port.written.size(), 2u);
    EXPECT_EQ(rig.port.written[1], kIdentityRequest);
    EXPECT_EQ(rig.engine.TxState, TxAwaiting);
    EXPECT_EQ(rig.engine.TxCount, 2u);
    EXPECT_EQ(rig.engine.SilenceBudget, 60);
    EXPECT_TRUE(rig.timer.active());
    EXPECT_EQ(rig.port.openCount, 0);
}

// Attempt one ends in a plain re-send. Attempts two and three each end in close, open and purge,
// and only the second is followed by a write, so three frames go out in all.
TEST(Timeout, SilentRequestGetsThreeAttemptsReopeningBeforeTheSecondAndThirdTimeout) {
    EngineRig rig;
    rig.engine.ReadHoldingRegisters(0x8000, 4);
    rig.ticks(12);
    // The purge and write come from the first send, and the second write is the re-send at the
    // first timeout.
    EXPECT_EQ(rig.takeCalls(), (Strings{"purge", "write", "write"}));

    rig.ticks(12);
    EXPECT_EQ(rig.takeCalls(), (Strings{"close", "open", "purge", "write"}));
    EXPECT_EQ(rig.engine.TimeoutCount, 2u);
    EXPECT_EQ(rig.engine.FailStreak, 2);
    EXPECT_TRUE(rig.engine.BusBusy());

    rig.ticks(12);
    EXPECT_EQ(rig.takeCalls(), (Strings{"close", "open", "purge"}));
    EXPECT_EQ(rig.engine.TimeoutCount, 3u);
    EXPECT_EQ(rig.engine.FailStreak, 3);
    // After the third timeout the state is TxTimeout, the bus is free and the timer has stopped.
    EXPECT_EQ(rig.engine.TxState, TxTimeout);
    EXPECT_FALSE(rig.engine.BusBusy());
    EXPECT_FALSE(rig.timer.active());
    EXPECT_EQ(rig.engine.TxCount, 3u);
    EXPECT_EQ(rig.port.written, std::vector<Bytes>(3, kIdentityRequest));
    EXPECT_EQ(rig.engine.ErrorCount + rig.engine.NakCount, 0u);
}

// Opens fail here, yet 36 ticks (3 × 12) still give two reopens and all three attempts, as in the
// silent case.
TEST(Timeout, ReopenResultsAreNotLookedAt) {
    EngineRig rig;
    rig.port.openSucceeds = false;
    rig.engine.ReadHoldingRegisters(0x8000, 4);
    rig.ticks(36);
    EXPECT_EQ(rig.port.openCount, 2);
    EXPECT_EQ(rig.engine.TimeoutCount, 3u);
    EXPECT_EQ(rig.engine.TxCount, 3u);
    EXPECT_FALSE(rig.engine.BusBusy());
}

TEST(Timeout, AReplyToTheSecondAttemptIsAccepted) {
    EngineRig rig;
    rig.engine.ReadHoldingRegisters(0x8000, 4);
    rig.ticks(12);
    rig.arrive(readReply(1, {1, 2, 3, 4}));
    EXPECT_EQ(rig.engine.TxState, TxIdle);
    // The accepted reply leaves FailStreak at 3, as the probe's answer does below.
    EXPECT_EQ(rig.engine.FailStreak, 3);
    EXPECT_EQ(rig.engine.TimeoutCount, 1u);
    EXPECT_EQ(rig.engine.TxCount, 2u);
    EXPECT_EQ(rig.client.decoded.size(), 4u);
}

// The reply minus its last byte arrives after 5 ticks. Eleven more ticks are not a timeout, so the
// twelve-tick count restarts at the last byte, and the timeout falls at tick 17 rather than 12.
TEST(Timeout, TruncatedReplyTimesOutTwelveTicksAfterItsLastByte) {
    EngineRig rig;
    rig.engine.ReadHoldingRegisters(0x8000, 4);
    const Bytes reply = readReply(1, {1, 2, 3, 4});
    rig.ticks(5);
    rig.arrive(Bytes(reply.begin(), reply.end() - 1));
    rig.ticks(11);
    EXPECT_EQ(rig.engine.TimeoutCount, 0u);
    rig.tick();
    EXPECT_EQ(rig.engine.TimeoutCount, 1u);
    EXPECT_TRUE(rig.client.decoded.empty());
    EXPECT_EQ(rig.engine.ReplyLength, 0u);  // the re-send starts from an empty buffer
}

// ---- Every attempt fails the same way ----

struct FailureCase {
    const char* name;
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
    // answer is run once per attempt and must end that attempt.
    std::function<void(EngineRig&)> answer;  // how the device answers each attempt
    // finalState is compared with TxState after the third failure.
    uint8_t finalState;
    uint32_t errors, timeouts, naks;
    Strings calls;  // everything the port saw, from the first send to the end
};

class EveryAttemptFails : public ::testing::TestWithParam<FailureCase> {};

TEST_P(EveryAttemptFails, ThreeRequestsThenTheBusIsFree) {
    const auto& c = GetParam();
    EngineRig rig;
    rig.engine.WriteSingleRegister(0x8009, 5);
    // Each answer ends one attempt, so three answers exhaust the three attempts.
    for (int attempt = 0; attempt < 3; ++attempt) c.answer(rig);

    EXPECT_EQ(rig.engine.TxCount, 3u);
    EXPECT_EQ(rig.engine.ErrorCount, c.errors);
    EXPECT_EQ(rig.engine.TimeoutCount, c.timeouts);
    EXPECT_EQ(rig.engine.NakCount, c.naks);
    EXPECT_EQ(rig.engine.TxState, c.finalState);
    EXPECT_EQ(rig.engine.FailStreak, 3);
    EXPECT_FALSE(rig.engine.BusBusy());
    EXPECT_FALSE(rig.timer.active());
    EXPECT_EQ(rig.takeCalls(), c.calls);
    // All three frames are the same function-6 write of 5 to 0x8009.
    EXPECT_EQ(rig.port.written,
              std::vector<Bytes>(3, withCrc({0x01, 0x06, 0x80, 0x09, 0x00, 0x05})));
    EXPECT_TRUE(rig.client.acknowledged.empty());
    // A later tick finds the timer stopped and changes nothing.
    rig.tick();
    EXPECT_EQ(rig.engine.TxCount, 3u);
}

// A rejected or corrupted reply purges before each re-send and once more at the end. The silent
// case shows the timeout pattern with its two reopens.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EveryAttemptFails,
    ::testing::Values(
        FailureCase{"always_rejected",
                    [](EngineRig& r) { r.arrive(exceptionReply(1, 6, 3)); },
                    TxNak,
                    0,
                    0,
                    3,
                    {"purge", "write", "purge", "write", "purge", "write", "purge"}},
        FailureCase{"always_corrupted",
                    [](EngineRig& r) { r.arrive(corruptCrc(writeSingleEcho(1, 0x8009, 5))); },
                    TxCrcError,
                    3,
                    0,
                    0,
                    {"purge", "write", "purge", "write", "purge", "write", "purge"}},
        FailureCase{"always_silent", [](EngineRig& r) { r.ticks(12); }, TxTimeout, 0, 3, 0,
                    {"purge", "write", "write", "close", "open", "purge", "write", "close",
                     "open", "purge"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The exception's function, the register, the count of 1 and the code 3 are passed to the client,
// and the re-send has already gone out.
TEST(Nak, TheClientIsAskedAboutEveryException) {
    EngineRig rig;
    rig.engine.WriteSingleRegister(0x8009, 5);
    rig.arrive(exceptionReply(1, 6, 3));
    EXPECT_EQ(rig.client.exceptions, (std::vector<ExceptionCall>{{6, 0x8009, 1, 3}}));
    EXPECT_EQ(rig.engine.TxState, TxAwaiting);  // already re-sent
    EXPECT_EQ(rig.engine.FailStreak, 1);
}

// ---- Exceptions that are not ours ----

struct IgnoredExceptionCase {
    const char* name;
    friend void PrintTo(const IgnoredExceptionCase& c, std::ostream* os) { *os << c.name; }
    Bytes reply;
};

class IgnoredException : public ::testing::TestWithParam<IgnoredExceptionCase> {};

// A damaged exception, or one from another node, is not an answer to this request. It causes no
// purge and no re-send and leaves SilenceBudget at its 60, so the attempt times out twelve ticks
// later.
TEST_P(IgnoredException, EndsAsATimeoutNotANak) {
    EngineRig rig;
    rig.engine.ReadHoldingRegisters(0x8000, 4);
    rig.takeCalls();
    rig.arrive(GetParam().reply);
    EXPECT_EQ(rig.engine.SilenceBudget, 60);
    EXPECT_TRUE(rig.takeCalls().empty());  // no purge, no re-send
    EXPECT_TRUE(rig.client.exceptions.empty());
    rig.ticks(11);
    EXPECT_EQ(rig.engine.TimeoutCount, 0u);
    rig.tick();
    EXPECT_EQ(rig.engine.TimeoutCount, 1u);
    EXPECT_EQ(rig.engine.NakCount, 0u);
    EXPECT_EQ(rig.takeCalls(), (Strings{"write"}));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, IgnoredException,
    ::testing::Values(IgnoredExceptionCase{"bad_crc", corruptCrc(exceptionReply(1, 3, 2))},
                      IgnoredExceptionCase{"other_node", exceptionReply(2, 3, 2)}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Foreign replies ----

struct ForeignCase {
    const char* name;
    friend void PrintTo(const ForeignCase& c, std::ostream* os) { *os << c.name; }
    std::function<void(TransactionEngine&)> send;
    Bytes reply;
};

class ForeignReply : public ::testing::TestWithParam<ForeignCase> {};

// A reply to another address or function is answered by an immediate re-send with no limit. After
// five such replies there are six identical frames, FailStreak is still 0 and no failure counter
// has moved.
TEST_P(ForeignReply, IsResentAtOnceWithoutLimitAndOnlyTxCountGrows) {
    const auto& c = GetParam();
    EngineRig rig;
    c.send(rig.engine);
    const Bytes request = rig.port.lastWritten();
    rig.takeCalls();
    for (int i = 1; i <= 5; ++i) {
        rig.arrive(c.reply);
        EXPECT_EQ(rig.takeCalls(), (Strings{"write"})) << "reply " << i;
        EXPECT_EQ(rig.engine.TxCount, 1u + i);
    }
    EXPECT_EQ(rig.port.written, std::vector<Bytes>(6, request));
    EXPECT_EQ(rig.engine.FailStreak, 0);
    EXPECT_EQ(rig.engine.TxState, TxAwaiting);
    EXPECT_EQ(rig.engine.ErrorCount + rig.engine.TimeoutCount + rig.engine.NakCount, 0u);
    EXPECT_TRUE(rig.client.decoded.empty());
    EXPECT_TRUE(rig.client.acknowledged.empty());
    EXPECT_TRUE(rig.timer.active());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ForeignReply,
    ::testing::Values(
        ForeignCase{"other_address", [](auto& e) { e.ReadHoldingRegisters(0x8000, 4); },
                    readReply(2, {1, 2, 3, 4})},
        ForeignCase{"other_function", [](auto& e) { e.ReadHoldingRegisters(0x8000, 4); },
                    withCrc({0x01, 0x04, 0x08, 0, 1, 0, 2, 0, 3, 0, 4})},
        ForeignCase{"write_answered_as_multiple",
                    [](auto& e) { e.WriteSingleRegister(0x8004, 3); },
                    writeMultipleAck(1, 0x8004, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The statistics probe ----

TEST(Probe, RefusedWithCodeTwoIsAnAnswerNotANak) {
    EngineRig rig;
    rig.client.probeArmed = true;
    // SilenceTicks is set beforehand so the test can see the answer clear it to 0.
    rig.engine.SilenceTicks = 8;
    rig.engine.ReadHoldingRegisters(0x108, 2);
    rig.arrive(exceptionReply(1, 3, 2));
    EXPECT_EQ(rig.client.exceptions, (std::vector<ExceptionCall>{{3, 0x108, 2, 2}}));
    EXPECT_EQ(rig.engine.TxState, TxIdle);
    EXPECT_EQ(rig.engine.FailStreak, 3);
    EXPECT_EQ(rig.engine.SilenceTicks, 0);
    EXPECT_EQ(rig.engine.NakCount, 0u);
    EXPECT_EQ(rig.engine.TxCount, 1u);
    EXPECT_FALSE(rig.engine.BusBusy());
    EXPECT_FALSE(rig.timer.active());
    // Only one write goes out: code 2 to the armed probe ends the transaction as an answer, with a
    // purge and no re-send.
    EXPECT_EQ(rig.takeCalls(), (Strings{"purge", "write", "purge"}));
}

TEST(Probe, RefusedWithAnotherCodeIsAnOrdinaryNak) {
    EngineRig rig;
    rig.client.probeArmed = true;
    rig.engine.ReadHoldingRegisters(0x108, 2);
    // Any code other than 2 is counted as a NAK and re-sent, and the probe stays armed.
    rig.arrive(exceptionReply(1, 3, 1));
    EXPECT_EQ(rig.client.exceptions, (std::vector<ExceptionCall>{{3, 0x108, 2, 1}}));
    EXPECT_TRUE(rig.client.probeArmed);
    EXPECT_EQ(rig.engine.NakCount, 1u);
    EXPECT_EQ(rig.engine.FailStreak, 1);
    EXPECT_EQ(rig.engine.TxCount, 2u);
    EXPECT_EQ(rig.engine.TxState, TxAwaiting);
    EXPECT_EQ(rig.takeCalls(), (Strings{"purge", "write", "purge", "write"}));
}

// ---- Replies too long to be recognised ----

TEST(OverLong, AReplyLongerThanExpectedInOneChunkIsNeverAccepted) {
    // Four registers need 13 bytes (address, function, count, 8 data, 2 CRC). One extra byte makes
    // 14, which is never accepted and ends as a timeout, not a CRC error.
    EngineRig rig;
    rig.engine.ReadHoldingRegisters(0x8000, 4);
    Bytes reply = readReply(1, {1, 2, 3, 4});
    reply.push_back(0x00);
    rig.arrive(reply);
    EXPECT_EQ(rig.engine.ReplyLength, 14u);
    rig.ticks(12);
    EXPECT_TRUE(rig.client.decoded.empty());
    EXPECT_EQ(rig.engine.TimeoutCount, 1u);
    EXPECT_EQ(rig.engine.ErrorCount, 0u);
}

TEST(OverLong, MoreThanAHundredBytesNeverOverrunTheBufferNorCount) {
    EngineRig rig;
    // Sixteen registers need 3 + 32 + 2 = 37 bytes.
    rig.engine.ReadHoldingRegisters(0x0100, 16);  // expects 37 bytes
    Bytes flood(60, 0x00);
    const Bytes good = readReply(1, std::vector<uint16_t>(16, 0x4242));
    flood.insert(flood.end(), good.begin(), good.end());  // a good reply at bytes 60..96
    flood.insert(flood.end(), good.begin(), good.end());  // and beyond the room
    // The buffer holds at most 100 bytes: 60 zeros and the first good reply fill 97, and only 3
    // bytes of the second fit.
    rig.arrive(flood);
    EXPECT_EQ(rig.engine.ReplyLength, 100u);
    rig.port.readRequests.clear();
    rig.ticks(12);  // the line goes on delivering, but there is no room to take it
    // Once the buffer is full, any read asks for 0 bytes or fewer, so nothing more is taken from
    // the line.
    for (long asked : rig.port.readRequests) EXPECT_LE(asked, 0);
    EXPECT_EQ(rig.engine.TimeoutCount, 1u);
    EXPECT_TRUE(rig.client.decoded.empty());
    // The timeout empties the buffer for the re-send.
    EXPECT_EQ(rig.engine.ReplyLength, 0u);
}

TEST(OverLong, ReadsAskOnlyForTheFreeRoom) {
    EngineRig rig;
    rig.engine.ReadHoldingRegisters(0x8000, 4);
    rig.port.readRequests.clear();
    rig.arrive(Bytes(30, 0x11));
    rig.arrive(Bytes(30, 0x22));
    rig.arrive(Bytes(50, 0x33));
    // Each read asks for the free room: 100, then 70 after 30 bytes, then 40 after 60. Of the last
    // 50 bytes, 40 are taken and 10 stay waiting at the port.
    EXPECT_EQ(rig.port.readRequests, (std::vector<long>{100, 70, 40}));
    EXPECT_EQ(rig.engine.ReplyLength, 100u);
    EXPECT_EQ(rig.port.waiting(), 10u);
}

}  // namespace
