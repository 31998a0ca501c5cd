#pragma once

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/control_views.h"
#include "app/paced_timer.h"
#include "app/qt_timer.h"
#include "model/form_main_model.h"
#include "port/named_port.h"
#include "session/device_link.h"

class QAction;
class QDialog;
class QLabel;
class QLineEdit;
class QFrame;

namespace dz::app {

class BusWindow;
class CommissionDialog;
class ConfigurationMenu;
class FindDeviceDialog;
class DiagnoseDialog;

// What the window asks of the world; the defaults are this machine's. Tests give their own.
struct FormMainWorld {
    std::function<std::vector<device::PortEntry>()> listPorts;
    device::VersionInfo version;
    std::function<std::string()> clock;
    // Whether a listed port is a simulator someone started on purpose (may be empty).
    std::function<bool(const device::PortEntry&)> isSimulator;
    // The machine's: its serial ports, the program's version information, the local time.
    static FormMainWorld system();
};

// The main window: every control of the tool, the serial port, the three timers. It is a
// projection of FormMainModel: widgets follow the models of their controls, and what the user
// does goes to the model's setters and handlers.
class FormMain : public QMainWindow {
    Q_OBJECT
  public:
    explicit FormMain(FormMainWorld world = FormMainWorld::system(), QWidget* parent = nullptr);
    ~FormMain() override;

    device::FormMainModel& model() { return *m_model; }
    // The port the COM box names: a serial port, or a network serial server (tcp://, rfc2217://).
    serial::NamedPort& port() { return m_port; }
    // The windows shown from here: About from the menu, calibration by a double-click on
    // the calibration status field. Both are built at once, hidden, so that a fault in
    // building either shows at start, not when a technician first opens it; the main window
    // owns them.
    void setSecondaryWindows(const std::function<QDialog*()>& makeAbout,
                             const std::function<QDialog*()>& makeCalibration);
    QDialog* aboutWindow() const { return m_about; }
    // "View" → "Traffic" and "View" → "Trend": built when first opened, so that a view never
    // opened costs nothing; they watch the link only while shown. Null until then (the trend
    // window also where Qt Charts is missing).
    void showTrafficWindow();
    void showTrendWindow();
    QWidget* trafficWindow() const { return m_traffic; }
    // "File" → "Log readings...": asks for a file and starts the readings log, or ends it.
    void logReadingsClick();
    // Starts the readings log in `path` and shows it in the status bar; false with the reason.
    bool startReadingsLog(const QString& path, QString* error);
    class ReadingsLogger& readingsLogger() const { return *m_logger; }
    QWidget* trendWindow() const { return m_trend; }
    QDialog* calibrationWindow() const { return m_calibration; }
    // "Find device...", made when first opened; null before.
    FindDeviceDialog* findDeviceWindow() const { return m_findDevice; }
    void openFindDevice();
    DiagnoseDialog* diagnoseWindow() const { return m_diagnose; }
    void openDiagnose();
    // "Open bus..." and "New bus": the bus window, made when first opened, shown and raised.
    BusWindow& showBusWindow();
    BusWindow* busWindow() const { return m_bus; }
    // "Commission sensors...": the dialog, made when first opened, with the line given (the
    // bus window's) or as it was; null before.
    void openCommission(std::optional<device::LineSettings> line = std::nullopt);
    CommissionDialog* commissionWindow() const { return m_commission; }
    // A sensor of the bus on its own (form_main_bus.cpp): the bus lets its port go, and this
    // window connects to the sensor at `address` at the bus's port and line settings. The
    // bus takes the line back when this window disconnects.
    void openFromBus(int address);
    // "Save configuration..." and "Load configuration..." in the File menu.
    ConfigurationMenu* configurationMenu() const { return m_configurationMenu; }
    // Window pixels per design pixel, chosen so that no caption is clipped in the font used.
    double designScale() const { return m_placer.scale(); }
    // The window's pixel height for a height of the model's window frame.
    int pixelHeight(int modelHeight) const;

    QLineEdit* edit(const device::Edit& model) const;
    QLabel* statusPanel(int index) const { return m_statusPanels.at(size_t(index)); }
    const QTimer& timer1s() const { return m_timer1s; }
    const QtTimer& timerRX() const { return m_timerRX; }
    const PacedTimer& timerPolling() const { return m_timerPolling; }

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void buildTopRow(QWidget* client);
    void buildSerialPanel(QWidget* client);
    void buildStatusPanel(QWidget* client);
    void buildIoPanel(QWidget* client);
    void buildButtons(QWidget* client);
    void buildStatsPanel(QWidget* client);
    void buildStatusBar();
    void buildMenu();
    QFrame* panel(device::Panel* model, const char* name, QWidget* parent, const QRect& design,
                  bool lowered);
    // An edit with its label; `labelDesign` is where the label sits in the same parent.
    QLineEdit* labeledEdit(device::Edit& model, QWidget* parent, const QRect& design,
                           const QRect& labelDesign, Qt::Alignment labelAlignment);
    // A number field as designed: label on its left from `labelFrom`, up/down buttons on its
    // right.
    void spinnerEdit(device::Edit& model, device::Spinner& spinner, QWidget* parent,
                     const QRect& field, int labelFrom);
    void bindFrame();
    void releaseHeldRepaint();
    void fitScaleToCaptions();
    // Runs `apply` now and again whenever the shown language changes.
    void onLanguage(std::function<void()> apply);
    void buildLanguageMenu(class QMenu* view);
    void openCalibrationIfAllowed();
    // One master on a port (form_main_bus.cpp): the model asks the bus window before it
    // opens a port and tells it when it has disconnected.
    void shareLineWithBus();
    void bindBusWindow();
    // Why `port` is not free: a commissioning session runs on it (empty when none does).
    QString commissioningOn(const std::string& port) const;
    void connectToBusSensor(const device::LineSettings& line, int address);
    void selectTheOnlySimulator();

    serial::NamedPort m_port;
    QtTimer m_timerRX;
    PacedTimer m_timerPolling;
    QTimer m_timer1s;
    // A repaint waiting for the next receive tick (see event()); repaints are held only with
    // the event boundary that releases them.
    bool m_repaintHeld = false;
    int m_boundary = -1;
    // Field colours set by a polling tick wait for the next receive tick when it sent a request.
    ColourBatch m_colours;
    std::unique_ptr<device::FormMainModel> m_model;
    DesignPlacer m_placer;
    std::vector<std::pair<const device::Edit*, QLineEdit*>> m_edits;
    std::vector<QLabel*> m_statusPanels;
    QWidget* m_client = nullptr;
    QLineEdit* m_calibrationField = nullptr;
    QLabel* m_calibrationLabel = nullptr;
    QDialog* m_about = nullptr;
    QDialog* m_calibration = nullptr;
    FindDeviceDialog* m_findDevice = nullptr;
    DiagnoseDialog* m_diagnose = nullptr;
    BusWindow* m_bus = nullptr;
    CommissionDialog* m_commission = nullptr;
    // Disconnecting only to connect to another sensor of the bus, or for good: the bus
    // window does not get the line back then.
    bool m_switchingBusSensor = false;
    bool m_closing = false;
    QAction* m_findAction = nullptr;
    QWidget* m_traffic = nullptr;
    class ReadingsLogger* m_logger = nullptr;
    QAction* m_logAction = nullptr;
    ElidedLabel* m_logLabel = nullptr;
    std::vector<std::function<void()>> m_languageHooks;
    void showLogState(const QString& why);
    QWidget* m_trend = nullptr;
    ConfigurationMenu* m_configurationMenu = nullptr;
    std::function<bool(const device::PortEntry&)> m_isSimulator;
};

}  // namespace dz::app
