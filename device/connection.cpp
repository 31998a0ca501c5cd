#include "device/form_main_model.h"

namespace dz::device {
void FormMainModel::RefreshPortList() {}  // TODO(scheduler helper)
void FormMainModel::ComboBoxComPortChange() {}  // TODO(scheduler helper)
void FormMainModel::SpeedButtonConnectClick() {}  // TODO(scheduler helper)
void FormMainModel::ApplyLineSettings() {}  // TODO(scheduler helper)
void FormMainModel::ReleaseConnection() {}  // TODO(scheduler helper)
void FormMainModel::SingleWriteAcknowledged(uint16_t) {}  // TODO(scheduler helper)
}  // namespace dz::device
