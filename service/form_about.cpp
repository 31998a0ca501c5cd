#include "service/form_about.h"

namespace dz::service {

FormAbout::FormAbout(device::FormMainModel&, QWidget* parent) : QDialog(parent) {}

}  // namespace dz::service
