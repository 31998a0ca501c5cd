#include "service/form_calibration.h"

namespace dz::service {

FormCalibration::FormCalibration(device::FormMainModel&, QWidget* parent) : QDialog(parent) {}

}  // namespace dz::service
