// The request/reply loop: line settings, faults around the device, the console commands.
#include <gtest/gtest.h>

#include "sim_test_frames.h"
#include "tools/sim/sim_engine.h"

using namespace dz::sim;
using namespace dz::sim::test;

namespace {

Bytes concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A device behind the loop, a master's port settings the test sets, and a clock it steps.
struct Loop {
    explicit Loop(const char* family = "irradiance", LineSettings line = {}) {
        DeviceConfig c;
        c.family = findFamily(family);
        c.line = line;
        device.emplace(c, 0);
        engine.emplace(
            *device, faults, [this] { return std::optional<WireSettings>(port); },
            [this](const std::string& s) { log.push_back(s); },
            [this](const std::string& s) { notices.push_back(s); });
    }
    // Sends a request and returns what went out by `waitMs` later.
    Bytes exchange(const Bytes& request, int64_t waitMs = 0) {
        engine->receive(request, now);
        return run(waitMs);
    }
    Bytes run(int64_t ms) {
        Bytes out;
        const int64_t end = now + ms;
        for (;;) {
            device->advanceTo(now);
            engine->service(now);
            const Bytes due = engine->takeDue(now);
            out.insert(out.end(), due.begin(), due.end());
            if (now >= end) return out;
            ++now;
        }
    }
    std::string command(const std::string& line) {
        bool quit = false;
        return engine->command(line, now, quit);
    }

    std::optional<Device> device;
    FaultInjector faults;
    std::optional<Engine> engine;
    WireSettings port{19200, 'N', 1};
    std::vector<std::string> log;
    std::vector<std::string> notices;
    int64_t now = 1000;
};

struct WireCase {
    WireSettings device;
    WireSettings port;
    bool match;
};

TEST(Wire, PtyCannotTellEvenFromNoParityButSeesTheRest) {
    const WireCase cases[] = {
        {{19200, 'N', 1}, {19200, 'N', 1}, true},
        {{19200, 'E', 1}, {19200, 'N', 1}, true},  // PARENB is gone on a pty
        {{19200, 'N', 1}, {19200, 'E', 1}, true},
        {{19200, 'O', 1}, {19200, 'O', 1}, true},
        {{19200, 'O', 1}, {19200, 'N', 1}, false},
        {{19200, 'N', 1}, {19200, 'O', 1}, false},
        {{19200, 'N', 2}, {19200, 'N', 1}, false},
        {{57600, 'N', 1}, {19200, 'N', 1}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wireMatches(c.device, c.port), c.match)
            << wireText(c.device) << " vs " << wireText(c.port);
    }
    EXPECT_EQ(wireFor({3, 4}), (WireSettings{57600, 'N', 1}));  // "SL comp" is 8N1 on the wire
    EXPECT_EQ(wireFor({0, 3}), (WireSettings{9600, 'N', 2}));
}

TEST(Loop, BitrateChangeIsAcknowledgedAtTheOldSpeedThenNeedsTheNew) {
    Loop loop;
    const Bytes write = writeRequest(1, 0x8005, 3);
    EXPECT_EQ(loop.exchange(write), write);
    EXPECT_TRUE(loop.exchange(readRequest(1, 0x8000, 4), 100).empty());
    ASSERT_EQ(loop.notices.size(), 1u);
    EXPECT_EQ(loop.notices[0],
              "line settings mismatch: device expects 57600 8N1, port is 19200 8N1 \u2014 not "
              "answering");
    loop.port.baud = 57600;
    EXPECT_EQ(loop.exchange(readRequest(1, 0x8000, 4)).size(), 13u);
    EXPECT_EQ(loop.engine->mismatched(), 1u);
}

TEST(Loop, FramingChangeToTwoStopBits) {
    Loop loop;
    EXPECT_EQ(loop.exchange(writeRequest(1, 0x8006, 3)).size(), 8u);
    EXPECT_TRUE(loop.exchange(readRequest(1, 0x8000, 1), 50).empty());
    loop.port.stopBits = 2;
    EXPECT_EQ(loop.exchange(readRequest(1, 0x8000, 1)).size(), 7u);
}

TEST(Loop, RepeatedMismatchIsReportedAtMostEveryTwoSeconds) {
    Loop loop("irradiance", {3, 0});
    for (int i = 0; i < 10; ++i) loop.exchange(readRequest(1, 0x8000, 1), 300);
    EXPECT_EQ(loop.engine->mismatched(), 10u);
    EXPECT_EQ(loop.notices.size(), 2u);  // at 0 and after 2.1 s
}

TEST(Loop, InjectedExceptionReplacesTheDeviceAndNothingIsWritten) {
    Loop loop;
    EXPECT_EQ(loop.command("fault exception=0x8007:4"), "ok faults: exception=0x8007:4");
    EXPECT_EQ(loop.exchange(writeRequest(1, 0x8007, 9)), rawFrame({1, 0x86, 4}));
    EXPECT_EQ(loop.device->readRegister(0x8007), 0);
    EXPECT_EQ(loop.command("fault clear"), "ok faults: none");
    EXPECT_EQ(loop.exchange(writeRequest(1, 0x8007, 9)).size(), 8u);
    EXPECT_EQ(loop.device->readRegister(0x8007), 9);
}

TEST(Loop, RepliesGoOutOneAtATimeAfterTheirDelay) {
    Loop loop;
    loop.command("fault delay=40");
    loop.engine->receive(concat(readRequest(1, 0x8000, 1), readRequest(1, 0x8002, 1)), loop.now);
    EXPECT_TRUE(loop.run(39).empty());
    const Bytes first = loop.run(1);
    EXPECT_EQ(readValues(first), std::vector<uint16_t>{0x8475});
    EXPECT_TRUE(loop.run(39).empty());  // the second waits until the first is out, then 40 ms
    EXPECT_EQ(readValues(loop.run(1)), std::vector<uint16_t>{0x8005});
}

// Held for the line's time, a reply goes out when a real line would have carried the request
// and the reply, counted to the microsecond from the request's last byte: at 115200 a read of
// three registers (19 bytes, 1649.3 us) is out 1650 us after it, where the millisecond clock
// alone would make it 2 ms from the millisecond it came in. Other faults' delays add to it; a
// request taken up later (after an earlier reply went out) counts from then.
TEST(Loop, TheLinesTimeIsHeldToTheMicrosecond) {
    struct Case {
        const char* faults;
        int64_t receivedUs;
        int64_t takenUpMs;
        int64_t dueUs;
    };
    const Case cases[] = {
        {"fault wire", 1'000'900, 1000, 1'002'550},
        {"fault wire", 1'000'000, 1000, 1'001'650},
        {"fault wire delay=3", 1'000'900, 1000, 1'005'550},
        {"fault wire", 1'000'900, 1005, 1'006'650},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.faults) + " at " + std::to_string(c.receivedUs));
        Loop loop("irradiance", {4, 0});  // 115200 8N1
        loop.port = {115200, 'N', 1};
        loop.command(c.faults);
        loop.engine->receive(readRequest(1, 0x8000, 3), c.receivedUs / 1000, c.receivedUs);
        loop.engine->service(c.takenUpMs);
        EXPECT_EQ(loop.engine->nextDeadlineUs(), c.dueUs);
        EXPECT_TRUE(loop.engine->takeDueAt(c.dueUs - 1).empty());
        EXPECT_EQ(loop.engine->takeDueAt(c.dueUs).size(), 11u);
    }
}

// A master that re-sends while a slow reply is still going out: each request that came in
// whole is answered in turn, also when later bytes come after a gap.
TEST(Loop, RequestsThatArriveDuringASplitReplyWaitTheirTurn) {
    Loop loop;
    loop.command("fault split=2:50");  // 7 bytes: pieces at 0, 50, 100 and 150 ms
    const Bytes a = readRequest(1, 0x8000, 1);
    const Bytes b = readRequest(1, 0x8002, 1);
    loop.engine->receive(a, loop.now);
    Bytes out = loop.run(60);
    loop.engine->receive(b, loop.now);  // the first reply is half out
    out = concat(out, loop.run(60));
    loop.engine->receive(b, loop.now);  // again, after a gap
    out = concat(out, loop.run(1000));
    const Bytes replyA = rawFrame({1, 3, 2, 0x84, 0x75});
    const Bytes replyB = rawFrame({1, 3, 2, 0x80, 0x05});
    EXPECT_EQ(out, concat(concat(replyA, replyB), replyB));
    EXPECT_NE(loop.command("status").find(" requests=3 replies=3 "), std::string::npos);
}

TEST(Loop, ResetSilenceAndForeignFramesAreCounted) {
    Loop loop("irradiance");
    EXPECT_TRUE(loop.exchange(readRequest(2, 0x8000, 1)).empty());
    EXPECT_EQ(loop.exchange(writeRequest(1, 0x8101, 1)).size(), 8u);
    EXPECT_TRUE(loop.exchange(readRequest(1, 0x8000, 1), 500).empty());
    loop.run(500);
    EXPECT_EQ(loop.exchange(readRequest(1, 0x8000, 1)).size(), 7u);
    const std::string status = loop.command("status");
    EXPECT_NE(status.find(" frames=4 requests=2 replies=2 foreign=1 "), std::string::npos)
        << status;
    EXPECT_NE(status.find(" rebooting=1 "), std::string::npos) << status;
}

TEST(Console, CommandsAnswerOnOneLine) {
    Loop loop;
    EXPECT_EQ(loop.command("fault drop=2 delay=5"), "ok faults: drop=2 delay=5");
    // A line with a bad switch changes nothing, not even its good switches.
    EXPECT_EQ(loop.command("fault garbage=3 drop=x").substr(0, 23), "error: bad fault 'drop=");
    EXPECT_EQ(loop.faults.settings().describe(loop.now), "drop=2 delay=5");
    EXPECT_EQ(loop.command("fault").substr(0, 6), "error:");
    EXPECT_EQ(loop.command("reboot").substr(0, 30), "error: unknown command 'reboot");
    EXPECT_EQ(loop.command("   "), "");
    EXPECT_EQ(loop.command("status").substr(0, 50),
              "status family=irradiance address=1 line=19200-8N1 ");
    EXPECT_NE(loop.command("status").find("active: drop=2 delay=5"), std::string::npos);
    EXPECT_EQ(loop.command("get 0x8003 2"), "registers 0x8003=3328 0x8004=1");
    EXPECT_EQ(loop.command("get 0x8010"), "registers 0x8010=none");
    EXPECT_EQ(loop.command("get 0x8010 0").substr(0, 21), "error: get needs a re");
    EXPECT_EQ(loop.command("get").substr(0, 21), "error: get needs a re");
    bool quit = false;
    EXPECT_EQ(loop.engine->command("quit", loop.now, quit), "bye");
    EXPECT_TRUE(quit);
}

TEST(Console, TrafficLogShowsRequestsAndRepliesInHex) {
    Loop loop;
    loop.exchange(readRequest(1, 0x8000, 1));
    ASSERT_EQ(loop.log.size(), 2u);
    EXPECT_EQ(loop.log[0].substr(0, 21), "RX 01 03 80 00 00 01 ");
    EXPECT_EQ(loop.log[0].size(), 3u + 8 * 3 - 1);
    EXPECT_EQ(loop.log[1].substr(0, 17), "TX 01 03 02 84 75");
}

}  // namespace
