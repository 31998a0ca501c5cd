// The blocks the tool reads, as the register table gives them for each kind of device.
#include "sensor/poll_plan.h"

#include <gtest/gtest.h>

namespace dz::device {
namespace {

// Features as derived from the firmware word alone, with no options word and no probe applied.
Features fromFirmware(uint32_t fw) {
    return featuresOfFirmware(fw);
}

// Features for the firmware word given below, narrowed by an options word. Per the case labels,
// 0x10 adds wind, 0x80 adds ambient and 0x20 adds statistics.
Features qx2Rev5WithOptions(uint16_t options) {
    Features f = featuresOfFirmware(0x90050000);
    applyOptionsWord(f, options);
    return f;
}

// Features of a generation that learns of statistics only by a probe. The flag `answered` tells
// whether the device replied to it.
Features probed(bool answered) {
    Features f = featuresOfFirmware(0x80010100);
    applyStatsProbe(f, answered);
    return f;
}

// The cyclic read's length for every kind of device the window has ever polled.
TEST(PollPlan, LiveBlockFollowsTheFeatures) {
    // Each case pairs a label, the features and the expected register count. The label is streamed
    // on failure so the failing kind is named.
    const struct {
        const char* what;
        Features f;
        uint8_t count;
    } cases[] = {
        {"plain irradiance", fromFirmware(0x80000000), 3},
        {"air", fromFirmware(0x95010000), 3},
        {"wind family", fromFirmware(0x91010000), 3},
        {"string", fromFirmware(0x97010000), 3},
        {"dual temperature", fromFirmware(0x98010000), 3},
        {"tilt", fromFirmware(0x80120000), 5},
        {"VK5 tilt", fromFirmware(0x96010000), 5},
        {"anemometer input", fromFirmware(0x80200000), 4},
        {"probe refused: anemometer", probed(false), 4},
        {"probe answered: statistics", probed(true), 10},
        {"QX2 rev5, ambient", qx2Rev5WithOptions(0x80), 4},
        {"QX2 rev5, wind and ambient", qx2Rev5WithOptions(0x90), 5},
        {"QX2 rev5, statistics", qx2Rev5WithOptions(0x20), 10},
        {"QX2 rev5, statistics and ambient", qx2Rev5WithOptions(0xA0), 11},
        {"QX2 rev5, wind", qx2Rev5WithOptions(0x10), 4},
    };
    // Every live block starts at 0x100 and only its length changes. Ten registers read
    // 0x100..0x109, and ambient next to statistics adds one more, making 11. Wind plus ambient on
    // QX2 rev5 is 3 + 1 + 1 = 5.
    for (const auto& c : cases) {
        const RegisterBlock b = liveBlock(c.f);
        EXPECT_EQ(b.start, 0x100) << c.what;
        EXPECT_EQ(b.count, c.count) << c.what;
    }
}

TEST(PollPlan, FixedBlocks) {
    // last() is start + count - 1, here 0x108 + 2 - 1 = 0x109.
    EXPECT_EQ(kStatsProbeBlock, (RegisterBlock{0x108, 2}));
    EXPECT_EQ(kStatsProbeBlock.last(), 0x109);
    EXPECT_EQ(kIdentityBlock, (RegisterBlock{0x8000, 4}));
    EXPECT_EQ(kFinderIdentityBlock, (RegisterBlock{0x8000, 8}));
    EXPECT_EQ(kWindConstantBlock, (RegisterBlock{0x8030, 1}));
    EXPECT_EQ(kInternalTempBlock, (RegisterBlock{0x8801, 1}));
}

// The energy threshold closes the block only where statistics are.
TEST(PollPlan, ConfigBlockWithAndWithoutStatistics) {
    // Without statistics the block covers 0x8004..0x800A. With statistics, from either the probe
    // or the options word, one more register takes it to 0x800B.
    EXPECT_EQ(configBlock(fromFirmware(0x80000000)), (RegisterBlock{0x8004, 7}));
    EXPECT_EQ(configBlock(probed(true)), (RegisterBlock{0x8004, 8}));
    EXPECT_EQ(configBlock(qx2Rev5WithOptions(0x20)), (RegisterBlock{0x8004, 8}));
}

// holds() is true from start through last inclusive: 0x8004 + 7 - 1 = 0x800A is in, 0x800B is out.
// A block at 0xFFFF does not wrap round to register 0.
TEST(PollPlan, BlockHoldsItsRegistersOnly) {
    const RegisterBlock b{0x8004, 7};
    EXPECT_FALSE(b.holds(0x8003));
    EXPECT_TRUE(b.holds(0x8004));
    EXPECT_TRUE(b.holds(0x800A));
    EXPECT_FALSE(b.holds(0x800B));
    EXPECT_FALSE((RegisterBlock{0xFFFF, 1}).holds(0));
}

// The text is always "0x" and four uppercase hex digits, so 0x102 is padded to "0x0102".
TEST(PollPlan, RegisterTexts) {
    EXPECT_EQ(registerText(0x8007), "0x8007");
    EXPECT_EQ(registerText(0x800A), "0x800A");
    EXPECT_EQ(registerText(0x102), "0x0102");
}

}  // namespace
}  // namespace dz::device
