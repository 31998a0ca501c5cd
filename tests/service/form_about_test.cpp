// The About window as real widgets: its texts and logo, and the chord typed as real key events.
#include "service/form_about.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "model/form_main_model.h"
#include "model_fixture.h"
#include "qt_app.h"
#include "screenshot.h"

using dz::service::FormAbout;

namespace {

// The chord is exactly Ctrl+Shift with S. The tests below show that adding Alt, or using only one
// of the two modifiers, does nothing.
constexpr auto kChord = Qt::ControlModifier | Qt::ShiftModifier;

// The product fields are set on the model before the window is built. The title and the info lines
// are checked against these fields.
class FormAboutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        model.ProductName = "DAzaderi";
        model.ProductVersion = "2.7.0.0";
        model.TitlePrefix = "DAzaderi 2.7.0.0";
        about = std::make_unique<FormAbout>(model);
    }

    // Shows the window and waits until it is the active one, as after the menu opened it.
    void showActive() {
        about->show();
        about->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(about.get()));
    }
    // The OK button is found by its object name. The result is null if it is missing, which the
    // first test asserts against.
    QPushButton* ok() { return about->findChild<QPushButton*>("ButtonOK"); }
    QString memo(const char* name) { return about->findChild<QLabel*>(name)->text(); }

    dz::test::ModelRig rig;
    dz::device::FormMainModel& model = rig.start();
    std::unique_ptr<FormAbout> about;
};

// The window has a fixed size. The info label has three lines, the about label has five, and the
// button reads OK.
TEST_F(FormAboutTest, ShowsTitleInfoLinesContactsAndLogo) {
    showActive();
    EXPECT_EQ(about->windowTitle(), "About DAzaderi v2.7.0.0");
    EXPECT_EQ(about->size(), QSize(322, 399));
    EXPECT_EQ(memo("MemoInfo"), "DAzaderi\n2.7.0.0\nQuorlex configuration utility");
    EXPECT_EQ(memo("MemoAbout").split('\n').size(), 5);
    ASSERT_NE(ok(), nullptr);
    EXPECT_EQ(ok()->text(), "OK");

    // The logo is drawn, not blank: it holds many colours over its box.
    const QImage logo = FormAbout::drawLogo(QSize(321, 177)).toImage();
    ASSERT_EQ(logo.size(), QSize(321, 177));
    QSet<QRgb> colours;
    // The logo is sampled every 7 pixels on each axis. For 321×177 this gives 46 × 26 = 1196
    // samples, of which more than 20 distinct colours are required.
    for (int y = 0; y < logo.height(); y += 7)
        for (int x = 0; x < logo.width(); x += 7) colours.insert(logo.pixel(x, y));
    EXPECT_GT(colours.size(), 20);
    // clippedControls lists any control whose content does not fit, and the names are printed on
    // failure.
    const QStringList clipped = dz::test::clippedControls(*about);
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(", ").toStdString();
    dz::test::saveScreenshot(*about, "about");
}

// The chord is sent to the focused OK button and toggles ServiceMode and the About title at once.
// The main window's caption changes only on the one-second tick, so the test runs that tick by
// hand.
TEST_F(FormAboutTest, ChordTypedOnTheFocusedButtonTogglesBothTitles) {
    showActive();
    ok()->setFocus();
    QTest::keyClick(ok(), Qt::Key_S, kChord);
    EXPECT_TRUE(model.ServiceMode);
    EXPECT_EQ(about->windowTitle(), "About DAzaderi v2.7.0.0 (SERVICE mode)");
    model.Timer1sTimer();
    EXPECT_TRUE(model.c.FormMain.caption().ends_with(" (SERVICE mode)"));

    QTest::keyClick(ok(), Qt::Key_S, kChord);
    EXPECT_FALSE(model.ServiceMode);
    EXPECT_EQ(about->windowTitle(), "About DAzaderi v2.7.0.0");
    model.Timer1sTimer();
    EXPECT_FALSE(model.c.FormMain.caption().ends_with(" (SERVICE mode)"));
}

// The press alone leaves the mode off; only the release switches it.
TEST_F(FormAboutTest, ItActsOnTheReleaseNotThePress) {
    showActive();
    QTest::keyPress(about.get(), Qt::Key_S, kChord);
    EXPECT_FALSE(model.ServiceMode) << "pressing alone does nothing";
    QTest::keyRelease(about.get(), Qt::Key_S, kChord);
    EXPECT_TRUE(model.ServiceMode);
}

// Five near misses are tried in turn: Ctrl only, Shift only, no modifier, another letter, and the
// chord with Alt added.
TEST_F(FormAboutTest, OtherKeysAndHalfChordsDoNothing) {
    showActive();
    QTest::keyClick(about.get(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(about.get(), Qt::Key_S, Qt::ShiftModifier);
    QTest::keyClick(about.get(), Qt::Key_S);
    QTest::keyClick(about.get(), Qt::Key_D, kChord);
    QTest::keyClick(about.get(), Qt::Key_S, kChord | Qt::AltModifier);
    EXPECT_FALSE(model.ServiceMode);
    EXPECT_EQ(about->windowTitle(), "About DAzaderi v2.7.0.0");
}

// The dialog is made non-modal so that a plain widget of this program can take activation from it.
// The chord is then typed on OK while About is inactive.
TEST_F(FormAboutTest, ChordDoesNothingWhileAnotherWindowIsActive) {
    // Another program's window has the focus: modality inside this program does not stop that.
    about->setModal(false);
    showActive();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_FALSE(about->isActiveWindow());
    QTest::keyClick(ok(), Qt::Key_S, kChord);
    EXPECT_FALSE(model.ServiceMode);
}

// On each showing, the title is rebuilt from ServiceMode, replacing the "stale" text, and the
// dialog result is reset to 0.
TEST_F(FormAboutTest, ReopeningShowsTheSuffixWhileServiceModeIsOn) {
    showActive();
    QTest::keyClick(about.get(), Qt::Key_S, kChord);
    QTest::mouseClick(ok(), Qt::LeftButton);
    EXPECT_FALSE(about->isVisible()) << "OK closes the window";
    EXPECT_EQ(about->result(), QDialog::Accepted);
    about->setWindowTitle("stale");
    showActive();
    EXPECT_EQ(about->windowTitle(), "About DAzaderi v2.7.0.0 (SERVICE mode)");
    EXPECT_EQ(about->result(), 0) << "each showing starts with no result";
    EXPECT_TRUE(about->isModal());
}

}  // namespace
