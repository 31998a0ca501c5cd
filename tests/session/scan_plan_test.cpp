// The order of a scan and the time each probe may take, computed without a line.
#include "session/scan_plan.h"

#include <gtest/gtest.h>

#include "sensor/sensor_identity.h"

using namespace dz::device;

namespace {

// The full sets the scan may choose from, copied into vectors because scanOrder takes the chosen
// bitrates and framings as lists; with all of them the tests expect 20 settings.
const std::vector<uint32_t> kAllBauds(std::begin(kScanBauds), std::end(kScanBauds));
const std::vector<Framing> kAllFramings(std::begin(kScanFramings), std::end(kScanFramings));

// Turns each setting into its text, such as "38400 8E1", so a whole order compares in one
// assertion and a mismatch prints readably.
std::vector<std::string> texts(const std::vector<LineSetting>& order) {
    std::vector<std::string> out;
    for (const auto& s : order) out.push_back(settingText(s));
    return out;
}

// The expected head is the window setting 38400 8E1, then 19200 8N1, then 9600, 38400, 57600 and
// 115200 at 8N1. After that comes 8E1 from 19200 and 9600 upward, where 38400 8E1 is skipped
// because the window already took it. The scan ends at 115200 8N2.
TEST(ScanOrder, WindowFirstThenFactorySettingThenTheRest) {
    const auto order = scanOrder({38400, Framing::E1}, kAllBauds, kAllFramings);
    ASSERT_EQ(order.size(), 20u);
    const std::vector<std::string> head{"38400 8E1", "19200 8N1", "9600 8N1",
                                        "38400 8N1", "57600 8N1", "115200 8N1",
                                        "19200 8E1", "9600 8E1",  "57600 8E1"};
    const std::vector<std::string> all = texts(order);
    EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 9), head);
    EXPECT_EQ(all.back(), "115200 8N2");

    // The window at the factory setting is not tried twice.
    EXPECT_EQ(scanOrder({19200, Framing::N1}, kAllBauds, kAllFramings).size(), 20u);
}

// The chosen bitrates come back in the scan's own order, not the order given: {57600, 9600} yields
// 9600 before 57600.
TEST(ScanOrder, NarrowedToTheChosenBitratesAndFramings) {
    EXPECT_EQ(texts(scanOrder({19200, Framing::N1}, {57600, 9600}, {Framing::E1})),
              (std::vector<std::string>{"9600 8E1", "57600 8E1"}));
    // A window setting outside the choice is left out too.
    EXPECT_EQ(texts(scanOrder({115200, Framing::O1}, {19200}, {Framing::N1})),
              (std::vector<std::string>{"19200 8N1"}));
}

struct TimingCase {
    LineSetting setting;
    int delayMs;
    int64_t requestUs, replyUs, totalUs;
};

// In the first row, 8 bytes × 10 bits = 80 bits at 19200 bit/s is 4166.7 µs, kept as 4167, and 130
// bits back is 6770.8 µs, kept as 6771. The total adds the 100 ms delay and a fixed 10000 µs. At
// 9600 8E1 the frames are 88 and 143 bits, giving 9167 and 14896.
TEST(ProbeTiming, FromTheLine) {
    const TimingCase cases[] = {
        // 8 bytes out and 13 back, 10 bits each at 8N1, 11 with parity or a second stop bit.
        {{19200, Framing::N1}, 100, 4167, 6771, 4167 + 100000 + 6771 + 10000},
        {{9600, Framing::E1}, 100, 9167, 14896, 9167 + 100000 + 14896 + 10000},
        {{115200, Framing::N2}, 0, 764, 1242, 764 + 0 + 1242 + 10000},
        {{57600, Framing::O1}, 20, 1528, 2483, 1528 + 20000 + 2483 + 10000},
        // The register holds at most 100 ms, and never less than 0.
        {{19200, Framing::N1}, 250, 4167, 6771, 4167 + 100000 + 6771 + 10000},
        {{19200, Framing::N1}, -5, 4167, 6771, 4167 + 6771 + 10000},
    };
    // The third argument of the last check asks for 7 registers: 19 bytes × 10 bits at 19200 bit/s
    // is 9895.8 µs, kept as 9896.
    for (const auto& c : cases) {
        const ProbeTiming t = probeTiming(c.setting, c.delayMs);
        EXPECT_EQ(t.requestUs, c.requestUs) << settingText(c.setting);
        EXPECT_EQ(t.replyUs, c.replyUs) << settingText(c.setting);
        EXPECT_EQ(t.totalUs(), c.totalUs) << settingText(c.setting);
    }
    // The full identity read after a find: 7 registers, 19 bytes back.
    EXPECT_EQ(probeTiming({19200, Framing::N1}, 0, 7).replyUs, 9896);
}

// Probes run setting by setting, each over every address, so 3 addresses and 2 settings make 6 and
// the first 3 cost a each. remainingUs(i) counts probes i onward: after 2 probes, one a and three
// b remain; after 5, one b; at 6, nothing.
TEST(ScanPlan, TimeLeftCountsEveryProbeStillToCome) {
    ScanPlan plan;
    plan.addresses = {1, 2, 3};
    plan.settings = {{19200, Framing::N1}, {9600, Framing::E1}};
    const int64_t a = probeTiming(plan.settings[0], 100).totalUs();
    const int64_t b = probeTiming(plan.settings[1], 100).totalUs();
    EXPECT_EQ(plan.probeCount(), 6u);
    EXPECT_EQ(plan.remainingUs(0), 3 * a + 3 * b);
    EXPECT_EQ(plan.remainingUs(2), a + 3 * b);
    EXPECT_EQ(plan.remainingUs(5), b);
    EXPECT_EQ(plan.remainingUs(6), 0);
}

// The result is sorted with repeats dropped, so "20, 3-5,4" gives 3, 4, 5, 20 with 4 once.
// Addresses run 1 to 247 and a range must not run backwards. An empty text, a trailing comma or a
// stray dash gives a value that tests false.
TEST(Addresses, ListsAndRanges) {
    EXPECT_EQ(parseAddresses("1-247")->size(), 247u);
    EXPECT_EQ(parseAddresses("1-247")->front(), 1);
    EXPECT_EQ(*parseAddresses("20, 3-5,4"), (std::vector<uint8_t>{3, 4, 5, 20}));
    for (const char* bad : {"", "0-5", "1-248", "5-3", "x", "1,", "1--3", "-4"})
        EXPECT_FALSE(parseAddresses(bad)) << bad;
}

// familyText takes the firmware version, a value from a second read and a yes/no from another
// read, the last two possibly empty. The second value only extends a QX2 rev5 name. The yes/no
// only settles the irradiance family at 0x80010000, which without it is named for both options.
TEST(Families, NamedFromTheFirmwareVersionAndWhatTheSecondReadAdds) {
    const std::pair<uint32_t, const char*> cases[] = {
        {0x90040000, "QX2"},
        {0x90050102, "QX2 rev5"},
        {0x96000100, "VK5 tilt"},
        {0x91000100, "wind"},
        {0x81010100, "wind"},
        {0x95000100, "air"},
        {0x97000100, "string"},
        {0x98000100, "dual temperature"},
        {0x80010000, "irradiance (statistics or anemometer)"},
        {0x80200500, "irradiance (anemometer)"},
        {0x80120600, "irradiance tilt (SL comp, no analog output)"},
        {0x80050D00, "irradiance"},
    };
    // With both reads empty the firmware version alone picks the name, and a mismatch prints the
    // version in hex.
    for (const auto& [fw, name] : cases) EXPECT_EQ(familyText(fw, {}, {}), name) << std::hex << fw;
    EXPECT_EQ(familyText(0x90050102, 0xB2, {}),
              "QX2 rev5 (statistics, anemometer, 2nd temperature, SL comp)");
    EXPECT_EQ(familyText(0x90040000, 0x80, {}), "QX2") << "a second temperature only on rev5";
    EXPECT_EQ(familyText(0x80010000, {}, true), "irradiance (statistics)");
    EXPECT_EQ(familyText(0x80010000, {}, false), "irradiance (anemometer)");
    EXPECT_EQ(familyText(0x91000100, 0x30, true), "wind") << "neither applies to a wind sensor";
}

}  // namespace
