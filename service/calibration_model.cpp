/*
 * Models the calibration window. Its grid shows the NV words of the main model's NvImage, its
 * check boxes mirror bits of the OPTIONS and accelerometer-config words, and its buttons set
 * pending command flags on the main model. FormShow fills in the addresses and descriptions,
 * installs the main model's refresh hook and refreshes. RefreshNvGrid rewrites the Value column
 * and the boxes from NvImage. Box handlers and cell edits change NvImage, queue a write and
 * refresh again, so refreshes nest; a depth counter tells a change made by a refresh from the
 * user's own.
 */
#include "service/calibration_model.h"

#include <cmath>
#include <cstdio>

#include "model/form_main_model.h"
#include "sensor/nv_descriptions.h"
#include "numbers/parse_number.h"

namespace dz::service {

namespace {

// Grid row r shows NvImage word r - 1, and row 0 is the header.
constexpr int kRegisterRows = device::kNvWords;  // grid rows 1..16
constexpr int kValueColumn = 1;

// The value is masked to 16 bits, so the text always has four digits: 0x12345 gives "0x2345".
std::string hex4(unsigned value) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%04X", value & 0xFFFFu);
    return buf;
}

// Builds the i-th option box from kOptionBits, unchecked, carrying its bit number.
device::CheckBox optionBox(int i) {
    const auto& b = device::kOptionBits[static_cast<size_t>(i)];
    return device::CheckBox(std::string(b.checkBox), std::string(b.caption), false, b.bit);
}

device::CheckBox accelBox(int i) {
    const auto& f = device::kAccelFlags[static_cast<size_t>(i)];
    return device::CheckBox(std::string(f.checkBox), std::string(f.caption), false, f.bit);
}

// For example, bitOf(0x0005, 2) is true and bitOf(0x0005, 1) is false.
bool bitOf(uint16_t word, int bit) {
    return ((word >> bit) & 1u) != 0;
}

// Counts the refreshes in progress, so a handler knows whether the grid or the user moved
// its box.
class DepthGuard {
  public:
    // Raises the depth for the scope's lifetime; the destructor lowers it again on any exit from
    // the scope.
    explicit DepthGuard(int& depth) : m_depth(depth) { ++m_depth; }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

  private:
    int& m_depth;
};

}  // namespace

// For 0xFFFF, mode 1 gives "65535", mode 2 gives "-1" and any other mode gives "0xFFFF".
std::string FormatNvValue(uint16_t word, int mode) {
    switch (mode) {
        case kNvUnsigned:
            return std::to_string(word);
        case kNvSigned:
            return std::to_string(static_cast<int16_t>(word));
        default:
            return hex4(word);
    }
}

std::string CalibrationModel::FormatNvValue(uint16_t word) const {
    return service::FormatNvValue(word, NvValueMode);
}

void GroupBox::setLeft(int x) {
    // Observers are notified only on a real change, like setRowCount and setCell.
    if (m_left == x) return;
    m_left = x;
    notify();
}

NvGrid::NvGrid() : Control("AdvStringGridNV_Config"), m_rows(1) {}

void NvGrid::setRowCount(int rows) {
    // The count is clamped to at least 1 so the header row stays; setRowCount(0) keeps one row.
    const auto n = static_cast<size_t>(rows < 1 ? 1 : rows);
    if (n == m_rows.size()) return;
    m_rows.resize(n);
    notify();
}

const std::string& NvGrid::cell(int col, int row) const {
    static const std::string kEmpty;
    // An out-of-range read returns a static empty string, so the returned reference stays valid.
    if (col < 0 || col >= kColumns || row < 0 || row >= rowCount()) return kEmpty;
    return m_rows[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

void NvGrid::setCell(int col, int row, const std::string& text) {
    if (col < 0 || col >= kColumns || row < 0 || row >= rowCount()) return;
    auto& slot = m_rows[static_cast<size_t>(row)][static_cast<size_t>(col)];
    if (slot == text) return;
    slot = text;
    notify();
}

CalibrationModel::CalibrationModel(device::FormMainModel& model)
    : OptionBoxes{{optionBox(0), optionBox(1), optionBox(2), optionBox(3), optionBox(4),
                   optionBox(5), optionBox(6), optionBox(7)}},
      AccelBoxes{{accelBox(0), accelBox(1), accelBox(2), accelBox(3)}},
      m_model(model) {
    Frame.setCaption(DZ_TRANSLATE_NOOP("Window", "Calibration"));
    // Each handler captures its own box by reference; the boxes are members, so the references
    // live as long as this model.
    for (auto& box : OptionBoxes) box.onClick = [this, &box] { CheckBoxQX2_Options(box); };
    for (auto& box : AccelBoxes) box.onClick = [this, &box] { CheckBoxVK5_OptionsClick(box); };
    // Buttons start disabled; FormShow enables them only while the main model is connected.
    for (auto* b : commandButtons()) b->setEnabled(false);
    ButtonReadCalib.onClick = [this] { ButtonReadCalibClick(); };
    ButtonWriteCalib.onClick = [this] { ButtonWriteCalibClick(); };
    ButtonReadAllCalib.onClick = [this] { ButtonReadAllCalibClick(); };
    ButtonWriteAllCalib.onClick = [this] { ButtonWriteAllCalibClick(); };
    // Save and the two auto-offset buttons call the main model directly, with no connection check
    // here.
    ButtonSaveCalib.onClick = [this] { m_model.ButtonSaveCalibClick(); };
    ButtonAccelX_AutoOffset.onClick = [this] { m_model.ButtonAccelX_AutoOffsetClick(); };
    ButtonAccelY_AutoOffset.onClick = [this] { m_model.ButtonAccelY_AutoOffsetClick(); };
    AdvStringGridNV_Config.setCell(0, 0, DZ_TRANSLATE_NOOP("Window", "Reg Addr"));
    AdvStringGridNV_Config.setCell(1, 0, DZ_TRANSLATE_NOOP("Window", "Value"));
    AdvStringGridNV_Config.setCell(2, 0, DZ_TRANSLATE_NOOP("Window", "Description"));
}

CalibrationModel::~CalibrationModel() {
    // The main model outlives this window in tests; leave it no hook into a dead object.
    if (m_hookInstalled) {
        m_model.RefreshCalibrationGrid = nullptr;
        m_model.CalibrationShowing = false;
    }
}

std::array<device::Button*, 7> CalibrationModel::commandButtons() {
    return {&ButtonReadCalib,        &ButtonWriteCalib, &ButtonReadAllCalib,
            &ButtonWriteAllCalib,    &ButtonSaveCalib,  &ButtonAccelX_AutoOffset,
            &ButtonAccelY_AutoOffset};
}

void CalibrationModel::FormShow() {
    const bool on = m_model.connected();
    for (auto* b : commandButtons()) b->setEnabled(on);
    auto& grid = AdvStringGridNV_Config;
    // One header row plus a row for each NV word.
    grid.setRowCount(kRegisterRows + 1);
    const auto& descriptions = device::NvDescriptionsFor(m_model.QX2Rev5, m_model.FamilyQX2, m_model.FamilyVK5);
    for (int r = 1; r <= kRegisterRows; ++r) {
        // Row r shows address 0x8FFF + r, so row 1 shows 0x9000 and row 16 shows 0x900F.
        grid.setCell(0, r, hex4(0x8FFFu + static_cast<unsigned>(r)));
        grid.setCell(2, r, std::string(descriptions[static_cast<size_t>(r - 1)]));
    }
    m_model.CalibrationShowing = true;
    // The hook lets the main model call RefreshNvGrid, and m_hookInstalled tells the destructor to
    // remove it.
    m_model.RefreshCalibrationGrid = [this] { RefreshNvGrid(); };
    m_hookInstalled = true;
    RefreshNvGrid();
}

void CalibrationModel::FormClose() {
    // Closing clears the countdown and the firmware version and queues a full calibration read.
    m_model.InfoCountdown = 0;
    m_model.setFwVersion(0);
    m_model.pending.CmdCalibReadAll = true;
    m_model.CalibrationShowing = false;
}

void CalibrationModel::RefreshNvGrid() {
    // The guard keeps the depth raised while the box setters below run handlers, which call
    // RefreshNvGrid again.
    DepthGuard guard(m_refreshDepth);
    // An out-of-range mode is put back to hex before it indexes kHeaders.
    if (NvValueMode < kNvHex || NvValueMode > kNvSigned) NvValueMode = kNvHex;
    static const char* const kHeaders[] = {DZ_TRANSLATE_NOOP("Window", "Value (H)"),
                                           DZ_TRANSLATE_NOOP("Window", "Value (ud)"),
                                           DZ_TRANSLATE_NOOP("Window", "Value (sd)")};
    auto& grid = AdvStringGridNV_Config;
    grid.setCell(kValueColumn, 0, kHeaders[NvValueMode]);
    for (int r = 1; r <= kRegisterRows; ++r)
        grid.setCell(kValueColumn, r, FormatNvValue(m_model.NvImage[static_cast<size_t>(r - 1)]));

    // Each box is set from the word as it stands at that moment: a handler run by an earlier
    // box may already have changed it.
    const auto& nv = m_model.NvImage;
    if (m_model.FamilyQX2) {
        GroupBoxQX2_Options.setVisible(true);
        GroupBoxVK5_Calib.setVisible(false);
        // Bits 0 to 5 are always mirrored; bits 6 and 7 are shown and mirrored only on rev5.
        for (int t = 0; t <= 5; ++t)
            OptionBoxes[static_cast<size_t>(t)].setChecked(bitOf(nv[device::kNvOptionsWord], t));
        CheckBoxLeds().setVisible(m_model.QX2Rev5);
        CheckBox2ndExtTemp().setVisible(m_model.QX2Rev5);
        if (m_model.QX2Rev5) {
            CheckBoxLeds().setChecked(bitOf(nv[device::kNvOptionsWord], 6));
            CheckBox2ndExtTemp().setChecked(bitOf(nv[device::kNvOptionsWord], 7));
        }
    } else if (m_model.FamilyVK5) {
        GroupBoxQX2_Options.setVisible(false);
        // The VK5 group takes the QX2 group's left edge (4 by default), so it fills the hidden
        // group's place.
        GroupBoxVK5_Calib.setLeft(GroupBoxQX2_Options.left());
        GroupBoxVK5_Calib.setVisible(true);
        // A box's tag is its bit, so the tags 4 to 7 read bits 4 to 7 of the accelerometer word.
        for (auto& box : AccelBoxes)
            box.setChecked(bitOf(nv[device::kNvAccelConfigWord], box.tag()));
    } else {
        GroupBoxQX2_Options.setVisible(false);
        GroupBoxVK5_Calib.setVisible(false);
    }
}

bool CalibrationModel::AdvStringGridNV_ConfigCanEditCell(int col, int row) const {
    return col == kValueColumn && row >= 1 && row <= kRegisterRows;
}

bool CalibrationModel::AdvStringGridNV_ConfigCellValidate(int col, int row,
                                                          const std::string& text) {
    // Refuses every cell except the Value column of the register rows.
    if (!AdvStringGridNV_ConfigCanEditCell(col, row)) return false;
    // Also refuses rows past the grid's current size, as before FormShow, when only the header row
    // exists.
    if (row >= AdvStringGridNV_Config.rowCount()) return false;
    const auto number = device::ParseNumber(text);
    if (!number) return false;
    // Any fraction is cut toward zero: "12.9" gives 12 and "-1.5" gives -1.
    const long double whole = std::trunc(*number);
    // Signed or unsigned text is accepted from -32768 to 65535, so "70000" is refused.
    if (!std::isfinite(whole) || whole < -32768.0L || whole > 65535.0L) return false;
    // Two's complement for the negative range: -1 is stored as 0xFFFF.
    const auto word = static_cast<uint16_t>(static_cast<uint32_t>(static_cast<int32_t>(whole)));
    auto& slot = m_model.NvImage[static_cast<size_t>(row - 1)];
    const uint16_t before = slot;
    slot = word;
    // The cell shows the accepted word reformatted, so "10" in hex mode reads "0x000A".
    AdvStringGridNV_Config.setCell(col, row, FormatNvValue(word));
    if (word != before) {
        // A typed OPTIONS word is held to the group rule like a click on its boxes; the refresh
        // also rewrites the cell, so it shows the normalised word at once.
        const bool outer = m_refreshDepth == 0;
        // Only the outermost call sets and clears the flag, so a nested validate cannot clear it
        // in the middle of a refresh.
        if (outer) m_typedRefresh = true;
        RefreshNvGrid();
        if (outer) m_typedRefresh = false;
    }
    return true;
}

CellAlignment CalibrationModel::AdvStringGridNV_ConfigGetAlignment(int col, int row) const {
    // Headers, addresses and values are centred; descriptions are left-aligned.
    if (row == 0 || col == 0 || col == kValueColumn) return CellAlignment::Center;
    return CellAlignment::Left;
}

void CalibrationModel::AdvStringGridNV_ConfigClickCell(int col, int row) {
    // Only a click on the Value header cycles the mode: hex, then unsigned, then signed, then hex
    // again.
    if (row != 0 || col != kValueColumn) return;
    NvValueMode = NvValueMode + 1;
    if (NvValueMode > kNvSigned || NvValueMode < kNvHex) NvValueMode = kNvHex;
    RefreshNvGrid();
}

void CalibrationModel::selectRow(int row) {
    // Rows outside the register rows leave CalibrationGridRow unchanged.
    if (row >= 1 && row <= kRegisterRows) m_model.CalibrationGridRow = row;
}

int CalibrationModel::currentRow() const {
    return m_model.CalibrationGridRow;
}

void CalibrationModel::ButtonReadCalibClick() {
    // Only sets a pending flag, and only while connected; the scheduler serves it.
    if (m_model.connected()) m_model.pending.CmdCalibReadRow = true;
}

void CalibrationModel::ButtonWriteCalibClick() {
    if (m_model.connected()) m_model.pending.CmdCalibWriteRow = true;
}

void CalibrationModel::ButtonReadAllCalibClick() {
    if (m_model.connected()) m_model.pending.CmdCalibReadAll = true;
}

void CalibrationModel::ButtonWriteAllCalibClick() {
    if (m_model.connected()) m_model.pending.CmdCalibWriteAll = true;
}

void CalibrationModel::CheckBoxQX2_Options(device::CheckBox& box) {
    const int t = box.tag();
    uint16_t& options = m_model.NvImage[device::kNvOptionsWord];
    const uint16_t before = options;
    if (box.checked()) {
        // For t = 2 on 0x0001 the word becomes 0x0005.
        options = static_cast<uint16_t>(options | (1u << t));
        // The group rule belongs to the user's choices: a click on a box, or a word typed
        // into the grid. A word as the device holds it is mirrored into the boxes unchanged,
        // so merely showing the window never rewrites the device's OPTIONS.
        if (m_refreshDepth == 0 || m_typedRefresh)
            options = static_cast<uint16_t>(options & ~device::optionGroupPartners(t));
    } else {
        // Unchecking clears only bit t; the group rule does not apply.
        options = static_cast<uint16_t>(options & ~(1u << t));
    }
    // A write is queued only when the word changed, so a refresh that sets a box to its own bit
    // queues nothing.
    if (options != before) m_model.pending.CmdOptionsWrite = true;
    // The refresh mirrors the partner bits cleared by the group rule into their boxes.
    RefreshNvGrid();
}

void CalibrationModel::CheckBoxVK5_OptionsClick(device::CheckBox& box) {
    const int t = box.tag();
    uint16_t& config = m_model.NvImage[device::kNvAccelConfigWord];
    if (box.checked())
        config = static_cast<uint16_t>(config | (1u << t));
    else
        config = static_cast<uint16_t>(config & ~(1u << t));
    // The accelerometer write is queued on each call, whether or not the word changed.
    m_model.pending.CmdAccelOffsetsWrite = true;
    RefreshNvGrid();
}

}  // namespace dz::service
