// The About window without widgets: its title and info lines, and the service-mode chord.
#include "service/about_model.h"

#include <gtest/gtest.h>

#include "model/form_main_model.h"
#include "model_fixture.h"

using dz::service::AboutModel;
using dz::service::KeyRelease;

namespace {

// Checks the About model against a started model rig whose product name and version are set before
// each About model is built. The title and info lines come from those two fields. Building the
// model clears service mode. A Ctrl+Shift+S key release in the active window toggles service mode
// and adds or drops a caption suffix. Each test builds its own AboutRig, so a mode toggled in one
// case never carries into another; the last test ticks the main model's one-second timer to see
// the suffix reach the main window's caption too.
struct AboutRig {
    dz::test::ModelRig rig;
    // Bound in the member initialiser, after `rig` is constructed, because members initialise in
    // declaration order; moving this above `rig` would call start() on an unbuilt rig.
    dz::device::FormMainModel& model = rig.start();

    AboutRig() {
        // The values start-up read from the version information.
        model.ProductName = "DAzaderi";
        model.ProductVersion = "2.7.0.0";
    }
};

// The release that toggles the mode: letter S with Ctrl and Shift; every other field keeps
// KeyRelease's defaults, which the case table below treats as the plain chord.
KeyRelease chord() {
    KeyRelease k;
    k.letter = 'S';
    k.ctrl = true;
    k.shift = true;
    return k;
}

// The title is "About <name> v<version>", and the frame caption starts equal to it. The info lines
// are name, version, then a fixed line.
TEST(AboutModel, TitleAndInfoLinesFromProductNameAndVersion) {
    AboutRig r;
    AboutModel about(r.model);
    EXPECT_EQ(about.AboutTitle(), "About DAzaderi v2.7.0.0");
    EXPECT_EQ(about.Frame.caption(), "About DAzaderi v2.7.0.0");
    EXPECT_EQ(about.MemoInfo(),
              (std::vector<std::string>{"DAzaderi", "2.7.0.0", "Quorlex configuration utility"}));
}

// Neither field is cleaned up: a path-like name and a bare "0" version appear exactly as stored.
TEST(AboutModel, FallbackIdentityIsUsedAsItStands) {
    AboutRig r;
    r.model.ProductName = "/usr/bin/dazaderi";
    r.model.ProductVersion = "0";
    AboutModel about(r.model);
    EXPECT_EQ(about.AboutTitle(), "About /usr/bin/dazaderi v0");
    EXPECT_EQ(about.MemoInfo().front(), "/usr/bin/dazaderi");
}

// The constructor clears ServiceMode even when it was already set on the model.
TEST(AboutModel, CreationStartsOutsideServiceMode) {
    AboutRig r;
    r.model.ServiceMode = true;
    AboutModel about(r.model);
    EXPECT_FALSE(r.model.ServiceMode);
}

// Each accepted chord returns true and flips the mode; the caption gains " (SERVICE mode)" while
// it is on and loses it when it goes off.
TEST(AboutModel, ChordTwiceTogglesOnAndOffWithTheCaption) {
    AboutRig r;
    AboutModel about(r.model);
    about.FormShow();
    EXPECT_TRUE(about.FormKeyUp(chord(), true));
    EXPECT_TRUE(r.model.ServiceMode);
    EXPECT_EQ(about.Frame.caption(), "About DAzaderi v2.7.0.0 (SERVICE mode)");
    EXPECT_TRUE(about.FormKeyUp(chord(), true));
    EXPECT_FALSE(r.model.ServiceMode);
    EXPECT_EQ(about.Frame.caption(), "About DAzaderi v2.7.0.0");
}

// FormShow rebuilds the caption from the current mode rather than keeping the old text.
TEST(AboutModel, ShowingAgainKeepsTheModeInTheCaption) {
    AboutRig r;
    AboutModel about(r.model);
    about.FormShow();
    about.FormKeyUp(chord(), true);
    about.Frame.setCaption("stale");  // whatever the caption became, showing rebuilds it
    about.FormShow();
    EXPECT_EQ(about.Frame.caption(), "About DAzaderi v2.7.0.0 (SERVICE mode)");
    EXPECT_TRUE(r.model.ServiceMode) << "closing and reopening keeps the mode";
}

// Every case runs on a fresh rig, so the third check holds: the caption differs from AboutTitle()
// only when the suffix was added, that is, only when the key toggled.
TEST(AboutModel, OnlyTheChordReleasedInTheActiveWindowToggles) {
    struct Case {
        const char* what;
        KeyRelease key;
        bool active;
        bool toggles;
    };
    auto with = [](auto change) {
        KeyRelease k = chord();
        change(k);
        return k;
    };
    const Case cases[] = {
        {"the chord", chord(), true, true},
        {"window not active", chord(), false, false},
        {"no Ctrl", with([](KeyRelease& k) { k.ctrl = false; }), true, false},
        {"no Shift", with([](KeyRelease& k) { k.shift = false; }), true, false},
        {"Alt as well", with([](KeyRelease& k) { k.alt = true; }), true, false},
        {"Meta as well", with([](KeyRelease& k) { k.meta = true; }), true, false},
        {"another letter", with([](KeyRelease& k) { k.letter = 'D'; }), true, false},
        {"not a letter", with([](KeyRelease& k) { k.letter = 0; }), true, false},
        {"auto-repeat of a held S", with([](KeyRelease& k) { k.autoRepeat = true; }), true, false},
    };
    for (const auto& c : cases) {
        AboutRig r;
        AboutModel about(r.model);
        about.FormShow();
        EXPECT_EQ(about.FormKeyUp(c.key, c.active), c.toggles) << c.what;
        EXPECT_EQ(r.model.ServiceMode, c.toggles) << c.what;
        EXPECT_EQ(about.Frame.caption() != about.AboutTitle(), c.toggles) << c.what;
    }
}

// kContactLines must hold exactly five entries, none of them empty.
TEST(AboutModel, ContactLinesAreFiveAndFilled) {
    ASSERT_EQ(dz::service::kContactLines.size(), 5u);
    for (auto line : dz::service::kContactLines) EXPECT_FALSE(line.empty());
}

// The suffix appears in the main window's caption only at the next Timer1sTimer tick after the
// toggle, which is why each check ticks first.
TEST(AboutModel, MainTitleCarriesTheSuffixWhileServiceModeIsOn) {
    AboutRig r;
    r.model.TitlePrefix = "DAzaderi 2.7.0.0";
    AboutModel about(r.model);
    about.FormKeyUp(chord(), true);
    r.model.Timer1sTimer();
    EXPECT_EQ(r.model.c.FormMain.caption(), "DAzaderi 2.7.0.0 - 12:34:56 (SERVICE mode)");
    about.FormKeyUp(chord(), true);
    r.model.Timer1sTimer();
    EXPECT_EQ(r.model.c.FormMain.caption(), "DAzaderi 2.7.0.0 - 12:34:56");
}

}  // namespace
