// The tap between the engine and the port: what a listener is told, and that the engine does
// exactly the same on the port with a listener as without one.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine_rig.h"

using namespace dz::test;
using namespace dz::modbus;

namespace {

// What a listener keeps of one event.
struct Seen {
    // Only the event fields compared between runs; the bytes are held by value so a Seen can be
    // compared with a frame built in the test.
    LinkEventKind kind;
    int attempt;
    bool final;
    Bytes bytes;
    bool operator==(const Seen&) const = default;
};
// Lets gtest print a mismatching Seen: the kind as its number and the frame as a byte count only.
std::ostream& operator<<(std::ostream& os, const Seen& s) {
    return os << "{kind " << int(s.kind) << ", attempt " << s.attempt << ", final " << s.final
              << ", " << s.bytes.size() << " bytes}";
}

struct Recorder final : LinkListener {
    void linkEvent(const LinkEvent& e) override {
        // The frame is copied into an owned Bytes, and the full event is kept with its bytes
        // emptied, so the later checks on timeMs, request and code use `events` while the frames
        // are checked through `seen`.
        seen.push_back({e.kind, e.attempt, e.final, Bytes(e.bytes.begin(), e.bytes.end())});
        events.push_back(e);
        events.back().bytes = {};
    }
    std::vector<Seen> seen;
    std::vector<LinkEvent> events;
};

// One exchange on the scripted port, driven the same way with and without a listener.
struct Scenario {
    const char* name;
    std::function<void(EngineRig&)> run;
    std::vector<LinkEventKind> kinds;  // what the listener is told, in order
};

void PrintTo(const Scenario& s, std::ostream* os) {
    *os << s.name;
}

const Bytes kIdentityReply = readReply(1, {0x5678, 0x1234, 0x9005, 0x0102});

// Built once in a function-local static, so ValuesIn and the name generator read the same list.
const std::vector<Scenario>& scenarios() {
    using K = LinkEventKind;
    static const std::vector<Scenario> all{
        {"accepted",
         [](EngineRig& r) {
             r.engine.ReadHoldingRegisters(0x8000, 4);
             r.arrive(kIdentityReply);
         },
         {K::Sent, K::Received}},
        {"silence",
         [](EngineRig& r) {
             r.engine.ReadHoldingRegisters(0x8000, 4);
             // At 12 ticks per 60 ms attempt, 36 ticks run out all three attempts; the port is
             // reopened after the second and the third time-out, as the expected kinds list.
             r.ticks(36);
         },
         {K::Sent, K::Timeout, K::Sent, K::Timeout, K::PortReopened, K::Sent, K::Timeout,
          K::PortReopened}},
        {"crc_then_good",
         [](EngineRig& r) {
             r.engine.ReadHoldingRegisters(0x8000, 4);
             // A bad CRC is first reported as Received and then as CrcError, and the frame is sent
             // again for the good reply.
             r.arrive(corruptCrc(kIdentityReply));
             r.arrive(kIdentityReply);
         },
         {K::Sent, K::Received, K::CrcError, K::Sent, K::Received}},
        {"exception_three_times",
         [](EngineRig& r) {
             r.engine.WriteSingleRegister(0x8004, 300);
             // Each of the three exception replies is a Received followed by an Exception, so nine
             // events in all with no reopen.
             for (int i = 0; i < 3; ++i) r.arrive(exceptionReply(1, 6, 3));
         },
         {K::Sent, K::Received, K::Exception, K::Sent, K::Received, K::Exception, K::Sent,
          K::Received, K::Exception}},
        {"wrong_address_then_good",
         [](EngineRig& r) {
             r.engine.ReadHoldingRegisters(0x8000, 4);
             r.arrive(readReply(7, {0x5678, 0x1234, 0x9005, 0x0102}));
             r.arrive(kIdentityReply);
         },
         {K::Sent, K::Received, K::WrongAddress, K::Sent, K::Received}},
        {"partial_then_silence",
         [](EngineRig& r) {
             r.engine.ReadHoldingRegisters(0x8000, 4);
             // Six bytes start the reply and the 12 silent ticks that follow end the attempt; the
             // full reply then answers the re-send.
             r.arrive(Bytes(kIdentityReply.begin(), kIdentityReply.begin() + 6));
             r.ticks(12);
             r.arrive(kIdentityReply);
         },
         {K::Sent, K::Received, K::Timeout, K::Sent, K::Received}},
    };
    return all;
}

class TapLeavesEngineAlone : public ::testing::TestWithParam<Scenario> {};

// The same scenario runs on a bare rig and on a watched one; every port call, written frame, read
// request, decoded value and counter must match, so a listener cannot change what the engine does.
TEST_P(TapLeavesEngineAlone, SamePortCallsFramesAndCountersWithAListener) {
    const Scenario& s = GetParam();
    EngineRig bare;
    s.run(bare);

    EngineRig watched;
    Recorder recorder;
    int64_t now = 1000;
    // Each clock read returns the next number from 1000 up, so the final loop proves each event
    // read the clock once and in order.
    watched.engine.tap.clock = [&now] { return now++; };
    watched.engine.tap.add(recorder);
    s.run(watched);

    EXPECT_EQ(watched.port.calls, bare.port.calls);
    EXPECT_EQ(watched.port.written, bare.port.written);
    EXPECT_EQ(watched.port.readRequests, bare.port.readRequests);
    EXPECT_EQ(watched.client.decoded, bare.client.decoded);
    EXPECT_EQ(watched.client.exceptions, bare.client.exceptions);
    const auto counters = [](const TransactionEngine& e) {
        // FailStreak is cast so all six values fit one uint32_t vector and compare in a single
        // check.
        return std::vector<uint32_t>{e.TxCount,  e.ErrorCount, e.TimeoutCount,
                                     e.NakCount, e.TxState,    static_cast<uint32_t>(e.FailStreak)};
    };
    EXPECT_EQ(counters(watched.engine), counters(bare.engine));

    std::vector<LinkEventKind> kinds;
    for (const Seen& seen : recorder.seen) kinds.push_back(seen.kind);
    EXPECT_EQ(kinds, s.kinds);
    // Stamped in order from the tap's clock.
    for (size_t i = 0; i < recorder.events.size(); ++i)
        EXPECT_EQ(recorder.events[i].timeMs, 1000 + int64_t(i));
}

INSTANTIATE_TEST_SUITE_P(Engine, TapLeavesEngineAlone, ::testing::ValuesIn(scenarios()),
                         [](const auto& info) { return std::string(info.param.name); });

// With no listener the clock is never read, even over 36 ticks of time-outs; with one listener the
// Sent and Received events read it twice, and after remove it stays at two.
TEST(Tap, NobodyListeningReadsNoClock) {
    EngineRig rig;
    int reads = 0;
    rig.engine.tap.clock = [&reads] { return ++reads; };
    rig.engine.ReadHoldingRegisters(0x8000, 4);
    rig.ticks(36);
    EXPECT_EQ(reads, 0);

    Recorder recorder;
    rig.engine.tap.add(recorder);
    rig.engine.ReadHoldingRegisters(0x8000, 4);
    rig.arrive(kIdentityReply);
    EXPECT_EQ(reads, 2);
    rig.engine.tap.remove(recorder);
    rig.engine.ReadHoldingRegisters(0x8000, 4);
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(recorder.seen.size(), 2u);
}

TEST(Tap, FramesAttemptsAndTheEndOfATransaction) {
    EngineRig rig;
    Recorder recorder;
    rig.engine.tap.add(recorder);
    rig.engine.ReadHoldingRegisters(0x8000, 4);
    // 24 ticks are two silent attempts of 12; the reopen comes before the third send.
    rig.ticks(24);  // two attempts in silence
    rig.arrive(kIdentityReply);
    const auto& s = recorder.seen;
    ASSERT_EQ(s.size(), 7u);
    EXPECT_EQ(s[0], (Seen{LinkEventKind::Sent, 1, false, kIdentityRequest}));
    EXPECT_EQ(s[1], (Seen{LinkEventKind::Timeout, 1, false, {}}));
    EXPECT_EQ(s[2], (Seen{LinkEventKind::Sent, 2, false, kIdentityRequest}));
    EXPECT_EQ(s[3], (Seen{LinkEventKind::Timeout, 2, false, {}}));
    EXPECT_EQ(s[4], (Seen{LinkEventKind::PortReopened, 0, false, {}}));
    EXPECT_EQ(s[5], (Seen{LinkEventKind::Sent, 3, false, kIdentityRequest}));
    // The reply is the end: the values are already with the client when it is reported.
    EXPECT_EQ(s[6], (Seen{LinkEventKind::Received, 0, true, kIdentityReply}));
    // The final event also carries the request it answers: start 0x8000, count 4.
    EXPECT_EQ(recorder.events[6].request.start, 0x8000);
    EXPECT_EQ(recorder.events[6].request.count, 4);
}

TEST(Tap, LastFailedAttemptEndsTheTransactionAndCarriesItsDetails) {
    EngineRig rig;
    Recorder recorder;
    rig.engine.tap.add(recorder);
    rig.engine.WriteSingleRegister(0x8004, 300);
    // Three exception replies give three Sent, Received, Exception triples; only the ninth event
    // is final, with attempt 3 and the code given in the reply.
    for (int i = 0; i < 3; ++i) rig.arrive(exceptionReply(1, 6, 2));
    ASSERT_EQ(recorder.events.size(), 9u);
    const LinkEvent& last = recorder.events.back();
    EXPECT_EQ(last.kind, LinkEventKind::Exception);
    EXPECT_EQ(last.code, 2);
    EXPECT_EQ(last.attempt, 3);
    EXPECT_TRUE(last.final);
    EXPECT_FALSE(recorder.events[2].final);
    EXPECT_EQ(recorder.events[2].attempt, 1);
}

}  // namespace
