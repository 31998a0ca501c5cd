// What the chord of the About window changes in the main window, at its next one-second tick:
// the title suffix, the internal temperature reading and the LED list.
#include <gtest/gtest.h>

#include "model/form_main_model.h"
#include "model_fixture.h"
#include "service/about_model.h"

using dz::service::AboutModel;
using dz::service::KeyRelease;

namespace {

// The members are built in the order declared: the rig is started before `model` binds to it, and
// `about` is made from the started model, so moving these lines would hand AboutModel a model that
// is not yet running.
struct ServiceRig {
    dz::test::ModelRig rig;
    dz::device::FormMainModel& model = rig.start();
    AboutModel about{model};

    // Sends the release of Ctrl+Shift+S, which the About window must take. Then it runs one tick
    // of the main window's one-second timer, because the main window only shows the change at that
    // tick; every check after `chord()` therefore sees the state after that tick.
    void chord() {
        KeyRelease k;
        k.letter = 'S';
        k.ctrl = true;
        k.shift = true;
        ASSERT_TRUE(about.FormKeyUp(k, true));
        model.Timer1sTimer();
    }
    dz::device::RadioGroup& leds() { return model.c.RadioGroupLedsSwitchOffTime; }
};

// A table-driven toggle check. Only QX2 and VK5 show the internal temperature after the first
// chord. Every family hides it again after the second chord, so the chord turns service mode on
// and off.
TEST(ServiceMode, InternalTemperatureShowsOnlyInServiceModeAndNeverForOtherFamilies) {
    struct Case {
        const char* family;
        bool dz::device::FormMainModel::*flag;
        bool shownInServiceMode;
    };
    using M = dz::device::FormMainModel;
    const Case cases[] = {
        {"QX2", &M::FamilyQX2, true},        {"VK5", &M::FamilyVK5, true},
        {"Wind", &M::FamilyWind, false},     {"Air", &M::FamilyAir, false},
        {"String", &M::FamilyString, false}, {"DualTemp", &M::FamilyDualTemp, false}};
    for (const auto& c : cases) {
        ServiceRig r;
        // The pointer to member picks which family flag this case sets. The tick that follows lets
        // the model act on that flag before anything is checked.
        r.model.*c.flag = true;
        r.model.Timer1sTimer();
        auto& slot = *r.model.c.ReadingSlots[r.model.SlotInternalTemp];
        EXPECT_FALSE(slot.visible()) << c.family;
        r.chord();
        EXPECT_EQ(slot.visible(), c.shownInServiceMode) << c.family;
        r.chord();
        EXPECT_FALSE(slot.visible()) << c.family;
    }
}

TEST(ServiceMode, EnteringWithNothingSelectedSelectsAlwaysOffAndLeavingDropsIt) {
    ServiceRig r;
    r.model.FamilyQX2 = r.model.QX2Rev5 = true;
    r.model.Timer1sTimer();
    ASSERT_EQ(r.leds().items(), dz::device::kLedItems);
    r.leds().setItemIndex(-1);  // as after a device value of 0 read outside service mode

    // Entering service mode swaps in the service list, where "always off" carries device code 0,
    // and picks it because nothing was selected.
    r.chord();
    EXPECT_EQ(r.leds().items(), dz::device::kLedServiceItems);
    EXPECT_EQ(r.leds().selectedText(), "always off");
    EXPECT_EQ(r.model.ledCode(), 0);

    // Leaving goes back to the normal list with nothing selected, so the "always off" picked on
    // entry does not stay.
    r.chord();
    EXPECT_EQ(r.leds().items(), dz::device::kLedItems);
    EXPECT_EQ(r.leds().itemIndex(), -1);
}

TEST(ServiceMode, LedSelectionKeepsItsTextAndItsCodeAcrossTheToggle) {
    ServiceRig r;
    r.model.FamilyQX2 = r.model.QX2Rev5 = true;
    r.model.Timer1sTimer();
    // The index and the device code differ here: index 2 of the normal list gives code 3. The test
    // therefore follows the text and the code across the swap of lists, not the index.
    r.leds().setItemIndex(2);  // "8 hours"
    ASSERT_EQ(r.model.ledCode(), 3);
    r.chord();
    EXPECT_EQ(r.leds().selectedText(), "8 hours");
    EXPECT_EQ(r.model.ledCode(), 3);
    r.chord();
    EXPECT_EQ(r.leds().selectedText(), "8 hours");
    EXPECT_EQ(r.model.ledCode(), 3);
}

TEST(ServiceMode, TitleSuffixFollowsEachToggle) {
    ServiceRig r;
    r.model.Timer1sTimer();
    // The plain caption is read only after the first tick, so it is the caption the suffix gets
    // appended to.
    const std::string plain = r.model.c.FormMain.caption();
    ASSERT_FALSE(plain.ends_with(" (SERVICE mode)"));
    r.chord();
    EXPECT_EQ(r.model.c.FormMain.caption(), plain + " (SERVICE mode)");
    r.chord();
    EXPECT_EQ(r.model.c.FormMain.caption(), plain);
}

}  // namespace
