// The calibration window's check boxes and buttons without widgets: OPTIONS bits and their
// groups, the accelerometer flags, and what each button raises.
#include <gtest/gtest.h>

#include "calibration_rig.h"

using dz::test::CalibrationRig;
using dz::test::Family;

namespace {

// Drives the calibration window's option boxes, accelerometer flag boxes and command buttons
// through CalibrationRig, using grid row 4 for word 3 (OPTIONS) and grid row 12 for word 11. The
// option boxes mirror bits 0..7 of word 3 at each FormShow without writing anything. Checking a
// box sets its bit, clears its group partners and raises CmdOptionsWrite. The case tables bear out
// these groups: bits 0, 1 and 2 exclude each other, bits 4 and 5 exclude each other, and bits 3, 6
// and 7 stand alone. The accelerometer boxes carry tags 4..7 over word 11's low byte. The buttons
// raise their commands only while the model is connected.
constexpr int kOptionsRow = 4;  // register 0x9003
constexpr int kAccelRow = 12;   // register 0x900B

// The checked state of the eight option boxes as a bit mask.
unsigned optionBoxMask(dz::service::CalibrationModel& calib) {
    // Each box adds 1 << tag, so the mask lines up with the low byte of word 3 and can be compared
    // with it directly.
    unsigned mask = 0;
    for (auto& box : calib.OptionBoxes)
        if (box.checked()) mask |= 1u << box.tag();
    return mask;
}

// The accelerometer boxes' tags are bit positions in word 11, so a mask of 0x10 means only the box
// tagged 4 is checked.
unsigned accelBoxMask(dz::service::CalibrationModel& calib) {
    unsigned mask = 0;
    for (auto& box : calib.AccelBoxes)
        if (box.checked()) mask |= 1u << box.tag();
    return mask;
}

// Option tags run 0..7 in caption order, so OptionBoxes[t] is bit t. The accelerometer swap box
// reuses tag 7 as a bit of word 11.
TEST(OptionBoxes, CaptionsAndTagsFollowTheBitTable) {
    CalibrationRig r;
    const char* captions[] = {"VSN800-12 (SunSpec)",
                              "SI-RS485 (SolarLog)",
                              "SEVEN-3S-IS (Shinemaster)",
                              "EasyView",
                              "Wind",
                              "Counter",
                              "LEDs",
                              "2nd ext. temp. sensor"};
    for (int t = 0; t < 8; ++t) {
        EXPECT_EQ(r.calib->OptionBoxes[t].tag(), t);
        EXPECT_EQ(r.calib->OptionBoxes[t].caption(), captions[t]);
    }
    EXPECT_EQ(r.calib->CheckBoxCounter().name(), "CheckBoxCounter");
    EXPECT_EQ(r.calib->CheckBoxAccelSwapXY().tag(), 7);
    EXPECT_EQ(r.calib->CheckBoxAccelInvX().caption(), "Accererometer X inverted");
}

// What a showing does with the OPTIONS word the device holds: the boxes mirror it, whatever
// it holds, and nothing is written back.
TEST(OptionBoxes, DeviceWordIsShownUnchangedEvenAgainstTheGroupRule) {
    struct Case {
        uint16_t word;
        unsigned boxes;
    };
    // 0x0003 and 0x0030 each break a group, 0x0011 keeps both groups, and 0xFF3F shows that the
    // high byte never reaches a box; in every case the boxes copy the bits as they are.
    for (auto c : {Case{0x0003, 0x03}, Case{0x0030, 0x30}, Case{0x0011, 0x11}, Case{0xFF3F, 0x3F},
                   Case{0x0000, 0x00}}) {
        CalibrationRig r;
        r.setFamily(Family::QX2);
        r.arrive(3, c.word);
        r.calib->FormShow();
        EXPECT_EQ(optionBoxMask(*r.calib), c.boxes) << std::hex << c.word;
        EXPECT_EQ(r.word(3), c.word);
        EXPECT_FALSE(r.pending().CmdOptionsWrite) << std::hex << c.word;
    }
}

// Word 0x0003 holds bits 0 and 1; checking bit 2 clears both, leaving 0x0004.
TEST(OptionBoxes, SettingAGroupABitClearsItsPartners) {
    CalibrationRig r;
    r.setFamily(Family::QX2);
    r.arrive(3, 0x0003);
    r.calib->FormShow();
    r.calib->CheckBoxSeven_3S_IS().setChecked(true);
    EXPECT_EQ(r.word(3), 0x0004);
    EXPECT_EQ(optionBoxMask(*r.calib), 0x04u);
    EXPECT_TRUE(r.pending().CmdOptionsWrite);
    EXPECT_EQ(r.value(kOptionsRow), "0x0004");
}

// 0x0410 becomes 0x0420: Counter (bit 5) clears its partner Wind (bit 4), and bit 10 is kept.
TEST(OptionBoxes, WindThenCounterThenCounterOff) {
    CalibrationRig r;
    r.setFamily(Family::QX2);
    r.arrive(3, 0x0410);  // Wind set; a high-byte bit the boxes never touch
    r.calib->FormShow();
    ASSERT_TRUE(r.calib->CheckBoxWind().checked());
    r.calib->CheckBoxCounter().setChecked(true);
    EXPECT_EQ(r.word(3), 0x0420);
    EXPECT_FALSE(r.calib->CheckBoxWind().checked());
    EXPECT_TRUE(r.pending().CmdOptionsWrite);

    r.model.pending = {};
    r.calib->CheckBoxCounter().setChecked(false);
    EXPECT_EQ(r.word(3), 0x0400);
    EXPECT_EQ(optionBoxMask(*r.calib), 0u);
    EXPECT_TRUE(r.pending().CmdOptionsWrite);
}

TEST(OptionBoxes, EachBoxSetsOrClearsItsOwnBitAndOnlyGroupPartners) {
    struct Case {
        int tag;
        uint16_t before;
        uint16_t after;  // once the box is checked
    };
    // The high byte 0xA0 is never touched. Tag 4 on 0xA0E7 clears bit 5, giving 0xA0D7; tag 0 on
    // 0xA0E6 clears bits 1 and 2, giving 0xA0E1. Tags 3, 6 and 7 only add their own bit.
    const Case cases[] = {
        {0, 0xA0E6, 0xA0E1}, {1, 0xA0E5, 0xA0E2}, {2, 0xA0E3, 0xA0E4}, {3, 0xA0F7, 0xA0FF},
        {4, 0xA0E7, 0xA0D7}, {5, 0xA0D7, 0xA0E7}, {6, 0xA0BF, 0xA0FF}, {7, 0xA07F, 0xA0FF},
    };
    for (const auto& c : cases) {
        CalibrationRig r;
        r.setFamily(Family::QX2Rev5);
        r.arrive(3, c.before);
        r.calib->FormShow();
        // Each before-word leaves its box unchecked, so setChecked(true) really changes the state
        // and takes the change path.
        ASSERT_FALSE(r.calib->OptionBoxes[c.tag].checked()) << c.tag;
        r.model.pending = {};
        r.calib->OptionBoxes[c.tag].setChecked(true);
        EXPECT_EQ(r.word(3), c.after) << "tag " << c.tag;
        EXPECT_EQ(optionBoxMask(*r.calib), c.after & 0xFFu) << "tag " << c.tag;
        EXPECT_TRUE(r.pending().CmdOptionsWrite);

        // Clearing touches no other bit.
        r.model.pending = {};
        r.calib->OptionBoxes[c.tag].setChecked(false);
        EXPECT_EQ(r.word(3), c.after & ~(1u << c.tag)) << "tag " << c.tag;
        EXPECT_TRUE(r.pending().CmdOptionsWrite);
    }
}

// Typing 0x0003 over empty boxes turns bits 0 and 1 on at once; only bit 0 survives, giving
// 0x0001. The corrected word must reach the device, so the write is raised.
TEST(OptionBoxes, TypedWordBreakingTheRuleIsNormalisedAndWritten) {
    CalibrationRig r;
    r.setFamily(Family::QX2);
    r.calib->FormShow();
    ASSERT_EQ(optionBoxMask(*r.calib), 0u);
    EXPECT_TRUE(r.calib->AdvStringGridNV_ConfigCellValidate(1, kOptionsRow, "0x0003"));
    EXPECT_EQ(r.word(3), 0x0001);
    EXPECT_EQ(optionBoxMask(*r.calib), 0x01u);
    EXPECT_TRUE(r.pending().CmdOptionsWrite);
    EXPECT_EQ(r.value(kOptionsRow), "0x0001") << "the cell shows the word the tool holds";
}

// Only bits newly turning on apply the group rule. Bits 1 and 5 were already on and are cleared by
// the new bits 0 and 4, giving 0x0011.
TEST(OptionBoxes, TypedWordNormalisationDependsOnTheBoxesBefore) {
    CalibrationRig r;
    r.setFamily(Family::QX2);
    r.arrive(3, 0x0022);  // SolarLog and Counter
    r.calib->FormShow();
    // Bit 0 and bit 4 turn on: each clears its partners, whatever the typed word said.
    EXPECT_TRUE(r.calib->AdvStringGridNV_ConfigCellValidate(1, kOptionsRow, "0x0033"));
    EXPECT_EQ(r.word(3), 0x0011);
    EXPECT_EQ(optionBoxMask(*r.calib), 0x11u);
    EXPECT_TRUE(r.pending().CmdOptionsWrite);
}

// 0x2A (bits 1, 3 and 5) keeps both groups, so it is stored and mirrored without raising a write.
// In mode 1 it shows as 42.
TEST(OptionBoxes, TypedWordKeepingTheRuleRaisesNothing) {
    CalibrationRig r;
    r.setFamily(Family::QX2);
    r.arrive(3, 0x0001);
    r.calib->FormShow();
    r.calib->NvValueMode = 1;
    EXPECT_TRUE(r.calib->AdvStringGridNV_ConfigCellValidate(1, kOptionsRow, "0x2A"));
    EXPECT_EQ(r.word(3), 0x002A);
    EXPECT_EQ(optionBoxMask(*r.calib), 0x2Au);
    EXPECT_FALSE(r.pending().CmdOptionsWrite) << "the device gets it by W or Write all";
    EXPECT_EQ(r.value(kOptionsRow), "42");
}

// On plain QX2 the LED and 2nd-temperature boxes (bits 6 and 7) are hidden and show unchecked. Box
// clicks keep those bits, so 0x00C0 plus bits 3 and 0 gives 0x00C9.
TEST(OptionBoxes, WithoutRev5LedAndSecondTempAreHiddenAndTheirBitsKept) {
    CalibrationRig r;
    r.setFamily(Family::QX2);
    r.arrive(3, 0x00C0);
    r.calib->FormShow();
    EXPECT_FALSE(r.calib->CheckBoxLeds().visible());
    EXPECT_FALSE(r.calib->CheckBox2ndExtTemp().visible());
    EXPECT_FALSE(r.calib->CheckBoxLeds().checked());
    r.calib->CheckBoxEasyView().setChecked(true);
    r.calib->CheckBoxSunspec_VSN800_12().setChecked(true);
    EXPECT_EQ(r.word(3), 0x00C9);
    EXPECT_TRUE(r.calib->AdvStringGridNV_ConfigCellValidate(1, kOptionsRow, "0x0042"));
    EXPECT_EQ(r.word(3), 0x0042) << "a typed word replaces the whole word";
}

// On QX2Rev5, bits 6 and 7 are shown and mirrored as they stand, again without a write.
TEST(OptionBoxes, Rev5ShowsLedAndSecondTempFromBits6And7) {
    CalibrationRig r;
    r.setFamily(Family::QX2Rev5);
    r.arrive(3, 0x0080);
    r.calib->FormShow();
    EXPECT_TRUE(r.calib->CheckBoxLeds().visible());
    EXPECT_TRUE(r.calib->CheckBox2ndExtTemp().visible());
    EXPECT_FALSE(r.calib->CheckBoxLeds().checked());
    EXPECT_TRUE(r.calib->CheckBox2ndExtTemp().checked());
    EXPECT_FALSE(r.pending().CmdOptionsWrite);
}

// The options group shows for both QX2 families, and the accelerometer group only for VK5, where
// it moves to left 4, the options group's position. Wind shows neither.
TEST(OptionBoxes, GroupsFollowTheFamily) {
    struct Case {
        Family family;
        bool options;
        bool accel;
        int accelLeft;
    };
    for (auto c : {Case{Family::QX2, true, false, 100}, Case{Family::QX2Rev5, true, false, 100},
                   Case{Family::VK5, false, true, 4}, Case{Family::Wind, false, false, 100}}) {
        CalibrationRig r;
        r.setFamily(c.family);
        r.calib->FormShow();
        EXPECT_EQ(r.calib->GroupBoxQX2_Options.visible(), c.options);
        EXPECT_EQ(r.calib->GroupBoxVK5_Calib.visible(), c.accel);
        EXPECT_EQ(r.calib->GroupBoxVK5_Calib.left(), c.accelLeft);
        EXPECT_EQ(r.calib->GroupBoxQX2_Options.left(), 4);
    }
}

// For families without the options group, boxes stay clear, and a typed word 3 is stored as typed
// without raising CmdOptionsWrite.
TEST(OptionBoxes, OtherFamiliesNeverTouchTheOptionsWord) {
    CalibrationRig r;
    r.setFamily(Family::VK5);
    r.arrive(3, 0x0003);
    r.calib->FormShow();
    EXPECT_EQ(optionBoxMask(*r.calib), 0u);
    EXPECT_TRUE(r.calib->AdvStringGridNV_ConfigCellValidate(1, kOptionsRow, "0x0007"));
    EXPECT_EQ(r.word(3), 0x0007);
    EXPECT_FALSE(r.pending().CmdOptionsWrite);
}

// 0x7F1A has bits 1, 3 and 4 set; only bit 4 has a box. A first showing that checks a box raises
// CmdAccelOffsetsWrite while leaving words 11 and 12 unchanged.
TEST(AccelBoxes, FlagsReadFromTheDeviceCheckTheirBoxesAndWriteBackOnFirstShowing) {
    CalibrationRig r;
    r.setFamily(Family::VK5);
    r.arrive(11, 0x7F1A);  // X offset 0x7F, flags: X inverted and bits 0..3 the boxes ignore
    r.arrive(12, 0x3344);
    r.calib->FormShow();
    EXPECT_TRUE(r.calib->CheckBoxAccelInvX().checked());
    EXPECT_EQ(accelBoxMask(*r.calib), 0x10u);
    EXPECT_TRUE(r.pending().CmdAccelOffsetsWrite);
    EXPECT_EQ(r.word(11), 0x7F1A);
    EXPECT_EQ(r.word(12), 0x3344);

    // The same flags at the next showing change no box and raise nothing.
    r.calib->FormClose();
    r.model.pending = {};
    r.calib->FormShow();
    EXPECT_FALSE(r.pending().CmdAccelOffsetsWrite);
}

// 0xA50F has bits 0..3 set and no box bit, so each of AccelBoxes[0..3] adds exactly its own bit
// and clearing it restores 0xA50F. The value cell follows in hex.
TEST(AccelBoxes, EachBoxEditsItsBitOnly) {
    for (int i = 0; i < 4; ++i) {
        CalibrationRig r;
        r.setFamily(Family::VK5);
        r.arrive(11, 0xA50F);
        r.calib->FormShow();
        r.model.pending = {};
        auto& box = r.calib->AccelBoxes[i];
        box.setChecked(true);
        EXPECT_EQ(r.word(11), 0xA50F | (1u << box.tag())) << box.name();
        EXPECT_TRUE(r.pending().CmdAccelOffsetsWrite);
        EXPECT_EQ(r.value(kAccelRow), dz::service::FormatNvValue(r.word(11), 0));
        r.model.pending = {};
        box.setChecked(false);
        EXPECT_EQ(r.word(11), 0xA50F) << box.name();
        EXPECT_TRUE(r.pending().CmdAccelOffsetsWrite);
    }
}

// A typed word whose flag byte differs from the boxes moves the boxes and raises the write; 0x34C0
// keeps flag byte 0xC0, so nothing is raised.
TEST(AccelBoxes, TypedFlagChangeMovesTheBoxesAndWritesBack) {
    CalibrationRig r;
    r.setFamily(Family::VK5);
    r.calib->FormShow();
    EXPECT_TRUE(r.calib->AdvStringGridNV_ConfigCellValidate(1, kAccelRow, "0x12C0"));
    EXPECT_EQ(accelBoxMask(*r.calib), 0xC0u);
    EXPECT_EQ(r.word(11), 0x12C0);
    EXPECT_TRUE(r.pending().CmdAccelOffsetsWrite);

    r.model.pending = {};
    EXPECT_TRUE(r.calib->AdvStringGridNV_ConfigCellValidate(1, kAccelRow, "0x34C0"));
    EXPECT_FALSE(r.pending().CmdAccelOffsetsWrite) << "only the offset byte changed";
}

TEST(CalibrationButtons, OpenedDisconnectedAllSevenAreDisabledButBoxesStillWork) {
    CalibrationRig r;
    r.setFamily(Family::QX2);
    r.calib->FormShow();
    // Each command button is disabled when opened while disconnected, and a click on one raises
    // nothing.
    for (auto* b : r.calib->commandButtons()) {
        EXPECT_FALSE(b->enabled()) << b->name();
        b->click();
    }
    // ButtonClose stays enabled, so the window can still be left.
    EXPECT_TRUE(r.calib->ButtonClose.enabled());
    EXPECT_EQ(dz::test::raised(r.model.pending), 0u);

    r.calib->CheckBoxEasyView().setChecked(true);
    EXPECT_EQ(r.word(3), 0x0008);
    EXPECT_TRUE(r.pending().CmdOptionsWrite) << "raised, though the next connect drops it";
}

TEST(CalibrationButtons, ConnectedTheyRaiseTheirCommands) {
    struct Case {
        // Pairs a button member with the PendingCommands flag it must raise, so one loop checks
        // all four read and write buttons.
        dz::device::Button dz::service::CalibrationModel::*button;
        bool dz::device::PendingCommands::*flag;
    };
    using M = dz::service::CalibrationModel;
    using P = dz::device::PendingCommands;
    const Case cases[] = {{&M::ButtonReadCalib, &P::CmdCalibReadRow},
                          {&M::ButtonWriteCalib, &P::CmdCalibWriteRow},
                          {&M::ButtonReadAllCalib, &P::CmdCalibReadAll},
                          {&M::ButtonWriteAllCalib, &P::CmdCalibWriteAll}};
    for (const auto& c : cases) {
        CalibrationRig r;
        r.setConnected(true);
        r.calib->FormShow();
        for (auto* b : r.calib->commandButtons()) EXPECT_TRUE(b->enabled()) << b->name();
        ((*r.calib).*c.button).click();
        dz::device::PendingCommands expected;
        expected.*c.flag = true;
        // Only the one flag may be raised; comparing against a PendingCommands with just that flag
        // set catches any extra command.
        EXPECT_EQ(dz::test::raised(r.model.pending), dz::test::raised(expected))
            << ((*r.calib).*c.button).caption();
    }
}

// The handlers check the link at click time, so buttons that are still enabled raise nothing once
// it drops.
TEST(CalibrationButtons, TheyDoNothingAfterTheLinkWentDownWhileOpen) {
    CalibrationRig r;
    r.setConnected(true);
    r.calib->FormShow();
    r.setConnected(false);
    r.calib->ButtonReadCalibClick();
    r.calib->ButtonWriteCalibClick();
    r.calib->ButtonReadAllCalibClick();
    r.calib->ButtonWriteAllCalibClick();
    EXPECT_EQ(dz::test::raised(r.model.pending), 0u);
    EXPECT_TRUE(r.calib->ButtonReadCalib.enabled()) << "only FormShow sets the buttons";
}

// The pending read-row command carries no row. CalibrationGridRow follows the selection until the
// command is served, so the later row 9 is the one used.
TEST(CalibrationRows, SelectionIsTheRowTheSchedulerUses) {
    CalibrationRig r;
    r.setConnected(true);
    r.calib->FormShow();
    r.calib->selectRow(3);
    r.calib->ButtonReadCalib.click();
    r.calib->selectRow(9);  // moved before the command was served
    EXPECT_TRUE(r.pending().CmdCalibReadRow);
    EXPECT_EQ(r.model.CalibrationGridRow, 9);
    // Rows outside 1..16 leave CalibrationGridRow at the last valid row.
    for (int outside : {0, 17, -1}) {
        r.calib->selectRow(outside);
        EXPECT_EQ(r.model.CalibrationGridRow, 9) << outside;
    }
    r.calib->selectRow(16);
    EXPECT_EQ(r.calib->currentRow(), 16);
}

}  // namespace
