#include "device/form_main_model.h"

namespace dz::device {
void FormMainModel::ApplyLayout() {}  // TODO(decoder helper)
}  // namespace dz::device
