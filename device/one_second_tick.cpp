#include "device/form_main_model.h"

namespace dz::device {
void FormMainModel::Timer1sTimer() {}  // TODO(decoder helper)
}  // namespace dz::device
