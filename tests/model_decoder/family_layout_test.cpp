// From the firmware version (and the OPTIONS word of the QX2 generation) to the flags, and
// from the flags to what the main window shows.
#include <string>
#include <utility>
#include <vector>

#include "decoder_fixture.h"

using dz::test::DecoderTest;
using dz::test::ModelRig;

namespace {

using dz::test::PrintTo;

// One bit per model flag, so a whole detection result compares as a single number and any mismatch
// shows every flag at once.
enum Flag : unsigned {
    QX2 = 1u << 0,
    Rev5 = 1u << 1,
    VK5 = 1u << 2,
    Wind = 1u << 3,
    Air = 1u << 4,
    String = 1u << 5,
    DualTemp = 1u << 6,
    Stats = 1u << 7,
    SLComp = 1u << 8,
    WindIn = 1u << 9,
    Tilt = 1u << 10,
    NoAnOut = 1u << 11,
    Ambient = 1u << 12,
    Probe = 1u << 13,
};

// Collects the fourteen model booleans into Flag bits. Flags left false add nothing.
unsigned flagsOf(const dz::device::FormMainModel& m) {
    unsigned f = 0;
    const std::pair<bool, Flag> all[] = {
        {m.FamilyQX2, QX2},           {m.QX2Rev5, Rev5},    {m.FamilyVK5, VK5},
        {m.FamilyWind, Wind},         {m.FamilyAir, Air},   {m.FamilyString, String},
        {m.FamilyDualTemp, DualTemp}, {m.HasStats, Stats},  {m.HasSLComp, SLComp},
        {m.HasWind, WindIn},          {m.HasTilt, Tilt},    {m.NoAnalogOut, NoAnOut},
        {m.HasAmbientTemp, Ambient},  {m.StatsProbe, Probe}};
    for (auto [on, bit] : all)
        if (on) f |= bit;
    return f;
}

using Fields = std::vector<std::pair<int, std::string>>;

// The irradiance layout shows fields 0 and 1 only.
const Fields kIrradianceFields{{0, "Irrad [W/m2]"}, {1, "PT100 t [°C]"}};
// The tilt layout skips field 2 and shows pitch and roll in fields 3 and 4.
const Fields kTiltFields{
    {0, "Irrad [W/m2]"}, {1, "PT100 t [°C]"}, {3, "Pitch [°]"}, {4, "Roll [°]"}};

// What the input and output area shows.
struct Io {
    // These are the expected visibilities of the IO panel, the PT100, analog out and digital input
    // status fields, the two analog groups, and the LED group.
    bool panel, pt100Status, anOutStatus, digInpStatus, analogGroups, leds;
};
constexpr Io kIoAll{true, true, true, true, true, false};
constexpr Io kIoQX2{true, true, false, true, false, false};
constexpr Io kIoQX2Rev5{true, true, false, true, false, true};
constexpr Io kIoNoAnOut{true, true, false, false, false, false};
// The analog groups keep what the designed window had (shown) but sit in the hidden panel.
constexpr Io kIoWind{false, false, false, true, true, false};
constexpr Io kIoOther{false, false, false, false, true, false};

// high and low are the two version words. framingItems is 5 exactly in the cases that expect
// SLComp, since that item is appended.
struct FirmwareCase {
    const char* what;
    uint16_t high;
    uint16_t low;
    unsigned flags;
    Fields fields;
    Io io;
    int framingItems;
};

// The table expects 0x8101 to give Wind and not Probe. 0x8001 gives Probe with a low word of 0 and
// no flag with 1. SL comp comes with low words 0x0C00 and 0x0500, but not with 0x0D00 or 0x0501.
const std::vector<FirmwareCase> kFirmwareCases{
    {"QX2 0x9004", 0x9004, 0x0000, QX2, kIrradianceFields, kIoQX2, 4},
    {"QX2 rev5 0x9005", 0x9005, 0x0000, QX2 | Rev5, kIrradianceFields, kIoQX2Rev5, 4},
    {"QX2 rev5 later minor", 0x9012, 0x0500, QX2 | Rev5, kIrradianceFields, kIoQX2Rev5, 4},
    {"VK5 any low word", 0x9600, 0x0600, VK5 | Tilt | NoAnOut, kTiltFields, kIoNoAnOut, 4},
    {"wind 0x91", 0x9100, 0x0000, Wind, {{0, "Wind speed [m/s]"}, {1, "Wind dir [°]"}}, kIoWind, 4},
    {"air 0x95", 0x9500, 0x0000, Air, {{0, "Air t [°C]"}, {1, "Air HR [%]"}}, kIoOther, 4},
    {"string 0x97",
     0x9700,
     0x0700,
     String,
     {{0, "String V [Vdc]"}, {1, "String I [Adc]"}},
     kIoOther,
     4},
    {"dual temperature 0x98",
     0x9800,
     0x0000,
     DualTemp,
     {{0, "Temp. 1 [°C]"}, {1, "Temp. 2 [°C]"}},
     kIoOther,
     4},
    {"air 0x85", 0x8501, 0x0000, Air, {{0, "Air t [°C]"}, {1, "Air HR [%]"}}, kIoOther, 4},
    {"wind 0x81 beats the probe",
     0x8101,
     0x0100,
     Wind,
     {{0, "Wind speed [m/s]"}, {1, "Wind dir [°]"}},
     kIoWind,
     4},
    {"probe 0x8001", 0x8001, 0x0000, Probe, kIrradianceFields, kIoAll, 4},
    {"probe any family code", 0x1201, 0x0000, Probe, kIrradianceFields, kIoAll, 4},
    {"probe needs B0 zero", 0x8001, 0x0001, 0, kIrradianceFields, kIoAll, 4},
    {"anemometer generation ends before SL comp",
     0x8020,
     0x0500,
     WindIn,
     {{0, "Irrad [W/m2]"}, {1, "PT100 t [°C]"}, {2, "Wind speed [m/s]"}},
     kIoAll,
     4},
    {"tilt generation", 0x8012, 0x0600, SLComp | NoAnOut | Tilt, kTiltFields, kIoNoAnOut, 5},
    {"no analog out without tilt", 0x8011, 0x0600, SLComp | NoAnOut, kIrradianceFields, kIoNoAnOut,
     5},
    {"no analog out from minor 0x10", 0x8010, 0x0000, NoAnOut, kIrradianceFields, kIoNoAnOut, 4},
    {"SL comp 0x0C00", 0x8005, 0x0C00, SLComp, kIrradianceFields, kIoAll, 5},
    {"SL comp 0x0500", 0x8000, 0x0500, SLComp, kIrradianceFields, kIoAll, 5},
    {"no SL comp 0x0D00", 0x8005, 0x0D00, 0, kIrradianceFields, kIoAll, 4},
    {"no SL comp 0x0501", 0x8005, 0x0501, 0, kIrradianceFields, kIoAll, 4},
    {"unlisted family with SL comp", 0x4200, 0x0700, SLComp, kIrradianceFields, kIoAll, 5},
    {"unlisted minor 0x12 is no tilt", 0x4212, 0x0000, 0, kIrradianceFields, kIoAll, 4},
};

class Detection : public DecoderTest, public ::testing::WithParamInterface<FirmwareCase> {};

TEST_P(Detection, VersionGivesFlagsAndLayout) {
    const FirmwareCase& tc = GetParam();
    // The high word is decoded before the low word, as the fixture's version helper sends them.
    version(tc.high, tc.low);
    EXPECT_EQ(flagsOf(*m), tc.flags);
    EXPECT_EQ(visibleReadings(), tc.fields);

    const auto& c = m->c;
    EXPECT_EQ(c.PanelIOCfg.visible(), tc.io.panel);
    EXPECT_EQ(c.LabeledEditStatusPT100.visible(), tc.io.pt100Status);
    EXPECT_EQ(c.LabeledEditStatusAnOut.visible(), tc.io.anOutStatus);
    EXPECT_EQ(c.LabeledEditStatusDigInp.visible(), tc.io.digInpStatus);
    EXPECT_EQ(c.RadioGroupAnalogOutMode.visible(), tc.io.analogGroups);
    EXPECT_EQ(c.RadioGroupAnalogOutSel.visible(), tc.io.analogGroups);
    EXPECT_EQ(c.RadioGroupLedsSwitchOffTime.visible(), tc.io.leds);
    EXPECT_TRUE(c.CheckBoxPT100ReadingEnable.visible());

    // The framing list gains its fifth item exactly when SL comp is detected.
    EXPECT_EQ(c.RadioGroupSerialConfig.count(), tc.framingItems);
    EXPECT_FALSE(c.PanelStats.visible()) << "no version alone makes a statistics device";
    // A version never sets Stats, so every case expects the window shortened by the statistics
    // panel plus 10.
    EXPECT_EQ(c.FormMain.height(), ModelRig::kFullHeight - dz::device::kPanelStatsHeight - 10);
    // The wind configuration panel follows the WindIn flag alone.
    EXPECT_EQ(c.PanelWindCfg.visible(), (tc.flags & WindIn) != 0);
}

INSTANTIATE_TEST_SUITE_P(DecisionList, Detection, ::testing::ValuesIn(kFirmwareCases),
                         dz::test::CaseName());

TEST_F(DecoderTest, DetectionClearsEveryFlagButJustConnected) {
    version(0x9005, 0x0000);
    // OPTIONS 0x00B2 on a rev5 QX2 adds Stats, WindIn, SLComp and Ambient.
    m->DecodeRegister(0x9003, 0x00B2);  // stats, wind, SL comp, ambient
    ASSERT_EQ(flagsOf(*m), QX2 | Rev5 | Stats | WindIn | SLComp | Ambient);
    m->JustConnected = true;
    // A version that maps to no family clears the flags OPTIONS set too. JustConnected survives,
    // and no block read is queued.
    version(0x8005, 0x0D00);
    EXPECT_EQ(flagsOf(*m), 0u);
    EXPECT_TRUE(m->JustConnected) << "only QX2 and VK5 devices use up the connect";
    EXPECT_FALSE(m->pending.CmdCalibReadAll);
}

TEST_F(DecoderTest, FirstDetectionAfterConnectReadsTheBlockOfQX2AndVK5) {
    for (uint16_t high : {0x9004, 0x9005, 0x9600}) {
        // These three resets run on every pass so that no state carries over between the three
        // versions.
        m->pending.CmdCalibReadAll = false;
        m->setFwVersion(0);
        m->JustConnected = true;
        version(high, 0x0000);
        EXPECT_TRUE(m->pending.CmdCalibReadAll) << std::hex << high;
        EXPECT_FALSE(m->JustConnected) << std::hex << high;
    }
}

TEST_F(DecoderTest, VersionAfterTheFirstTickReadsNoBlock) {
    m->JustConnected = true;
    // With a one-second tick between connect and version, the QX2 is still detected, but no block
    // read is queued.
    m->Timer1sTimer();
    version(0x9005, 0x0000);
    EXPECT_TRUE(m->FamilyQX2);
    EXPECT_FALSE(m->pending.CmdCalibReadAll);
}

// ---- OPTIONS ----

TEST_F(DecoderTest, OptionsStatsAndWindGrowAndShrinkTheWindow) {
    version(0x9004, 0x0000);
    // 0x0030 gives Stats and WindIn on a QX2. The window reaches full height and wind speed takes
    // field 2.
    m->DecodeRegister(0x9003, 0x0030);
    EXPECT_EQ(flagsOf(*m), QX2 | Stats | WindIn);
    EXPECT_EQ(m->c.FormMain.height(), ModelRig::kFullHeight);
    EXPECT_TRUE(m->c.PanelStats.visible());
    EXPECT_TRUE(m->c.PanelWindCfg.visible());
    EXPECT_EQ(visibleReadings(),
              (Fields{{0, "Irrad [W/m2]"}, {1, "PT100 t [°C]"}, {2, "Wind speed [m/s]"}}));

    // Clearing OPTIONS removes both panels and shortens the window by 151 again.
    m->DecodeRegister(0x9003, 0x0000);
    EXPECT_EQ(flagsOf(*m), QX2);
    EXPECT_EQ(m->c.FormMain.height(), ModelRig::kFullHeight - 151);
    EXPECT_FALSE(m->c.PanelStats.visible());
    EXPECT_FALSE(m->c.PanelWindCfg.visible());
    EXPECT_EQ(visibleReadings(), kIrradianceFields);
}

TEST_F(DecoderTest, OptionsAmbientSensorOnlyFromRev5) {
    version(0x9004, 0x0000);
    // On a plain QX2, bit 0x0080 sets nothing. Only after a rev5 version does it set Ambient.
    m->DecodeRegister(0x9003, 0x0080);
    EXPECT_EQ(flagsOf(*m), QX2);
    EXPECT_EQ(visibleReadings(), kIrradianceFields);

    version(0x9005, 0x0000);
    m->DecodeRegister(0x9003, 0x0080);
    EXPECT_EQ(flagsOf(*m), QX2 | Rev5 | Ambient);
    EXPECT_EQ(visibleReadings(),
              (Fields{{0, "Irrad [W/m2]"}, {1, "PT100 t [°C]"}, {2, "Amb. temp [°C]"}}));
    EXPECT_EQ(m->SlotAmbientTemp, 2);

    // With wind also set, wind speed takes field 2 and ambient temperature moves to field 3.
    m->DecodeRegister(0x9003, 0x0090);
    EXPECT_EQ(visibleReadings(), (Fields{{0, "Irrad [W/m2]"},
                                         {1, "PT100 t [°C]"},
                                         {2, "Wind speed [m/s]"},
                                         {3, "Amb. temp [°C]"}}));
    EXPECT_EQ(m->SlotAmbientTemp, 3);

    m->DecodeRegister(0x9003, 0x0000);
    // With no option left, the ambient slot is parked on field 6, which stays hidden.
    EXPECT_EQ(m->SlotAmbientTemp, 6) << "parked on the hidden field";
    EXPECT_FALSE(field(6).visible());
}

TEST_F(DecoderTest, OptionsOnlyTheLowByteCounts) {
    version(0x9005, 0x0000);
    // The test expects none of these bits to set a flag: the high byte is ignored, and bits 0, 2,
    // 3 and 6 map to no flag checked here.
    m->DecodeRegister(0x9003, 0xFF4D);  // bits 0, 2, 3, 6 and the whole high byte
    EXPECT_EQ(flagsOf(*m), QX2 | Rev5);
}

TEST_F(DecoderTest, SLCompComesAndGoesWithoutWritingTheFraming) {
    version(0x9004, 0x0000);
    auto& framing = m->c.RadioGroupSerialConfig;
    ASSERT_EQ(framing.count(), 4);
    m->DecodeRegister(0x9003, 0x0002);
    ASSERT_EQ(framing.items().back(), "SL comp");
    // The appended "SL comp" item is selected, so removing it later must move the selection.
    framing.setItemIndex(4);

    int runs = 0;
    framing.onClick = [&] { ++runs; };
    // Removing SL comp moves the selection to "8N2" without onClick, so no framing change is sent.
    m->DecodeRegister(0x9003, 0x0000);
    EXPECT_EQ(framing.count(), 4);
    EXPECT_EQ(framing.selectedText(), "8N2");
    EXPECT_EQ(runs, 0) << "nothing is written to the device";

    // Appended only once however often the layout runs.
    m->DecodeRegister(0x9003, 0x0002);
    // A second layout pass with SL comp still set leaves five items, not six.
    m->ApplyLayout();
    EXPECT_EQ(framing.count(), 5);
}

// ---- labels left by an earlier device ----

TEST_F(DecoderTest, TiltDeviceAfterAmbientDeviceShowsPitchAndRoll) {
    version(0x9005, 0x0000);
    m->DecodeRegister(0x9003, 0x0090);
    // Field 3 still carries the ambient label when the tilt device arrives, and the layout must
    // replace it with Pitch.
    ASSERT_EQ(field(3).label(), "Amb. temp [°C]");
    version(0x9600, 0x0000);
    EXPECT_EQ(visibleReadings(), kTiltFields);
}

TEST_F(DecoderTest, IrradianceDeviceAfterOtherFamiliesGetsItsLabelsBack) {
    // The wind family puts wind speed in field 0. The later irradiance device with WindIn moves it
    // back to field 2.
    version(0x9100, 0x0000);
    EXPECT_EQ(m->SlotWindSpeed, 0);
    version(0x9800, 0x0000);
    version(0x8020, 0x0000);
    EXPECT_EQ(m->SlotWindSpeed, 2);
    EXPECT_EQ(visibleReadings(),
              (Fields{{0, "Irrad [W/m2]"}, {1, "PT100 t [°C]"}, {2, "Wind speed [m/s]"}}));
    // The wind speed goes to field 2 again, not to field 0.
    m->DecodeRegister(0x103, 128);
    EXPECT_EQ(field(2).text(), "2.000");
    EXPECT_EQ(field(0).text(), "");
}

TEST_F(DecoderTest, WindFamilyLeavesTheAnalogGroupsAsTheyWere) {
    version(0x9004, 0x0000);
    ASSERT_FALSE(m->c.RadioGroupAnalogOutMode.visible());
    // The wind family hides the IO panel and leaves the analog groups hidden, as the QX2 layout
    // left them.
    version(0x9100, 0x0000);
    EXPECT_FALSE(m->c.RadioGroupAnalogOutMode.visible());
    EXPECT_FALSE(m->c.RadioGroupAnalogOutSel.visible());
    EXPECT_FALSE(m->c.PanelIOCfg.visible());
}

TEST_F(DecoderTest, LayoutOfARev5DeviceTakesTheLedListOfTheServiceMode) {
    // ServiceMode at layout time picks the LED list. A later ApplyLayout without it switches back
    // to the normal list.
    m->ServiceMode = true;
    version(0x9005, 0x0000);
    EXPECT_EQ(m->c.RadioGroupLedsSwitchOffTime.items(), dz::device::kLedServiceItems);
    m->ServiceMode = false;
    m->ApplyLayout();
    EXPECT_EQ(m->c.RadioGroupLedsSwitchOffTime.items(), dz::device::kLedItems);
}

}  // namespace
