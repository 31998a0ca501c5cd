#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <array>

#include "app/qt_timer.h"
#include "session/finder.h"
#include "model/form_main_model.h"
#include "port/named_port.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTreeWidget;

namespace dz::app {

// "Find device...": scans a port for sensors whose address and line settings are unknown,
// lists what answers, and puts a chosen find into the main window's controls. The scan runs
// on a port object of the dialog's own, ticking on the user-interface thread, so the window
// stays responsive and Stop takes effect at once.
class FindDeviceDialog : public QDialog, private device::FinderListener {
    Q_OBJECT
  public:
    FindDeviceDialog(device::FormMainModel& model, QWidget* parent = nullptr);
    ~FindDeviceDialog() override;

    // Takes the port and line setting the main window has now; called before it is shown.
    void prepare();
    const device::Finder& finder() const { return m_finder; }

  signals:
    // "Add finds to a bus": the sensors found, and the port they were found on.
    void addToBus(const std::vector<dz::device::Find>& finds, const std::string& port);

  protected:
    void reject() override;

  private:
    void buildControls();
    void startScan();
    void useSelected();
    void addFindsToBus();
    void updateButtons();
    std::optional<device::ScanPlan> planFromControls();

    void progress(const device::ScanProgress& p) override;
    void found(const device::Find& f) override;
    void traffic(const device::LineSetting&, const std::string& text) override;
    void finished(device::ScanEnd end, const std::string& message) override;
    // A line under the finds: what the scan noticed on the line.
    void addNote(const QString& line);

    device::FormMainModel& m_model;
    serial::NamedPort m_port;
    QElapsedTimer m_clock;
    QtTimer m_tick;
    device::Finder m_finder;
    std::string m_scannedPort;

    QLineEdit* m_portEdit = nullptr;
    QLineEdit* m_addresses = nullptr;
    std::array<QCheckBox*, 5> m_bauds{};
    std::array<QCheckBox*, 4> m_framings{};
    QSpinBox* m_delay = nullptr;
    QRadioButton* m_firstFind = nullptr;
    QRadioButton* m_wholeBus = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_progressText = nullptr;
    QTreeWidget* m_finds = nullptr;
    QLabel* m_notes = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_stop = nullptr;
    QPushButton* m_use = nullptr;
    QPushButton* m_toBus = nullptr;
    QPushButton* m_close = nullptr;
};

// "about 29 s left", "about 4 min 10 s left".
QString timeLeftText(int64_t us);

}  // namespace dz::app
