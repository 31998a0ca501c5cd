// The calibration window as real widgets: grid columns and headers, value-mode clicks, typed
// values, hints, check boxes, buttons, closing and the layout that follows the window's size.
#include "service/form_calibration.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

#include "calibration_rig.h"
#include "model/form_main_model.h"
#include "grid_typing.h"
#include "model_fixture.h"
#include "qt_app.h"
#include "screenshot.h"

using dz::service::FormCalibration;

namespace {

// The window is built over a model from ModelRig with no link. Tests that need the link up set the
// connect button down directly.
class FormCalibrationTest : public ::testing::Test {
  protected:
    void SetUp() override { window = std::make_unique<FormCalibration>(model); }
    void TearDown() override {
        window.reset();
        // Events queued by the destroyed window are run here, before the next test builds its own.
        QApplication::processEvents();
    }

    // FamilyWind is never set here, so it keeps the rig's value.
    void setFamily(dz::test::Family f) {
        model.FamilyQX2 = f == dz::test::Family::QX2 || f == dz::test::Family::QX2Rev5;
        model.QX2Rev5 = f == dz::test::Family::QX2Rev5;
        model.FamilyVK5 = f == dz::test::Family::VK5;
    }
    void showActive() {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    QTableWidget* grid() { return window->grid(); }
    // The row is a register row 1..16, and the column is 0-based: address, value, description.
    QString cellText(int row, int col) { return grid()->item(row - 1, col)->text(); }
    // The button is looked up by caption and is null when absent, so tests can assert that it
    // exists.
    QPushButton* button(const QString& caption) {
        for (auto* b : window->findChildren<QPushButton*>())
            if (b->text() == caption) return b;
        return nullptr;
    }
    QCheckBox* box(const char* name) { return window->findChild<QCheckBox*>(name); }
    // A click on the box's square, where the user aims.
    void clickBox(const char* name) {
        QTest::mouseClick(box(name), Qt::LeftButton, {}, QPoint(6, box(name)->height() / 2));
    }

    void typeInto(int row, const QString& text) {
        dz::test::typeIntoValueCell(grid(), row, text);
    }
    void clickValueHeader() {
        auto* header = grid()->horizontalHeader();
        // The point is the centre of header section 1 in viewport coordinates.
        // sectionViewportPosition already accounts for horizontal scrolling.
        const QPoint at(header->sectionViewportPosition(1) + header->sectionSize(1) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }

    dz::test::ModelRig rig;
    dz::device::FormMainModel& model = rig.start();
    std::unique_ptr<FormCalibration> window;
};

// The 16 rows carry addresses 0x9000 to 0x900F. Only the value column may be edited, and only the
// description column is left-aligned.
TEST_F(FormCalibrationTest, GridColumnsHeadersFontsAndPermissions) {
    setFamily(dz::test::Family::QX2);
    model.NvImage[0] = 0xBEEF;
    showActive();
    EXPECT_EQ(window->windowTitle(), "Calibration");
    ASSERT_EQ(grid()->rowCount(), 16);
    ASSERT_EQ(grid()->columnCount(), 3);
    const char* headers[] = {"Reg Addr", "Value (H)", "Description"};
    const int widths[] = {64, 67, 348};
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(grid()->horizontalHeaderItem(c)->text(), headers[c]);
        EXPECT_EQ(grid()->columnWidth(c), widths[c]);
    }
    EXPECT_EQ(grid()->horizontalHeader()->height(), 22);
    EXPECT_EQ(grid()->horizontalHeader()->font().family(), "Tahoma");
    EXPECT_TRUE(grid()->horizontalHeader()->font().bold());
    EXPECT_EQ(grid()->font().family(), "Courier New");
    EXPECT_EQ(grid()->item(0, 0)->font().family(), "Tahoma");
    EXPECT_EQ(grid()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(grid()->showGrid());

    EXPECT_EQ(cellText(1, 0), "0x9000");
    EXPECT_EQ(cellText(16, 0), "0x900F");
    EXPECT_EQ(cellText(1, 1), "0xBEEF");
    EXPECT_EQ(cellText(4, 2), "OPTIONS (bitwise)");
    for (int r = 1; r <= 16; ++r)
        for (int c = 0; c < 3; ++c) {
            const auto* item = grid()->item(r - 1, c);
            EXPECT_EQ(bool(item->flags() & Qt::ItemIsEditable), c == 1) << r << "," << c;
            const auto h = Qt::Alignment(item->textAlignment()) & Qt::AlignHorizontal_Mask;
            EXPECT_EQ(h, c == 2 ? Qt::AlignLeft : Qt::AlignHCenter) << r << "," << c;
        }
}

// Each click moves the value mode one step: hex, then unsigned, then signed, then back to hex.
// 0xFFFF reads 65535 unsigned and −1 signed. CalibrationGridRow is 1-based, so table row 5 is 6.
TEST_F(FormCalibrationTest, ValueHeaderClicksCycleTheModesAndKeepTheRow) {
    setFamily(dz::test::Family::QX2);
    model.NvImage[5] = 0xFFFF;
    showActive();
    grid()->setCurrentCell(5, 1);
    ASSERT_EQ(model.CalibrationGridRow, 6);
    const char* expected[][2] = {
        {"Value (ud)", "65535"}, {"Value (sd)", "-1"}, {"Value (H)", "0xFFFF"}};
    for (const auto& step : expected) {
        clickValueHeader();
        EXPECT_EQ(grid()->horizontalHeaderItem(1)->text(), step[0]);
        EXPECT_EQ(cellText(6, 1), step[1]);
    }
    EXPECT_EQ(model.CalibrationGridRow, 6) << "a header click is no row selection";
}

// Clicking table row 8 makes CalibrationGridRow 9, and the Down key moves both the selection and
// the model to 10.
TEST_F(FormCalibrationTest, ClickingACellSelectsTheRowTheSchedulerUses) {
    showActive();
    auto* item = grid()->item(8, 2);
    const QRect cell = grid()->visualItemRect(item);
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(model.CalibrationGridRow, 9);
    QTest::keyClick(grid(), Qt::Key_Down);
    EXPECT_EQ(model.CalibrationGridRow, 10);
}

TEST_F(FormCalibrationTest, TypedValueIsStoredAndShownAtOnce) {
    setFamily(dz::test::Family::VK5);
    showActive();
    // −1 is stored as its 16-bit pattern, 0xFFFF.
    typeInto(6, "-1");
    EXPECT_EQ(model.NvImage[5], 0xFFFF);
    EXPECT_EQ(cellText(6, 1), "0xFFFF");

    // 70000 exceeds 65535, so the model keeps its word and the cell gets its old text back.
    typeInto(6, "70000");
    EXPECT_EQ(model.NvImage[5], 0xFFFF) << "refused";
    EXPECT_EQ(cellText(6, 1), "0xFFFF") << "the text from before returns";

    // The fraction is dropped: 12.9 is stored as 12 and shown as 0x000C.
    typeInto(6, "12.9");
    EXPECT_EQ(model.NvImage[5], 12);
    EXPECT_EQ(cellText(6, 1), "0x000C");
}

// Typing 3 into the options word stores 0x0001, and the cell shows the stored word rather than the
// typed text. The boxes follow the stored word, and an options write is queued.
TEST_F(FormCalibrationTest, TypedOptionsWordShowsNormalisedAndMovesTheBoxes) {
    setFamily(dz::test::Family::QX2);
    showActive();
    typeInto(4, "3");
    EXPECT_EQ(model.NvImage[3], 0x0001);
    EXPECT_EQ(cellText(4, 1), "0x0001");
    EXPECT_TRUE(box("CheckBoxSunspec_VSN800_12")->isChecked());
    EXPECT_FALSE(box("CheckBoxSolarLog_SI_RS485")->isChecked());
    EXPECT_TRUE(model.pending.CmdOptionsWrite);
}

TEST_F(FormCalibrationTest, DescriptionIsAHintOverItsCell) {
    setFamily(dz::test::Family::QX2Rev5);
    showActive();
    const QString longest = "offset 2nd external temperature sensor @ 0°C [ADC counts]";
    auto* item = grid()->item(11, 2);
    EXPECT_EQ(item->text(), longest);
    EXPECT_EQ(item->toolTip(), longest);

    // A tooltip event is sent to the viewport at the cell's centre, as a hovering mouse would, and
    // the full description appears.
    const QPoint at = grid()->visualItemRect(item).center();
    QHelpEvent help(QEvent::ToolTip, at, grid()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid()->viewport(), &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), longest);
    QToolTip::hideText();
}

// Word 3 = 0x0010 checks Wind. Clicking Counter gives 0x0020: Wind's bit is cleared and Counter's
// is set. The LED box and the VK5 group are hidden for this family.
TEST_F(FormCalibrationTest, OptionBoxClicksFollowTheGroupRule) {
    setFamily(dz::test::Family::QX2);
    model.NvImage[3] = 0x0010;
    showActive();
    ASSERT_TRUE(box("CheckBoxWind")->isChecked());
    EXPECT_FALSE(box("CheckBoxLeds")->isVisible());
    EXPECT_FALSE(window->findChild<QGroupBox*>("GroupBoxVK5_Calib")->isVisible());
    clickBox("CheckBoxCounter");
    EXPECT_EQ(model.NvImage[3], 0x0020);
    EXPECT_FALSE(box("CheckBoxWind")->isChecked());
    EXPECT_TRUE(box("CheckBoxCounter")->isChecked());
    EXPECT_EQ(cellText(4, 1), "0x0020");
    EXPECT_TRUE(model.pending.CmdOptionsWrite);
}

// What Qt's bridge hands to assistive tools: each cell's text through the table, and the
// boxes' "Toggle" action, which flips a box without a click and must still reach the model.
TEST_F(FormCalibrationTest, AssistiveToolsReadTheCellsAndToggleTheBoxes) {
    setFamily(dz::test::Family::QX2);
    model.NvImage[3] = 0x0010;
    showActive();
    // Qt's accessibility bridge exposes the grid as a table, whose cells and column descriptions
    // are read here.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid());
    ASSERT_TRUE(table && table->tableInterface());
    auto cell = [&](int row, int col) {
        QAccessibleInterface* c = table->tableInterface()->cellAt(row - 1, col);
        return c ? c->text(QAccessible::Name) : QString("(no cell)");
    };
    EXPECT_EQ(cell(4, 0), "0x9003");
    EXPECT_EQ(cell(4, 1), "0x0010");
    EXPECT_EQ(cell(4, 2), "OPTIONS (bitwise)");
    QStringList headers;
    for (int c = 0; c < table->tableInterface()->columnCount(); ++c)
        headers << table->tableInterface()->columnDescription(c);
    EXPECT_EQ(headers, (QStringList{"Reg Addr", "Value (H)", "Description"}));

    QAccessibleInterface* counter = QAccessible::queryAccessibleInterface(box("CheckBoxCounter"));
    ASSERT_TRUE(counter && counter->actionInterface());
    // The toggle action flips the box with no mouse event. The model must still see it, which the
    // word and the queued write show.
    counter->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(model.NvImage[3], 0x0020);
    EXPECT_FALSE(box("CheckBoxWind")->isChecked());
    EXPECT_TRUE(model.pending.CmdOptionsWrite);
    EXPECT_EQ(cell(4, 1), "0x0020");
}

// For VK5 the accelerometer group sits at x = 4 and the options group is hidden. Word 11 = 0x0010
// checks InvX, and Swap XY adds 0x0080, giving 0x0090.
TEST_F(FormCalibrationTest, Vk5ShowsTheAccelerometerGroupAtTheLeftEdge) {
    setFamily(dz::test::Family::VK5);
    model.NvImage[11] = 0x0010;
    showActive();
    auto* accel = window->findChild<QGroupBox*>("GroupBoxVK5_Calib");
    EXPECT_TRUE(accel->isVisible());
    EXPECT_EQ(accel->x(), 4);
    EXPECT_FALSE(window->findChild<QGroupBox*>("GroupBoxQX2_Options")->isVisible());
    EXPECT_TRUE(box("CheckBoxAccelInvX")->isChecked());
    EXPECT_TRUE(model.pending.CmdAccelOffsetsWrite);
    clickBox("CheckBoxAccelSwapXY");
    EXPECT_EQ(model.NvImage[11], 0x0090);
}

// The seven link buttons take their enabled state from the connect button when the window is
// shown. The window is therefore hidden and shown again after the link is set down.
TEST_F(FormCalibrationTest, ButtonsFollowTheLinkAtShowing) {
    const QStringList seven = {
        "R", "W", "Read all", "Write all", "Save", "X auto-offset", "Y auto-offset"};
    setFamily(dz::test::Family::VK5);
    showActive();
    for (const auto& caption : seven) {
        ASSERT_NE(button(caption), nullptr) << caption.toStdString();
        EXPECT_FALSE(button(caption)->isEnabled()) << caption.toStdString();
    }
    EXPECT_TRUE(button("Close")->isEnabled());
    window->hide();

    model.c.SpeedButtonConnect.setDown(true);
    showActive();
    for (const auto& caption : seven) EXPECT_TRUE(button(caption)->isEnabled());
    grid()->setCurrentCell(2, 1);
    QTest::mouseClick(button("W"), Qt::LeftButton);
    // W with table row 2 current queues a row write and records row 3.
    EXPECT_TRUE(model.pending.CmdCalibWriteRow);
    EXPECT_EQ(model.CalibrationGridRow, 3);
}

// The same checks run after each of three ways to close: the Close button, close() and Escape.
// Pending, countdown and firmware version are set again before each round, so every way proves the
// effects on its own.
TEST_F(FormCalibrationTest, ClosingReReadsIdentityAndBlockHoweverItCloses) {
    setFamily(dz::test::Family::QX2);
    for (int way = 0; way < 3; ++way) {
        model.pending = {};
        model.InfoCountdown = 5;
        model.setFwVersion(0x05000000);
        showActive();
        EXPECT_TRUE(model.CalibrationShowing);
        if (way == 0) QTest::mouseClick(button("Close"), Qt::LeftButton);
        if (way == 1) window->close();
        if (way == 2) QTest::keyClick(window.get(), Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible()) << way;
        EXPECT_FALSE(model.CalibrationShowing) << way;
        EXPECT_TRUE(model.pending.CmdCalibReadAll) << way;
        EXPECT_EQ(model.InfoCountdown, 0) << way;
        EXPECT_EQ(model.FwVersion(), 0u) << way;
    }
}

// The grid takes the whole size change, so a window 188 wider and 194 taller gives a grid of 503 +
// 188 = 691 by 405 + 194 = 599. Read all stays where it was, and Close stays below the grid and
// inside the window.
TEST_F(FormCalibrationTest, OnlyTheGridFollowsTheWindowSize) {
    setFamily(dz::test::Family::QX2Rev5);
    showActive();
    EXPECT_EQ(window->size(), QSize(512, 606));
    EXPECT_EQ(grid()->geometry(), QRect(4, 164, 503, 405));
    const QRect readAll = button("Read all")->geometry();
    window->resize(700, 800);
    QApplication::processEvents();
    EXPECT_EQ(grid()->geometry(), QRect(4, 164, 691, 599));
    EXPECT_EQ(button("Read all")->geometry(), readAll);
    const QRect close = button("Close")->geometry();
    EXPECT_GT(close.top(), grid()->geometry().bottom()) << "Close stays below the grid";
    EXPECT_LE(close.bottom(), window->height());
}

// Each family is shown with the link up and a filled block. Every control must fit, and a
// screenshot is saved under the family's name.
TEST_F(FormCalibrationTest, NothingIsClipped) {
    for (auto family : {dz::test::Family::QX2Rev5, dz::test::Family::VK5}) {
        setFamily(family);
        model.c.SpeedButtonConnect.setDown(true);
        model.NvImage = {0x1C2D, 0x3039, 0x0000, 0x0031, 0,      0x5C00, 0x5C00, 0x1234,
                         0x0000, 0x0F00, 0x8000, 0x7F10, 0x0102, 0,      0,      0};
        showActive();
        const QStringList clipped = dz::test::clippedControls(*window);
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join(", ").toStdString();
        dz::test::saveScreenshot(
            *window, family == dz::test::Family::VK5 ? "calibration-vk5" : "calibration-qx2");
        window->hide();
    }
}

}  // namespace
