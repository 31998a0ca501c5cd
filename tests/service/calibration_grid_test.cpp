// The calibration grid without widgets: value modes, the header cycle, typed values and their
// validation, showing and closing the window.
#include <gtest/gtest.h>

#include <string>

#include "calibration_rig.h"
#include "sensor/nv_descriptions.h"

using dz::service::CellAlignment;
using dz::service::FormatNvValue;
using dz::test::CalibrationRig;
using dz::test::Family;

namespace {

// Drives the calibration window's model through CalibrationRig, which sets the device family,
// places a word in the mirrored 16-word block (arrive) and reads back a block word or a value-cell
// text. Grid row r+1 shows block word r: column 0 holds the address, column 1 the value, column 2
// the description, and row 0 is the header. The value column formats words by a mode (0 hex, 1
// unsigned, 2 signed), and clicking the header's value cell cycles it. Typed values change only
// the mirror. FormShow fills the grid and marks the window showing, the one-second tick refreshes
// it, and FormClose asks for the identity and block again.
TEST(FormatNvValue, EachModeAndTheFallback) {
    struct Case {
        uint16_t word;
        int mode;
        const char* text;
    };
    // Mode 2 reads the word as two's complement, so 0xFFFF gives -1 and 0x8000 gives -32768. Mode
    // 3 and mode -1 fall back to four-digit hex.
    const Case cases[] = {
        {0x00FF, 0, "0x00FF"},  {0xFFFF, 0, "0xFFFF"}, {0x0000, 0, "0x0000"}, {0xABCD, 0, "0xABCD"},
        {0xFFFF, 1, "65535"},   {0x0007, 1, "7"},      {0x0000, 1, "0"},      {0xFFFF, 2, "-1"},
        {0x8000, 2, "-32768"},  {0x7FFF, 2, "32767"},  {0x0000, 2, "0"},      {0x1234, 3, "0x1234"},
        {0x1234, -1, "0x1234"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNvValue(c.word, c.mode), c.text) << c.word << " mode " << c.mode;
}

TEST(CalibrationGrid, ThreeValueHeaderClicksCycleBackToHex) {
    CalibrationRig r;
    r.setFamily(Family::QX2);
    r.arrive(5, 0xFFFF);
    r.calib->FormShow();
    const struct {
        const char* header;
        const char* text;
    } steps[] = {{"Value (H)", "0xFFFF"},
                 {"Value (ud)", "65535"},
                 {"Value (sd)", "-1"},
                 {"Value (H)", "0xFFFF"}};
    for (int i = 0; i < 4; ++i) {
        // Step 0 checks the state FormShow leaves; each later step clicks the value header (column
        // 1, row 0) once, so four steps go H, ud, sd and back to H.
        if (i > 0) r.calib->AdvStringGridNV_ConfigClickCell(1, 0);
        EXPECT_EQ(r.calib->AdvStringGridNV_Config.cell(1, 0), steps[i].header) << "step " << i;
        EXPECT_EQ(r.value(6), steps[i].text) << "step " << i;
    }
    EXPECT_EQ(r.word(5), 0xFFFF) << "the mode changes the text only";
}

TEST(CalibrationGrid, OtherCellClicksLeaveTheModeAlone) {
    CalibrationRig r;
    r.calib->FormShow();
    // Clicks on the other header cells, on body cells, and on the value cell of a register row
    // never change the mode.
    for (auto [col, row] : {std::pair{0, 0}, {2, 0}, {1, 1}, {1, 16}, {0, 5}})
        r.calib->AdvStringGridNV_ConfigClickCell(col, row);
    EXPECT_EQ(r.calib->NvValueMode, 0);
    EXPECT_EQ(r.calib->AdvStringGridNV_Config.cell(1, 0), "Value (H)");
}

TEST(CalibrationGrid, ModeOutsideTheThreeIsHexAndIsResetAtTheNextRefresh) {
    CalibrationRig r;
    r.arrive(0, 0x00FF);
    // An out-of-range mode is shown as hex, and FormShow resets it to 0.
    r.calib->NvValueMode = 7;
    r.calib->FormShow();
    EXPECT_EQ(r.calib->NvValueMode, 0);
    EXPECT_EQ(r.value(1), "0x00FF");
    r.calib->NvValueMode = -3;
    r.calib->AdvStringGridNV_ConfigClickCell(1, 0);
    EXPECT_EQ(r.calib->NvValueMode, 0) << "-3 + 1 is still no mode";
}

// A typed value in a mode: accepted or refused, the word stored and the text the cell shows.
struct EditCase {
    int mode;
    const char* typed;
    bool accepted;
    // Word 4 after the edit; refused input leaves the 0x0042 the rig placed.
    uint16_t stored;
    // The text of grid row 5 after an accepted edit; unused when the edit is refused, since the
    // cell keeps its earlier text.
    const char* shown;
};

class TypedValue : public ::testing::TestWithParam<EditCase> {};

TEST_P(TypedValue, IsValidatedStoredAndShown) {
    const auto& c = GetParam();
    CalibrationRig r;
    r.setFamily(Family::VK5);
    r.arrive(4, 0x0042);
    r.calib->NvValueMode = c.mode;
    r.calib->FormShow();
    const std::string before = r.value(5);
    // Cleared after FormShow so the flag checks below see only what the edit itself raised.
    r.model.pending = {};

    EXPECT_EQ(r.calib->AdvStringGridNV_ConfigCellValidate(1, 5, c.typed), c.accepted);
    EXPECT_EQ(r.word(4), c.stored);
    EXPECT_EQ(r.value(5), c.accepted ? std::string(c.shown) : before);
    // Only the edited word may change; every other word of the block stays at the rig's zero.
    for (int i = 0; i < 16; ++i) {
        if (i == 4) continue;
        EXPECT_EQ(r.word(i), 0) << "word " << i;
    }
    EXPECT_FALSE(r.pending().CmdCalibWriteRow) << "editing only changes the mirror";
    EXPECT_FALSE(r.pending().CmdCalibWriteAll);
}

// Accepted input runs from -32768 to 65535. Negatives wrap to 16 bits, so -12.9 truncates to -12
// and is stored as 65536-12 = 0xFFF4. Decimals truncate toward zero, and a comma also works as the
// decimal mark. "0x" hex is read in every mode. In mode 2, 40000 is shown as 40000-65536 = -25536.
INSTANTIATE_TEST_SUITE_P(
    CalibrationGrid, TypedValue,
    ::testing::Values(
        EditCase{0, "-1", true, 0xFFFF, "0xFFFF"}, EditCase{0, "65535", true, 0xFFFF, "0xFFFF"},
        EditCase{0, "-32768", true, 0x8000, "0x8000"}, EditCase{0, "65536", false, 0x0042, ""},
        EditCase{0, "-32769", false, 0x0042, ""}, EditCase{0, "abc", false, 0x0042, ""},
        EditCase{0, "", false, 0x0042, ""}, EditCase{0, "12abc", false, 0x0042, ""},
        EditCase{0, "12.9", true, 12, "0x000C"}, EditCase{0, "-12.9", true, 0xFFF4, "0xFFF4"},
        EditCase{0, "-0,5", true, 0, "0x0000"}, EditCase{0, "65535.99", true, 0xFFFF, "0xFFFF"},
        EditCase{0, "65536.0", false, 0x0042, ""}, EditCase{0, "0x1a", true, 26, "0x001A"},
        EditCase{0, "255", true, 255, "0x00FF"}, EditCase{1, "0x1A", true, 26, "26"},
        EditCase{1, "-1", true, 0xFFFF, "65535"}, EditCase{1, "0xFFFF", true, 0xFFFF, "65535"},
        EditCase{2, "40000", true, 40000, "-25536"}, EditCase{2, "-2", true, 0xFFFE, "-2"}));

// Only column 1 of rows 1..16 can be edited.
TEST(CalibrationGrid, OnlyTheValueCellsOfTheRegisterRowsAreEditable) {
    CalibrationRig r;
    r.calib->FormShow();
    for (int row = 0; row <= 17; ++row)
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(r.calib->AdvStringGridNV_ConfigCanEditCell(col, row),
                      col == 1 && row >= 1 && row <= 16)
                << col << "," << row;
    // A validation that reaches the model for another cell is refused and stores nothing.
    EXPECT_FALSE(r.calib->AdvStringGridNV_ConfigCellValidate(2, 3, "5"));
    EXPECT_FALSE(r.calib->AdvStringGridNV_ConfigCellValidate(0, 3, "5"));
    EXPECT_FALSE(r.calib->AdvStringGridNV_ConfigCellValidate(1, 0, "5"));
    EXPECT_FALSE(r.calib->AdvStringGridNV_ConfigCellValidate(1, 17, "5"));
    // The refused row-0 validation must not overwrite the header text.
    EXPECT_EQ(r.calib->AdvStringGridNV_Config.cell(1, 0), "Value (H)");
    for (int i = 0; i < 16; ++i) EXPECT_EQ(r.word(i), 0);
}

// Every header cell and the address and value columns are centred; only the description cells
// below the header are left-aligned.
TEST(CalibrationGrid, HeaderAndFirstTwoColumnsCentredDescriptionsLeft) {
    CalibrationRig r;
    for (int row = 0; row <= 16; ++row)
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(r.calib->AdvStringGridNV_ConfigGetAlignment(col, row),
                      row == 0 || col < 2 ? CellAlignment::Center : CellAlignment::Left)
                << col << "," << row;
}

// Addresses run 0x9000 plus the word index, so grid row 11 shows 0x900A and row 16 shows 0x900F.
TEST(CalibrationShow, FillsAddressesDescriptionsAndValues) {
    CalibrationRig r;
    r.setFamily(Family::QX2Rev5);
    r.arrive(0, 0xBEEF);
    r.arrive(15, 0x0102);
    r.calib->FormShow();
    const auto& grid = r.calib->AdvStringGridNV_Config;
    ASSERT_EQ(grid.rowCount(), 17);
    EXPECT_EQ(grid.cell(0, 0), "Reg Addr");
    EXPECT_EQ(grid.cell(2, 0), "Description");
    EXPECT_EQ(grid.cell(0, 1), "0x9000");
    EXPECT_EQ(grid.cell(0, 11), "0x900A");
    EXPECT_EQ(grid.cell(0, 16), "0x900F");
    EXPECT_EQ(r.value(1), "0xBEEF");
    EXPECT_EQ(r.value(16), "0x0102");
    EXPECT_EQ(grid.cell(2, 12), "offset 2nd external temperature sensor @ 0°C [ADC counts]");
    EXPECT_TRUE(r.model.CalibrationShowing);
}

// Descriptions come from NvDescrVK5 or NvDescrQX2, chosen by the family in force at each FormShow,
// not at construction.
TEST(CalibrationShow, DescriptionsFollowTheFamilyAtEachShowing) {
    CalibrationRig r;
    r.setFamily(Family::VK5);
    r.calib->FormShow();
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(r.calib->AdvStringGridNV_Config.cell(2, i + 1), dz::device::NvDescrVK5[i]);
    r.calib->FormClose();
    r.setFamily(Family::QX2);
    r.calib->FormShow();
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(r.calib->AdvStringGridNV_Config.cell(2, i + 1), dz::device::NvDescrQX2[i]);
    EXPECT_EQ(r.calib->AdvStringGridNV_Config.cell(2, 4), "OPTIONS (bitwise)");
}

// Two header clicks reach signed mode, and it survives a close and a reopen.
TEST(CalibrationShow, ValueModePersistsBetweenShowings) {
    CalibrationRig r;
    r.arrive(1, 0xFFFF);
    r.calib->FormShow();
    r.calib->AdvStringGridNV_ConfigClickCell(1, 0);
    r.calib->AdvStringGridNV_ConfigClickCell(1, 0);
    r.calib->FormClose();
    r.calib->FormShow();
    EXPECT_EQ(r.calib->AdvStringGridNV_Config.cell(1, 0), "Value (sd)");
    EXPECT_EQ(r.value(2), "-1");
}

// A word arriving while the window is showing waits for the next Timer1sTimer; that tick redraws
// the grid and clears NvImageChanged.
TEST(CalibrationShow, WordsArrivingWhileShowingAppearAtTheNextSecondTick) {
    CalibrationRig r;
    r.setFamily(Family::QX2);
    r.calib->FormShow();
    r.arrive(9, 0x1234);
    EXPECT_EQ(r.value(10), "0x0000") << "not before the tick";
    r.model.Timer1sTimer();
    EXPECT_EQ(r.value(10), "0x1234");
    EXPECT_FALSE(r.model.NvImageChanged);

    // Closed: the tick clears the flag but the hidden grid keeps its texts until shown.
    r.calib->FormClose();
    r.arrive(9, 0x5678);
    r.model.Timer1sTimer();
    EXPECT_EQ(r.value(10), "0x1234");
    r.calib->FormShow();
    EXPECT_EQ(r.value(10), "0x5678");
}

// Destroying the window model must clear CalibrationShowing and RefreshCalibrationGrid, so that a
// later tick has nothing to call.
TEST(CalibrationShow, DestroyedWindowLeavesNoRefreshHookBehind) {
    CalibrationRig r;
    r.calib->FormShow();
    r.calib.reset();
    EXPECT_FALSE(r.model.CalibrationShowing);
    EXPECT_FALSE(r.model.RefreshCalibrationGrid);
    r.arrive(2, 7);
    r.model.Timer1sTimer();  // must not reach the destroyed window
}

// Closing sets InfoCountdown and the firmware version to 0, raises CmdCalibReadAll and clears
// CalibrationShowing.
TEST(CalibrationClose, ReReadsIdentityAndBlock) {
    CalibrationRig r;
    r.setFamily(Family::QX2);
    r.model.InfoCountdown = 7;
    r.model.setFwVersion(0x05020000);
    r.calib->FormShow();
    r.calib->FormClose();
    EXPECT_EQ(r.model.InfoCountdown, 0);
    EXPECT_EQ(r.model.FwVersion(), 0u);
    EXPECT_TRUE(r.pending().CmdCalibReadAll);
    EXPECT_FALSE(r.model.CalibrationShowing);
}

}  // namespace
