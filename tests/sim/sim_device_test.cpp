// The simulated sensor's register model, driven by request frames and a hand-stepped clock.
#include <gtest/gtest.h>

#include "sim_test_frames.h"
#include "tools/sim/sim_device.h"

using namespace dz::sim;
using namespace dz::sim::test;

namespace {

// A device of one family at time 0, and the exchanges a master would have with it.
struct Bench {
    // resetMs of 1000 is the silence the Reset test measures. The device starts at time 0,
    // matching `now`.
    explicit Bench(std::string_view family, uint16_t options = 0, uint32_t serial = 230517) {
        DeviceConfig c;
        c.family = findFamily(family);
        c.options = options;
        c.serial = serial;
        c.resetMs = 1000;
        device.emplace(c, 0);
    }
    // ask keeps the verdict for tests that check why there was no reply; reply keeps only the
    // bytes.
    Response ask(const Bytes& request) { return device->handle(request); }
    Bytes reply(const Bytes& request) { return ask(request).reply; }
    // A reply that readValues rejects, such as an exception, becomes an empty vector, which never
    // equals an expected list.
    std::vector<uint16_t> read(uint16_t start, uint8_t count, uint8_t address = 1) {
        return readValues(reply(readRequest(address, start, count))).value_or(std::vector<uint16_t>{});
    }
    // A failed read gives the sentinel 0xDEAD instead of a real register value.
    uint16_t at(uint16_t reg) {
        const auto v = read(reg, 1);
        return v.empty() ? 0xDEAD : v[0];
    }
    // A single-register write is acknowledged by an exact echo. Because ASSERT_EQ sits in a
    // helper, a mismatch ends only this helper, not the calling test.
    void write(uint16_t reg, uint16_t value) {
        const Bytes request = writeRequest(1, reg, value);
        ASSERT_EQ(reply(request), request) << std::hex << reg;
    }
    // `now` adds up, while advanceTo takes the absolute time.
    void advance(int64_t ms) {
        now += ms;
        device->advanceTo(now);
    }
    std::optional<Device> device;
    int64_t now = 0;
};

struct IdentityCase {
    const char* family;
    uint16_t fwHigh;
    uint16_t fwLow;
};
// Names the case in gtest messages.
void PrintTo(const IdentityCase& c, std::ostream* os) { *os << c.family; }


class Identity : public ::testing::TestWithParam<IdentityCase> {};

// A serial of 0x00123456 reads low word first, as 0x3456 then 0x0012. A reply of 13 bytes is
// address, function and byte count, then 8 data bytes and 2 CRC bytes.
TEST_P(Identity, SerialAndFirmwareVersionInOneRead) {
    Bench b(GetParam().family, 0, 0x00123456);
    const Bytes reply = b.reply(readRequest(1, 0x8000, 4));
    ASSERT_EQ(reply.size(), 13u);
    EXPECT_EQ(readValues(reply),
              (std::vector<uint16_t>{0x3456, 0x0012, GetParam().fwHigh, GetParam().fwLow}));
}

INSTANTIATE_TEST_SUITE_P(
    Families, Identity,
    ::testing::Values(IdentityCase{"irradiance", 0x8005, 0x0D00},
                      IdentityCase{"slcomp", 0x8005, 0x0C00},
                      IdentityCase{"tilt-legacy", 0x8012, 0x0600},
                      IdentityCase{"wind-legacy", 0x8020, 0x0500},
                      IdentityCase{"stats", 0x8001, 0x0000},
                      IdentityCase{"anemometer", 0x8001, 0x0000},
                      IdentityCase{"qx2", 0x9004, 0x0000}, IdentityCase{"qx2rev5", 0x9005, 0x0102},
                      IdentityCase{"vk5", 0x9600, 0x0100}, IdentityCase{"wind", 0x9100, 0x0100},
                      IdentityCase{"air", 0x9500, 0x0100}, IdentityCase{"string", 0x9700, 0x0100},
                      IdentityCase{"dualtemp", 0x9800, 0x0100}),
    [](const auto& info) {
        std::string name = info.param.family;
        // gtest parameter names allow only letters, digits and underscores, so "tilt-legacy"
        // becomes "tilt_legacy".
        for (char& c : name) c = c == '-' ? '_' : c;
        return name;
    });

struct LiveCase {
    const char* name;
    const char* family;
    uint16_t options;
    std::vector<uint16_t> block;  // 0x100..0x10A at time 0
};
void PrintTo(const LiveCase& c, std::ostream* os) { *os << c.name; }


class LiveBlock : public ::testing::TestWithParam<LiveCase> {};

// At time 0 every drifting quantity sits at its mean, so the block is exact: irradiance
// 620 W/m2, PT100 27.5 °C = 110 quarter degrees, status 0x5F (calibration, saved, input open,
// PT100, output, statistics OK), pitch 2.5° = 25, roll -1.2° = 0xFFF4, wind 4 m/s = 256/64,
// ambient 18.75 °C = 75 quarter degrees, energy 123456 = 0x0001E240 low word first.
TEST_P(LiveBlock, RegistersByFamilyAndOptions) {
    Bench b(GetParam().family, GetParam().options);
    EXPECT_EQ(b.read(0x100, 11), GetParam().block);
}

// Words for 0x103..0x10A: power-on count 42, then three 32-bit counters low word first, then
// ambient 75. The Probe test reads 0x108 from this same layout.
const std::vector<uint16_t> kStatsTail{42, 0xE240, 0x0001, 0x81CD, 0x0001, 0x10E1, 0x0000, 75};

// The block is padded with zeros to the 11 registers 0x100..0x10A; resize would also cut a longer
// list.
std::vector<uint16_t> block(std::vector<uint16_t> head, std::vector<uint16_t> tail = {}) {
    head.insert(head.end(), tail.begin(), tail.end());
    head.resize(11, 0);
    return head;
}

INSTANTIATE_TEST_SUITE_P(
    Families, LiveBlock,
    ::testing::Values(
        LiveCase{"irradiance", "irradiance", 0, block({620, 110, 0x5F})},
        LiveCase{"stats", "stats", 0, block({620, 110, 0x5F}, kStatsTail)},
        LiveCase{"wind_legacy", "wind-legacy", 0, block({620, 110, 0x5F, 256})},
        LiveCase{"tilt_legacy", "tilt-legacy", 0, block({620, 110, 0x5F, 25, 0xFFF4})},
        LiveCase{"vk5", "vk5", 0, block({620, 110, 0x5F, 25, 0xFFF4})},
        LiveCase{"wind", "wind", 0, block({256, 225, 0x5F})},
        LiveCase{"air", "air", 0, block({215, 550, 0x5F})},
        LiveCase{"string", "string", 0, block({6120, 8200, 0x5F})},
        LiveCase{"dualtemp_negative_second", "dualtemp", 0, block({240, 0xFFDD, 0x5F})},
        LiveCase{"qx2_no_options", "qx2", 0, block({620, 110, 0x5F})},
        LiveCase{"qx2_counter_option", "qx2", 0x20, block({620, 110, 0x5F}, kStatsTail)},
        LiveCase{"qx2_ambient_bit_needs_rev5", "qx2", 0x80, block({620, 110, 0x5F})},
        LiveCase{"qx2rev5_ambient", "qx2rev5", 0x80, block({620, 110, 0x5F, 75})},
        LiveCase{"qx2rev5_wind_and_ambient", "qx2rev5", 0x90, block({620, 110, 0x5F, 256, 75})}),
    [](const auto& info) { return std::string(info.param.name); });

// After 120000 ms (two minutes) the irradiance must have moved but stay between 400 and 850 around
// its mean of 620, and the internal temperature must have left 144.
TEST(LiveValues, DriftWithTimeAndStayPlausible) {
    Bench b("irradiance");
    EXPECT_EQ(b.at(0x8801), 144);  // internal temperature 36 °C in quarter degrees
    const uint16_t first = b.at(0x100);
    b.advance(120000);
    const uint16_t later = b.at(0x100);
    EXPECT_NE(first, later);
    EXPECT_GE(later, 400);
    EXPECT_LE(later, 850);
    EXPECT_NE(b.at(0x8801), 144);
}

struct ExceptionCase {
    const char* name;
    const char* family;
    Bytes request;
    uint8_t code;
};
void PrintTo(const ExceptionCase& c, std::ostream* os) { *os << c.name; }


class Exceptions : public ::testing::TestWithParam<ExceptionCase> {};

// An exception reply is 5 bytes: address, function with bit 0x80 set, code and CRC. Codes 1, 2 and
// 3 are Modbus illegal function, illegal data address and illegal data value. The configuration
// block 0x8004..0x800B must read the same afterwards.
TEST_P(Exceptions, AnsweredWithTheCodeAndChangeNothing) {
    Bench b(GetParam().family);
    const auto before = b.read(0x8004, 8);
    const Bytes reply = b.reply(GetParam().request);
    ASSERT_EQ(reply.size(), 5u);
    EXPECT_EQ(reply[0], 1);
    EXPECT_EQ(reply[1], GetParam().request[1] | 0x80);
    EXPECT_EQ(exceptionCode(reply), GetParam().code);
    EXPECT_EQ(b.read(0x8004, 8), before);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, Exceptions,
    ::testing::Values(
        ExceptionCase{"read_unmapped", "irradiance", readRequest(1, 0x8200, 1), 2},
        ExceptionCase{"read_past_live_block", "irradiance", readRequest(1, 0x100, 12), 2},
        ExceptionCase{"read_command_register", "irradiance", readRequest(1, 0x8100, 1), 2},
        ExceptionCase{"write_identity", "irradiance", writeRequest(1, 0x8002, 0x9005), 2},
        ExceptionCase{"write_live", "irradiance", writeRequest(1, 0x100, 5), 2},
        ExceptionCase{"write_internal_temp", "irradiance", writeRequest(1, 0x8801, 5), 2},
        ExceptionCase{"anemometer_refuses_probe", "anemometer", readRequest(1, 0x108, 2), 2},
        ExceptionCase{"anemometer_refuses_ambient", "anemometer", readRequest(1, 0x100, 11), 2},
        ExceptionCase{"count_zero", "irradiance", readRequest(1, 0x8000, 0), 3},
        ExceptionCase{"count_126", "irradiance", rawFrame({1, 3, 0x80, 0, 0, 126}), 3},
        ExceptionCase{"address_zero", "irradiance", writeRequest(1, 0x8004, 0), 3},
        ExceptionCase{"address_248", "irradiance", writeRequest(1, 0x8004, 248), 3},
        ExceptionCase{"bitrate_index_5", "irradiance", writeRequest(1, 0x8005, 5), 3},
        ExceptionCase{"framing_index_5", "irradiance", writeRequest(1, 0x8006, 5), 3},
        ExceptionCase{"save_not_1", "irradiance", writeRequest(1, 0x8100, 2), 3},
        ExceptionCase{"unknown_stats_code", "stats", writeRequest(1, 0x8300, 0x5555), 3},
        ExceptionCase{"byte_count_mismatch", "irradiance",
                      rawFrame({1, 16, 0x80, 0x07, 0, 1, 4, 0, 9, 0, 9}), 3},
        // The write of 0x8007 comes first but must not happen when 0x800C is refused.
        ExceptionCase{"multiple_partly_unmapped", "irradiance",
                      writeManyRequest(1, 0x8007, {9, 9, 9, 9, 9, 9}), 2},
        ExceptionCase{"multiple_with_bad_value", "irradiance",
                      writeManyRequest(1, 0x8004, {5, 7, 0}), 3},
        ExceptionCase{"unknown_function", "irradiance", rawFrame({1, 4, 0x01, 0, 0, 1}), 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Probe, StatisticsDeviceAnswersTheProbeRead) {
    Bench b("stats");
    // The anemometer answers 0x100..0x107, while any read that reaches 0x108 is refused, as the
    // Exceptions cases show.
    EXPECT_EQ(b.read(0x108, 2), (std::vector<uint16_t>{0x10E1, 0x0000}));
    Bench anemometer("anemometer");
    EXPECT_EQ(anemometer.read(0x100, 8).size(), 8u);  // below the refused range it answers
}

TEST(Framing, CorruptedOrForeignRequestsGetNoReply) {
    Bench b("irradiance");
    Bytes corrupted = readRequest(1, 0x8000, 4);
    // Flipping a bit in the register address breaks the CRC, so the frame is dropped without a
    // reply; the final good request shows the device still answers.
    corrupted[3] ^= 0x01;
    EXPECT_EQ(b.ask(corrupted).verdict, Verdict::BadCrc);
    EXPECT_TRUE(b.ask(corrupted).reply.empty());
    EXPECT_EQ(b.ask(readRequest(2, 0x8000, 4)).verdict, Verdict::NotAddressed);
    EXPECT_TRUE(b.ask(readRequest(2, 0x8000, 4)).reply.empty());
    EXPECT_EQ(b.ask(readRequest(1, 0x8000, 4)).verdict, Verdict::Reply);
}

TEST(Configuration, WritesReadBackAndClearTheSavedBitUntilSaved) {
    Bench b("stats");
    EXPECT_TRUE(b.at(0x102) & kStatusConfigSaved);
    // Writing the current value counts as no change and keeps the saved bit.
    b.write(0x8007, 0);  // the value it has: no change
    EXPECT_TRUE(b.at(0x102) & kStatusConfigSaved);

    b.write(0x8007, 25);
    EXPECT_EQ(b.at(0x8007), 25);
    EXPECT_FALSE(b.at(0x102) & kStatusConfigSaved);
    b.write(0x8100, 1);
    EXPECT_TRUE(b.at(0x102) & kStatusConfigSaved);

    // Function 16 over the whole block, as a "Write all" does; the echo names start and count.
    const Bytes request = writeManyRequest(1, 0x8004, {1, 1, 0, 30, 3, 1, 0, 350});
    // The function 16 acknowledgement gives only address, function, start 0x8004 and count 8.
    EXPECT_EQ(b.reply(request), rawFrame({1, 16, 0x80, 0x04, 0, 8}));
    EXPECT_EQ(b.read(0x8004, 8), (std::vector<uint16_t>{1, 1, 0, 30, 3, 1, 0, 350}));
    EXPECT_FALSE(b.at(0x102) & kStatusConfigSaved);

    b.write(0x8030, 2048);
    EXPECT_EQ(b.at(0x8030), 2048);
}

TEST(NodeAddress, AcknowledgedAtTheOldAddressThenOnlyTheNewAnswers) {
    Bench b("irradiance");
    const Bytes request = writeRequest(1, 0x8004, 9);
    // The echo still comes from node 1, and only after that does address 9 take over.
    EXPECT_EQ(b.reply(request), request);  // echo from node 1
    EXPECT_EQ(b.ask(readRequest(1, 0x8000, 1)).verdict, Verdict::NotAddressed);
    const Bytes reply = b.reply(readRequest(9, 0x8004, 1));
    ASSERT_FALSE(reply.empty());
    EXPECT_EQ(reply[0], 9);
    EXPECT_EQ(readValues(reply), std::vector<uint16_t>{9});
}

TEST(LineSettings, ChangeTakesEffectAfterTheAcknowledgement) {
    Bench b("slcomp");
    EXPECT_EQ(b.device->line(), (LineSettings{1, 0}));
    // Each change shows in line() only after write has checked the echo.
    b.write(0x8005, 3);
    EXPECT_EQ(b.device->line(), (LineSettings{3, 0}));
    b.write(0x8006, 4);  // "SL comp"
    EXPECT_EQ(b.device->line(), (LineSettings{3, 4}));
}

// With resetMs 1000, the device is still rebooting at 999 ms and answers at 1000 ms. Saved 0x8007
// keeps 40, unsaved 0x8009 goes back to 0, and the power-on count goes from 42 to 43.
TEST(Reset, SilentForTheResetTimeThenBackWithTheSavedSettings) {
    Bench b("stats");
    b.write(0x8007, 40);
    b.write(0x8100, 1);  // saved
    b.write(0x8009, 2);  // not saved
    b.write(0x8101, 1);  // acknowledged
    EXPECT_EQ(b.ask(readRequest(1, 0x8000, 1)).verdict, Verdict::Rebooting);
    b.advance(999);
    EXPECT_EQ(b.ask(readRequest(1, 0x8000, 1)).verdict, Verdict::Rebooting);
    b.advance(1);
    EXPECT_EQ(b.at(0x8007), 40);
    EXPECT_EQ(b.at(0x8009), 0);
    EXPECT_TRUE(b.at(0x102) & kStatusConfigSaved);
    EXPECT_EQ(b.at(0x103), 43);  // one more power-on
}

struct StatsCase {
    const char* name;
    uint16_t code;
    std::vector<uint16_t> counters;  // 0x103..0x109: power-on, then three 32-bit pairs
};
void PrintTo(const StatsCase& c, std::ostream* os) { *os << c.name; }


class StatisticsCommands : public ::testing::TestWithParam<StatsCase> {};

// Each code clears the counters from some point on (0x1111 all, 0x4444 only the last pair) and
// sets the dirty bit; 0xABCD clears it again.
TEST_P(StatisticsCommands, ClearTheirCountersAndMarkThemUnsaved) {
    Bench b("stats");
    EXPECT_FALSE(b.at(0x102) & kStatusStatsDirty);
    b.write(0x8300, GetParam().code);
    EXPECT_EQ(b.read(0x103, 7), GetParam().counters);
    EXPECT_TRUE(b.at(0x102) & kStatusStatsDirty);
    b.write(0x8300, 0xABCD);  // forced save
    EXPECT_FALSE(b.at(0x102) & kStatusStatsDirty);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, StatisticsCommands,
    ::testing::Values(StatsCase{"all", 0x1111, {0, 0, 0, 0, 0, 0, 0}},
                      StatsCase{"all_energy", 0x2222, {42, 0, 0, 0, 0, 0, 0}},
                      StatsCase{"threshold_and_external", 0x3333, {42, 0xE240, 1, 0, 0, 0, 0}},
                      StatsCase{"external_only", 0x4444, {42, 0xE240, 1, 0x81CD, 1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Statistics, EnergyGrowsWithIrradianceAndIsSavedAutomatically) {
    Bench b("stats");
    // Each 32-bit counter gains 1 in its low word. The second advance brings the total to exactly
    // kStatsAutoSaveMs, at which point the automatic save clears the dirty bit; this needs
    // kStatsAutoSaveMs above 10000.
    b.advance(10000);  // 10 s near 620 W/m2 are about 1.7 Wh/m2
    const auto counters = b.read(0x104, 6);
    EXPECT_EQ(counters[0], 0xE240 + 1);
    EXPECT_EQ(counters[2], 0x81CD + 1);
    EXPECT_EQ(counters[4], 0x10E1 + 1);
    EXPECT_TRUE(b.at(0x102) & kStatusStatsDirty);
    b.advance(kStatsAutoSaveMs - 10000);
    EXPECT_FALSE(b.at(0x102) & kStatusStatsDirty);

    Bench plain("irradiance");  // no statistics: nothing grows, nothing is dirty
    plain.advance(120000);
    EXPECT_EQ(plain.read(0x104, 6), std::vector<uint16_t>(6, 0));
    EXPECT_FALSE(plain.at(0x102) & kStatusStatsDirty);
}

TEST(NvBlock, StoreWritesTheCrcOfWordsOneToFifteenIntoWordZero) {
    // Serial 0x00ABCDEF shows as words 1 and 2 and options 0x20 as word 3. Word 5 is set to 1400 *
    // 32 = 44800.
    Bench b("qx2", 0x20, 0x00ABCDEF);
    auto words = b.read(0x9000, 16);
    ASSERT_EQ(words.size(), 16u);
    EXPECT_EQ(words[1], 0xCDEF);
    EXPECT_EQ(words[2], 0x00AB);
    EXPECT_EQ(words[3], 0x0020);
    const uint16_t factoryCrc = words[0];

    std::vector<uint16_t> edited(words.begin(), words.end());
    edited[5] = 1400 * 32;
    const Bytes request = writeManyRequest(1, 0x9000, edited);
    EXPECT_EQ(b.reply(request), rawFrame({1, 16, 0x90, 0x00, 0, 16}));
    EXPECT_EQ(b.read(0x9000, 16), edited);  // written as sent, word 0 included

    // The store command recomputes word 0 as CRC-16 with seed 0xFFFF over words 1..15, taken high
    // byte first (30 bytes).
    b.write(0x97FF, 0xAA55);
    words = b.read(0x9000, 16);
    Bytes body;
    for (size_t i = 1; i < 16; ++i) {
        body.push_back(static_cast<uint8_t>(words[i] >> 8));
        body.push_back(static_cast<uint8_t>(words[i] & 0xFF));
    }
    EXPECT_EQ(words[0], dz::modbus::ComputeCrc16(0xFFFF, body.data(), body.size()));
    EXPECT_NE(words[0], factoryCrc);
}

// 1234 and 4321 are stored, then 7 is written without a store. After the reset (1000 ms) 0x9005 is
// back to the stored 1234.
TEST(NvBlock, UnstoredWordsAreLostOnReset) {
    Bench b("vk5");
    const uint16_t factory = b.at(0x9005);
    b.write(0x9005, 1234);
    b.write(0x9006, 4321);
    b.write(0x97FF, 0xAA55);
    b.write(0x9005, 7);
    b.write(0x8101, 1);
    b.advance(1000);
    EXPECT_EQ(b.read(0x9005, 2), (std::vector<uint16_t>{1234, 4321}));
    EXPECT_NE(factory, 1234);
}

TEST(NvBlock, OptionsWordSwitchesTheLiveLayoutOfQx2) {
    Bench b("qx2", 0x20);
    EXPECT_EQ(b.at(0x103), 42);  // power-on count
    // Changing the options word switches the layout at once, without a store: 0x103 becomes wind
    // 256 and the counters read as zeros.
    b.write(0x9003, 0x10);       // anemometer instead of counter
    EXPECT_EQ(b.at(0x103), 256);
    EXPECT_EQ(b.read(0x104, 7), std::vector<uint16_t>(7, 0));
}

// The offsets change only once kAccelMeasureMs has passed after 0xA521 then 0xA522. X is the
// signed high byte of 0x900B and Y the signed low byte of 0x900C, each within 2 counts, while the
// other halves keep their values. Afterwards pitch and roll read within ±3 (0.3°).
TEST(AccelOffsets, MeasuredAMomentAfterTheCommandAndCancelTheTilt) {
    Bench b("vk5");
    EXPECT_EQ(b.read(0x900B, 2), (std::vector<uint16_t>{0x0000, 0x0500}));
    b.write(0x97E0, 0xA521);
    b.write(0x97E0, 0xA522);
    b.advance(kAccelMeasureMs - 1);
    EXPECT_EQ(b.read(0x900B, 2), (std::vector<uint16_t>{0x0000, 0x0500}));
    b.advance(1);
    const auto offsets = b.read(0x900B, 2);
    const auto x = static_cast<int8_t>(offsets[0] >> 8);
    const auto y = static_cast<int8_t>(offsets[1] & 0xFF);
    EXPECT_NEAR(x, -25, 2);  // pitch 2.5° give -25 counts of 0.1°
    EXPECT_NEAR(y, 12, 2);   // roll -1.2° give +12
    EXPECT_EQ(offsets[0] & 0xFF, 0x00);    // flags kept
    EXPECT_EQ(offsets[1] & 0xFF00, 0x0500);  // Z offset kept
    const auto pitchRoll = b.read(0x103, 2);
    EXPECT_LE(std::abs(static_cast<int16_t>(pitchRoll[0])), 3);
    EXPECT_LE(std::abs(static_cast<int16_t>(pitchRoll[1])), 3);
}

}  // namespace
