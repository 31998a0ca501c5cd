/*
 * Constructs the main window model and connects each control's event to its handler. Configuration
 * controls get a wrapper that runs the handler and then notes the settings as the user's entry.
 * Buttons, the connect button and the port box call their handlers directly, with no note.
 */
#include "model/form_main_model.h"

namespace dz::device {

FormMainModel::FormMainModel(Seams s)
    : seams(std::move(s)), engine(seams.port, seams.rxTimer, *this) {
    bindHandlers();
}

void FormMainModel::bindHandlers() {
    // A configuration control changed outside a read: what it stands for now was entered.
    const auto entered = [this](void (FormMainModel::*handler)()) {
        return [this, handler] {
            (this->*handler)();
            noteSettings(false);
        };
    };
    c.LabeledEditNodeAddress.onChange = entered(&FormMainModel::LabeledEditNodeAddressChange);
    c.LabeledEditSerialDelay.onChange = entered(&FormMainModel::LabeledEditSerialDelayChange);
    c.LabeledEditEnergyThr.onChange = entered(&FormMainModel::LabeledEditEnergyThrChange);
    c.RadioGroupBitrate.onClick = entered(&FormMainModel::RadioGroupBitrateClick);
    c.RadioGroupSerialConfig.onClick = entered(&FormMainModel::RadioGroupSerialConfigClick);
    c.RadioGroupAnalogOutMode.onClick = entered(&FormMainModel::RadioGroupAnalogOutModeClick);
    c.RadioGroupAnalogOutSel.onClick = entered(&FormMainModel::RadioGroupAnalogOutSelClick);
    c.RadioGroupLedsSwitchOffTime.onClick =
        entered(&FormMainModel::RadioGroupLedsSwitchOffTimeClick);
    c.CheckBoxPT100ReadingEnable.onClick =
        entered(&FormMainModel::CheckBoxPT100ReadingEnableClick);
    c.ButtonRead.onClick = [this] { ButtonReadClick(); };
    c.ButtonWrite.onClick = [this] { ButtonWriteClick(); };
    c.ButtonSave.onClick = [this] { ButtonSaveClick(); };
    c.ButtonReset.onClick = [this] { ButtonResetClick(); };
    c.ButtonStatsClear.onClick = [this] { ButtonStatsClearClick(); };
    c.ButtonStatsSaveForcing.onClick = [this] { ButtonStatsSaveForcingClick(); };
    c.SpeedButtonConnect.onClick = [this] { SpeedButtonConnectClick(); };
    c.ComboBoxComPort.onChange = [this] { ComboBoxComPortChange(); };
}

}  // namespace dz::device
