#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/commission_worker.h"
#include "port/port_entry.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QVBoxLayout;

namespace dz::app {

// "Commission sensors...": new sensors connected one at a time get an address of a plan, the
// line's bitrate and framing and a profile's settings, are verified there and recorded. The
// target comes first (line, addresses, profile, record); Start runs the session on a worker
// thread, the state line says what to do, and a table lists every sensor seen. "Report..."
// prints the table as a PDF for the plant's files.
class CommissionDialog final : public QDialog {
    Q_OBJECT
  public:
    struct World {
        std::function<std::vector<device::PortEntry>()> listPorts;
        // A reason when another window of this program has the port open; empty when free.
        std::function<QString(const std::string& port)> portHeldElsewhere;
        CommissionWorker::Clocks clocks = CommissionWorker::Clocks::system();
    };

    explicit CommissionDialog(World world, QWidget* parent = nullptr);
    ~CommissionDialog() override;

    // The line the sensors go to, as the bus window gives it.
    void setLine(const device::LineSettings& line);
    device::LineSettings line() const;

    // Start as the button does; false with the reason in the state line.
    bool start();
    void stop();
    bool running() const { return m_worker.running(); }
    CommissionWorker& worker() { return m_worker; }
    const std::vector<CommissionRow>& rows() const { return m_rows; }
    QString stateText() const;

    // Writes the report of the sensors so far; false with the reason.
    bool writeReport(const QString& path, QString* why) const;

  protected:
    void reject() override;

  private:
    void buildControls();
    void buildTarget(QVBoxLayout* top);
    void buildSession(QVBoxLayout* top);
    void refreshPorts();
    // The session's target from the controls; nothing (and the reason) when they do not make one.
    std::optional<CommissionTarget> targetFromControls(QString& why) const;
    void progress(CommissionWorker::Stage stage, const QString& sensor, int address,
                  const QString& note);
    void addRow(const CommissionRow& row);
    void finished(int done, int notDone, int skipped, const QString& failure);
    void updateButtons();
    void askReport();
    // The state line and the note below it, said over assistive tools as they change.
    void setState(const QString& text);
    void setNote(const QString& text);

    World m_world;
    CommissionWorker m_worker;
    std::vector<CommissionRow> m_rows;
    bool m_awaitingGo = false;
    QComboBox* m_port = nullptr;
    QComboBox* m_bitrate = nullptr;
    QComboBox* m_framing = nullptr;
    QRadioButton* m_upwards = nullptr;
    QRadioButton* m_listed = nullptr;
    QSpinBox* m_first = nullptr;
    QLineEdit* m_addresses = nullptr;
    QLineEdit* m_profile = nullptr;
    QLineEdit* m_record = nullptr;
    QLineEdit* m_plant = nullptr;
    QCheckBox* m_automatic = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_stop = nullptr;
    QPushButton* m_search = nullptr;
    QPushButton* m_go = nullptr;
    QPushButton* m_report = nullptr;
    QLabel* m_state = nullptr;
    QLabel* m_note = nullptr;
    QTableWidget* m_table = nullptr;
    std::vector<QWidget*> m_targetControls;
};

}  // namespace dz::app
