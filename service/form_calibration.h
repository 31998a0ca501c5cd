#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "service/calibration_model.h"

class QTableWidget;
class QPushButton;

namespace dz::device {
class FormMainModel;
}

namespace dz::service {

// The calibration window over the non-volatile block. Created once at start, hidden, shown
// modally by a double-click on the main window's "Cal." field in service mode. The behaviour
// lives in CalibrationModel; the widgets follow its controls and hand it the user's actions.
class FormCalibration : public QDialog {
    Q_OBJECT
  public:
    explicit FormCalibration(device::FormMainModel& model, QWidget* parent = nullptr);
    ~FormCalibration() override;

    CalibrationModel& calibrationModel() { return m_calib; }
    QTableWidget* grid() const { return m_grid; }

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void buildGroups();
    void buildGrid();
    // Which way a button grows when its caption needs more than its designed width.
    enum class Grow { Right, Left };
    QPushButton* addButton(device::Button& model, QWidget* parent, const QRect& geometry,
                           Grow grow = Grow::Right);
    void syncGrid();
    void selectCurrentRow();
    // Runs `apply` now and again whenever the shown language changes.
    void followLanguage(std::function<void()> apply);

    CalibrationModel m_calib;
    QTableWidget* m_grid = nullptr;
    QPushButton* m_close = nullptr;
    std::vector<std::function<void()>> m_texts;
};

}  // namespace dz::service
