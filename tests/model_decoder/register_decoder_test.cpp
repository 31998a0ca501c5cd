// What each register value becomes in the window: scaling, sign, pattern, field and colour,
// the shared values it updates and the handlers its write-back sets off.
#include <array>
#include <string>
#include <vector>

#include "decoder_fixture.h"

using dz::device::Color;
using dz::test::DecoderTest;

namespace {

using dz::test::PrintTo;

// Firmware versions that give each way of reading registers 0x100 and 0x101.
struct Firmware {
    uint16_t high;
    uint16_t low;
};
// Only the high word differs between these families; every low word is zero.
constexpr Firmware kIrradiance{0x8000, 0x0000};
constexpr Firmware kAir{0x9500, 0x0000};
constexpr Firmware kWind{0x9100, 0x0000};
constexpr Firmware kString{0x9700, 0x0000};
constexpr Firmware kDualTemp{0x9800, 0x0000};

// One row per reading: the firmware to set, the register and raw value to decode, the main field
// (0 or 1) that should show it, and the expected text.
struct ReadingCase {
    const char* what;
    Firmware fw;
    uint16_t reg;
    uint16_t value;
    int field;
    const char* text;
};

// Halves (0.25 to one decimal, 0.0625 to three) round away from zero.
const std::vector<ReadingCase> kReadingCases{
    {"irradiance is unsigned", kIrradiance, 0x100, 0xFFFF, 0, "65535"},
    {"air temperature is signed tenths", kAir, 0x100, 0xFFFF, 0, "-0.1"},
    {"PT100 is signed quarters", kIrradiance, 0x101, 0xFFFC, 1, "-1.00"},
    {"PT100 positive", kIrradiance, 0x101, 101, 1, "25.25"},
    {"air humidity is unsigned tenths", kAir, 0x101, 555, 1, "55.5"},
    {"wind speed in 1/64 with one decimal", kWind, 0x100, 640, 0, "10.0"},
    {"wind speed half rounds up", kWind, 0x100, 16, 0, "0.3"},
    {"wind speed is unsigned", kWind, 0x100, 0xFFFF, 0, "1024.0"},
    {"wind direction is whole degrees", kWind, 0x101, 359, 1, "359"},
    {"string voltage", kString, 0x100, 6543, 0, "654.3"},
    {"string current in mA, three decimals", kString, 0x101, 1234, 1, "1.234"},
    {"string current is unsigned", kString, 0x101, 0xFFFF, 1, "65.535"},
    {"temperature 1 negative", kDualTemp, 0x100, 0xFF9C, 0, "-10.0"},
    {"temperature 2", kDualTemp, 0x101, 215, 1, "21.5"},
};

class MainReadings : public DecoderTest, public ::testing::WithParamInterface<ReadingCase> {};

// Traced rows: air 0xFFFF is signed -1 tenth, giving "-0.1". PT100 101 quarters is 25.25. Wind
// 16/64 = 0.25 rounds to "0.3". Wind 0xFFFF/64 = 1023.98, shown as "1024.0". String current 0xFFFF
// mA is 65.535. Painting all readings yellow first makes the Window colour proof that the decoder
// wrote this field.
TEST_P(MainReadings, ShowScaledInItsFieldAndMarkItFresh) {
    const ReadingCase& tc = GetParam();
    version(tc.fw.high, tc.fw.low);
    paintReadingsYellow();
    m->DecodeRegister(tc.reg, tc.value);
    EXPECT_EQ(field(tc.field).text(), tc.text);
    EXPECT_EQ(field(tc.field).color(), Color::Window);
    // The other main field got nothing and stays yellow.
    EXPECT_EQ(field(1 - tc.field).color(), Color::Yellow);
}

INSTANTIATE_TEST_SUITE_P(ByFamily, MainReadings, ::testing::ValuesIn(kReadingCases),
                         dz::test::CaseName());

// ---- status bits ----

struct StatusCase {
    // Rows give the expected text and colour of each status field, indexed by bit 0 to 7 of
    // register 0x102, plus the expected forcing-save button state.
    const char* what;
    uint16_t value;
    std::array<const char*, 8> texts;
    std::array<Color, 8> colors;
    bool forcingSaveEnabled;
};

// Bit polarity differs per field. Bit 2 shows OPEN/cyan when set and CLOSE/yellow when clear. Bit
// 5 is inverted: clear is OK/green. Bit 7 clear is SAVED/green. Only the low byte counts. Forcing
// save is enabled for 0x00FF but not for 0x0055, so it follows a bit that 0x0055 leaves clear.
const std::vector<StatusCase> kStatusCases{
    {"all clear",
     0x0000,
     {"FAIL", "SAVE", "CLOSE", "FAIL", "FAIL", "OK", "FAIL", "SAVED"},
     {Color::Red, Color::Red, Color::Yellow, Color::Red, Color::Red, Color::Green, Color::Red,
      Color::Green},
     false},
    {"all set",
     0x00FF,
     {"OK", "OK", "OPEN", "OK", "OK", "FAIL", "OK", "UNSAVED"},
     {Color::Green, Color::Green, Color::Cyan, Color::Green, Color::Green, Color::Red, Color::Green,
      Color::Red},
     true},
    // The high byte changes nothing.
    {"high byte only",
     0xFF00,
     {"FAIL", "SAVE", "CLOSE", "FAIL", "FAIL", "OK", "FAIL", "SAVED"},
     {Color::Red, Color::Red, Color::Yellow, Color::Red, Color::Red, Color::Green, Color::Red,
      Color::Green},
     false},
    // Alternate bits: 0, 2, 4, 6 set.
    {"even bits",
     0x0055,
     {"OK", "SAVE", "OPEN", "FAIL", "OK", "OK", "OK", "SAVED"},
     {Color::Green, Color::Red, Color::Cyan, Color::Red, Color::Green, Color::Green, Color::Green,
      Color::Green},
     false},
};

class StatusBits : public DecoderTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusBits, EachBitSetsTextColourAndForcingSave) {
    const StatusCase& tc = GetParam();
    // Start from the opposite state of the button, so a missed update shows.
    m->c.ButtonStatsSaveForcing.setEnabled(!tc.forcingSaveEnabled);
    m->DecodeRegister(0x102, tc.value);
    for (size_t bit = 0; bit < 8; ++bit) {
        const dz::device::Edit& f = *m->c.StatusFields[bit];
        EXPECT_EQ(f.text(), tc.texts[bit]) << f.name();
        EXPECT_EQ(f.color(), tc.colors[bit]) << f.name();
    }
    EXPECT_EQ(m->c.ButtonStatsSaveForcing.enabled(), tc.forcingSaveEnabled);
}

INSTANTIATE_TEST_SUITE_P(Values, StatusBits, ::testing::ValuesIn(kStatusCases),
                         dz::test::CaseName());

// The order of StatusFields is the bit order of 0x102; the StatusBits loop indexes it by bit
// number.
TEST_F(DecoderTest, StatusFieldsAreInBitOrder) {
    const auto& s = m->c.StatusFields;
    EXPECT_EQ(s[0], &m->c.LabeledEditStatusCalibration);
    EXPECT_EQ(s[1], &m->c.LabeledEditStatusNV_Param);
    EXPECT_EQ(s[2], &m->c.LabeledEditStatusDigInp);
    EXPECT_EQ(s[3], &m->c.LabeledEditStatusPT100);
    EXPECT_EQ(s[4], &m->c.LabeledEditStatusAnOut);
    EXPECT_EQ(s[5], &m->c.LabeledEditStatusWatchDog);
    EXPECT_EQ(s[6], &m->c.LabeledEdit1StatusNV_StatsOk);
    EXPECT_EQ(s[7], &m->c.LabeledEditStatusStatsDirty);
}

// ---- 32-bit pairs ----

TEST_F(DecoderTest, SerialNumberPairIsLowWordFirstAndSigned) {
    // The low word 0x8000 is only stored; the high word 0x8001 joins it and shows the signed
    // 32-bit result. 0x8000_0002 read as signed is -2147483648 + 2 = -2147483646. 0x0000_3039 is
    // 12345.
    m->DecodeRegister(0x8000, 0x0002);
    EXPECT_EQ(m->c.LabeledEditSerialNumber.text(), "") << "the low word shows nothing";
    m->DecodeRegister(0x8001, 0x8000);
    EXPECT_EQ(m->c.LabeledEditSerialNumber.text(), "-2147483646");
    m->DecodeRegister(0x8000, 0x3039);
    m->DecodeRegister(0x8001, 0x0000);
    EXPECT_EQ(m->c.LabeledEditSerialNumber.text(), "12345");
    EXPECT_EQ(m->c.LabeledEditSerialNumber.color(), Color::ButtonFace) << "colour is not touched";
}

// Without HasStats, pairs 0x104 to 0x107 change nothing, and EnergyAccValue stays 0. With it, each
// pair is low register first. 0x1234_5678 = 305419896. 0xFFFF_FFFF signed is -1. 0x8000_0000 is
// -2147483648. Register 0x103 alone gives the power-on count.
TEST_F(DecoderTest, EnergyPairsShowOnStatisticsDevicesOnly) {
    m->DecodeRegister(0x104, 0x0001);
    m->DecodeRegister(0x105, 0x0001);
    m->DecodeRegister(0x106, 0x0002);
    m->DecodeRegister(0x107, 0x0000);
    EXPECT_EQ(m->c.LabeledEditEnergyAcc.text(), "");
    EXPECT_EQ(m->c.LabeledEditEnergyAccThr.text(), "");
    EXPECT_EQ(m->EnergyAccValue, 0u);

    m->HasStats = true;
    paintReadingsYellow();
    const std::vector<std::pair<uint16_t, uint16_t>> reply{
        {0x103, 7},      {0x104, 0x5678}, {0x105, 0x1234}, {0x106, 0xFFFF},
        {0x107, 0xFFFF}, {0x108, 0x0000}, {0x109, 0x8000}};
    for (auto [reg, value] : reply) m->DecodeRegister(reg, value);
    EXPECT_EQ(m->c.LabeledEditPowerOnCount.text(), "7");
    EXPECT_EQ(m->c.LabeledEditEnergyAcc.text(), "305419896");
    EXPECT_EQ(m->c.LabeledEditEnergyAccThr.text(), "-1");
    EXPECT_EQ(m->c.LabeledEditEnergyAccExtEn.text(), "-2147483648");
    for (dz::device::Edit* f : m->c.StatsValueFields)
        EXPECT_EQ(f->color(), Color::Window) << f->name();
}

// A high word rejoins with the low word last stored. The second 0x105 write gives 0x0001_0010 =
// 65552 without a new 0x104.
TEST_F(DecoderTest, HighWordAloneKeepsTheStoredLowWord) {
    m->HasStats = true;
    m->DecodeRegister(0x104, 0x0010);
    m->DecodeRegister(0x105, 0x0000);
    m->DecodeRegister(0x105, 0x0001);
    EXPECT_EQ(m->c.LabeledEditEnergyAcc.text(), "65552");
}

// ---- 0x103 and 0x104 by feature ----

struct FeatureCase {
    const char* what;
    bool hasWind, hasStats, hasTilt, hasAmbient;
    uint16_t reg;
    uint16_t value;
    int field;  // -1: no reading field receives it
    const char* text;
};

// The rows trace precedence. On 0x103, wind comes before tilt and ambient: 64/64 is "1.000", and
// 4/64 = 0.0625 is "0.063". Pitch 0xFFF6 is -10 tenths, "-1.0". Ambient 0xFFFF is -1 quarter,
// "-0.25" in field 2. On 0x104, statistics come before tilt and show in no reading field, roll
// goes to field 4, and ambient reaches field 3 only after wind.
const std::vector<FeatureCase> kFeatureCases{
    {"wind speed, three decimals", true, false, false, false, 0x103, 64, 2, "1.000"},
    {"wind speed half rounds up", true, false, false, false, 0x103, 4, 2, "0.063"},
    {"wind beats tilt", true, false, true, false, 0x103, 64, 2, "1.000"},
    {"pitch", false, false, true, false, 0x103, 0xFFF6, 3, "-1.0"},
    {"ambient without wind", false, false, false, true, 0x103, 0xFFFF, 2, "-0.25"},
    {"roll", false, false, true, false, 0x104, 123, 4, "12.3"},
    {"ambient after wind", true, false, false, true, 0x104, 100, 3, "25.00"},
    {"0x104 without wind or tilt", false, false, false, true, 0x104, 100, -1, ""},
    {"0x103 without any feature", false, false, false, false, 0x103, 100, -1, ""},
    {"stats take 0x104 before tilt", false, true, true, false, 0x104, 100, -1, ""},
};

class FeatureRegisters : public DecoderTest, public ::testing::WithParamInterface<FeatureCase> {};

// ApplyLayout runs after the flags are set. Every field but the expected one must stay yellow, so
// a field of -1 requires that none of fields 0 to 6 be written.
TEST_P(FeatureRegisters, FirstMatchingFeatureDecides) {
    const FeatureCase& tc = GetParam();
    m->HasWind = tc.hasWind;
    m->HasStats = tc.hasStats;
    m->HasTilt = tc.hasTilt;
    m->HasAmbientTemp = tc.hasAmbient;
    m->ApplyLayout();
    paintReadingsYellow();
    m->DecodeRegister(tc.reg, tc.value);
    for (int i = 0; i < 7; ++i) {
        if (i == tc.field) {
            EXPECT_EQ(field(i).text(), tc.text);
            EXPECT_EQ(field(i).color(), Color::Window);
        } else {
            EXPECT_EQ(field(i).color(), Color::Yellow) << "field " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, FeatureRegisters, ::testing::ValuesIn(kFeatureCases),
                         dz::test::CaseName());

// 0x10A fills no reading field until both HasStats and HasAmbientTemp are set. Then 0xFFF8 = -8
// quarters shows "-2.00" in field 2.
TEST_F(DecoderTest, AmbientTemperatureOfStatisticsDevices) {
    m->DecodeRegister(0x10A, 8);
    m->HasStats = true;
    m->DecodeRegister(0x10A, 8);
    EXPECT_EQ(field(6).text(), "") << "needs the ambient sensor too";
    m->HasAmbientTemp = true;
    m->ApplyLayout();
    m->DecodeRegister(0x10A, 0xFFF8);
    EXPECT_EQ(field(2).text(), "-2.00");
}

// 0x8801 is decoded into field 5 whatever the family, here wind. 0xFFFF is -1 quarter, "-0.25".
TEST_F(DecoderTest, InternalTemperatureHasNoCondition) {
    version(kWind.high, kWind.low);
    m->DecodeRegister(0x8801, 0xFFFF);
    EXPECT_EQ(field(5).text(), "-0.25");
    EXPECT_EQ(field(5).color(), Color::Window);
}

// ---- identity ----

TEST_F(DecoderTest, FirmwareTextAndDetectionOnlyOnChange) {
    // The text shows each word as two hex byte pairs, and FwVersion joins the words high first:
    // 0x9005 and 0x0102 give 0x90050102. Detection runs only when the version differs from the
    // stored one, so a re-read keeps HasStats, while 0xAB0C clears it and QX2.
    version(0x9005, 0x0102);
    EXPECT_EQ(m->c.LabeledEditFwVersion.text(), "90.05-01.02");
    EXPECT_EQ(m->FwVersion(), 0x90050102u);
    EXPECT_TRUE(m->FamilyQX2);
    EXPECT_TRUE(m->QX2Rev5);

    // Options applied since then survive a re-read of the same version.
    m->HasStats = true;
    version(0x9005, 0x0102);
    EXPECT_TRUE(m->HasStats);

    version(0xAB0C, 0xDEF0);
    EXPECT_EQ(m->c.LabeledEditFwVersion.text(), "AB.0C-DE.F0");
    EXPECT_FALSE(m->FamilyQX2);
    EXPECT_FALSE(m->HasStats);
}

// A zero version still sets the text "00.00-00.00" but runs no detection, so HasTilt from the
// earlier device remains.
TEST_F(DecoderTest, VersionZeroAfterResetRunsNoDetection) {
    m->HasTilt = true;  // left from an earlier device
    version(0x0000, 0x0000);
    EXPECT_EQ(m->c.LabeledEditFwVersion.text(), "00.00-00.00");
    EXPECT_TRUE(m->HasTilt);
}

// ---- configuration write-back ----

TEST_F(DecoderTest, NodeAddressAndDelayUpdateValueThenField) {
    // The onChange handler reads engine.NodeAddress, which proves the decoder stores 17 before it
    // sets the field text. 0x8007 updates SerialDelayMs and its field the same way.
    int addressSeen = -1;
    m->c.LabeledEditNodeAddress.onChange = [&] { addressSeen = m->engine.NodeAddress; };
    m->DecodeRegister(0x8004, 17);
    EXPECT_EQ(m->engine.NodeAddress, 17);
    EXPECT_EQ(m->c.LabeledEditNodeAddress.text(), "17");
    EXPECT_EQ(addressSeen, 17) << "the address is stored before the field changes";

    m->DecodeRegister(0x8007, 42);
    EXPECT_EQ(m->SerialDelayMs, 42);
    EXPECT_EQ(m->c.LabeledEditSerialDelay.text(), "42");
}

// The handler runs once and already finds 1500 in EnergyThreshold when it fires.
TEST_F(DecoderTest, EnergyThresholdIsStoredBeforeItsFieldChanges) {
    int thresholdSeen = -1;
    int runs = 0;
    m->c.LabeledEditEnergyThr.onChange = [&] {
        ++runs;
        thresholdSeen = m->EnergyThreshold;
    };
    m->DecodeRegister(0x800B, 1500);
    EXPECT_EQ(m->EnergyThreshold, 1500);
    EXPECT_EQ(m->c.LabeledEditEnergyThr.text(), "1500");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(thresholdSeen, 1500) << "so the handler finds nothing new to send";
}

// exact is whether the value named an item, recorded in ReadBackExact. selected is the text the
// group must show.
struct ListCase {
    const char* what;
    uint16_t reg;
    uint16_t value;
    const char* selected;
    bool exact;
};

// A value past the end selects the last item and is marked not exact: bitrate 7 gives "115.2",
// framing 9 gives "SL comp", and analog selection 0xFFFF gives "by Modbus register". In-range
// values, 0 included, are exact.
const std::vector<ListCase> kListCases{
    {"bitrate 57.6", 0x8005, 3, "57.6", true},
    {"bitrate past the end", 0x8005, 7, "115.2", false},
    {"bitrate 0", 0x8005, 0, "9.6", true},
    {"framing 8O1", 0x8006, 2, "8O1", true},
    {"framing SL comp on the designed list", 0x8006, 4, "SL comp", true},
    {"framing past the end", 0x8006, 9, "SL comp", false},
    {"analog mode 4 ÷ 20 mA", 0x8008, 4, "4 ÷ 20 mA", true},
    {"analog mode past the end", 0x8008, 5, "4 ÷ 20 mA", false},
    {"analog selection irradiation", 0x8009, 0, "irradiation", true},
    {"analog selection past the end", 0x8009, 0xFFFF, "by Modbus register", false},
};

class ListRegisters : public DecoderTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ListRegisters, SelectItemAndRecordWhetherItWasInRange) {
    const ListCase& tc = GetParam();
    dz::device::RadioGroup* group = tc.reg == 0x8005   ? &m->c.RadioGroupBitrate
                                    : tc.reg == 0x8006 ? &m->c.RadioGroupSerialConfig
                                    : tc.reg == 0x8008 ? &m->c.RadioGroupAnalogOutMode
                                                       : &m->c.RadioGroupAnalogOutSel;
    const bool* exact = tc.reg == 0x8005   ? &m->ReadBackExact.Bitrate
                        : tc.reg == 0x8006 ? &m->ReadBackExact.SerialConfig
                        : tc.reg == 0x8008 ? &m->ReadBackExact.AnalogOutMode
                                           : &m->ReadBackExact.AnalogOutSel;
    // What the group's handler sees while it runs as the write-back of the value.
    int runs = 0;
    bool decodingSeen = false;
    // exactSeen starts opposite to the expected value, so the check passes only if the handler ran
    // and read the flag. The handler must see DecodingRegister true and ReadBackExact already set,
    // and the flag must be cleared afterwards.
    bool exactSeen = !tc.exact;
    group->onClick = [&] {
        ++runs;
        decodingSeen = m->DecodingRegister;
        exactSeen = *exact;
    };
    m->DecodeRegister(tc.reg, tc.value);
    EXPECT_EQ(group->selectedText(), tc.selected);
    EXPECT_EQ(*exact, tc.exact);
    ASSERT_EQ(runs, 1) << "every group starts on another item, so the handler runs";
    EXPECT_TRUE(decodingSeen);
    EXPECT_EQ(exactSeen, tc.exact);
    EXPECT_FALSE(m->DecodingRegister) << "cleared once the decoder is done";
}

INSTANTIATE_TEST_SUITE_P(Table, ListRegisters, ::testing::ValuesIn(kListCases),
                         dz::test::CaseName());

// The 0x8000 layout has four framing items and no "SL comp". Value 4 is past the end, so it
// selects the last item "8N2" as not exact; value 1 is exact again.
TEST_F(DecoderTest, FramingFourWithoutSLCompSelects8N2NotExact) {
    version(0x8000, 0x0000);  // a layout without "SL comp"
    ASSERT_EQ(m->c.RadioGroupSerialConfig.count(), 4);
    m->DecodeRegister(0x8006, 4);
    EXPECT_EQ(m->c.RadioGroupSerialConfig.selectedText(), "8N2");
    EXPECT_FALSE(m->ReadBackExact.SerialConfig);
    m->DecodeRegister(0x8006, 1);
    EXPECT_TRUE(m->ReadBackExact.SerialConfig);
}

// On rev. 5, register 0x8008 sets the LED time and leaves the analog mode unchanged. The short
// list lacks "always off", so code n selects item n-1: 1 gives "10 minutes", 0 selects nothing and
// still counts as exact, and 5 is past the end, giving "always on" as not exact. On the five-item
// service list, 0 and 4 are exact.
TEST_F(DecoderTest, LedTimeOnRev5CountsFromAlwaysOff) {
    version(0x9005, 0x0000);
    dz::device::RadioGroup& leds = m->c.RadioGroupLedsSwitchOffTime;
    ASSERT_EQ(leds.count(), 4);
    const int modeBefore = m->c.RadioGroupAnalogOutMode.itemIndex();

    m->DecodeRegister(0x8008, 1);
    EXPECT_EQ(leds.selectedText(), "10 minutes");
    EXPECT_TRUE(m->ReadBackExact.LedsSwitchOffTime);
    m->DecodeRegister(0x8008, 0);
    EXPECT_EQ(leds.itemIndex(), -1) << "\"always off\" is not on the short list";
    EXPECT_TRUE(m->ReadBackExact.LedsSwitchOffTime) << "nothing selected, nothing to write";
    m->DecodeRegister(0x8008, 5);
    EXPECT_EQ(leds.selectedText(), "always on");
    EXPECT_FALSE(m->ReadBackExact.LedsSwitchOffTime);
    EXPECT_EQ(m->c.RadioGroupAnalogOutMode.itemIndex(), modeBefore);

    leds.setItems(dz::device::kLedServiceItems);
    m->DecodeRegister(0x8008, 0);
    EXPECT_EQ(leds.selectedText(), "always off");
    m->DecodeRegister(0x8008, 4);
    EXPECT_EQ(leds.selectedText(), "always on");
    EXPECT_TRUE(m->ReadBackExact.LedsSwitchOffTime);
}

// Only 0 and 1 change the box; 2 and 0xFFFF leave its state as it was.
TEST_F(DecoderTest, Pt100EnableTakesOnlyZeroAndOne) {
    dz::device::CheckBox& box = m->c.CheckBoxPT100ReadingEnable;
    ASSERT_TRUE(box.checked());
    m->DecodeRegister(0x800A, 2);
    EXPECT_TRUE(box.checked());
    m->DecodeRegister(0x800A, 0);
    EXPECT_FALSE(box.checked());
    m->DecodeRegister(0x800A, 0xFFFF);
    EXPECT_FALSE(box.checked());
    m->DecodeRegister(0x800A, 1);
    EXPECT_TRUE(box.checked());
}

// Raw units of 2^-11 m/s per pulse, eight decimals, halves away from zero.
TEST_F(DecoderTest, WindConstantOnlyWithAnemometerInput) {
    // Without HasWind, 0x8030 sets neither the field nor WindKText. With it, the value is
    // raw/2048: 1 gives 0.00048828125, shown as "0.00048828". 4 gives 0.001953125, whose half
    // rounds up to "0.00195313". 65535 gives 31.99951171875, shown as "31.99951172".
    m->DecodeRegister(0x8030, 2048);
    EXPECT_EQ(m->c.LabeledEditWindK.text(), "");
    EXPECT_EQ(m->WindKText, "");

    m->HasWind = true;
    const std::vector<std::pair<uint16_t, const char*>> cases{{2048, "1.00000000"},
                                                              {1, "0.00048828"},
                                                              {4, "0.00195313"},
                                                              {0, "0.00000000"},
                                                              {65535, "31.99951172"}};
    for (auto [raw, text] : cases) {
        m->DecodeRegister(0x8030, raw);
        EXPECT_EQ(m->c.LabeledEditWindK.text(), text) << raw;
        EXPECT_EQ(m->WindKText, text) << raw;
    }
}

// ---- the non-volatile block ----

TEST_F(DecoderTest, BlockWordsFillTheMirror) {
    // Register 0x9000+i stores into NvImage[i] and sets NvImageChanged. A single write to 0x900C
    // changes only index 12 and raises the flag again.
    for (uint16_t i = 0; i < 16; ++i) m->DecodeRegister(0x9000 + i, 0x1100 + i);
    for (uint16_t i = 0; i < 16; ++i) EXPECT_EQ(m->NvImage[i], 0x1100 + i);
    EXPECT_TRUE(m->NvImageChanged);

    m->NvImageChanged = false;
    m->DecodeRegister(0x900C, 0xBEEF);
    EXPECT_EQ(m->NvImage[12], 0xBEEF);
    EXPECT_EQ(m->NvImage[11], 0x110B);
    EXPECT_TRUE(m->NvImageChanged);
}

TEST_F(DecoderTest, RegistersOutsideTheMapAreIgnored) {
    const auto nvBefore = m->NvImage;
    dz::device::FormMainControls fresh;
    // Each address sits just outside a mapped range: past the block, before it, after 0x10A,
    // before 0x100, after 0x8030, around 0x8801, and so on. A fresh FormMainControls gives the
    // untouched bitrate default to compare against.
    for (uint16_t reg : {0x9010, 0x8FFF, 0x10B, 0x0FF, 0x8031, 0x8800, 0x8802, 0x97FF, 0x0000}) {
        m->DecodeRegister(reg, 0x1234);
    }
    EXPECT_EQ(m->NvImage, nvBefore);
    EXPECT_FALSE(m->NvImageChanged);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(field(i).text(), "") << i;
    EXPECT_EQ(m->c.LabeledEditSerialNumber.text(), "");
    EXPECT_EQ(m->c.RadioGroupBitrate.itemIndex(), fresh.RadioGroupBitrate.itemIndex());
}

// The options word is always mirrored into NvImage[3], but it sets flags only on the QX2 family.
// On 0x9004, 0x0032 sets statistics, wind and SL comp.
TEST_F(DecoderTest, OptionsWordChangesFlagsOnlyOnQX2) {
    version(0x9600, 0x0000);  // VK5
    m->DecodeRegister(0x9003, 0x0032);
    EXPECT_EQ(m->NvImage[3], 0x0032);
    EXPECT_FALSE(m->HasStats);
    EXPECT_FALSE(m->HasWind);

    version(0x9004, 0x0000);
    m->DecodeRegister(0x9003, 0x0032);
    EXPECT_TRUE(m->HasStats);
    EXPECT_TRUE(m->HasWind);
    EXPECT_TRUE(m->HasSLComp);
}

// ---- the statistics probe ----

TEST_F(DecoderTest, ProbeReplyMakesAStatisticsDevice) {
    // Version 0x8001 starts the probe. A 0x108/0x109 reply while probing ends it. It makes a
    // statistics device, drops wind, zeroes PollCountdown, shows the stats panel at full height
    // and hides the wind settings, but it does not display the values.
    version(0x8001, 0x0000);
    ASSERT_TRUE(m->StatsProbe);
    m->HasWind = true;
    m->PollCountdown = 5;
    m->DecodeRegister(0x108, 0x0001);
    m->DecodeRegister(0x109, 0x0002);
    EXPECT_FALSE(m->StatsProbe);
    EXPECT_TRUE(m->HasStats);
    EXPECT_FALSE(m->HasWind);
    EXPECT_EQ(m->PollCountdown, 0);
    EXPECT_EQ(m->c.LabeledEditEnergyAccExtEn.text(), "") << "the probe's values are not shown";
    EXPECT_TRUE(m->c.PanelStats.visible());
    EXPECT_FALSE(m->c.PanelWindCfg.visible());
    EXPECT_EQ(m->c.FormMain.height(), dz::test::ModelRig::kFullHeight);

    // Next cyclic reads are ordinary statistics reads.
    m->PollCountdown = 9;
    m->DecodeRegister(0x108, 0x0003);
    m->DecodeRegister(0x109, 0x0000);
    EXPECT_EQ(m->c.LabeledEditEnergyAccExtEn.text(), "3");
    EXPECT_EQ(m->PollCountdown, 9);
}

// Each row holds the request that drew the exception (function, start, count), the exception code,
// and whether ExceptionAnswers should treat it as the probe's answer.
struct ProbeRefusal {
    const char* what;
    bool probing;
    uint8_t function;
    uint16_t start;
    uint8_t count;
    uint8_t code;
    bool answers;
};

const std::vector<ProbeRefusal> kRefusals{
    {"illegal address answers the probe", true, 3, 0x108, 2, 2, true},
    {"another code is a failure", true, 3, 0x108, 2, 3, false},
    {"no probe pending", false, 3, 0x108, 2, 2, false},
    {"another request", true, 3, 0x100, 2, 2, false},
    {"a write", true, 6, 0x108, 1, 2, false},
};

class ProbeExceptions : public DecoderTest, public ::testing::WithParamInterface<ProbeRefusal> {};

// Only code 2 to the pending two-register read at 0x108 answers the probe. It makes an anemometer
// device: probe off, wind on, statistics off, countdown zero, wind panel and wind-speed field
// shown. Every other row returns false and changes none of these.
TEST_P(ProbeExceptions, OnlyCodeTwoToTheProbeMakesAnAnemometerDevice) {
    const ProbeRefusal& tc = GetParam();
    version(0x1201, 0x0000);
    ASSERT_TRUE(m->StatsProbe);
    m->StatsProbe = tc.probing;
    m->HasStats = true;
    m->PollCountdown = 5;
    EXPECT_EQ(m->ExceptionAnswers(tc.function, tc.start, tc.count, tc.code), tc.answers);
    if (tc.answers) {
        EXPECT_FALSE(m->StatsProbe);
        EXPECT_TRUE(m->HasWind);
        EXPECT_FALSE(m->HasStats);
        EXPECT_EQ(m->PollCountdown, 0);
        EXPECT_TRUE(m->c.PanelWindCfg.visible());
        EXPECT_EQ(field(2).label(), "Wind speed [m/s]");
        EXPECT_TRUE(field(2).visible());
    } else {
        EXPECT_EQ(m->StatsProbe, tc.probing);
        EXPECT_FALSE(m->HasWind);
        EXPECT_TRUE(m->HasStats);
        EXPECT_EQ(m->PollCountdown, 5);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ProbeExceptions, ::testing::ValuesIn(kRefusals),
                         dz::test::CaseName());

}  // namespace
