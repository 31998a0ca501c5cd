// Framing of the master's bytes, the fault switches and the request/reply loop, without a pty.
#include <gtest/gtest.h>

#include "sim_test_frames.h"
#include "tools/sim/sim_engine.h"
#include "tools/sim/sim_faults.h"
#include "tools/sim/sim_frames.h"

using namespace dz::sim;
using namespace dz::sim::test;

namespace {

Bytes concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The range is half-open, from included and to excluded.
Bytes slice(const Bytes& b, size_t from, size_t to) {
    return Bytes(b.begin() + static_cast<ptrdiff_t>(from), b.begin() + static_cast<ptrdiff_t>(to));
}

const Bytes kRead = readRequest(1, 0x8000, 4);
const Bytes kWriteMany = writeManyRequest(1, 0x9000, {1, 2, 3, 4, 5, 6, 7, 8});
// Function 0x2B is not one the builder makes; rawFrame still appends a valid CRC.
const Bytes kUnknownFunction = rawFrame({1, 0x2B, 0x0E, 0x01, 0x00});
Bytes corrupted(Bytes b) {
    // Flipping one bit of byte 4 leaves the length unchanged but makes the CRC check fail.
    b[4] ^= 0x10;
    return b;
}

struct Push {
    int64_t atMs;
    Bytes bytes;
};

struct AssemblyCase {
    const char* name;
    std::vector<Push> pushes;
    std::vector<Bytes> frames;
    uint64_t crcErrors;
    uint64_t fragments;
};
// gtest calls this to show the case name in failure output, instead of dumping the struct's bytes.
void PrintTo(const AssemblyCase& c, std::ostream* os) { *os << c.name; }

class Assembly : public ::testing::TestWithParam<AssemblyCase> {};

// The gap is 5 ms; frames are polled for after every push and 50 ms after the last.
TEST_P(Assembly, FramesFromTheByteStream) {
    // The argument is the silent gap in ms that ends a frame.
    RequestAssembler assembler(5);
    std::vector<Bytes> frames;
    auto drain = [&](int64_t now) {
        while (auto f = assembler.next(now)) frames.push_back(*f);
    };
    for (const auto& p : GetParam().pushes) {
        drain(p.atMs);  // the loop polls while it waits, too
        assembler.push(p.bytes, p.atMs);
        drain(p.atMs);
    }
    // Draining 50 ms after the last push is well past the 5 ms gap, so any frame that is waiting
    // for a gap is released.
    drain(GetParam().pushes.back().atMs + 50);
    EXPECT_EQ(frames, GetParam().frames);
    EXPECT_EQ(assembler.crcErrors(), GetParam().crcErrors);
    EXPECT_EQ(assembler.fragments(), GetParam().fragments);
    // After the final drain no bytes may remain buffered, whatever the case did.
    EXPECT_TRUE(assembler.empty());
}

// The pieces arrive at 0, 3 and 6 ms, each within 5 ms of the last, so they join into one frame.
// Three garbage bytes followed by 20 ms of silence count as one fragment. A read is 8 bytes long,
// so 5 of them followed by a gap are also a fragment. After a CRC failure the assembler drops
// bytes until a gap, which discards the good read in the same push and the one at 3 ms; only the
// read at 20 ms gets through.
INSTANTIATE_TEST_SUITE_P(
    Streams, Assembly,
    ::testing::Values(
        AssemblyCase{"one_read", {{0, kRead}}, {kRead}, 0, 0},
        AssemblyCase{"write_multiple_in_pieces",
                     {{0, slice(kWriteMany, 0, 5)},
                      {3, slice(kWriteMany, 5, 12)},
                      {6, slice(kWriteMany, 12, kWriteMany.size())}},
                     {kWriteMany},
                     0,
                     0},
        AssemblyCase{"back_to_back", {{0, concat(kRead, kWriteMany)}}, {kRead, kWriteMany}, 0, 0},
        AssemblyCase{"garbage_then_frame", {{0, {0x55, 0xAA, 0x01}}, {20, kRead}}, {kRead}, 0, 1},
        AssemblyCase{"bad_crc_drops_until_gap",
                     {{0, concat(corrupted(kRead), kRead)}, {3, kRead}, {20, kRead}},
                     {kRead},
                     1,
                     0},
        AssemblyCase{"unknown_function_after_gap", {{0, kUnknownFunction}}, {kUnknownFunction}, 0, 0},
        AssemblyCase{"incomplete_then_frame", {{0, slice(kRead, 0, 5)}, {20, kRead}}, {kRead}, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Assembly, UnknownFunctionWaitsForTheGap) {
    RequestAssembler assembler(5);
    assembler.push(kUnknownFunction, 100);
    // Pushed at 100 with a 5 ms gap, the frame is still held at 104.
    EXPECT_FALSE(assembler.next(104));
    // The deadline is the last byte's time plus the gap: 100 + 5 = 105.
    EXPECT_EQ(assembler.gapDeadline(), 105);
    EXPECT_EQ(assembler.next(105), kUnknownFunction);
}

struct SpecCase {
    std::vector<std::string> specs;
    std::string outcome;  // the active faults, or the start of the error
};
void PrintTo(const SpecCase& c, std::ostream* os) { *os << c.outcome; }

class FaultSpecs : public ::testing::TestWithParam<SpecCase> {};

TEST_P(FaultSpecs, ParsedOrRefused) {
    FaultInjector faults;
    std::string error;
    for (const auto& spec : GetParam().specs) {
        // apply returns an empty string on success; after the first error the remaining specs are
        // skipped, so the outcome is that error.
        if (error.empty()) error = faults.apply(spec, 0);
    }
    // describe lists the active faults, or none when there are none.
    const std::string outcome = error.empty() ? faults.settings().describe(0) : error;
    EXPECT_EQ(outcome.substr(0, GetParam().outcome.size()), GetParam().outcome);
}

// Exceptions are listed in register order: 260 is shown as 0x0104, ahead of 0x8005, and a code of
// 0 removes the entry. A value of 0 turns a fault off. Silent accepts 0.25 but refuses four
// decimals, hex, a trailing point and anything above 86400. Switches such as wrongaddr and invert
// take no value, and giving them one is reported as an unknown fault.
INSTANTIATE_TEST_SUITE_P(
    Switches, FaultSpecs,
    ::testing::Values(
        SpecCase{{"drop=3", "badcrc=2"}, "drop=3 badcrc=2"},
        SpecCase{{"exception=0x8005:4", "exception=260:2"}, "exception=0x0104:2 exception=0x8005:4"},
        SpecCase{{"exception=0x8005:4", "exception=0x8005:0"}, "none"},
        SpecCase{{"split=3:20", "wrongaddr", "garbage=4", "delay=300", "silent=5"},
                 "split=3:20 wrongaddr garbage=4 delay=300 silent=5"},
        SpecCase{{"silent=0.25"}, "silent=0.25"},
        SpecCase{{"silent=1.5", "silent=0"}, "none"},
        SpecCase{{"silent=1.2345"}, "bad fault 'silent=1.2345'"},
        SpecCase{{"silent=0x1.5"}, "bad fault 'silent=0x1.5'"},
        SpecCase{{"silent=2."}, "bad fault 'silent=2.'"},
        SpecCase{{"silent=86400.001"}, "bad fault 'silent=86400.001'"},
        SpecCase{{"drop=3", "delay=10", "clear"}, "none"},
        SpecCase{{"drop=3", "drop=0"}, "none"},
        SpecCase{{"drop=x"}, "bad fault 'drop=x'"},
        SpecCase{{"drop"}, "bad fault 'drop'"},
        SpecCase{{"split=3"}, "bad fault 'split=3'"},
        SpecCase{{"exception=0x8005"}, "bad fault 'exception=0x8005'"},
        SpecCase{{"exception=0x10000:2"}, "bad fault"},
        SpecCase{{"delay=-1"}, "bad fault 'delay=-1'"},
        SpecCase{{"wrongaddr=1"}, "unknown fault 'wrongaddr=1'"},
        SpecCase{{"jitter=3"}, "unknown fault 'jitter=3'"},
        SpecCase{{"slow=130", "invert", "uart=9600", "noise=50"},
                 "slow=130 invert uart=9600 noise=50"},
        SpecCase{{"uart=300", "uart=0", "noise=10000", "noise=0", "slow=0"}, "none"},
        SpecCase{{"uart=299"}, "bad fault 'uart=299'"},
        SpecCase{{"uart"}, "bad fault 'uart'"},
        SpecCase{{"noise=10001"}, "bad fault 'noise=10001'"},
        SpecCase{{"slow=60001"}, "bad fault 'slow=60001'"},
        SpecCase{{"invert=1"}, "unknown fault 'invert=1'"}));

TEST(FaultShape, DropAndBadCrcStrikeEveryNthReply) {
    FaultInjector faults;
    faults.apply("drop=3", 0);
    faults.apply("badcrc=2", 0);
    const Bytes reply = rawFrame({1, 3, 2, 0x12, 0x34});
    std::vector<std::string> seen;
    for (int i = 1; i <= 6; ++i) {
        // Each call counts as one reply; the reply is dropped on multiples of 3 and gets a bad CRC
        // on multiples of 2.
        const auto chunks = faults.shape(reply, 0, 0, {});
        seen.push_back(chunks.empty() ? "dropped" : crcOk(chunks[0].bytes) ? "good" : "badcrc");
    }
    // The sixth reply is a multiple of both, and dropping wins, so the count of corrupted replies
    // stays at 2.
    EXPECT_EQ(seen, (std::vector<std::string>{"good", "badcrc", "dropped", "badcrc", "good",
                                              "dropped"}));
    EXPECT_EQ(faults.counts().dropped, 2u);
    EXPECT_EQ(faults.counts().corrupted, 2u);
}

TEST(FaultShape, WrongAddressGarbageDelayAndSplit) {
    const Bytes reply = rawFrame({1, 3, 4, 0x11, 0x22, 0x33, 0x44});
    FaultInjector faults;
    faults.apply("wrongaddr", 0);
    auto chunks = faults.shape(reply, 1000, 0, {});
    ASSERT_EQ(chunks.size(), 1u);
    // The address byte changes from 1 to 2, and the CRC is computed again to match.
    EXPECT_EQ(chunks[0].bytes, rawFrame({2, 3, 4, 0x11, 0x22, 0x33, 0x44}));

    faults.apply("clear", 0);
    faults.apply("garbage=4", 0);
    faults.apply("delay=50", 0);
    chunks = faults.shape(reply, 1000, 10, {});  // the device's own 10 ms come on top
    ASSERT_EQ(chunks.size(), 1u);
    // 1000 + 10 ms from the device + 50 ms delay gives 1060.
    EXPECT_EQ(chunks[0].atMs, 1060);
    ASSERT_EQ(chunks[0].bytes.size(), reply.size() + 4);
    // The four garbage bytes come first, followed by the reply unchanged.
    EXPECT_EQ(slice(chunks[0].bytes, 4, chunks[0].bytes.size()), reply);

    faults.apply("clear", 0);
    faults.apply("split=4:20", 0);
    chunks = faults.shape(reply, 1000, 0, {});
    // The chunks are 4 bytes each, 20 ms apart, starting at the reply time.
    ASSERT_EQ(chunks.size(), 3u);  // 9 bytes: 4 + 4 + 1
    EXPECT_EQ(chunks[0].atMs, 1000);
    EXPECT_EQ(chunks[1].atMs, 1020);
    EXPECT_EQ(chunks[2].atMs, 1040);
    EXPECT_EQ(concat(concat(chunks[0].bytes, chunks[1].bytes), chunks[2].bytes), reply);
    // clear resets the switches but not the counts, so each shaping done since the injector was
    // made is still counted here.
    EXPECT_EQ(faults.counts().describe(),
              "dropped=0 badcrc=0 exceptions=0 split=1 wrongaddr=1 garbage=1 delayed=1 silenced=0 "
              "inverted=0 resampled=0 noise-bytes=0");
}

// A request is hit when its register range contains 0x8005: 0x8004 with 2 registers, 0x8005 alone,
// and 0x8004 with 3 registers all do. 0x8006 with 2 registers and 0x8004 alone do not, which
// leaves 3 exceptions counted.
TEST(FaultShape, ExceptionCoversTheRegistersARequestTouches) {
    FaultInjector faults;
    faults.apply("exception=0x8005:4", 0);
    EXPECT_EQ(faults.injectedException(readRequest(1, 0x8004, 2)), 4);
    EXPECT_EQ(faults.injectedException(writeRequest(1, 0x8005, 1)), 4);
    EXPECT_EQ(faults.injectedException(writeManyRequest(1, 0x8004, {1, 1, 0})), 4);
    EXPECT_FALSE(faults.injectedException(readRequest(1, 0x8006, 2)));
    EXPECT_FALSE(faults.injectedException(writeRequest(1, 0x8004, 1)));
    EXPECT_EQ(faults.counts().exceptions, 3u);
}

TEST(FaultShape, SilentForItsSeconds) {
    FaultInjector faults;
    faults.apply("silent=2", 1000);
    // silent=2 applied at 1000 swallows up to 2999 and stops at 1000 + 2000 = 3000; each swallowed
    // call adds one to silenced.
    EXPECT_TRUE(faults.swallows(1000));
    EXPECT_TRUE(faults.swallows(2999));
    EXPECT_FALSE(faults.swallows(3000));
    EXPECT_EQ(faults.counts().silenced, 2u);

    faults.apply("silent=0.25", 5000);
    // A quarter second from 5000 ends at 5250.
    EXPECT_TRUE(faults.swallows(5249));
    EXPECT_FALSE(faults.swallows(5250));
}

}  // namespace
