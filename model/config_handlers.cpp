// Handlers of the configuration controls and command buttons. Each write goes out at once when
// the link is free and is otherwise left to the polling scheduler as a pending command, which
// runs the same handler again later, so the value sent is the control's value at that time.
#include <algorithm>

#include "model/form_main_model.h"
#include "numbers/number_format.h"
#include "numbers/parse_number.h"
#include "sensor/wind_constant.h"

namespace dz::device {

namespace {

constexpr uint16_t kStatsSaveForcing = 0xABCD;
constexpr uint16_t kStatsClearCodes[4] = {0x1111, 0x2222, 0x3333, 0x4444};

// Whether an entry field's number is one the register takes, by the register meanings.
bool inRange(const char* key, int n) {
    const SettingMeaning& s = *settingByKey(key);
    return n >= s.min && n <= s.max;
}
// Save holds off the next cyclic read this many command slots while the device writes.
constexpr int kSlotsAfterSave = 10;

uint16_t selectedIndex(const RadioGroup& group) {
    return static_cast<uint16_t>(group.itemIndex() < 0 ? 0 : group.itemIndex());
}

// A list value read from the device that lay past the last item selected the last item. That
// item is not what the device holds, so the selection is not written back; a write still
// pending for the group would now send it as well, so it is dropped too.
bool notReadExactly(FormMainModel& m, bool exact, bool PendingCommands::*flag) {
    if (!m.DecodingRegister || exact) return false;
    m.pending.*flag = false;
    return true;
}

}  // namespace

bool FormMainModel::sendOrDefer(bool PendingCommands::*flag, uint16_t reg, uint16_t value) {
    // Nothing goes to a closed port: a retry's reopen would otherwise open it behind the
    // window's back. Nor to one still opening: the identity read comes first.
    if (!connected() || Connecting) return false;
    if (engine.BusBusy()) {
        pending.*flag = true;
        return false;
    }
    engine.WriteSingleRegister(reg, value);
    pending.*flag = false;
    return true;
}

void FormMainModel::LabeledEditNodeAddressChange() {
    Edit& field = c.LabeledEditNodeAddress;
    const int n = ParseFieldInteger(field.text()).value_or(engine.NodeAddress);
    if (inRange("address", n)) engine.NewNodeAddress = n;
    // A rewritten text runs this handler again, nested, before the lines below.
    field.setText(formatInt(engine.NewNodeAddress));
    if (!connected() || Connecting) {
        engine.NodeAddress = engine.NewNodeAddress;
        return;
    }
    sendOrDefer(&PendingCommands::CmdNodeAddress, kNodeAddressRegister,
                static_cast<uint16_t>(engine.NewNodeAddress));
}

void FormMainModel::LabeledEditSerialDelayChange() {
    Edit& field = c.LabeledEditSerialDelay;
    const int n = ParseFieldInteger(field.text()).value_or(SerialDelayMs);
    if (inRange("serial-delay", n)) SerialDelayMs = n;
    field.setText(formatInt(SerialDelayMs));
    // The device may answer this very write after its new delay already; a shorter one
    // holds once it is acknowledged.
    engine.ReplyDelayMs = std::max(engine.ReplyDelayMs, SerialDelayMs);
    sendOrDefer(&PendingCommands::CmdSerialDelay, kSerialDelayRegister,
                static_cast<uint16_t>(SerialDelayMs));
}

void FormMainModel::LabeledEditEnergyThrChange() {
    Edit& field = c.LabeledEditEnergyThr;
    const int n = ParseFieldInteger(field.text()).value_or(EnergyThreshold);
    bool changed = false;
    if (inRange("energy-threshold", n) && n != EnergyThreshold) {
        EnergyThreshold = n;
        changed = true;
    }
    field.setText(formatInt(EnergyThreshold));
    // An unchanged value is sent only to serve its own pending command.
    if (!changed && !pending.CmdEnergyThr) return;
    sendOrDefer(&PendingCommands::CmdEnergyThr, kEnergyThrRegister,
                static_cast<uint16_t>(EnergyThreshold));
}

void FormMainModel::RadioGroupBitrateClick() {
    if (notReadExactly(*this, ReadBackExact.Bitrate, &PendingCommands::CmdBitrate)) return;
    sendOrDefer(&PendingCommands::CmdBitrate, kBitrateRegister, selectedIndex(c.RadioGroupBitrate));
}

void FormMainModel::RadioGroupSerialConfigClick() {
    if (notReadExactly(*this, ReadBackExact.SerialConfig, &PendingCommands::CmdSerialConfig))
        return;
    sendOrDefer(&PendingCommands::CmdSerialConfig, kSerialConfigRegister,
                selectedIndex(c.RadioGroupSerialConfig));
}

void FormMainModel::RadioGroupAnalogOutModeClick() {
    if (notReadExactly(*this, ReadBackExact.AnalogOutMode, &PendingCommands::CmdAnalogOutMode))
        return;
    sendOrDefer(&PendingCommands::CmdAnalogOutMode, kModeOrLedRegister,
                selectedIndex(c.RadioGroupAnalogOutMode));
}

void FormMainModel::RadioGroupAnalogOutSelClick() {
    if (notReadExactly(*this, ReadBackExact.AnalogOutSel, &PendingCommands::CmdAnalogOutSel))
        return;
    sendOrDefer(&PendingCommands::CmdAnalogOutSel, kAnalogOutSelRegister,
                selectedIndex(c.RadioGroupAnalogOutSel));
}

void FormMainModel::CheckBoxPT100ReadingEnableClick() {
    sendOrDefer(&PendingCommands::CmdPt100Enable, kPt100Register,
                c.CheckBoxPT100ReadingEnable.checked() ? 1 : 0);
}

int FormMainModel::ledCode() const {
    const RadioGroup& leds = c.RadioGroupLedsSwitchOffTime;
    if (leds.itemIndex() < 0) return 0;
    // The register counts from "always off", which the short list lacks.
    return ledRegisterValue(leds.itemIndex(), static_cast<size_t>(leds.count()));
}

void FormMainModel::RadioGroupLedsSwitchOffTimeClick() {
    if (notReadExactly(*this, ReadBackExact.LedsSwitchOffTime,
                       &PendingCommands::CmdLedsSwitchOffTime))
        return;
    sendOrDefer(&PendingCommands::CmdLedsSwitchOffTime, kModeOrLedRegister,
                static_cast<uint16_t>(ledCode()));
}

void FormMainModel::LabeledEditWindKKeyDown(bool enter) {
    if (enter) acceptWindK();
}

void FormMainModel::LabeledEditWindKExit() {
    acceptWindK();
}

void FormMainModel::acceptWindK() {
    Edit& field = c.LabeledEditWindK;
    if (field.text() == WindKText) return;
    const auto raw = WindKFromText(field.text());
    if (!raw) {
        field.setText(WindKText);
        return;
    }
    // The field shows the value the device will store.
    field.setText(WindKFieldText(*raw));
    WindKText = field.text();
    noteSettings(false);
    if (connected()) pending.CmdWindK = true;
}

void FormMainModel::ButtonReadClick() {
    if (connected()) pending.CmdReadAll = true;
}

void FormMainModel::ButtonWriteClick() {
    if (!connected()) return;
    // The wind constant's field is taken by Write all as it stands, Enter or not.
    noteSettings(false);
    const auto values = WriteAllValues();
    const bool unvouched =
        std::any_of(values.begin(), values.end(), [](const WriteAllValue& v) { return !v.vouched; });
    // The question may wait for an answer while the link goes on (and ends).
    if (unvouched && !(AskWriteAll && AskWriteAll(values) && connected())) return;
    pending.CmdWriteAll = true;
}

void FormMainModel::ButtonSaveClick() {
    if (sendOrDefer(&PendingCommands::CmdSave, kSaveRegister, 1) && PollCountdown < kSlotsAfterSave)
        PollCountdown = kSlotsAfterSave;
}

void FormMainModel::ButtonResetClick() {
    if (sendOrDefer(&PendingCommands::CmdReset, kResetRegister, 1)) engine.SilenceTicks = 0;
}

void FormMainModel::ButtonStatsClearClick() {
    const int item = c.RadioGroupStatsReset.itemIndex();
    const uint16_t code = item >= 0 && item < 4 ? kStatsClearCodes[item] : 0;
    sendOrDefer(&PendingCommands::CmdStatsClear, kStatsRegister, code);
}

void FormMainModel::ButtonStatsSaveForcingClick() {
    sendOrDefer(&PendingCommands::CmdStatsSaveForcing, kStatsRegister, kStatsSaveForcing);
}

void FormMainModel::ButtonSaveCalibClick() {
    sendOrDefer(&PendingCommands::CmdCalibSave, kNvStoreRegister, kNvStoreValue);
}

void FormMainModel::ButtonAccelX_AutoOffsetClick() {
    // The device finds the offsets itself; they are read back at a later free slot.
    if (sendOrDefer(&PendingCommands::CmdAccelXAutoOffset, kAccelCommandRegister,
                    kAccelXAutoOffset))
        pending.CmdAccelOffsetsRead = true;
}

void FormMainModel::ButtonAccelY_AutoOffsetClick() {
    if (sendOrDefer(&PendingCommands::CmdAccelYAutoOffset, kAccelCommandRegister,
                    kAccelYAutoOffset))
        pending.CmdAccelOffsetsRead = true;
}

}  // namespace dz::device
