#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/controls.h"
#include "numbers/translation_mark.h"
#include "sensor/nv_block.h"

namespace dz::device {
class FormMainModel;
}

namespace dz::service {

// How the Value column shows a word: 0 hexadecimal, 1 unsigned, 2 signed decimal. Any other
// number counts as hexadecimal and is put back to 0 at its next use.
enum NvValueModes : int { kNvHex = 0, kNvUnsigned = 1, kNvSigned = 2 };

// Text of a word in a value mode: "0x" and four upper-case hex digits, 0..65535, or
// -32768..32767. A mode outside 0..2 formats as hexadecimal.
std::string FormatNvValue(uint16_t word, int mode);

enum class CellAlignment { Left, Center };

// A group box: its caption, visibility and left edge (the VK5 group moves to the left).
class GroupBox : public device::Control {
  public:
    GroupBox(std::string name, std::string caption, int left)
        : Control(std::move(name)), m_caption(std::move(caption)), m_left(left) {}
    const std::string& caption() const { return m_caption; }
    int left() const { return m_left; }
    void setLeft(int x);

  private:
    std::string m_caption;
    int m_left;
};

// The grid's cells: column 0 register address, 1 value, 2 description; row 0 is the header.
class NvGrid : public device::Control {
  public:
    static constexpr int kColumns = 3;
    static constexpr std::array<int, kColumns> kColumnWidths{64, 67, 348};

    NvGrid();
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    // Rows added are empty; the header row always stays.
    void setRowCount(int rows);
    // Empty text for a cell outside the grid.
    const std::string& cell(int col, int row) const;
    void setCell(int col, int row, const std::string& text);

  private:
    std::vector<std::array<std::string, kColumns>> m_rows;
};

// The calibration window without widgets. Its controls are models under the change rule, so
// a check box set by the grid's refresh runs its handler exactly as the user's click does.
// The grid's current row is the main model's CalibrationGridRow, read by the scheduler when
// it serves a row read or write.
class CalibrationModel {
  public:
    explicit CalibrationModel(device::FormMainModel& model);
    ~CalibrationModel();
    CalibrationModel(const CalibrationModel&) = delete;
    CalibrationModel& operator=(const CalibrationModel&) = delete;

    // ---- events of the window ----
    void FormShow();
    void FormClose();
    void RefreshNvGrid();
    // A word's text in the current value mode.
    std::string FormatNvValue(uint16_t word) const;
    // Edit permission: the Value column of the sixteen register rows only.
    bool AdvStringGridNV_ConfigCanEditCell(int col, int row) const;
    // The user left an edited cell whose text changed. Accepted: the word is stored and the
    // cell shows it formatted. Refused: the cell keeps its old text and NvImage is untouched.
    // Returns whether the text was accepted.
    bool AdvStringGridNV_ConfigCellValidate(int col, int row, const std::string& text);
    CellAlignment AdvStringGridNV_ConfigGetAlignment(int col, int row) const;
    void AdvStringGridNV_ConfigClickCell(int col, int row);
    // The user moved the grid's selection to a register row (1..16); other rows are ignored.
    void selectRow(int row);
    int currentRow() const;

    void ButtonReadCalibClick();
    void ButtonWriteCalibClick();
    void ButtonReadAllCalibClick();
    void ButtonWriteAllCalibClick();
    void CheckBoxQX2_Options(device::CheckBox& box);
    void CheckBoxVK5_OptionsClick(device::CheckBox& box);

    int NvValueMode = kNvHex;

    // ---- controls ----
    device::WindowFrame Frame{"FormCalibration"};
    GroupBox GroupBoxQX2_Options{"GroupBoxQX2_Options", DZ_TRANSLATE_NOOP("Window", "QX2 Options"),
                                 4};
    GroupBox GroupBoxVK5_Calib{"GroupBoxVK5_Calib",
                               DZ_TRANSLATE_NOOP("Window", "VK5 Calibration utilities"), 100};
    // Option boxes in tag order: tag t edits bit t of OPTIONS (word 3).
    std::array<device::CheckBox, 8> OptionBoxes;
    // Accelerometer boxes: index i has tag i + 4 and edits that bit of word 11.
    std::array<device::CheckBox, 4> AccelBoxes;
    device::Button ButtonAccelX_AutoOffset{"ButtonAccelX_AutoOffset",
                                           DZ_TRANSLATE_NOOP("Window", "X auto-offset")};
    device::Button ButtonAccelY_AutoOffset{"ButtonAccelY_AutoOffset",
                                           DZ_TRANSLATE_NOOP("Window", "Y auto-offset")};
    device::Button ButtonReadCalib{"ButtonReadCalib", "R"};
    device::Button ButtonReadAllCalib{"ButtonReadAllCalib",
                                      DZ_TRANSLATE_NOOP("Window", "Read all")};
    device::Button ButtonWriteCalib{"ButtonWriteCalib", "W"};
    device::Button ButtonWriteAllCalib{"ButtonWriteAllCalib",
                                       DZ_TRANSLATE_NOOP("Window", "Write all")};
    device::Button ButtonSaveCalib{"ButtonSaveCalib", DZ_TRANSLATE_NOOP("Window", "Save")};
    device::Button ButtonClose{"ButtonClose", DZ_TRANSLATE_NOOP("Window", "Close")};
    NvGrid AdvStringGridNV_Config;

    device::CheckBox& CheckBoxSunspec_VSN800_12() { return OptionBoxes[0]; }
    device::CheckBox& CheckBoxSolarLog_SI_RS485() { return OptionBoxes[1]; }
    device::CheckBox& CheckBoxSeven_3S_IS() { return OptionBoxes[2]; }
    device::CheckBox& CheckBoxEasyView() { return OptionBoxes[3]; }
    device::CheckBox& CheckBoxWind() { return OptionBoxes[4]; }
    device::CheckBox& CheckBoxCounter() { return OptionBoxes[5]; }
    device::CheckBox& CheckBoxLeds() { return OptionBoxes[6]; }
    device::CheckBox& CheckBox2ndExtTemp() { return OptionBoxes[7]; }
    device::CheckBox& CheckBoxAccelInvX() { return AccelBoxes[0]; }
    device::CheckBox& CheckBoxAccelInvY() { return AccelBoxes[1]; }
    device::CheckBox& CheckBoxAccelInvZ() { return AccelBoxes[2]; }
    device::CheckBox& CheckBoxAccelSwapXY() { return AccelBoxes[3]; }

    // The seven buttons that FormShow enables together while connected.
    std::array<device::Button*, 7> commandButtons();

  private:
    device::FormMainModel& m_model;
    // Depth of nested grid refreshes, and whether the outermost one follows a typed word.
    int m_refreshDepth = 0;
    bool m_typedRefresh = false;
    bool m_hookInstalled = false;
};

}  // namespace dz::service
