#include "device/form_main_model.h"

namespace dz::device {
void FormMainModel::TimerPollingTimer() {}  // TODO(scheduler helper)
}  // namespace dz::device
