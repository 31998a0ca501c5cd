#pragma once

#include <QDialog>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "model/form_main_model.h"
#include "session/line_doctor.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace dz::app {

// "Diagnose line...": the line doctor on the window's port and line settings. It runs while
// the window is disconnected, on a port and a thread of its own, so the window stays live;
// the findings are listed with their evidence and what to do, and "Copy" takes them as text.
class DiagnoseDialog : public QDialog {
    Q_OBJECT
  public:
    DiagnoseDialog(device::FormMainModel& model, QWidget* parent = nullptr);
    ~DiagnoseDialog() override;

    // Takes the port, line settings and address the main window has now.
    void prepare();
    bool running() const { return m_worker.joinable() && !m_finished; }
    const std::vector<device::Finding>& findings() const { return m_findings; }
    // The findings as plain text, as Copy puts them on the clipboard.
    QString findingsText() const;

  protected:
    void reject() override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void buildControls();
    void start();
    void stopAndWait();
    void showProgress(const device::DoctorProgress& p);
    void showFindings(std::vector<device::Finding> findings, QString failure);
    void updateButtons();
    void listFindings();

    device::FormMainModel& m_model;
    std::thread m_worker;
    std::atomic<bool> m_stop{false};
    bool m_finished = true;
    std::vector<device::Finding> m_findings;
    device::LineSettings m_line;

    QLabel* m_lineText = nullptr;
    QLineEdit* m_addresses = nullptr;
    QSpinBox* m_seconds = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_state = nullptr;
    QTreeWidget* m_list = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_stopButton = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_close = nullptr;
};

}  // namespace dz::app
