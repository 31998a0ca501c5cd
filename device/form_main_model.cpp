/*
 * Builds the main window model: it takes its injected seams, creates the protocol engine on the
 * seam's port and receive timer with itself as the engine's owner, then connects each control's
 * callback to its handler.
 */
#include "device/form_main_model.h"

namespace dz::device {

// The engine is built from seams after they are moved in, which requires seams to be declared
// before engine in the class.
FormMainModel::FormMainModel(Seams s)
    : seams(std::move(s)), engine(seams.port, seams.rxTimer, *this) {
    bindHandlers();
}

// Each callback captures this, so the model must stay at one address for as long as the controls
// can fire.
void FormMainModel::bindHandlers() {
    c.LabeledEditNodeAddress.onChange = [this] { LabeledEditNodeAddressChange(); };
    c.LabeledEditSerialDelay.onChange = [this] { LabeledEditSerialDelayChange(); };
    c.LabeledEditEnergyThr.onChange = [this] { LabeledEditEnergyThrChange(); };
    c.RadioGroupBitrate.onClick = [this] { RadioGroupBitrateClick(); };
    c.RadioGroupSerialConfig.onClick = [this] { RadioGroupSerialConfigClick(); };
    c.RadioGroupAnalogOutMode.onClick = [this] { RadioGroupAnalogOutModeClick(); };
    c.RadioGroupAnalogOutSel.onClick = [this] { RadioGroupAnalogOutSelClick(); };
    c.RadioGroupLedsSwitchOffTime.onClick = [this] { RadioGroupLedsSwitchOffTimeClick(); };
    c.CheckBoxPT100ReadingEnable.onClick = [this] { CheckBoxPT100ReadingEnableClick(); };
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
