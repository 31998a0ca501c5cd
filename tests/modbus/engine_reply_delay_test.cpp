// The wait for a reply against the sensor's reply delay and the link's own delay, and the
// replies that come too late to be the answer to the request awaited now.
#include <gtest/gtest.h>

#include "engine_rig.h"

using namespace dz::test;
using namespace dz::modbus;

namespace {

constexpr int kTick = TransactionEngine::kRxIntervalMs;

// ---- How long a reply is awaited ----

struct WaitCase {
    const char* name;
    friend void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }
    int replyDelayMs;
    int linkDelayMs;
    int waitMs;
};

class ReplyWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(ReplyWait, TheAttemptTimesOutOnTheTickThatUsesUpTheWait) {
    const auto& c = GetParam();
    EngineRig rig;
    rig.engine.ReplyDelayMs = c.replyDelayMs;
    rig.port.linkDelayMs = c.linkDelayMs;
    EXPECT_EQ(rig.engine.ReplyWaitMs(), c.waitMs);

    rig.engine.ReadHoldingRegisters(0x8000, 4);
    EXPECT_EQ(rig.engine.SilenceBudget, c.waitMs);
    const int ticks = (c.waitMs + kTick - 1) / kTick;  // 140 ms: 28 ticks; 141 ms: 29
    rig.ticks(ticks - 1);
    EXPECT_EQ(rig.engine.TimeoutCount, 0u) << "one tick short of the wait";
    rig.tick();
    EXPECT_EQ(rig.engine.TimeoutCount, 1u);
    // The re-send waits as long again.
    EXPECT_EQ(rig.engine.TxCount, 2u);
    EXPECT_EQ(rig.engine.SilenceBudget, c.waitMs);
}

INSTANTIATE_TEST_SUITE_P(
    DelayAndLink, ReplyWait,
    ::testing::Values(
        // Up to 20 ms of reply delay the fixed 60 ms stand: twelve silent ticks.
        WaitCase{"no_delay", 0, 0, 60}, WaitCase{"factory_1ms", 1, 0, 60},
        WaitCase{"20ms_still_fixed", 20, 0, 60}, WaitCase{"25ms", 25, 0, 65},
        // The longest delay the tool sets: 100 + 40 ms, 28 ticks.
        WaitCase{"longest_100ms", 100, 0, 140},
        // A network round trip comes on top, whatever the sensor's delay.
        WaitCase{"link_100ms", 1, 100, 141}, WaitCase{"link_300ms_delay_100", 100, 300, 440}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplyWait, TheOwnersWordOnTheLinkCountsWhereItIsLonger) {
    // A relay that holds the data but not the connection: its delay is told, not measured.
    EngineRig rig;
    rig.engine.LinkDelayMs = 300;
    EXPECT_EQ(rig.engine.ReplyWaitMs(), 340);
    rig.port.linkDelayMs = 400;
    EXPECT_EQ(rig.engine.ReplyWaitMs(), 440);
}

TEST(ReplyWait, AReplyAfterTheSensorsDelayIsTakenCleanly) {
    // A sensor at 100 ms: its reply completes at the 21st tick, well past the fixed 60 ms.
    EngineRig rig;
    rig.engine.ReplyDelayMs = 100;
    rig.engine.ReadHoldingRegisters(0x0100, 3);
    rig.ticks(20);
    rig.arrive(readReply(1, {10, 20, 30}));

    EXPECT_EQ(rig.engine.TxState, TxIdle);
    EXPECT_EQ(rig.client.decoded.size(), 3u);
    EXPECT_EQ(rig.engine.TxCount, 1u);
    EXPECT_EQ(rig.engine.TimeoutCount, 0u);
    EXPECT_FALSE(rig.timer.active());
}

TEST(ReplyWait, GapsWithinAReplyKeepTheFixedBudget) {
    // The delay lengthens the wait for the first bytes only: after a chunk, 60 ms of silence
    // end the attempt as before.
    EngineRig rig;
    rig.engine.ReplyDelayMs = 100;
    rig.engine.ReadHoldingRegisters(0x0100, 3);
    rig.ticks(20);
    const Bytes reply = readReply(1, {10, 20, 30});
    rig.arrive({reply.begin(), reply.begin() + 4});
    EXPECT_EQ(rig.engine.SilenceBudget, 60);
    rig.ticks(11);
    EXPECT_EQ(rig.engine.TimeoutCount, 0u);
    rig.tick();
    EXPECT_EQ(rig.engine.TimeoutCount, 1u);
}

TEST(ReplyWait, WithoutTheDelayTheSameSensorTimesOutEveryAttempt) {
    // What the fixed budget did to a sensor at 100 ms: the reply to each attempt arrives 40 ms
    // into the next one. Shown so that the test above cannot pass by accident.
    EngineRig rig;
    rig.engine.ReadHoldingRegisters(0x0100, 3);
    rig.ticks(20);
    EXPECT_EQ(rig.engine.TimeoutCount, 1u);
}

TEST(ReplyWait, ASensorSlowerThanToldCostsOneTimeOutThenWaitsForTheLongestDelay) {
    // Nobody said the sensor waits 100 ms: the first attempt times out at 60 ms, its reply
    // lands 40 ms into the re-send and answers it (the same question).
    EngineRig rig;
    rig.engine.ReadHoldingRegisters(0x8000, 4);
    rig.ticks(12);
    ASSERT_EQ(rig.engine.TimeoutCount, 1u);
    rig.ticks(7);
    rig.arrive(readReply(1, {1, 2, 3, 4}));
    ASSERT_EQ(rig.engine.TxState, TxIdle);
    EXPECT_EQ(rig.engine.ReplyWaitMs(), 140);

    // From now on a reply after 100 ms is taken at the first attempt.
    rig.engine.ReadHoldingRegisters(0x0100, 3);
    rig.ticks(20);
    rig.arrive(readReply(1, {10, 20, 30}));
    EXPECT_EQ(rig.engine.TxState, TxIdle);
    EXPECT_EQ(rig.engine.TimeoutCount, 1u);
    EXPECT_EQ(rig.engine.ReplyWaitMs(), 140);

    // A first attempt answered within 20 ms shows a fast device: the fixed budget is back.
    rig.engine.ReadHoldingRegisters(0x0100, 3);
    rig.ticks(3);
    rig.arrive(readReply(1, {10, 20, 30}));
    EXPECT_EQ(rig.engine.ReplyWaitMs(), 60);
}

TEST(ReplyWait, AnOwnerThatDoesNotKnowTheDelayAssumesTheLongest) {
    // The command line before it has read the sensor's register: waits as for 100 ms, but a
    // reply may come as early as it likes.
    EngineRig rig;
    rig.engine.assumeSlowReplies();
    EXPECT_EQ(rig.engine.ReplyWaitMs(), 140);
    rig.engine.ReadHoldingRegisters(0x8000, 4);
    rig.ticks(27);
    EXPECT_EQ(rig.engine.TimeoutCount, 0u);
    rig.tick();
    EXPECT_EQ(rig.engine.TimeoutCount, 1u);
    rig.ticks(28 * 2);  // given up: a late reply may still be on its way
    rig.engine.ReadHoldingRegisters(0x0100, 3);
    rig.arrive(readReply(1, {10, 20, 30}));
    EXPECT_EQ(rig.engine.TxState, TxIdle) << "an unknown delay proves nothing about how soon";
    EXPECT_EQ(rig.engine.ReplyWaitMs(), 60) << "answered within 20 ms: a fast device";
}

TEST(ReplyWait, ConnectForgetsWhatTheLastDeviceShowed) {
    EngineRig rig;
    rig.engine.ReadHoldingRegisters(0x8000, 4);
    rig.ticks(20);
    rig.arrive(readReply(1, {1, 2, 3, 4}));
    ASSERT_EQ(rig.engine.ReplyWaitMs(), 140);
    rig.engine.resetCounters();
    EXPECT_EQ(rig.engine.ReplyWaitMs(), 60);
}

// ---- Acknowledgements that answer another write ----

TEST(StaleAcknowledgement, AnEchoOfAnotherRegisterIsNoAnswerAndTheWaitGoesOn) {
    // 0x8007 := 100 was acknowledged late; 0x8009 := 0 is awaited now and gets that echo first.
    EngineRig rig;
    rig.engine.WriteSingleRegister(0x8009, 0);
    rig.tick();
    rig.arrive(writeSingleEcho(1, 0x8007, 100));

    EXPECT_TRUE(rig.client.acknowledged.empty());
    EXPECT_EQ(rig.engine.TxState, TxAwaiting);
    EXPECT_EQ(rig.engine.ReplyLength, 0u);
    EXPECT_EQ(rig.engine.SilenceBudget, 60);
    EXPECT_TRUE(rig.timer.active());
    EXPECT_EQ(rig.engine.TxCount, 1u) << "nothing is re-sent: this write's echo is still to come";
    EXPECT_EQ(rig.engine.ErrorCount + rig.engine.TimeoutCount + rig.engine.NakCount, 0u);

    rig.ticks(3);
    rig.arrive(writeSingleEcho(1, 0x8009, 0));
    EXPECT_EQ(rig.client.acknowledged, (std::vector<uint16_t>{0x8009}));
    EXPECT_EQ(rig.engine.TxState, TxIdle);
    EXPECT_EQ(rig.engine.TxCount, 1u);
}

TEST(StaleAcknowledgement, TheSameRegisterWithAnotherValueIsStaleToo) {
    EngineRig rig;
    rig.engine.WriteSingleRegister(0x8007, 5);
    rig.arrive(writeSingleEcho(1, 0x8007, 100));
    EXPECT_TRUE(rig.client.acknowledged.empty());
    EXPECT_EQ(rig.engine.TxState, TxAwaiting);
}

TEST(StaleAcknowledgement, ABlockWriteChecksStartAndCount) {
    EngineRig rig;
    const std::vector<uint16_t> words{1, 1, 0, 100};
    rig.engine.WriteMultipleRegisters(0x8004, 4, words);
    rig.arrive(writeMultipleAck(1, 0x8004, 8));  // an earlier write of eight registers
    EXPECT_EQ(rig.engine.TxState, TxAwaiting);
    rig.arrive(writeMultipleAck(1, 0x9000, 4));  // same count, another block
    EXPECT_EQ(rig.engine.TxState, TxAwaiting);
    rig.arrive(writeMultipleAck(1, 0x8004, 4));
    EXPECT_EQ(rig.engine.TxState, TxIdle);
    EXPECT_EQ(rig.engine.TxCount, 1u);
}

TEST(StaleAcknowledgement, StaleAcknowledgementsDoNotHoldOffTheTimeOut) {
    // Only stale echoes come: after each the wait starts again, and the attempt still ends.
    EngineRig rig;
    rig.engine.WriteSingleRegister(0x8009, 0);
    rig.arrive(writeSingleEcho(1, 0x8007, 100));
    rig.ticks(11);
    EXPECT_EQ(rig.engine.TimeoutCount, 0u);
    rig.tick();
    EXPECT_EQ(rig.engine.TimeoutCount, 1u);
    EXPECT_EQ(rig.engine.TxCount, 2u);
}

// ---- A read's reply that belongs to the request before ----

struct LateRig : EngineRig {
    // A sensor at `delay` ms whose reply to the identity read never came within the wait.
    explicit LateRig(int delay) {
        engine.ReplyDelayMs = delay;
        engine.ReadHoldingRegisters(0x8000, 4);
        ticks(3 * engine.ReplyWaitMs() / kTick);  // three silent attempts of 28 ticks: given up
    }
};

TEST(LateReply, ABlockReadTakesNoReplyCompleteBeforeTheSensorsDelay) {
    LateRig rig(100);
    ASSERT_FALSE(rig.engine.BusBusy());
    ASSERT_EQ(rig.engine.TimeoutCount, 3u);

    // The next request: three registers of the live block. 40 ms in, the identity read's
    // last reply arrives at last; it has the same length as the one awaited.
    rig.engine.ReadHoldingRegisters(0x0100, 4);
    rig.ticks(7);
    rig.arrive(readReply(1, {0x8315, 0x0003, 0x9005, 0x0102}));
    EXPECT_TRUE(rig.client.decoded.empty()) << "the identity block decoded as live values";
    EXPECT_EQ(rig.engine.TxState, TxAwaiting);
    EXPECT_EQ(rig.engine.TxCount, 4u);
    EXPECT_EQ(rig.engine.SilenceBudget, 140);

    // Its own reply, after the sensor's 100 ms.
    rig.ticks(12);
    rig.arrive(readReply(1, {500, 2150, 0x0040, 1200}));
    ASSERT_EQ(rig.client.decoded.size(), 4u);
    EXPECT_EQ(rig.client.decoded[0], (Decoded{0x0100, 500, true}));
    EXPECT_EQ(rig.engine.TxState, TxIdle);
    EXPECT_EQ(rig.engine.TimeoutCount, 3u);
    EXPECT_EQ(rig.engine.ErrorCount + rig.engine.NakCount, 0u);
}

TEST(LateReply, BytesOfAnotherLengthAreDroppedToo) {
    // The identity block's 13 bytes land 40 ms into a read of one register: without the early
    // window they would sit in front of its 7 bytes, and the attempt could only time out.
    LateRig rig(100);
    rig.engine.ReadHoldingRegisters(0x9003, 1);
    rig.ticks(7);
    rig.arrive(readReply(1, {0x8315, 0x0003, 0x9005, 0x0102}));
    EXPECT_EQ(rig.engine.ReplyLength, 0u);
    rig.ticks(12);
    rig.arrive(readReply(1, {0x30}));
    EXPECT_EQ(rig.engine.TxState, TxIdle);
    EXPECT_EQ(rig.client.decoded, (std::vector<Decoded>{{0x9003, 0x30, true}}));
    EXPECT_EQ(rig.engine.TimeoutCount, 3u);
}

TEST(LateReply, AfterTheSensorsDelayAReplyIsTheRequestsOwn) {
    LateRig rig(100);
    rig.engine.ReadHoldingRegisters(0x0100, 4);
    rig.ticks(19);  // 100 ms after the send
    rig.arrive(readReply(1, {500, 2150, 0x0040, 1200}));
    EXPECT_EQ(rig.engine.TxState, TxIdle);
    EXPECT_EQ(rig.client.decoded.size(), 4u);
}

TEST(LateReply, OnlyAfterSilenceAndOnlyForTheNextRequest) {
    // A request that follows an answered one takes a reply as early as it comes: the sensor
    // may answer faster than it was said to.
    EngineRig rig;
    rig.engine.ReplyDelayMs = 100;
    rig.engine.ReadHoldingRegisters(0x8000, 4);
    rig.arrive(readReply(1, {1, 2, 3, 4}));
    rig.engine.ReadHoldingRegisters(0x0100, 4);
    rig.arrive(readReply(1, {5, 6, 7, 8}));
    EXPECT_EQ(rig.engine.TxState, TxIdle);
    EXPECT_EQ(rig.client.decoded.size(), 8u);
}

TEST(LateReply, AReSentFrameTakesTheEarlierAttemptsReply) {
    // The same question: the late reply to the first attempt answers the second.
    EngineRig rig;
    rig.engine.ReplyDelayMs = 100;
    rig.engine.ReadHoldingRegisters(0x8000, 4);
    rig.ticks(28);
    ASSERT_EQ(rig.engine.TxCount, 2u);
    rig.arrive(readReply(1, {1, 2, 3, 4}));
    EXPECT_EQ(rig.engine.TxState, TxIdle);
    EXPECT_EQ(rig.client.decoded.size(), 4u);
}

TEST(LateReply, OverANetworkLinkTheRoundTripIsPartOfTheEarliestTime) {
    // A sensor at 1 ms behind a link of 300 ms: a request given up leaves its reply on the
    // way, and it lands 100 ms into the next request. Half the link's figure (a measurement
    // may be half a round trip long) and the sensor's delay: nothing before 151 ms is its own.
    EngineRig rig;
    rig.engine.ReplyDelayMs = 1;
    rig.port.linkDelayMs = 300;
    rig.engine.ReadHoldingRegisters(0x8000, 4);
    rig.ticks(3 * 69);  // three silent attempts of 341 ms
    ASSERT_EQ(rig.engine.TimeoutCount, 3u);
    ASSERT_FALSE(rig.engine.BusBusy());

    rig.engine.ReadHoldingRegisters(0x0100, 4);
    rig.ticks(19);
    rig.arrive(readReply(1, {0x8315, 0x0003, 0x9005, 0x0102}));
    EXPECT_TRUE(rig.client.decoded.empty());
    rig.ticks(40);
    rig.arrive(readReply(1, {500, 2150, 0x0040, 1200}));
    ASSERT_EQ(rig.client.decoded.size(), 4u);
    EXPECT_EQ(rig.client.decoded[0].value, 500);
    EXPECT_EQ(rig.engine.TimeoutCount, 3u);
}

TEST(LateReply, AnEarlyExceptionIsStaleAsWell) {
    LateRig rig(100);
    rig.engine.ReadHoldingRegisters(0x0100, 4);
    rig.arrive(exceptionReply(1, 3, 2));
    EXPECT_EQ(rig.engine.TxState, TxAwaiting);
    EXPECT_EQ(rig.engine.NakCount, 0u);
}

TEST(LateReply, ASensorFasterThanSaidCostsOneAttemptNotTheTransaction) {
    // Told 100 ms, answering at once: after a silent request the next one throws away its
    // own early reply, times out once, and the re-send takes the reply as it comes.
    LateRig rig(100);
    rig.engine.ReadHoldingRegisters(0x0100, 4);
    rig.arrive(readReply(1, {5, 6, 7, 8}));
    EXPECT_EQ(rig.engine.TxState, TxAwaiting);
    rig.ticks(28);  // the wait started again at the stale reply
    ASSERT_EQ(rig.engine.TimeoutCount, 4u);
    ASSERT_EQ(rig.engine.TxCount, 5u);
    rig.arrive(readReply(1, {5, 6, 7, 8}));
    EXPECT_EQ(rig.engine.TxState, TxIdle);
    EXPECT_EQ(rig.client.decoded.size(), 4u);

    // The attempt that saw the early reply was not silent: the request after it is not held.
    rig.engine.ReadHoldingRegisters(0x0100, 4);
    rig.arrive(readReply(1, {5, 6, 7, 8}));
    EXPECT_EQ(rig.engine.TxState, TxIdle);
}

TEST(LateReply, TheTapSaysWhatWasIgnored) {
    struct Kinds final : LinkListener {
        void linkEvent(const LinkEvent& e) override { events.push_back(e); }
        std::vector<LinkEvent> events;
    } kinds;
    EngineRig rig;
    rig.engine.tap.add(kinds);
    rig.engine.WriteSingleRegister(0x8009, 0);
    rig.arrive(writeSingleEcho(1, 0x8007, 100));
    ASSERT_EQ(kinds.events.size(), 3u);
    EXPECT_EQ(kinds.events[1].kind, LinkEventKind::Received);
    EXPECT_FALSE(kinds.events[1].accepted);
    EXPECT_EQ(kinds.events[2].kind, LinkEventKind::StaleReply);
    EXPECT_EQ(kinds.events[2].attempt, 1);
    EXPECT_FALSE(kinds.events[2].final);
    rig.engine.tap.remove(kinds);
}

}  // namespace
