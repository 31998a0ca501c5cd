// The one-second tick: title clock, the service-mode parts of the layout, the end of the
// connect window and the calibration grid's refresh.
#include <string>
#include <vector>

#include "decoder_fixture.h"

using dz::test::DecoderTest;

namespace {

using dz::test::PrintTo;

// Each tick rebuilds the caption from the rig's clock text and adds " (SERVICE mode)" only while
// ServiceMode is set. Clearing the flag drops the suffix on the next tick, so the caption never
// keeps it once service mode ends.
TEST_F(DecoderTest, TitleCarriesTheClockAndTheServiceMode) {
    m->Timer1sTimer();
    EXPECT_EQ(m->c.FormMain.caption(), "DAzaderi v2.7.0.0 - 12:34:56");
    rig.clockText = "23:59:07";
    m->ServiceMode = true;
    m->Timer1sTimer();
    EXPECT_EQ(m->c.FormMain.caption(), "DAzaderi v2.7.0.0 - 23:59:07 (SERVICE mode)");
    m->ServiceMode = false;
    m->Timer1sTimer();
    EXPECT_EQ(m->c.FormMain.caption(), "DAzaderi v2.7.0.0 - 23:59:07");
}

// One family per row: the high firmware word chosen for the device, and whether field 5 should
// appear once service mode is on.
struct InternalTempCase {
    const char* what;
    uint16_t high;
    bool shownInService;
};

// Only the irradiance, QX2 and VK5 versions show field 5 in service mode; the wind, air, string
// and dual-temperature versions keep it hidden even then.
const std::vector<InternalTempCase> kInternalTempCases{
    {"irradiance", 0x8000, true},
    {"QX2", 0x9005, true},
    {"VK5", 0x9600, true},
    {"wind", 0x9100, false},
    {"air", 0x9500, false},
    {"string", 0x9700, false},
    {"dual temperature", 0x9800, false},
};

class InternalTemperature : public DecoderTest,
                            public ::testing::WithParamInterface<InternalTempCase> {};

// Visibility is checked across three ticks: hidden before service mode, tc.shownInService during
// it, and hidden again after it. The tick must therefore hide the field as well as show it.
TEST_P(InternalTemperature, ShownOnlyInServiceModeAndOnlyOnIrradianceTypes) {
    const InternalTempCase& tc = GetParam();
    version(tc.high, 0x0000);
    m->Timer1sTimer();
    EXPECT_FALSE(field(5).visible());
    m->ServiceMode = true;
    m->Timer1sTimer();
    EXPECT_EQ(field(5).visible(), tc.shownInService);
    if (tc.shownInService) {
        EXPECT_EQ(field(5).label(), "Internal t [°C]");
    }
    m->ServiceMode = false;
    m->Timer1sTimer();
    EXPECT_FALSE(field(5).visible());
}

INSTANTIATE_TEST_SUITE_P(Families, InternalTemperature, ::testing::ValuesIn(kInternalTempCases),
                         dz::test::CaseName());

// ApplyLayout hides field 5 even while service mode is on, and only the next tick shows it again.
TEST_F(DecoderTest, LayoutHidesTheInternalTemperatureUntilTheNextTick) {
    m->ServiceMode = true;
    m->Timer1sTimer();
    ASSERT_TRUE(field(5).visible());
    m->ApplyLayout();
    EXPECT_FALSE(field(5).visible());
    m->Timer1sTimer();
    EXPECT_TRUE(field(5).visible());
}

// The LED group of a rev. 5 device, with a counter on its handler.
class LedList : public DecoderTest {
  protected:
    // The 0x9005 version and one tick put the LED group in its rev. 5 state before the counter is
    // attached, so runs counts only handler calls caused by the test itself.
    void SetUp() override {
        DecoderTest::SetUp();
        version(0x9005, 0x0000);
        m->Timer1sTimer();
        leds().onClick = [this] { ++runs; };
    }
    dz::device::RadioGroup& leds() { return m->c.RadioGroupLedsSwitchOffTime; }
    // The ASSERT fails the test if text is not on the current list. Resetting runs afterwards
    // means each test counts only the writes caused by the tick that follows.
    void select(const std::string& text) {
        const auto& items = leds().items();
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i] == text) leds().setItemIndex(static_cast<int>(i));
        ASSERT_EQ(leds().selectedText(), text);
        runs = 0;
    }
    int runs = 0;
};

// The service list puts "always off" first, so "8 hours" moves from index 2 on the short list to
// index 3, its register value. That index change runs the handler once, and the second tick leaves
// the count at 1.
TEST_F(LedList, ServiceModeOnKeepsTheSettingAndWritesItOnce) {
    ASSERT_EQ(leds().items(), dz::device::kLedItems);
    select("8 hours");
    m->ServiceMode = true;
    m->Timer1sTimer();
    EXPECT_EQ(leds().items(), dz::device::kLedServiceItems);
    EXPECT_EQ(leds().selectedText(), "8 hours");
    EXPECT_EQ(leds().itemIndex(), 3) << "the register value of \"8 hours\"";
    EXPECT_EQ(runs, 1);
    m->Timer1sTimer();
    EXPECT_EQ(runs, 1) << "the next tick finds nothing to restore";
    EXPECT_TRUE(leds().visible());
}

// "always off" is not on the short list, so leaving service mode leaves nothing selected (index
// -1) and writes nothing.
TEST_F(LedList, ServiceModeOffDropsAlwaysOffAndWritesNothing) {
    m->ServiceMode = true;
    m->Timer1sTimer();
    select("always off");
    m->ServiceMode = false;
    m->Timer1sTimer();
    EXPECT_EQ(leds().items(), dz::device::kLedItems);
    EXPECT_EQ(leds().itemIndex(), -1);
    EXPECT_EQ(runs, 0);
}

// Leaving service mode moves "8 hours" from index 3 back to 2, and that change runs the handler
// once.
TEST_F(LedList, ServiceModeOffKeepsAnyOtherSetting) {
    m->ServiceMode = true;
    m->Timer1sTimer();
    select("8 hours");
    m->ServiceMode = false;
    m->Timer1sTimer();
    EXPECT_EQ(leds().selectedText(), "8 hours");
    EXPECT_EQ(leds().itemIndex(), 2);
    EXPECT_EQ(runs, 1);
}

// Unlike "8 hours", "always on" stays selected on the short list without the handler running.
TEST_F(LedList, LastItemNeedsNoNewSelection) {
    m->ServiceMode = true;
    m->Timer1sTimer();
    select("always on");
    m->ServiceMode = false;
    m->Timer1sTimer();
    EXPECT_EQ(leds().selectedText(), "always on");
    EXPECT_EQ(runs, 0) << "the shorter list already keeps it on its last item";
}

// Code 0 on the short list selects nothing. Entering service mode reads the -1 index as "always
// off", selects it and writes it once.
TEST_F(LedList, NothingSelectedMeansAlwaysOff) {
    m->DecodeRegister(0x8008, 0);  // "always off" read on the short list
    ASSERT_EQ(leds().itemIndex(), -1);
    runs = 0;
    m->ServiceMode = true;
    m->Timer1sTimer();
    EXPECT_EQ(leds().selectedText(), "always off");
    EXPECT_EQ(runs, 1);
}

// Version 0x9004 is not rev. 5, so the tick neither shows the group nor swaps in the five-item
// service list, and the four short items stay.
TEST_F(DecoderTest, LedGroupIsLeftAloneWithoutRev5) {
    version(0x9004, 0x0000);
    m->ServiceMode = true;
    m->Timer1sTimer();
    EXPECT_FALSE(m->c.RadioGroupLedsSwitchOffTime.visible());
    EXPECT_EQ(m->c.RadioGroupLedsSwitchOffTime.count(), 4);
}

// A single tick clears JustConnected.
TEST_F(DecoderTest, TickEndsTheConnectWindow) {
    m->JustConnected = true;
    m->Timer1sTimer();
    EXPECT_FALSE(m->JustConnected);
}

// A block word sets NvImageChanged and each tick clears it. The grid callback runs only when a
// change is pending and CalibrationShowing is set, so the first change is dropped unseen and the
// next showing tick has nothing new.
TEST_F(DecoderTest, ChangedBlockRefreshesTheGridOnlyWhileItShows) {
    int refreshes = 0;
    m->RefreshCalibrationGrid = [&] { ++refreshes; };
    m->DecodeRegister(0x9005, 7);
    m->Timer1sTimer();
    EXPECT_FALSE(m->NvImageChanged);
    EXPECT_EQ(refreshes, 0) << "the window is not showing";

    m->CalibrationShowing = true;
    m->Timer1sTimer();
    EXPECT_EQ(refreshes, 0) << "nothing new arrived";
    m->DecodeRegister(0x9005, 8);
    m->Timer1sTimer();
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(m->NvImageChanged);

    // With no callback bound, the tick still clears the pending change.
    m->RefreshCalibrationGrid = nullptr;  // a window not yet bound is no crash
    m->DecodeRegister(0x9005, 9);
    m->Timer1sTimer();
    EXPECT_FALSE(m->NvImageChanged);
}

}  // namespace
