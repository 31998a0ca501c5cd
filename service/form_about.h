#pragma once

#include <QDialog>

namespace dz::device {
class FormMainModel;
}

namespace dz::service {

// The About window: logo, contact lines, product name and version, and the service-mode
// chord. Created once at start, hidden, shown modally from the main window's menu.
class FormAbout : public QDialog {
    Q_OBJECT
public:
    explicit FormAbout(device::FormMainModel& model, QWidget* parent = nullptr);
};

}  // namespace dz::service
