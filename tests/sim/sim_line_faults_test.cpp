// The faults of the line as the master's end sees them: which bytes arrive, and when.
#include <gtest/gtest.h>

#include "sim_test_frames.h"
#include "tools/sim/sim_bus.h"

using namespace dz::sim;
using namespace dz::sim::test;

namespace {

struct Arrival {
    int64_t atMs;
    uint8_t byte;
};

// One sensor on a bus at 19200 8N1, the faults switched on at start, and a clock the test
// steps a millisecond at a time, noting when each byte reaches the master.
struct Line {
    explicit Line(const std::vector<std::string>& faults, uint16_t replyDelayMs = 0)
        : bus(
              sensor(replyDelayMs), faults, [] { return std::optional<WireSettings>(); }, {}, {},
              now) {}
    static std::vector<DeviceConfig> sensor(uint16_t replyDelayMs) {
        DeviceConfig d;
        d.family = findFamily("wind");
        d.address = 9;
        d.replyDelayMs = replyDelayMs;
        return {d};
    }
    void send(const Bytes& request) { bus.receive(request, now); }
    void run(int64_t ms) {
        for (const int64_t end = now + ms; now < end; ++now) {
            bus.advanceTo(now);
            bus.service(now);
            for (const uint8_t b : bus.takeDue(now)) arrivals.push_back({now, b});
        }
    }
    Bytes bytes() const {
        Bytes all;
        for (const auto& a : arrivals) all.push_back(a.byte);
        return all;
    }
    int64_t now = 1000;  // before the bus, which starts at it
    Bus bus;
    std::vector<Arrival> arrivals;
};

// The wind sensor's identity read and its undisturbed reply.
const Bytes kRequest = readRequest(9, 0x8000, 4);
Bytes plainReply() {
    Line line({});
    line.send(kRequest);
    line.run(5);
    return line.bytes();
}

Bytes inverted(Bytes b) {
    for (auto& x : b) x = static_cast<uint8_t>(x ^ 0xFF);
    return b;
}

// What the master receives for the undisturbed reply `r`.
Bytes unchanged(const Bytes& r) { return r; }
Bytes allInverted(const Bytes& r) { return inverted(r); }
Bytes sentAt9600(const Bytes& r) { return asSeenAt(r, 9600, {19200, 'N', 1}); }
Bytes sentAt38400Inverted(const Bytes& r) { return inverted(asSeenAt(r, 38400, {19200, 'N', 1})); }

struct ReplyCase {
    const char* name;
    std::vector<std::string> faults;
    uint16_t replyDelayMs;            // register 0x8007 of the sensor
    Bytes (*expected)(const Bytes&);  // from the undisturbed reply
    int64_t afterMs;                  // when it arrives, after the request
};

TEST(LineFaults, EachReplyFaultsBytesAndTime) {
    // clang-format off
    const ReplyCase cases[] = {
        {"none",                             {},                       0,   unchanged,           0},
        {"invert",                           {"invert"},               0,   allInverted,         0},
        {"uart at the line's rate",          {"uart=19200"},           0,   unchanged,           0},
        {"uart at half the line's rate",     {"uart=9600"},            0,   sentAt9600,          0},
        {"uart, then inverted on the wires", {"uart=38400", "invert"}, 0,   sentAt38400Inverted, 0},
        {"delay adds to the sensor's delay", {"delay=30"},             50,  unchanged,           80},
        {"slow replaces the sensor's delay", {"slow=130"},             50,  unchanged,           130},
        {"slow replaces delay too",          {"delay=30", "slow=125"}, 100, unchanged,           125},
    };
    // clang-format on
    const Bytes reply = plainReply();
    ASSERT_TRUE(readValues(reply));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Line line(c.faults, c.replyDelayMs);
        const int64_t sentAt = line.now;
        line.send(kRequest);
        line.run(300);
        EXPECT_EQ(line.bytes(), c.expected(reply));
        ASSERT_FALSE(line.arrivals.empty());
        EXPECT_EQ(line.arrivals.front().atMs - sentAt, c.afterMs);
        EXPECT_EQ(line.arrivals.back().atMs - sentAt, c.afterMs) << "all in one piece";
    }
}

TEST(LineFaults, CountsOfTheReplyFaults) {
    Line line({"invert", "uart=9600", "slow=50"});
    line.send(kRequest);
    line.run(100);
    bool quit = false;
    const std::string status = line.bus.command("status", line.now, quit);
    for (const char* count : {" inverted=1 ", " resampled=1 ", " delayed=1 "})
        EXPECT_NE(status.find(count), std::string::npos) << count << " in " << status;
    EXPECT_NE(status.find("active: slow=50 invert uart=9600"), std::string::npos) << status;
}

TEST(LineFaults, NoiseFallsOnlyOnALineQuietFor20Ms) {
    // 100 bytes a second: one every 10 ms once the line has been quiet for 20 ms.
    Line line({"noise=100", "slow=60"});
    line.run(200);
    ASSERT_EQ(line.arrivals.size(), 17u);
    EXPECT_EQ(line.arrivals.front().atMs, 1030) << "quiet from 1000, the first byte 10 ms later";
    EXPECT_EQ(line.arrivals.back().atMs, 1190);

    // A request, then the reply the sensor holds back 60 ms: nothing comes before it, nor
    // within 20 ms after it. The quiet time before the request counts towards the next byte.
    line.arrivals.clear();
    const int64_t sentAt = line.now;
    line.send(kRequest);
    line.run(200);
    const Bytes reply = plainReply();
    ASSERT_EQ(line.arrivals.size(), reply.size() + 12);
    EXPECT_EQ(line.arrivals.front().atMs, sentAt + 60);
    const Bytes all = line.bytes();
    EXPECT_EQ(Bytes(all.begin(), all.begin() + static_cast<long>(reply.size())), reply);
    EXPECT_EQ(line.arrivals[reply.size() - 1].atMs, sentAt + 60);
    EXPECT_EQ(line.arrivals[reply.size()].atMs, sentAt + 60 + 21);

    bool quit = false;
    const std::string status = line.bus.command("status", line.now, quit);
    EXPECT_NE(status.find(" noise-bytes=29 "), std::string::npos) << status;

    EXPECT_EQ(line.bus.command("fault noise=0", line.now, quit).rfind("ok", 0), 0u);
    line.arrivals.clear();
    line.run(500);
    EXPECT_TRUE(line.arrivals.empty());
}

TEST(LineFaults, NoiseWakesTheLoopOnlyWhenDue) {
    Line line({"noise=50"});
    line.run(1);
    EXPECT_EQ(line.bus.nextDeadline(), 1000 + 20 + 20) << "quiet from 1000, then 20 ms a byte";
    line.send(kRequest);
    EXPECT_EQ(line.bus.nextDeadline(), 1006) << "the request's gap comes first";
    Line calm({});
    EXPECT_EQ(calm.bus.nextDeadline(), -1);
}

}  // namespace
