#include "device/form_main_model.h"

namespace dz::device {
void FormMainModel::DecodeRegister(uint16_t, uint16_t) {}  // TODO(decoder helper)
}  // namespace dz::device
