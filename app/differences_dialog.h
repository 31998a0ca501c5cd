#pragma once

#include <QDialog>
#include <vector>

#include "model/configuration_transfer.h"

class QPushButton;
class QTreeWidget;

namespace dz::app {

// What loading a configuration file would change, one row per setting (its name, the
// device's value, the file's value), and the choice to write the file's values or not.
class DifferencesDialog : public QDialog {
    Q_OBJECT
  public:
    DifferencesDialog(const QString& file, const std::vector<device::DifferenceRow>& rows,
                      QWidget* parent = nullptr);
    QTreeWidget* table() const { return m_table; }
    QPushButton* writeButton() const { return m_write; }

  private:
    QTreeWidget* m_table = nullptr;
    QPushButton* m_write = nullptr;
};

}  // namespace dz::app
