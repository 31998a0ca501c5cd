// The commissioning loop's steps on a scripted line of sensors that hear only their own
// address at their own bitrate, with a clock the test moves: when the line is asked, in what
// order a sensor is set up, where a taken address and a sensor's leaving are seen.
#include "session/commission_loop.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "port/line_settings.h"
#include "scripted_port.h"

namespace dz::test {
namespace {

using namespace dz::device;

// The firmware word that `vk5()` stores in 0x8002 and 0x8003, and that `featuresOfFirmware`
// reports as a VK5 tilt device.
constexpr uint32_t kVk5 = 0x96000100;

// A sensor answers a request only when it is present, the port is connected, the port runs at the
// sensor's bitrate and the request carries the sensor's address. `regs` hands back 0 for any
// register never set, because `operator[]` creates it.
struct FakeSensor {
    uint32_t serial = 0;
    uint8_t address = 1;
    uint32_t baud = 19200;
    bool present = true;
    std::map<uint16_t, uint16_t> regs;
};

// The serial goes low word first into 0x8000 and 0x8001, and the firmware goes high word first
// into 0x8002 and 0x8003; for example, serial 4711 gives 0x8000=4711 and 0x8001=0. An unknown baud
// falls back to bitrate index 1. Register 0x800A starts at 1, which the loop reads back as
// pt100=1.
FakeSensor vk5(uint32_t serial, uint8_t address = 1, uint32_t baud = 19200) {
    FakeSensor s{serial, address, baud, true, {}};
    s.regs[0x8000] = static_cast<uint16_t>(serial);
    s.regs[0x8001] = static_cast<uint16_t>(serial >> 16);
    s.regs[0x8002] = kVk5 >> 16;
    s.regs[0x8003] = kVk5 & 0xFFFF;
    for (uint16_t r = 0x8004; r <= 0x800B; ++r) s.regs[r] = 0;
    s.regs[0x8004] = address;
    s.regs[0x8005] = bitrateIndex(baud).value_or(1);
    s.regs[0x800A] = 1;
    return s;
}

// The line, its clock and the loop over it.
struct Line {
    ScriptedPort port;
    ManualTimer rxTimer, scanTick;
    std::vector<FakeSensor> sensors;
    // The scripted clock in microseconds. It moves only inside the link's wait and the loop's
    // sleep, so every time a test checks comes from those two callbacks.
    int64_t nowUs = 0;
    // The index in `port.written` of the first request not yet answered, so each request is logged
    // and served exactly once.
    size_t served = 0;
    // Each request as "ms: address function register", in the order sent.
    std::vector<std::string> requests;
    // The link's wait runs up to `limitMs / 5` steps; a 60 ms limit, for example, gives 12 steps.
    // Each step checks `done`, serves the pending requests, moves the clock 5 ms and ticks the
    // receive timer. The last `done()` after the loop reports a reply that arrived on the final
    // step.
    DeviceLink link{port, rxTimer, [this](const std::function<bool()>& done, int limitMs) {
                        for (int t = 0; t < limitMs / 5; ++t) {
                            if (done()) return true;
                            serve();
                            nowUs += 5000;
                            link.TimerRXTimer();
                        }
                        return done();
                    }};
    // `loop` is declared after `link`, so it is built with a link that already exists. Its sleep
    // serves the line once per millisecond, and at least once even for 0 ms, so sensors that come
    // or go during a sleep are seen.
    CommissionLoop loop{{link, port, scanTick, [this] { return nowUs; },
                         [this](int ms) {
                             // The finder looks at the line as time passes.
                             for (int i = 0; i < std::max(ms, 1); ++i) {
                                 serve();
                                 nowUs += 1000;
                             }
                             return true;
                         }},
                        {"/dev/ttyTEST", 19200, 0, 1},
                        {}};

    // Decodes each frame as address, function, then a 16-bit register and a 16-bit count or value.
    // Function 3 replies with `value` registers starting at `reg`; any other function is echoed as
    // a single write and stored. Because a write to 0x8004 moves the sensor's address and a write
    // to 0x8005 changes its baud, the next request must come at the new settings. Every matching
    // sensor feeds its own reply.
    void serve() {
        for (; served < port.written.size(); ++served) {
            const auto& req = port.written[served];
            const uint16_t reg = static_cast<uint16_t>(req[2] << 8 | req[3]);
            const uint16_t value = static_cast<uint16_t>(req[4] << 8 | req[5]);
            // The log stamp is whole milliseconds, cut down from `nowUs`, so 1200500 µs logs as
            // "1200".
            requests.push_back(std::to_string(nowUs / 1000) + ": " + std::to_string(req[0]) + " " +
                               std::to_string(req[1]) + " " + std::to_string(reg));
            for (FakeSensor& s : sensors) {
                if (!s.present || !port.connected || port.baudRate != s.baud || req[0] != s.address)
                    continue;
                if (req[1] == 3) {
                    std::vector<uint16_t> values;
                    for (uint16_t k = 0; k < value; ++k) values.push_back(s.regs[reg + k]);
                    port.feed(readReply(s.address, values));
                    continue;
                }
                port.feed(writeSingleEcho(s.address, reg, value));
                s.regs[reg] = value;
                if (reg == 0x8004) s.address = static_cast<uint8_t>(value);
                if (reg == 0x8005) s.baud = bitrateAt(value);
            }
        }
    }
    // Fails the current test, naming the loop's reason, unless the wait ends with a sensor. It
    // still returns whatever `Detected` holds.
    Detected found() {
        Detected d;
        std::string why;
        EXPECT_EQ(loop.waitForSensor(d, why), CommissionLoop::End::Sensor) << why;
        return d;
    }
};

// Starting at 10 while avoiding 10 and 12, the plan gives 11, then skips 12 to give 13, which
// leaves 13..247 = 235 addresses. Counting upwards ends after 247. A list keeps its given order
// rather than sorting, and ends once its entries run out.
TEST(AddressPlan, CountsUpOrFollowsAListPassingByTheAddressesHeld) {
    AddressPlan up = AddressPlan::upwards(10, 0);
    up.avoid({10, 12});
    EXPECT_EQ(up.current(), 11);
    up.advance();
    EXPECT_EQ(up.current(), 13);
    EXPECT_EQ(up.remaining(), 235u);

    AddressPlan top = AddressPlan::upwards(246, 5);
    top.advance();
    EXPECT_EQ(top.current(), 247);
    top.advance();
    EXPECT_EQ(top.current(), std::nullopt);

    AddressPlan list({31, 12, 40});
    list.avoid({40});
    EXPECT_EQ(list.current(), 31);
    list.advance();
    EXPECT_EQ(list.current(), 12);
    list.advance();
    EXPECT_EQ(list.current(), std::nullopt);
}

// `withoutLineSettings` drops address and framing along with the bitrate, so `profileFits` judges
// only the rest. A setting the device lacks is refused, as is a value outside its range:
// serial-delay=500 fails where 5 fits.
TEST(ProfileFit, TheLineSettingsNeverCountAndAMissingSettingRefuses) {
    const Features tilt = featuresOfFirmware(kVk5);
    std::string why;
    EXPECT_TRUE(profileFits(tilt, {{"address", 7}, {"bitrate", 4}, {"serial-delay", 5}}, why));
    EXPECT_EQ(withoutLineSettings({{"address", 7}, {"framing", 1}, {"pt100", 0}}),
              (Configuration{{"pt100", 0}}));
    EXPECT_FALSE(profileFits(tilt, {{"serial-delay", 5}, {"wind-k", 1434}}, why));
    EXPECT_NE(why.find("this VK5 tilt device has no wind-k"), std::string::npos) << why;
    EXPECT_NE(why.find("nothing was written"), std::string::npos) << why;
    EXPECT_FALSE(profileFits(tilt, {{"serial-delay", 500}}, why));
    EXPECT_NE(why.find("serial-delay=500"), std::string::npos) << why;
}

// This test's own sleep moves the clock without serving. Requests are therefore answered only
// inside the link's wait, and the sensor turns present at the first sleep that reaches 1 s.
TEST(CommissionLoop, WatchesTheFactorySettingsEvery300MsUntilASensorAnswers) {
    Line line;
    line.sensors.push_back(vk5(4711));
    line.sensors[0].present = false;
    std::vector<std::string> probes;
    // The sensor is connected after a second.
    CommissionLoop::Seams seams{line.link, line.port, line.scanTick, [&] { return line.nowUs; },
                                [&](int ms) {
                                    line.nowUs += int64_t{ms} * 1000;
                                    if (line.nowUs >= 1000000) line.sensors[0].present = true;
                                    return true;
                                }};
    // A second loop over the same link and port, so that the test's sleep replaces the line's one.
    CommissionLoop loop(seams, {"/dev/ttyTEST", 19200, 0, 1}, {});
    Detected d;
    std::string why;
    ASSERT_EQ(loop.waitForSensor(d, why), CommissionLoop::End::Sensor) << why;
    EXPECT_EQ(d.identity.serial, 4711u);
    EXPECT_EQ(d.line.describe(), "address 1 at 19200 8N1 on /dev/ttyTEST");
    EXPECT_EQ(d.configuration.at("pt100"), 1);
    // One attempt each while nobody answers, one watch interval apart.
    ASSERT_GE(line.requests.size(), 5u);
    // 32768 is register 0x8000, read with function 3 at address 1. The reads land 300 ms apart,
    // and the one at 1200 ms is the first made after the sensor appears.
    EXPECT_EQ(std::vector<std::string>(line.requests.begin(), line.requests.begin() + 5),
              (std::vector<std::string>{"0: 1 3 32768", "300: 1 3 32768", "600: 1 3 32768",
                                        "900: 1 3 32768", "1200: 1 3 32768"}));
}

TEST(CommissionLoop, ProfileFirstThenAddressAndLineThenEverythingReadBackAtTheNewHome) {
    Line line;
    line.sensors.push_back(vk5(4711));
    const Detected d = line.found();
    line.requests.clear();
    const LineSettings target{"/dev/ttyTEST", 57600, 0, 1};
    std::vector<std::string> notes;
    AddressPlan plan = AddressPlan::upwards(10, 0);
    // Nothing answers at 10, so the first address of the plan is the free one.
    ASSERT_EQ(line.loop.freeAddress(plan, target, d.identity.serial, notes), 10);
    // Starts as true so that the test can show `commission` clears it.
    bool taken = true;
    const SensorOutcome o =
        line.loop.commission(d, {{"serial-delay", 5}, {"pt100", 0}, {"address", 7}}, 10, target,
                             taken);
    EXPECT_FALSE(taken);
    ASSERT_EQ(o.result, CommissionResult::Done) << o.message;
    EXPECT_TRUE(o.verified);
    // The profile's own address=7 gives way to the planned 10. Profile settings are written first,
    // then address, bitrate and save, with pt100 0 shown as "off" and 57600 shown as "57.6".
    EXPECT_EQ(o.written, (std::vector<std::string>{"serial-delay=5", "pt100=off", "address=10",
                                                   "bitrate=57.6", "save"}));
    EXPECT_EQ(o.listens.describe(), "address 10 at 57600 8N1 on /dev/ttyTEST");
    EXPECT_EQ(line.sensors[0].address, 10);
    EXPECT_EQ(line.sensors[0].baud, 57600u);
    // After the save, the settings once more at 57600.
    ASSERT_GE(line.requests.size(), 2u);
    // 33024 is 0x8100, the save written with function 6. The last request, a read of 0x8004
    // (32772) at address 10, proves the new home at 57600.
    EXPECT_EQ(line.requests.end()[-2].substr(line.requests.end()[-2].find(':')), ": 10 6 33024");
    EXPECT_EQ(line.requests.back().substr(line.requests.back().find(':')), ": 10 3 32772");
}

// The requests of `line` since `from` that read the identity at `address`.
size_t identityReadsAt(const Line& line, size_t from, int address) {
    size_t n = 0;
    // The leading ": " and the trailing " 3" keep address 1 from matching address 10: ": 1 3
    // 32768" is not found in ": 10 3 32768".
    const std::string asked = ": " + std::to_string(address) + " 3 32768";
    for (size_t i = from; i < line.requests.size(); ++i)
        n += line.requests[i].find(asked) != std::string::npos;
    return n;
}

TEST(CommissionLoop, TheAddressIsMadeSureOfBeforeTheSensorComesAndNotAskedAgain) {
    Line line;
    line.sensors.push_back(vk5(4711));
    line.sensors[0].present = false;
    const LineSettings target{"/dev/ttyTEST", 57600, 0, 1};
    AddressPlan plan = AddressPlan::upwards(10, 0);
    std::vector<std::string> notes;
    // With no sensor present, address 10 is found free and no note is written.
    ASSERT_EQ(line.loop.lookAhead(plan, target, notes), 10);
    EXPECT_TRUE(notes.empty());
    // Asked where the sensor goes and at the factory's settings, where it passes on its way.
    EXPECT_EQ(identityReadsAt(line, 0, 10), 6u);
    line.sensors[0].present = true;
    const Detected d = line.found();
    const size_t arrived = line.requests.size();
    ASSERT_EQ(line.loop.freeAddress(plan, target, d.identity.serial, notes), 10);
    bool taken = true;
    const SensorOutcome o = line.loop.commission(d, {}, 10, target, taken);
    ASSERT_EQ(o.result, CommissionResult::Done) << o.message;
    // From its answer on, nothing waits out a silence: the first request writes.
    EXPECT_EQ(identityReadsAt(line, arrived, 10), 0u);
    ASSERT_GT(line.requests.size(), arrived);
    EXPECT_NE(line.requests[arrived].find(" 6 "), std::string::npos) << line.requests[arrived];
    // Once used, it is asked afresh: address 10 is the sensor's own now.
    plan.advance();
    const size_t after = line.requests.size();
    // Serial 0 stands for no sensor being placed. Address 10 now answers with the commissioned
    // sensor, so the plan's next address, 11, is the one asked, with three reads.
    ASSERT_EQ(line.loop.freeAddress(plan, target, 0, notes), 11);
    EXPECT_EQ(identityReadsAt(line, after, 11), 3u);
}

// What becomes of a sensor found, by the answer to the question before anything is written:
// commissioned at the next free address (one taken at the line's settings passed by), left as
// found when declined, nothing at all on a stop.
TEST(CommissionLoop, ASensorFoundIsPlacedDeclinedOrLeftByTheAnswer) {
    using Approval = CommissionLoop::Approval;
    struct Case {
        Approval answer;
        bool placed;
        CommissionResult result;
        int address;  // where the sensor listens afterwards
    };
    // Yes commissions at 11; No gives a Skipped outcome with the sensor left at address 1; Stop
    // gives no outcome at all. In every case address 10 has already been passed by before the
    // question, so the only address asked about is 11.
    const Case cases[] = {
        {Approval::Yes, true, CommissionResult::Done, 11},
        {Approval::No, true, CommissionResult::Skipped, 1},
        {Approval::Stop, false, CommissionResult::Skipped, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        Line line;
        line.sensors.push_back(vk5(4711));
        // Serial 99 answers at address 10 at the target's 57600, which is what makes address 10
        // taken.
        line.sensors.push_back(vk5(99, 10, 57600));  // address 10 is taken at the line's settings
        std::vector<std::string> notes;
        line.loop.onNote([&](const std::string& n) { notes.push_back(n); });
        const Detected d = line.found();
        const size_t found = line.requests.size();
        AddressPlan plan = AddressPlan::upwards(10, 0);
        std::vector<int> asked;
        const auto placed = line.loop.place(d, {}, plan, {"/dev/ttyTEST", 57600, 0, 1},
                                            [&](int address) {
                                                asked.push_back(address);
                                                return c.answer;
                                            });
        EXPECT_EQ(asked, std::vector<int>{11});
        ASSERT_FALSE(notes.empty());
        EXPECT_NE(notes[0].find("address 10 is taken"), std::string::npos) << notes[0];
        EXPECT_EQ(line.sensors[0].address, c.address);
        ASSERT_EQ(placed.has_value(), c.placed);
        // Unless the answer is Yes, no request after the sensor was found is a write (function 6).
        if (c.answer != Approval::Yes) {
            for (size_t i = found; i < line.requests.size(); ++i)
                EXPECT_EQ(line.requests[i].find(" 6 "), std::string::npos) << line.requests[i];
        }
        if (!placed) continue;
        EXPECT_EQ(placed->result, c.result) << placed->message;
        EXPECT_EQ(placed->identity.serial, 4711u);
        if (c.answer == Approval::No)
            EXPECT_EQ(placed->message, "not commissioned: declined at the question");
    }
}

// Address 10 is taken only at 19200. The moved sensor is written its address before its bitrate,
// so it would pass through address 10 at 19200 and meet serial 77 there. `lookAhead` therefore
// skips 10 and moves the plan on to 11.
TEST(CommissionLoop, AnAddressTakenWhereTheSensorPassesIsPassedByAhead) {
    Line line;
    line.sensors.push_back(vk5(77, 10, 19200));  // at the factory's bitrate, not the line's
    const LineSettings target{"/dev/ttyTEST", 57600, 0, 1};
    AddressPlan plan = AddressPlan::upwards(10, 0);
    std::vector<std::string> notes;
    ASSERT_EQ(line.loop.lookAhead(plan, target, notes), 11);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("address 10 is taken at address 10 at 19200 8N1"), std::string::npos)
        << notes[0];
    EXPECT_EQ(plan.current(), 11);
}

TEST(CommissionLoop, ATakenAddressIsPassedByAndTheSensorSeenToLeave) {
    Line line;
    line.sensors.push_back(vk5(4711));
    line.sensors.push_back(vk5(99, 10, 57600));  // already on the line at the target settings
    const Detected d = line.found();
    const LineSettings target{"/dev/ttyTEST", 57600, 0, 1};
    std::vector<std::string> notes;
    AddressPlan plan = AddressPlan::upwards(10, 0);
    // Serial 99 answers at address 10 at the target settings, so the free address is 11 and the
    // note names that sensor.
    ASSERT_EQ(line.loop.freeAddress(plan, target, d.identity.serial, notes), 11);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("address 10 is taken: a VK5 tilt sensor, serial number 99"),
              std::string::npos)
        << notes[0];
    bool taken = false;
    const SensorOutcome o = line.loop.commission(d, {}, 11, target, taken);
    ASSERT_EQ(o.result, CommissionResult::Done) << o.message;

    // Still there: asked again a leave interval later; gone: Left.
    std::string why;
    // Only the commissioned sensor answers now, at address 11 and 57600. This test's sleep takes
    // it away at the first sleep, so the gap of at least 300 ms proves that one leave interval was
    // waited out.
    line.sensors[0].present = true;
    const int64_t before = line.nowUs;
    line.sensors[1].present = false;
    CommissionLoop::Seams seams{line.link, line.port, line.scanTick, [&] { return line.nowUs; },
                                [&](int ms) {
                                    line.nowUs += int64_t{ms} * 1000;
                                    line.sensors[0].present = false;
                                    return true;
                                }};
    CommissionLoop watching(seams, {"/dev/ttyTEST", 19200, 0, 1}, {});
    EXPECT_EQ(watching.waitForLeave(o.listens, 4711, why), CommissionLoop::End::Left);
    EXPECT_GE(line.nowUs - before, 300000);
    // Another sensor in its place counts as its leaving.
    line.sensors[1].present = true;
    line.sensors[1].address = 11;
    EXPECT_EQ(watching.waitForLeave(o.listens, 4711, why), CommissionLoop::End::Left);
}

// Nothing answers at address 1 at 19200, because the sensor sits at address 5 at 9600. The loop
// waits out the scan delay before searching every address and setting, and the note announces that
// search.
TEST(CommissionLoop, ASilenceAtTheFactorySettingsStartsASearchThatFindsASensorSetUpElsewhere) {
    Line line;
    line.sensors.push_back(vk5(31337, 5, 9600));
    std::vector<std::string> notes;
    line.loop.onNote([&](const std::string& n) { notes.push_back(n); });
    const Detected d = line.found();
    EXPECT_EQ(d.identity.serial, 31337u);
    EXPECT_EQ(d.line.describe(), "address 5 at 9600 8N1 on /dev/ttyTEST");
    // Watched for the scan's delay first (10 s by default).
    EXPECT_GE(line.nowUs, 10000000);
    ASSERT_FALSE(notes.empty());
    EXPECT_NE(notes[0].find("searching every address and line setting"), std::string::npos);
}

}  // namespace
}  // namespace dz::test
