#pragma once

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/bus_logger.h"
#include "app/bus_poller.h"
#include "app/bus_table_model.h"
#include "port/port_entry.h"
#include "records/bus_file.h"
#include "session/finder.h"

class QBoxLayout;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace dz::app {

// What the bus window asks of the world; tests give their own clocks and port list.
struct BusWindowWorld {
    std::function<std::vector<device::PortEntry>()> listPorts;
    BusPoller::Clocks clocks = BusPoller::Clocks::system();
    // Local time of day for a moment since the epoch, as the status cells tell it.
    LocalTimeText localTime;
    BusLogger::Clock logClock;
    // The machine's clocks over the port list `listPorts`.
    static BusWindowWorld system(std::function<std::vector<device::PortEntry>()> listPorts);
};

// "File" → "Open bus..." / "New bus": several sensors on one port, polled in turn on a thread
// of their own, a row each in a table that sorts, copies and reads out over assistive tools.
class BusWindow final : public QMainWindow {
    Q_OBJECT
  public:
    explicit BusWindow(BusWindowWorld world, QWidget* parent = nullptr);
    ~BusWindow() override;

    BusTableModel& table() { return *m_table; }
    QTableView* view() const { return m_view; }
    BusPoller& poller() { return m_poller; }

    // The line the controls show: port path, bitrate and framing.
    device::LineSettings line() const;
    void setLine(const std::string& port, uint32_t baud, uint16_t framing);
    int minimumCycleMs() const;

    // A sensor on the bus; false when the address is outside 1..247 or taken. One found at
    // `ownLine` or on `ownPort` other than the bus's is listed but not polled.
    bool addSensor(int address, const QString& label, std::optional<uint32_t> serial = {},
                   std::string family = {}, std::optional<device::LineSetting> ownLine = {},
                   std::string ownPort = {});
    void removeSensor(int address);
    void acceptDevice(int address);
    // The finder's sensors: expected as found, each at its own line settings. An empty bus
    // takes the port and the line setting most of them answered at.
    void addFinds(const std::vector<device::Find>& finds, const std::string& port);

    void startPolling();
    void stopPolling();
    bool polling() const { return m_polling; }

    // The bus as a file would keep it.
    device::BusFile bus() const;
    // Replaces the bus by the file's; false with the reason (nothing changed then).
    bool openBus(const QString& path, QString* error);
    bool saveBus(const QString& path, QString* error);
    // Empties the bus (stops polling first).
    void newBus();
    // "New bus" as the menu gives it: asks first when the bus has sensors.
    void askNew();
    // "Open bus...": asks for a file; a refusal is shown with its reason.
    void askOpen();

    bool startLog(const QString& path, QString* error);
    void stopLog();
    bool logging() const { return m_logger.logging(); }

    // The selected rows as the view sorts them (all rows when none is selected), tab-separated
    // under the header; Ctrl+C puts it on the clipboard.
    QString copyText() const;
    // The addresses of the selected rows, in the view's order.
    std::vector<int> selectedAddresses() const;
    // The newest snapshot's state line ("Polling: cycle 12", the port's problem).
    QString stateText() const;

  signals:
    // A row double-clicked: the sensor at `address` is wanted on its own.
    void sensorActivated(int address);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildControls();
    void buildLineRow(QBoxLayout* top);
    void buildButtonRow(QBoxLayout* top);
    void buildTable(QBoxLayout* top);
    void refreshPorts();
    void lineChanged();
    void published(const BusSnapshot& snapshot);
    void updateButtons();
    void showState();
    void askSave();
    void askAdd();
    void askLog();
    void showRowMenu(const QPoint& at);
    void logEnded(const QString& why);

    BusWindowWorld m_world;
    BusPoller m_poller;
    BusTableModel* m_table = nullptr;
    BusLogger m_logger;
    QSortFilterProxyModel* m_sorted = nullptr;
    QTableView* m_view = nullptr;
    QComboBox* m_port = nullptr;
    QComboBox* m_bitrate = nullptr;
    QComboBox* m_framing = nullptr;
    QDoubleSpinBox* m_cycle = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_stop = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_accept = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_log = nullptr;
    QLabel* m_state = nullptr;
    QLabel* m_logState = nullptr;
    QTimer m_ages;
    std::vector<device::PortEntry> m_ports;
    bool m_polling = false;
    uint64_t m_pollingCommand = 0;  // the poller's number of the last Start or Stop
    std::optional<BusSnapshot> m_last;
    std::optional<int> m_reference;  // kept from the file, saved back
};

}  // namespace dz::app
