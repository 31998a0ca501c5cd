/*
 * Bodies of the main window model's control handlers and of ledCode, reached through the control
 * callbacks set in bindHandlers. As shown, each handler returns without doing anything.
 */
#include "device/form_main_model.h"

namespace dz::device {
// TODO(scheduler helper): every body below
void FormMainModel::LabeledEditNodeAddressChange() {}
void FormMainModel::LabeledEditSerialDelayChange() {}
void FormMainModel::RadioGroupBitrateClick() {}
void FormMainModel::RadioGroupSerialConfigClick() {}
void FormMainModel::RadioGroupAnalogOutModeClick() {}
void FormMainModel::RadioGroupAnalogOutSelClick() {}
void FormMainModel::CheckBoxPT100ReadingEnableClick() {}
void FormMainModel::RadioGroupLedsSwitchOffTimeClick() {}
void FormMainModel::LabeledEditEnergyThrChange() {}
void FormMainModel::LabeledEditWindKKeyDown(bool) {}
void FormMainModel::LabeledEditWindKExit() {}
void FormMainModel::ButtonReadClick() {}
void FormMainModel::ButtonWriteClick() {}
void FormMainModel::ButtonSaveClick() {}
void FormMainModel::ButtonResetClick() {}
void FormMainModel::ButtonStatsClearClick() {}
void FormMainModel::ButtonStatsSaveForcingClick() {}
void FormMainModel::ButtonSaveCalibClick() {}
void FormMainModel::ButtonAccelX_AutoOffsetClick() {}
void FormMainModel::ButtonAccelY_AutoOffsetClick() {}
// Returns 0 for every state.
int FormMainModel::ledCode() const { return 0; }
}  // namespace dz::device
