#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QSpinBox;

namespace dz::app {

// "Add sensor...": an address (1..247) not yet on the bus, and a label for people.
class AddSensorDialog final : public QDialog {
    Q_OBJECT
  public:
    // `taken`: whether the bus has the address already.
    AddSensorDialog(std::function<bool(int)> taken, QWidget* parent = nullptr);
    int address() const;
    QString label() const;
    void setAddress(int address);
    void setLabel(const QString& label);

    void accept() override;

  private:
    std::function<bool(int)> m_taken;
    QSpinBox* m_address = nullptr;
    QLineEdit* m_label = nullptr;
    QLabel* m_problem = nullptr;
};

}  // namespace dz::app
