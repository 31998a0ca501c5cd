// Several sensors on one line: each answers its own address at its own line settings, and
// two at one address collide.
#include "tools/sim/sim_bus.h"

#include <gtest/gtest.h>

#include "sim_test_frames.h"
#include "tools/sim/sim_options.h"

using namespace dz::sim;
using namespace dz::sim::test;

namespace {

// A failed parse is reported through EXPECT_EQ without stopping the test, and out is returned with
// whatever parseBusArgument left in it.
std::vector<DeviceConfig> sensors(const char* list) {
    std::vector<DeviceConfig> out;
    DeviceConfig defaults;
    defaults.family = findFamily("irradiance");
    EXPECT_EQ(parseBusArgument(list, defaults, out), "");
    return out;
}

// A bus, the master's port settings the test sets, and a clock it steps.
struct BusLoop {
    // The callback reads port each time it is called, so a test changes the master's line just by
    // assigning to loop.port; port is declared before bus, so it exists when bus is built.
    explicit BusLoop(const char* list)
        : bus(
              sensors(list), {}, [this] { return std::optional<WireSettings>(port); }, {}, {}, 0) {}
    // Hands the request to the bus at now, then steps the clock 1 ms at a time through waitMs.
    // Each step advances, services and takes the due bytes, in that order. now is left one past
    // the end, so the next exchange starts later.
    Bytes exchange(const Bytes& request, int64_t waitMs = 50) {
        bus.receive(request, now);
        Bytes out;
        for (const int64_t end = now + waitMs; now <= end; ++now) {
            bus.advanceTo(now);
            bus.service(now);
            const Bytes due = bus.takeDue(now);
            out.insert(out.end(), due.begin(), due.end());
        }
        return out;
    }
    // Firmware version high word of the identity read at `address`, or -1 without a reply.
    int familyWord(uint8_t address) {
        // Register 2 of the identity read is the word returned; readValues gives nothing when the
        // line stayed silent.
        const auto values = readValues(exchange(readRequest(address, 0x8000, 4)));
        return values ? (*values)[2] : -1;
    }

    // The master starts at 19200 8N1.
    WireSettings port{19200, 'N', 1};
    Bus bus;
    int64_t now = 1000;
};

// wind listens at 57600 8O1, so it is silent while the master is at 19200 8N1. Once the master
// moves, qx2rev5 at 19200 is the silent one. Sensors on other line settings do not count as
// collisions.
TEST(Bus, EachSensorAnswersItsOwnAddressAtItsOwnLineSettings) {
    BusLoop loop("qx2rev5@5,wind@9:57600:8O1,stats@17");
    ASSERT_EQ(loop.bus.size(), 3u);
    EXPECT_EQ(loop.familyWord(5), 0x9005);
    EXPECT_EQ(loop.familyWord(17), 0x8001);
    EXPECT_EQ(loop.familyWord(9), -1) << "the wind sensor listens at 57600 8O1";
    EXPECT_EQ(loop.familyWord(1), -1) << "nobody at the factory address";

    loop.port = {57600, 'O', 1};
    EXPECT_EQ(loop.familyWord(9), 0x9100);
    EXPECT_EQ(loop.familyWord(5), -1);
    EXPECT_EQ(loop.bus.collisions(), 0u);
}

// Serials follow list positions, so two sensors of one family still differ by 1.
TEST(Bus, SensorsKeepTheirOwnSerialNumbers) {
    BusLoop loop("wind@3,wind@4");
    const auto a = readValues(loop.exchange(readRequest(3, 0x8000, 2)));
    const auto b = readValues(loop.exchange(readRequest(4, 0x8000, 2)));
    ASSERT_TRUE(a && b);
    EXPECT_EQ((*b)[0], (*a)[0] + 1);
}

TEST(Bus, ASensorSwitchedOffIsSilentUntilSwitchedOnAgain) {
    BusLoop loop("qx2rev5@5,wind@9");
    bool quit = false;
    EXPECT_EQ(loop.bus.command("off 9", loop.now, quit), "off 9: 1 sensor");
    EXPECT_EQ(loop.familyWord(9), -1);
    EXPECT_EQ(loop.familyWord(5), 0x9005) << "the others stay";
    EXPECT_EQ(loop.bus.command("on 9", loop.now, quit), "on 9: 1 sensor");
    EXPECT_EQ(loop.familyWord(9), 0x9100);

    // A reply under way when the sensor leaves never arrives.
    loop.bus.receive(readRequest(5, 0x8000, 4), loop.now);
    // Switched off after the request is received but before time moves, so the reply it had due is
    // dropped.
    loop.bus.command("off 5", loop.now, quit);
    EXPECT_TRUE(loop.exchange({}).empty());

    // An address with no sensor and a missing address both get error answers, and none of these
    // commands sets quit.
    EXPECT_EQ(loop.bus.command("off 7", loop.now, quit), "error: no sensor at address 7");
    EXPECT_EQ(loop.bus.command("on", loop.now, quit).rfind("error: on needs a node address", 0), 0u);
    EXPECT_FALSE(quit);
}

// echo=full hands back the whole request and echo=skip1 all of it but its first byte, with the
// reply following. The fault command's answer must not start with "error".
TEST(Bus, AnEchoingLineHandsTheRequestBackFirst) {
    for (const char* mode : {"echo=full", "echo=skip1"}) {
        SCOPED_TRACE(mode);
        BusLoop loop("wind@9");
        bool quit = false;
        EXPECT_EQ(loop.bus.command(std::string("fault ") + mode, loop.now, quit).rfind("error", 0),
                  std::string::npos);
        const Bytes request = readRequest(9, 0x8000, 4);
        const Bytes out = loop.exchange(request);
        const size_t skipped = std::string(mode) == "echo=skip1" ? 1 : 0;
        ASSERT_GT(out.size(), request.size());
        EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<long>(request.size() - skipped)),
                  Bytes(request.begin() + static_cast<long>(skipped), request.end()));
        const Bytes reply(out.begin() + static_cast<long>(request.size() - skipped), out.end());
        ASSERT_TRUE(readValues(reply).has_value());
        EXPECT_EQ((*readValues(reply))[2], 0x9100);
    }
}

// Both sensors answer, so the line carries bytes, but the merged frame fails both its CRC check
// and readValues. One exchange counts one collision.
TEST(Bus, TwoSensorsAtOneAddressCollideIntoGarbledBytes) {
    // Even two identical sensors: their replies never line up bit for bit on a real line.
    for (const char* list : {"wind@7,air@7", "wind@7,wind@7"}) {
        BusLoop loop(list);
        const Bytes line = loop.exchange(readRequest(7, 0x8000, 4));
        EXPECT_FALSE(line.empty()) << list;
        EXPECT_FALSE(readValues(line)) << list;
        EXPECT_FALSE(crcOk(line)) << list;
        EXPECT_EQ(loop.bus.collisions(), 1u) << list;
    }
}

// Each reply's first byte is the address asked, and a 20 ms wait is enough for it. Status opens
// with totals: 40 requests and 40 replies, one per read.
TEST(Bus, FortySensorsEachAnswerTheirOwnAddressAndOnlyThat) {
    BusLoop loop("40");
    ASSERT_EQ(loop.bus.size(), 40u);
    const auto all = families();
    for (uint8_t address = 1; address <= 40; ++address) {
        SCOPED_TRACE(int{address});
        const Bytes reply = loop.exchange(readRequest(address, 0x8000, 4), 20);
        const auto values = readValues(reply);
        ASSERT_TRUE(values);
        EXPECT_EQ(reply[0], address);
        EXPECT_EQ((*values)[2], all[(address - 1) % all.size()].fwHigh);
    }
    EXPECT_EQ(loop.familyWord(41), -1);
    EXPECT_EQ(loop.bus.collisions(), 0u);
    bool quit = false;
    const std::string status = loop.bus.command("status", loop.now, quit);
    EXPECT_EQ(status.rfind("status sensors=40 on-line=40 requests=40 replies=40 collisions=0 ", 0),
              0u)
        << status;
}

// Status lists each sensor as address, family, line and requests/replies, and marks a switched-off
// one "off". "status <address>" gives one sensor in full, and an address without a sensor or a
// non-number is an error. 17 shows 0/0 because the read sent while it was off is not counted for
// it.
TEST(Bus, OneOfFortyOffAndOnAgainWhileTheOthersAnswer) {
    BusLoop loop("40");
    bool quit = false;
    EXPECT_EQ(loop.bus.command("off 17", loop.now, quit), "off 17: 1 sensor");
    for (const uint8_t address : {16, 17, 18}) {
        EXPECT_EQ(loop.familyWord(address) == -1, address == 17) << int{address};
    }
    const std::string status = loop.bus.command("status", loop.now, quit);
    EXPECT_NE(status.find(" on-line=39 "), std::string::npos) << status;
    EXPECT_NE(status.find(", 17 wind-legacy 19200-8N1 0/0 off, 18 "), std::string::npos) << status;
    EXPECT_NE(status.find(", 16 tilt-legacy 19200-8N1 1/1, "), std::string::npos) << status;
    // One sensor in full.
    const std::string one = loop.bus.command("status 16", loop.now, quit);
    EXPECT_EQ(one.rfind("status family=tilt-legacy address=16 line=19200-8N1 frames=3 requests=1 "
                        "replies=1 ",
                        0),
              0u)
        << one;
    EXPECT_NE(loop.bus.command("status 17", loop.now, quit).find(" off"), std::string::npos);
    EXPECT_EQ(loop.bus.command("status 41", loop.now, quit), "error: no sensor at address 41");
    EXPECT_EQ(loop.bus.command("status x", loop.now, quit).rfind("error: status needs", 0), 0u);

    EXPECT_EQ(loop.bus.command("on 17", loop.now, quit), "on 17: 1 sensor");
    EXPECT_EQ(loop.familyWord(17), findFamily("wind-legacy")->fwHigh);
}

// collide starts the second reply one byte after the first and ANDs the bytes that overlap. 0xF0
// stands alone, then 0xFF & 0x3C = 0x3C. The result runs to the later end: 3 bytes for a 1-byte
// and a 2-byte reply.
TEST(Bus, CollisionIsTheWiredAndOfTwoStaggeredReplies) {
    EXPECT_EQ(collide({0xF0, 0xFF}, {0x3C}), (Bytes{0xF0, 0x3C}));
    EXPECT_EQ(collide({0x01}, {0x01, 0x80}), (Bytes{0x01, 0x01, 0x80}));
}

// Missing parts come from the defaults: air@1:9600 keeps their framing and stats@17 their whole
// line {2, 3}. Serials count from the defaults' 100 by position, so the third gets 102. A framing
// in lower case is accepted.
TEST(Bus, ListParsing) {
    DeviceConfig defaults;
    defaults.family = findFamily("irradiance");
    defaults.serial = 100;
    defaults.line = {2, 3};
    std::vector<DeviceConfig> out;
    ASSERT_EQ(parseBus("vk5@200:57600:8e1,air@1:9600,stats@17", defaults, out), "");
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].family->name, "vk5");
    EXPECT_EQ(out[0].address, 200);
    EXPECT_EQ(out[0].line, (LineSettings{3, 1}));
    EXPECT_EQ(out[1].line, (LineSettings{0, 3})) << "framing from the defaults";
    EXPECT_EQ(out[2].line, (LineSettings{2, 3}));
    EXPECT_EQ(out[2].serial, 102u);

    const std::pair<const char*, const char*> bad[] = {
        {"", "unknown family ''"},
        {"sun@3", "unknown family 'sun'"},
        {"wind", "no address"},
        {"wind@0", "the address must be 1 to 247"},
        {"wind@248", "the address must be 1 to 247"},
        {"wind@3:14400", "the bitrate must be"},
        {"wind@3:9600:7N1", "the framing must be"},
        {"wind@3,,air@4", "unknown family ''"},
    };
    // An empty entry between commas is read as a family named ''.
    for (const auto& [text, why] : bad) {
        const std::string error = parseBus(text, defaults, out);
        EXPECT_NE(error.find(why), std::string::npos) << text << ": " << error;
    }
}

// With --bus, the device's family is the first sensor's, and --serial numbers the sensors from 500
// by position. --family alongside --bus is refused, and no options at all give one sensor.
TEST(Bus, OptionReplacesFamilyAndAddress) {
    std::vector<std::string_view> args{"--bus", "wind@9:57600,stats@17", "--serial", "500"};
    const ParsedOptions p = parseOptions(args);
    ASSERT_EQ(p.error, "");
    ASSERT_EQ(p.options.sensors.size(), 2u);
    EXPECT_EQ(p.options.sensors[1].serial, 501u);
    EXPECT_EQ(p.options.device.family->name, "wind") << "the pty starts at the first's settings";

    std::vector<std::string_view> both{"--family", "air", "--bus", "wind@9"};
    EXPECT_NE(parseOptions(both).error.find("leave out --family"), std::string::npos);
    std::vector<std::string_view> none{};
    EXPECT_EQ(parseOptions(none).options.sensors.size(), 1u);
    EXPECT_NE(helpText().find("--bus"), std::string::npos);
}

}  // namespace
