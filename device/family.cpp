#include "device/form_main_model.h"

namespace dz::device {
void FormMainModel::DetectFamily() {}  // TODO(decoder helper)
void FormMainModel::ApplyOptions() {}  // TODO(decoder helper)
bool FormMainModel::ExceptionAnswers(uint8_t, uint16_t, uint8_t, uint8_t) { return false; }  // TODO(decoder helper)
}  // namespace dz::device
