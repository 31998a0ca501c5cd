#pragma once

#include <QDialog>

namespace dz::device {
class FormMainModel;
}

namespace dz::service {

// The calibration window over the non-volatile block. Created once at start, hidden, shown
// modally by a double-click on the main window's "Cal." field in service mode.
class FormCalibration : public QDialog {
    Q_OBJECT
public:
    explicit FormCalibration(device::FormMainModel& model, QWidget* parent = nullptr);
};

}  // namespace dz::service
