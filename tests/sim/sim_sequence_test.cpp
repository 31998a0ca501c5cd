// New sensors handed in one after the other: one on the line at a time, moved by the console
// and, with an automatic unplug, by a save that moved the sensor.
#include "tools/sim/sim_sequence.h"

#include <gtest/gtest.h>

#include "sim_test_frames.h"
#include "tools/sim/sim_options.h"

using namespace dz::sim;
using namespace dz::sim::test;

namespace {

// A parse error fails the test through EXPECT but the test still goes on, using whatever options
// were parsed.
Options parsed(std::vector<std::string_view> args) {
    const ParsedOptions p = parseOptions(args);
    EXPECT_EQ(p.error, "");
    return p.options;
}

// A sequence on its bus, the master's port settings the test sets, and a clock it steps.
struct Bench {
    // The members are built in declaration order: options, then port, then bus, then notices, then
    // sequence. The bus lambda reads port each time it is called, so a test can change the
    // master's settings midway. Benches that pass no unplug delay keep -1.
    explicit Bench(std::vector<std::string_view> args, int64_t autoUnplugMs = -1)
        : options(parsed(std::move(args))),
          bus(options.sensors, {}, [this] { return std::optional<WireSettings>(port); }, {}, {},
              now),
          sequence(bus, options.sensors, autoUnplugMs, [this](const std::string& n) {
              notices.push_back(n);
          }) {}

    // The clock moves 1 ms at a time from now through now+waitMs inclusive, so now ends waitMs+1
    // later.
    Bytes exchange(const Bytes& request, int64_t waitMs = 50) {
        bus.receive(request, now);
        for (const int64_t end = now + waitMs; now <= end; ++now) run();
        return bus.takeDue(now);
    }
    // The bus is brought up to now and serviced before the sequence runs, so a plug or unplug from
    // the sequence takes effect before the bytes due at now are collected into taken.
    void run() {
        bus.advanceTo(now);
        bus.service(now);
        sequence.service(now);
        const Bytes due = bus.takeDue(now);
        taken.insert(taken.end(), due.begin(), due.end());
    }
    // The loop bound is strict, so now ends exactly ms later.
    void passMs(int64_t ms) {
        for (const int64_t end = now + ms; now < end; ++now) run();
    }
    // The serial number's low word answering an identity read at `address`, or -1.
    int serialAt(uint8_t address) {
        taken.clear();
        bus.receive(readRequest(address, 0x8000, 4), now);
        passMs(50);
        const auto values = readValues(taken);
        // When readValues finds no valid function-3 reply among the collected bytes, as on an
        // empty line or a wrong port rate, the result is -1.
        return values ? (*values)[0] : -1;
    }
    std::string console(const std::string& line) {
        bool quit = false;
        // Commands that would quit have no effect here, because the quit flag is discarded.
        return sequence.command(line, now, quit);
    }

    int64_t now = 1000;
    Options options;
    // This is what the bus lambda reports as the master's port; tests assign it to act out a
    // master that changes rate.
    WireSettings port{19200, 'N', 1};
    Bus bus;
    std::vector<std::string> notices;
    Sequence sequence;
    Bytes taken;
};

TEST(SequenceOptions, SensorsAtTheFactorySettingsWithDistinctSerialsUnlessNamed) {
    // Each sensor in the list gets the next serial from the --serial base, so 900, 901 and 902.
    // The wind entry sets its own address and line, and the others keep address 1 and the default
    // line.
    const Options o = parsed({"--sequence", "qx2,qx2rev5,wind@7:57600:8E1", "--serial", "900",
                              "--auto-unplug", "250"});
    ASSERT_EQ(o.sensors.size(), 3u);
    EXPECT_TRUE(o.sequence);
    EXPECT_EQ(o.autoUnplugMs, 250);
    EXPECT_EQ(o.sensors[0].address, 1);
    EXPECT_EQ(o.sensors[1].family->name, "qx2rev5");
    EXPECT_EQ(o.sensors[1].line, LineSettings{});
    EXPECT_EQ(o.sensors[2].address, 7);
    EXPECT_EQ(o.sensors[2].line, (LineSettings{3, 1}));
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(o.sensors[i].serial, 900 + i);

    struct Refused {
        std::vector<std::string_view> args;
        const char* says;
    };
    // Each refusal is matched on a fragment of its error text, not on the whole message.
    for (const Refused& r : {Refused{{"--sequence", "qx2,nosuch"}, "unknown family 'nosuch'"},
                             Refused{{"--sequence", "qx2", "--bus", "3"}, "not both"},
                             Refused{{"--sequence", "qx2", "--family", "wind"}, "leave out"},
                             Refused{{"--auto-unplug", "100"}, "give one"},
                             Refused{{"--sequence", "qx2", "--auto-unplug", "x"}, "milliseconds"},
                             Refused{{"--sequence", "qx2@0"}, "1 to 247"}}) {
        const ParsedOptions p = parseOptions(r.args);
        EXPECT_NE(p.error.find(r.says), std::string::npos) << p.error;
    }
}

TEST(Sequence, OneSensorAtATimeMovedByTheConsole) {
    Bench b({"--sequence", "qx2,wind", "--serial", "300"});
    EXPECT_EQ(b.serialAt(1), 300);
    EXPECT_EQ(b.console("get 0x8002"), "registers 0x8002=36868") << "the present sensor answers";
    // rfind(prefix, 0) == 0 checks that the reply starts with the prefix.
    EXPECT_EQ(b.console("unplug").rfind("unplugged qx2 serial 300", 0), 0u);
    EXPECT_EQ(b.serialAt(1), -1);
    EXPECT_EQ(b.console("get 0x8000").rfind("error: no single sensor", 0), 0u);
    // The next sensor in the list takes over node 1 and gets serial 301 from the base of 300 plus
    // its index.
    EXPECT_EQ(b.console("plug").rfind("plugged wind serial 301 at node 1, 19200 8N1 (2 of 2)", 0),
              0u);
    EXPECT_EQ(b.serialAt(1), 301);
    // Plugging past the last sensor is refused, and the line stays empty.
    EXPECT_EQ(b.console("plug").rfind("error: the sequence's 2 sensors", 0), 0u);
    EXPECT_EQ(b.serialAt(1), -1) << "past the end nothing is on the line";
}

TEST(Sequence, ASaveThatMovedTheSensorUnplugsItAndTheNextComes) {
    // The 500 passed here is the delay for an automatic unplug after a save that moved the sensor.
    Bench b({"--sequence", "qx2,vk5,wind", "--serial", "40"}, 500);
    // A save at the settings it came with changes nothing.
    b.exchange(writeRequest(1, 0x8007, 5));
    b.exchange(writeRequest(1, 0x8100, 1));
    b.passMs(1000);
    EXPECT_EQ(b.serialAt(1), 40);
    // Moved to address 10 and saved there: it leaves 500 ms later.
    b.exchange(writeRequest(1, 0x8004, 10));
    b.exchange(writeRequest(10, 0x8100, 1));
    EXPECT_EQ(b.serialAt(10), 40);
    // The save exchange took 51 ms and serialAt took 50, so this brings the time since the save to
    // 501 ms, just past the 500 ms delay.
    b.passMs(400);
    EXPECT_EQ(b.serialAt(10), -1);
    EXPECT_EQ(b.serialAt(1), 41);
    ASSERT_EQ(b.notices.size(), 1u);
    EXPECT_NE(b.notices[0].find("plugged vk5 serial 41"), std::string::npos) << b.notices[0];

    // A new bitrate saved moves it too; then every sensor comes back, each as it was left.
    b.exchange(writeRequest(1, 0x8005, 3));
    b.port = {57600, 'N', 1};
    b.exchange(writeRequest(1, 0x8100, 1));
    b.passMs(600);
    EXPECT_EQ(b.serialAt(1), -1) << "the wind sensor listens at 19200";
    b.port = {19200, 'N', 1};
    EXPECT_EQ(b.serialAt(1), 42);
    // Each sensor returns at the settings it last saved: qx2 at node 10 and vk5 at node 1 on
    // 57600.
    EXPECT_EQ(b.console("plug all"), "plugged all 3 sensors");
    EXPECT_EQ(b.serialAt(10), 40);
    b.port = {57600, 'N', 1};
    EXPECT_EQ(b.serialAt(1), 41);
}

}  // namespace
