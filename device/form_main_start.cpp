#include "device/form_main_model.h"

namespace dz::device {
void FormMainModel::initialise(int) {}  // TODO(scheduler helper)
void FormMainModel::FormClose() {}      // TODO(scheduler helper)
}  // namespace dz::device
