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

    // ---- the line lent to another master of this program (bus_window_loan.cpp) ----
    // Stops polling and lets the port go for the main window, which asks the sensor at
    // `address`; `whenFree` runs once the port is closed. False (nothing changed, the reason
    // in `why`) while a sensor is being moved: that must not be cut short.
    bool lendLine(int address, std::function<void()> whenFree, QString* why = nullptr);
    // The main window is done with the line: the bus polls again if it did before the loan.
    void takeLineBack();
    bool lent() const { return m_lentTo.has_value(); }
    // Whether two names are one port (a link in /dev/serial/by-id and its device, too).
    static bool samePort(const std::string& a, const std::string& b);
    // Whether the bus has `port` open or is about to (polling, moving a sensor, letting go).
    bool holdsPort(const std::string& port) const;
    // Asked before the bus opens its port: a reason when another master of this program has
    // it (the main window connected to it); empty when it is free.
    void setPortHeldElsewhere(std::function<QString(const std::string& port)> check) {
        m_portHeldElsewhere = std::move(check);
    }

    // ---- moving a sensor to the bus's line settings (bus_window_move.cpp) ----
    // Whether the sensor is listed at other line settings on the bus's own port, so that
    // it can be moved.
    bool movable(int address) const;
    // Writes the bus's bitrate and framing to it on the poller's thread; the row tells how it
    // went, a failure also in a message box. False when it is not movable now.
    bool moveToBusLine(int address);

    // ---- the reference (bus_window_reference.cpp) ----
    void setReference(std::optional<int> address);
    std::optional<int> reference() const { return m_table->reference(); }
    // "Trend of selected...": the selected sensors and the reference in a window of charts.
    QWidget* showTrend(const std::vector<int>& addresses);
    class BusTrendWindow* trendWindow() const { return m_trend; }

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
    // "Commission sensors...": new sensors are wanted on this bus's port and line settings.
    void commissionRequested();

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
    void moved(int address, const QString& failure);
    void feedTrend(const BusSnapshot& snapshot);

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
    QPushButton* m_commission = nullptr;
    QPushButton* m_move = nullptr;
    QPushButton* m_useReference = nullptr;
    QPushButton* m_trendButton = nullptr;
    QLabel* m_state = nullptr;
    QLabel* m_logState = nullptr;
    QTimer m_ages;
    std::vector<device::PortEntry> m_ports;
    bool m_polling = false;
    uint64_t m_pollingCommand = 0;  // the poller's number of the last Start or Stop
    std::optional<BusSnapshot> m_last;
    // The main window has the line, asking this address; the bus polls again after it if
    // it polled before.
    std::optional<int> m_lentTo;
    bool m_resumeAfterLoan = false;
    // Runs once the poller has taken the stop of the loan (its command number).
    std::function<void()> m_whenFree;
    uint64_t m_releaseCommand = 0;
    std::function<QString(const std::string& port)> m_portHeldElsewhere;
    // Why the last Start did not start; shown until the next Start or Stop.
    QString m_startRefused;
    class BusTrendWindow* m_trend = nullptr;
};

}  // namespace dz::app
