#include "app/form_main.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QActionGroup>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <chrono>
#include <cmath>
#include <utility>

#include "app/application.h"
#include "app/bus_window.h"
#include "app/commission_dialog.h"
#include "app/adapter_menu.h"
#include "app/configuration_menu.h"
#include "app/diagnose_dialog.h"
#include "app/find_device_dialog.h"
#include "app/language.h"
#include "app/local_clock.h"
#ifdef _WIN32
#include <QDir>

#include "port/win32/port_list.h"
#else
#include "port/posix/port_discovery.h"
#endif
#include "app/readings_logger.h"
#include "app/traffic_window.h"
#ifdef DAZADERI_HAVE_CHARTS
#include "app/trend_window.h"
#endif
#include "model/version_info.h"
#include "app/window_system_flush.h"
#include "app/window_texts.h"
#include "app/write_all_question.h"

namespace dz::app {

namespace {

// The designed client area (below the menu, status bar included) and the menu's height.
constexpr int kClientWidth = 510;
constexpr int kClientHeight = 550;
constexpr int kMenuHeight = 20;
constexpr int kStatusBarHeight = 19;
// The window's outer height as designed, in the units of the model's window frame.
constexpr int kFullHeight = kMenuHeight + kClientHeight;
constexpr int kLabelGap = 3;

}  // namespace

#ifdef _WIN32
FormMainWorld FormMainWorld::system() {
    FormMainWorld world;
    world.listPorts = [] { return device::win32::discoverPorts(); };
    // The path as Windows writes it: it is the title when the version resource is missing.
    world.version = device::programVersionInfo(
        QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdString());
    world.clock = [] { return localTimeOfDay(); };
    return world;
}
#else
FormMainWorld FormMainWorld::system() {
    FormMainWorld world;
    world.listPorts = [] { return serial::discoverPorts(serial::systemPortRoots()); };
    world.version = device::programVersionInfo(QCoreApplication::applicationFilePath().toStdString());
    world.clock = [] { return localTimeOfDay(); };
    world.isSimulator = [dir = serial::systemPortRoots().simulatorPorts + "/"](const device::PortEntry& p) {
        return p.path.compare(0, dir.size(), dir) == 0;
    };
    return world;
}
#endif

FormMain::FormMain(FormMainWorld world, QWidget* parent)
    : QMainWindow(parent),
      m_timerRX(5,
                [this] {
                    m_model->TimerRXTimer();
                    if (m_colours.release()) m_repaintHeld = true;
                    releaseHeldRepaint();
                }),
      m_timerPolling(
          100,
          [this] {
              // The readings turn yellow as the cyclic read leaves; that reaches the widgets
              // at the next receive tick, together with the values if they came by then.
              if (m_boundary >= 0) m_colours.hold();
              m_model->TimerPollingTimer();
              if (!m_timerRX.active()) m_colours.release();
          },
          [this] { return m_model ? m_model->IdlePollingTicksAhead() : 0; }),
      m_isSimulator(std::move(world.isSimulator)) {
    serial::UseToolPortSettings(m_port.serialPort());
    // A network server whose host has gone would hold the window for the connect's time limit
    // at every open and at every reopen after a time-out.
    m_port.setOpensInBackground(true);
    m_model = std::make_unique<device::FormMainModel>(
        device::Seams{m_port, m_timerRX, m_timerPolling, std::move(world.clock),
                      std::move(world.listPorts), std::move(world.version),
                      [] {
                          using namespace std::chrono;
                          return static_cast<int64_t>(
                              duration_cast<milliseconds>(steady_clock::now().time_since_epoch())
                                  .count());
                      }});
    // Time stamps for the views that watch the link; read only while one of them is open.
    m_model->engine.tap.clock = [] { return QDateTime::currentMSecsSinceEpoch(); };
    m_model->AskWriteAll = [this](const auto& values) { return askWriteAll(this, values); };
    shareLineWithBus();
    setObjectName("FormMain");
    setFont(QFont("MS Sans Serif", 8));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    buildMenu();
    buildControls();
    buildStatusBar();
    fitScaleToCaptions();
    bindFrame();

    m_model->c.FormMain.setHeight(kFullHeight);
    m_model->initialise(kFullHeight);
    selectTheOnlySimulator();

    // Held repaints and colours need a way out when the receive timer stops between its ticks
    // (a disconnect): the end of every event checks for that.
    if (Application::reportsEventBoundaries()) {
        m_boundary = Application::addEventBoundary(nullptr, [this] {
            if (m_timerRX.active()) return;
            m_colours.release();
            releaseHeldRepaint();
        });
    }

    m_timer1s.setInterval(1000);
    connect(&m_timer1s, &QTimer::timeout, this, [this] { m_model->Timer1sTimer(); });
    m_timer1s.start();
    // Centred on the screen, as the window opens.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

FormMain::~FormMain() {
    if (m_boundary >= 0) Application::removeEventBoundary(m_boundary);
    m_timerRX.stop();
    m_timerPolling.stop();
    m_timer1s.stop();
    // The secondary windows and the widgets hold on to the model: they go before it does.
    delete m_commission;
    delete m_findDevice;
    delete m_diagnose;
    delete m_bus;
    delete m_logger;
    delete m_trend;
    delete m_traffic;
    delete m_calibration;
    delete m_about;
    delete takeCentralWidget();
}

void FormMain::setSecondaryWindows(const std::function<QDialog*()>& makeAbout,
                                   const std::function<QDialog*()>& makeCalibration) {
    m_about = makeAbout();
    m_calibration = makeCalibration();
}

int FormMain::pixelHeight(int modelHeight) const {
    return menuBar()->sizeHint().height() + m_placer.scaled(modelHeight - kMenuHeight);
}

QLineEdit* FormMain::edit(const device::Edit& model) const {
    for (const auto& [m, e] : m_edits)
        if (m == &model) return e;
    return nullptr;
}

// ---- building ----

void FormMain::onLanguage(std::function<void()> apply) {
    apply();
    m_languageHooks.push_back(std::move(apply));
}

void FormMain::buildMenu() {
    QMenu* file = menuBar()->addMenu(QString());
    file->setObjectName("File1");
    onLanguage([file] { file->setTitle(tr("&File")); });
    // Only while disconnected: the scan needs the port the connection would hold.
    m_findAction = file->addAction(QString());
    m_findAction->setObjectName("FindDevice1");
    onLanguage([this] { m_findAction->setText(tr("&Find device...")); });
    connect(m_findAction, &QAction::triggered, this, [this] { openFindDevice(); },
            Qt::QueuedConnection);
    m_logAction = file->addAction(QString());
    m_logAction->setObjectName("LogReadings1");
    onLanguage([this] {
        if (m_logger)
            showLogState({});
        else
            m_logAction->setText(tr("&Log readings..."));
    });
    connect(m_logAction, &QAction::triggered, this, &FormMain::logReadingsClick,
            Qt::QueuedConnection);
    file->addSeparator();
    QAction* openBus = file->addAction(QString());
    openBus->setObjectName("OpenBus1");
    onLanguage([openBus] { openBus->setText(tr("Open &bus...")); });
    connect(openBus, &QAction::triggered, this, [this] { showBusWindow().askOpen(); },
            Qt::QueuedConnection);
    QAction* newBus = file->addAction(QString());
    newBus->setObjectName("NewBus1");
    onLanguage([newBus] { newBus->setText(tr("&New bus")); });
    connect(newBus, &QAction::triggered, this, [this] { showBusWindow().askNew(); },
            Qt::QueuedConnection);
    QAction* commission = file->addAction(QString());
    commission->setObjectName("CommissionSensors1");
    onLanguage([commission] { commission->setText(tr("&Commission sensors...")); });
    connect(commission, &QAction::triggered, this, [this] { openCommission(); },
            Qt::QueuedConnection);
    QAction* separator = file->addSeparator();
    m_configurationMenu = new ConfigurationMenu(*m_model, this, file, separator);
    QAction* exit = file->addAction(QString());
    exit->setObjectName("Exit1");
    onLanguage([exit] { exit->setText(tr("E&xit")); });
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    exit->setShortcutContext(Qt::WindowShortcut);
    connect(exit, &QAction::triggered, this, &QWidget::close);
    addAction(exit);

    QMenu* view = menuBar()->addMenu(QString());
    view->setObjectName("View1");
    onLanguage([view] { view->setTitle(tr("&View")); });
    QAction* traffic = view->addAction(QString());
    traffic->setObjectName("Traffic1");
    onLanguage([traffic] { traffic->setText(tr("&Traffic")); });
    connect(traffic, &QAction::triggered, this, &FormMain::showTrafficWindow);
#ifdef DAZADERI_HAVE_CHARTS
    QAction* trend = view->addAction(QString());
    trend->setObjectName("Trend1");
    onLanguage([trend] { trend->setText(tr("T&rend")); });
    connect(trend, &QAction::triggered, this, &FormMain::showTrendWindow);
#endif
    buildLanguageMenu(view);
    applyAdapterSettings(*m_model);
    buildAdapterMenu(view, *m_model, [this](std::function<void()> apply) {
        onLanguage(std::move(apply));
    });

    QMenu* help = menuBar()->addMenu(QString());
    help->setObjectName("Help1");
    onLanguage([help] { help->setTitle(tr("&Help")); });
    QAction* diagnose = help->addAction(QString());
    diagnose->setObjectName("DiagnoseLine1");
    onLanguage([diagnose] { diagnose->setText(tr("&Diagnose line...")); });
    connect(diagnose, &QAction::triggered, this, [this] { openDiagnose(); },
            Qt::QueuedConnection);
    QAction* about = help->addAction(QString());
    about->setObjectName("About1");
    onLanguage([about] { about->setText(tr("&About...")); });
    // Queued: an assistive tool's "Press" on the menu item waits for the item to return, and
    // a modal window opened in there would hold the tool up until the window is closed.
    connect(
        about, &QAction::triggered, this,
        [this] {
            if (QDialog* about = aboutWindow()) {
                const Application::NestedLoop modal;
                about->exec();
            }
        },
        Qt::QueuedConnection);
}

// "View" → "Language": the system's language, or one chosen for good. The languages are named
// in their own words, so that whoever cannot read the current one still finds theirs.
void FormMain::buildLanguageMenu(QMenu* view) {
    QMenu* menu = view->addMenu(QString());
    menu->setObjectName("Language1");
    onLanguage([menu] { menu->setTitle(tr("&Language")); });
    auto* group = new QActionGroup(menu);
    QAction* system = menu->addAction(QString());
    system->setObjectName("LanguageSystem");
    system->setData(QString());
    onLanguage([system] { system->setText(tr("System language")); });
    group->addAction(system);
    menu->addSeparator();
    for (const Language& language : shippedLanguages()) {
        QAction* item = menu->addAction(language.name);
        item->setObjectName("Language_" + language.code);
        item->setData(language.code);
        group->addAction(item);
    }
    for (QAction* item : group->actions()) item->setCheckable(true);
    auto mark = [group] {
        const QString chosen = rememberedLanguage(QSettings());
        for (QAction* item : group->actions()) item->setChecked(item->data().toString() == chosen);
    };
    onLanguage(mark);
    connect(group, &QActionGroup::triggered, this, [mark](QAction* item) {
        QSettings settings;
        rememberLanguage(settings, item->data().toString());
        const QString code = item->data().toString();
        showLanguage(code.isEmpty() ? startLanguage(settings, QLocale::system()) : code);
        mark();
    });
}

void FormMain::logReadingsClick() {
    if (m_logger->logging()) {
        m_logger->stop();
        return;
    }
    const QString suggested =
        QDateTime::currentDateTime().toString("'readings-'yyyyMMdd-HHmmss'.csv'");
    const QString path = QFileDialog::getSaveFileName(this, tr("Log readings"), suggested,
                                                      tr("CSV files (*.csv);;All files (*)"));
    if (path.isEmpty()) return;
    QString error;
    if (!startReadingsLog(path, &error))
        QMessageBox::warning(this, tr("Log readings"), tr("Cannot write %1: %2").arg(path, error));
}

bool FormMain::startReadingsLog(const QString& path, QString* error) {
    if (!m_logger->start(path, error)) return false;
    showLogState({});
    return true;
}

void FormMain::showLogState(const QString& why) {
    const bool on = m_logger->logging();
    m_logAction->setText(on ? tr("Stop &logging readings") : tr("&Log readings..."));
    m_logLabel->setVisible(on);
    if (on) {
        // Laid out now, so that the name is cut to the room the label really has.
        if (QLayout* layout = statusBar()->layout()) layout->activate();
        m_logLabel->setTexts(tr("Log: "), QFileInfo(m_logger->path()).fileName());
        m_logLabel->setToolTip(m_logger->path());
        m_logLabel->setAccessibleDescription(tr("Logging readings to %1").arg(m_logger->path()));
    }
    if (!why.isEmpty()) {
        // Not modal: the tool goes on polling while the message is read.
        auto* box = new QMessageBox(QMessageBox::Warning, tr("Log readings"),
                                    tr("Logging readings to %1 stopped: %2. The lines "
                                       "written before are in the file.")
                                        .arg(m_logger->path(), why),
                                    QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setObjectName("MessageLogStopped");
        box->open();
    }
}

void FormMain::showTrafficWindow() {
    if (!m_traffic)
        m_traffic = new TrafficWindow(
            m_model->engine.tap, [model = m_model.get()] { return model->features(); }, this);
    m_traffic->show();
    m_traffic->raise();
    m_traffic->activateWindow();
}

void FormMain::showTrendWindow() {
#ifdef DAZADERI_HAVE_CHARTS
    if (!m_trend) m_trend = new TrendWindow(*m_model, m_model->engine.tap, this);
    m_trend->show();
    m_trend->raise();
    m_trend->activateWindow();
#endif
}

void FormMain::buildControls() {
    m_client = new QWidget(this);
    m_client->setObjectName("ClientArea");
    setCentralWidget(m_client);
    buildTopRow(m_client);
    buildSerialPanel(m_client);
    buildStatusPanel(m_client);
    buildIoPanel(m_client);
    buildButtons(m_client);
    buildStatsPanel(m_client);
    // Ctrl+X belongs to the menu everywhere in the window, also inside an edit field, unless
    // text is selected there.
    for (QLineEdit* e : findChildren<QLineEdit*>()) e->installEventFilter(this);
}

QFrame* FormMain::panel(device::Panel* model, const char* name, QWidget* parent,
                        const QRect& design, bool lowered) {
    auto* frame = new QFrame(parent);
    if (model)
        followVisibleEnabled(*model, frame);
    else
        frame->setObjectName(name);
    if (lowered) frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_placer.place(frame, design);
    return frame;
}

QLineEdit* FormMain::labeledEdit(device::Edit& model, QWidget* parent, const QRect& design,
                                 const QRect& labelDesign, Qt::Alignment labelAlignment) {
    auto* label = new QLabel(parent);
    label->setAlignment(labelAlignment);
    m_placer.place(label, labelDesign);
    auto* edit = new QLineEdit(parent);
    m_placer.place(edit, design);
    bindEdit(model, edit, label, &m_colours);
    m_edits.emplace_back(&model, edit);
    return edit;
}

namespace {

constexpr Qt::Alignment kLabelLeft = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kLabelRight = Qt::AlignLeft | Qt::AlignVCenter;

// The rectangle of a label on the left of a field, from `from` up to the field.
QRect leftOf(const QRect& field, int from) {
    return {from, field.top(), field.left() - kLabelGap - from, field.height()};
}
// The rectangle of a label on the right of a field, up to `to`.
QRect rightOf(const QRect& field, int to) {
    const int left = field.left() + field.width() + kLabelGap;
    return {left, field.top(), to - left, field.height()};
}

}  // namespace

void FormMain::spinnerEdit(device::Edit& model, device::Spinner& spinner, QWidget* parent,
                           const QRect& field, int labelFrom) {
    QLineEdit* e = labeledEdit(model, parent, field, leftOf(field, labelFrom), kLabelLeft);
    auto* buttons = new SpinnerView(spinner, e, withoutMnemonic(model.label()), parent);
    onLanguage([buttons, &model] { buttons->setName(withoutMnemonic(shownText(model.label()))); });
    m_placer.place(buttons, QRect(field.left() + field.width(), field.top(), 15, field.height()));
}

void FormMain::buildTopRow(QWidget* client) {
    auto& c = m_model->c;
    auto* label = new QLabel("COM", client);
    label->setObjectName("Label1");
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_placer.place(label, QRect(16, 4, 26, 21));
    // The box names device paths, not bare numbers: it takes the room up to the button.
    auto* combo = new PortComboBox(
        c.ComboBoxComPort, [this] { m_model->ComboBoxComPortDropDown(); },
        {[this](const std::string& typed) { return m_model->PortCompletions(typed); },
         [this](const std::string& chosen) { m_model->ComboBoxComPortComplete(chosen); }},
        client);
    combo->setAccessibleName("COM");
    label->setBuddy(combo);
    m_placer.place(combo, QRect(44, 4, 88, 21));
    combo->lineEdit()->installEventFilter(this);
    combo->installEventFilter(this);

    auto* connectButton = new QPushButton(client);
    bindToggleButton(c.SpeedButtonConnect, connectButton);
    m_placer.place(connectButton, QRect(136, 4, 73, 21));
}

void FormMain::buildSerialPanel(QWidget* client) {
    auto& c = m_model->c;
    QFrame* serial =
        panel(&c.PanelSerialCfg, "PanelSerialCfg", client, QRect(8, 32, 201, 193), true);
    spinnerEdit(c.LabeledEditNodeAddress, c.UpDownLabeledEditNodeAddress, serial,
                QRect(76, 8, 37, 21), 4);

    new RadioGroupView(c.RadioGroupBitrate, new QGroupBox(serial), m_placer, QRect(8, 36, 81, 121));
    new RadioGroupView(c.RadioGroupSerialConfig, new QGroupBox(serial), m_placer,
                       QRect(100, 36, 81, 121));

    spinnerEdit(c.LabeledEditSerialDelay, c.UpDownLabeledEditSerialDelay, serial,
                QRect(104, 164, 37, 21), 4);

    // Beside the address and under Connect: what it finds goes into the controls around it.
    auto* find = new QPushButton(serial);
    find->setObjectName("ButtonFindDevice");
    onLanguage([find] {
        find->setText(tr("F&ind..."));
        find->setAccessibleName(tr("Find device"));
        find->setToolTip(tr("Find a sensor whose address or line settings are unknown"));
    });
    m_placer.place(find, QRect(132, 8, 61, 21));
    connect(find, &QPushButton::clicked, this, [this] { openFindDevice(); }, Qt::QueuedConnection);
    c.SpeedButtonConnect.observe([this, find] {
        const bool disconnected = !m_model->connected();
        find->setVisible(disconnected);
        m_findAction->setEnabled(disconnected);
    });

    QFrame* wind = panel(&c.PanelWindCfg, "PanelWindCfg", client, QRect(8, 228, 201, 117), true);
    const QRect windK(104, 8, 73, 21);
    labeledEdit(c.LabeledEditWindK, wind, windK, leftOf(windK, 4), kLabelLeft);
    // The wind constant is taken with Enter or when the field loses the focus.
    QLineEdit* windEdit = edit(c.LabeledEditWindK);
    connect(windEdit, &QLineEdit::returnPressed, this,
            [this] { m_model->LabeledEditWindKKeyDown(true); });
    connect(windEdit, &QLineEdit::editingFinished, this, [this, windEdit] {
        if (!windEdit->hasFocus()) m_model->LabeledEditWindKExit();
    });
}

void FormMain::buildStatusPanel(QWidget* client) {
    auto& c = m_model->c;
    QFrame* status = panel(nullptr, "PanelStatus", client, QRect(216, 4, 289, 189), false);
    const QRect serialNumber(56, 0, 73, 21);
    labeledEdit(c.LabeledEditSerialNumber, status, serialNumber, leftOf(serialNumber, 0),
                kLabelLeft);
    const QRect firmware(184, 0, 101, 21);
    labeledEdit(c.LabeledEditFwVersion, status, firmware, leftOf(firmware, 132), kLabelLeft);

    auto* box1 = new QGroupBox(status);
    box1->setObjectName("GroupBox1");
    onLanguage([box1] {
        box1->setTitle(tr("Status"));
        box1->setAccessibleName(box1->title());
    });
    m_placer.place(box1, QRect(0, 24, 101, 161));
    device::Edit* statusFields[6] = {&c.LabeledEditStatusCalibration, &c.LabeledEditStatusNV_Param,
                                     &c.LabeledEditStatusDigInp,      &c.LabeledEditStatusPT100,
                                     &c.LabeledEditStatusAnOut,       &c.LabeledEditStatusWatchDog};
    for (int i = 0; i < 6; ++i) {
        const QRect field(48, 12 + 24 * i, 41, 21);
        labeledEdit(*statusFields[i], box1, field, leftOf(field, 2), kLabelLeft);
    }
    // The service user's door to the calibration window: a double-click on "Cal.".
    m_calibrationField = edit(c.LabeledEditStatusCalibration);
    m_calibrationField->installEventFilter(this);
    m_calibrationLabel = box1->findChild<QLabel*>("LabeledEditStatusCalibrationLabel");
    m_calibrationLabel->installEventFilter(this);

    auto* box2 = new QGroupBox(status);
    box2->setObjectName("GroupBox2");
    onLanguage([box2] {
        box2->setTitle(tr("Readings"));
        box2->setAccessibleName(box2->title());
    });
    m_placer.place(box2, QRect(108, 24, 177, 161));
    for (int i = 0; i < 6; ++i) {
        const QRect field(8, 16 + 24 * i, 57, 21);
        labeledEdit(*c.ReadingSlots[size_t(i)], box2, field, rightOf(field, 174), kLabelRight);
    }
    // The spare field carries its label above it, right-aligned to the box's edge.
    labeledEdit(c.LabeledEditReadings6, box2, QRect(132, 96, 37, 21), QRect(96, 80, 77, 15),
                Qt::AlignRight | Qt::AlignBottom);
}

void FormMain::buildIoPanel(QWidget* client) {
    auto& c = m_model->c;
    QFrame* io = panel(&c.PanelIOCfg, "PanelIOCfg", client, QRect(216, 196, 285, 149), true);
    new RadioGroupView(c.RadioGroupAnalogOutMode, new QGroupBox(io), m_placer,
                       QRect(8, 8, 125, 117));
    new RadioGroupView(c.RadioGroupAnalogOutSel, new QGroupBox(io), m_placer,
                       QRect(140, 8, 137, 117));
    new RadioGroupView(c.RadioGroupLedsSwitchOffTime, new QGroupBox(io), m_placer,
                       QRect(80, 8, 109, 117));
    auto* pt100 = new QCheckBox(io);
    bindCheckBox(c.CheckBoxPT100ReadingEnable, pt100);
    m_placer.place(pt100, QRect(68, 128, 153, 17));
}

void FormMain::buildButtons(QWidget* client) {
    auto& c = m_model->c;
    const std::pair<device::Button*, int> buttons[] = {
        {&c.ButtonRead, 32}, {&c.ButtonWrite, 192}, {&c.ButtonSave, 316}, {&c.ButtonReset, 428}};
    for (const auto& [model, left] : buttons) {
        auto* button = new QPushButton(client);
        bindButton(*model, button);
        m_placer.place(button, QRect(left, 352, 73, 21));
    }
}

void FormMain::buildStatsPanel(QWidget* client) {
    auto& c = m_model->c;
    QFrame* stats = panel(&c.PanelStats, "PanelStats", client, QRect(8, 384, 493, 141), true);
    const QRect statsOk(52, 8, 41, 21);
    labeledEdit(c.LabeledEdit1StatusNV_StatsOk, stats, statsOk, leftOf(statsOk, 2), kLabelLeft);
    const QRect dirty(96, 8, 65, 21);
    labeledEdit(c.LabeledEditStatusStatsDirty, stats, dirty, leftOf(dirty, 93), kLabelLeft);
    spinnerEdit(c.LabeledEditEnergyThr, c.UpDownEnergyAccThr, stats, QRect(268, 8, 37, 21), 164);
    auto* forcing = new QPushButton(stats);
    bindButton(c.ButtonStatsSaveForcing, forcing);
    m_placer.place(forcing, QRect(388, 8, 97, 21));

    const std::pair<device::Edit*, int> values[] = {{&c.LabeledEditPowerOnCount, 73},
                                                    {&c.LabeledEditEnergyAcc, 120},
                                                    {&c.LabeledEditEnergyAccThr, 120},
                                                    {&c.LabeledEditEnergyAccExtEn, 120}};
    for (int i = 0; i < 4; ++i) {
        const QRect field(8, 40 + 24 * i, values[i].second, 21);
        labeledEdit(*values[i].first, stats, field, rightOf(field, 274), kLabelRight);
    }
    new RadioGroupView(c.RadioGroupStatsReset, new QGroupBox(stats), m_placer,
                       QRect(276, 32, 213, 101));
    // Created after the group, so that it lies on top of the group's corner as designed.
    auto* clear = new QPushButton(stats);
    bindButton(c.ButtonStatsClear, clear);
    m_placer.place(clear, QRect(408, 44, 73, 21));
}

void FormMain::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar");
    bar->setSizeGripEnabled(false);
    const int widths[4] = {120, 100, 100, 100};
    for (int i = 0; i < 4; ++i) {
        // No accessible name of its own: a label's name is then its text, "TxCount: 12", so
        // assistive tools read the count, and Qt announces each new text by itself.
        auto* label = new QLabel(bar);
        label->setObjectName(QString("StatusPanel%1").arg(i));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setProperty("designWidth", widths[i]);
        bar->addWidget(label);
        m_statusPanels.push_back(label);
    }
    auto apply = [this, bar] {
        for (int i = 0; i < 4; ++i)
            m_statusPanels[size_t(i)]->setText(shownText(m_model->c.StatusBar1.panel(i)));
        // A message (why Connect failed) covers the panels until the next connect; assistive
        // technology reads it as the bar's description.
        const QString message = shownText(m_model->c.StatusBar1.message());
        if (message.isEmpty())
            bar->clearMessage();
        else
            bar->showMessage(message);
        bar->setAccessibleDescription(message);
    };
    m_model->c.StatusBar1.observe(apply);
    onLanguage(apply);

    // The readings log's state: shown while a log is kept, its file's name elided to fit.
    m_logLabel = new ElidedLabel(bar);
    m_logLabel->setObjectName("LabelReadingsLog");
    onLanguage([this] { m_logLabel->setAccessibleName(tr("Readings log")); });
    // It takes the room the counters leave, whatever its text would like: the name is cut to
    // that room in the middle (the time at its end stays), and the tooltip has the whole path.
    m_logLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_logLabel->hide();
    bar->addPermanentWidget(m_logLabel, 1);
    m_logger = new ReadingsLogger(*m_model, this);
    connect(m_logger, &ReadingsLogger::ended, this, [this](const QString& why) { showLogState(why); });
    // A disconnect ends the log: every line is in the file by then.
    m_model->c.SpeedButtonConnect.observe([this] {
        if (!m_model->c.SpeedButtonConnect.down() && m_logger->logging()) m_logger->stop();
    });
}

namespace {

// A status panel's height for its text: the text's own (another language's script may stand
// taller than the font's), else the font's line, inside the frame. The label's size hint
// would do for the first text only: once fixed, it keeps the largest height it has had.
int panelHeight(const QLabel* panel) {
    const QFontMetrics fm = panel->fontMetrics();
    return std::max(fm.height(), fm.boundingRect(panel->text()).height()) +
           2 * panel->frameWidth();
}

}  // namespace

// The designed font is rarely there; whatever stands in for it is often wider. Every caption
// must fit its control, so the whole design grows by the largest shortfall.
void FormMain::fitScaleToCaptions() {
    // Measured against the design's room, whatever scale the controls stand at now (a
    // language's texts may have needed more or less than the new one's).
    double need = 1.0;
    auto demand = [&need](double wanted, double available) {
        if (available > 0) need = std::max(need, wanted / available);
    };
    const auto design = [this](const QWidget* w) { return double(m_placer.designOf(w).width()); };
    const auto designHeight = [this](const QWidget* w) {
        return double(m_placer.designOf(w).height());
    };
    for (QLabel* label : m_client->findChildren<QLabel*>())
        demand(label->sizeHint().width(), design(label));
    for (QAbstractButton* button : m_client->findChildren<QAbstractButton*>()) {
        if (button->inherits("QToolButton")) continue;
        demand(button->sizeHint().width(), design(button));
    }
    for (QGroupBox* box : m_client->findChildren<QGroupBox*>())
        demand(box->fontMetrics().horizontalAdvance(box->accessibleName()) + 10, design(box));
    for (QLineEdit* e : m_client->findChildren<QLineEdit*>())
        demand(e->minimumSizeHint().height(), designHeight(e));
    for (QLabel* panel : m_statusPanels)
        demand(panel->fontMetrics().horizontalAdvance(panel->text() + " 0000000") + 8,
               panel->property("designWidth").toInt());
    const double scale = std::ceil(need * 20.0) / 20.0;
    m_placer.setScale(scale);
    // Fixed in both directions, the panels' new counts never ask the status bar (and with it
    // the whole window) to lay itself out again.
    for (QLabel* panel : m_statusPanels)
        panel->setFixedSize(m_placer.scaled(panel->property("designWidth").toInt()),
                            panelHeight(panel));
    statusBar()->setFixedHeight(
        std::max(m_placer.scaled(kStatusBarHeight), statusBar()->sizeHint().height()));
}

void FormMain::bindFrame() {
    auto& frame = m_model->c.FormMain;
    // The caption changes every second with its clock, the height only with the device;
    // sizing the window anew would lay out the menu and status bar again each second.
    auto apply = [this, &frame, shownHeight = 0]() mutable {
        const QString caption = shownText(frame.caption());
        if (windowTitle() != caption) {
            setWindowTitle(caption);
            sendPendingWindowRequests();
        }
        if (frame.height() > 0 && frame.height() != shownHeight) {
            shownHeight = frame.height();
            setFixedSize(m_placer.scaled(kClientWidth), pixelHeight(frame.height()));
        }
    };
    apply();
    frame.observe(std::move(apply));
}

// ---- events ----

// While a reply is awaited the next receive tick is at most 5 ms away, and it usually brings
// the values: what the polling tick changed on the screen (the readings turned yellow) is
// painted together with them, one repaint and one transfer to the display per read instead
// of two. A field still waiting for its value shows yellow from that tick on.
bool FormMain::event(QEvent* event) {
    if (event->type() == QEvent::UpdateRequest && m_boundary >= 0 && m_timerRX.active()) {
        m_repaintHeld = true;
        return true;
    }
    if (event->type() == QEvent::LanguageChange) {
        // Qt hands the change on to the widgets inside: the window's own texts first, then
        // theirs, then the room that the new texts need.
        for (const auto& apply : m_languageHooks) apply();
        const bool handled = QMainWindow::event(event);
        fitScaleToCaptions();
        if (m_model->c.FormMain.height() > 0)
            setFixedSize(m_placer.scaled(kClientWidth), pixelHeight(m_model->c.FormMain.height()));
        return handled;
    }
    return QMainWindow::event(event);
}

void FormMain::releaseHeldRepaint() {
    if (!m_repaintHeld) return;
    m_repaintHeld = false;
    QEvent request(QEvent::UpdateRequest);
    QMainWindow::event(&request);
}

void FormMain::closeEvent(QCloseEvent* event) {
    // A configuration being written is not cut off half way; it ends within seconds.
    if (m_model->TransferRunning) return event->ignore();
    // The program ends: no line goes back to the bus window for a moment.
    m_closing = true;
    m_model->FormClose();
    event->accept();
}

bool FormMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_X && key->modifiers() == Qt::ControlModifier) {
            // Text selected in an edit is there to be cut: the key is the edit's then (a
            // read-only field has nothing to cut, and the key does nothing there). Left
            // unaccepted, the override goes back to the window's shortcut: the menu's Exit.
            // The port box hands the key to its edit itself, past the edit's filters.
            const auto* edit = qobject_cast<QLineEdit*>(watched);
            if (const auto* box = qobject_cast<QComboBox*>(watched)) edit = box->lineEdit();
            if (edit && edit->hasSelectedText()) key->accept();
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == m_calibrationField || watched == m_calibrationLabel)) {
        openCalibrationIfAllowed();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Most machines have a serial port of their own, so a simulator started to try the tool is
// rarely the only port; when it is the only simulator, it is the one meant.
void FormMain::selectTheOnlySimulator() {
    auto& box = m_model->c.ComboBoxComPort;
    if (!m_isSimulator || box.itemIndex() >= 0) return;
    int found = -1;
    for (size_t i = 0; i < m_model->PortEntries.size(); ++i) {
        if (!m_isSimulator(m_model->PortEntries[i])) continue;
        if (found >= 0) return;
        found = int(i);
    }
    if (found >= 0) box.setItemIndex(found);
}

BusWindow& FormMain::showBusWindow() {
    if (!m_bus) {
        // A window of its own beside this one, not above it, with its own port.
        m_bus = new BusWindow(BusWindowWorld::system(m_model->seams.listPorts), this);
        m_bus->setWindowFlag(Qt::Window);
        bindBusWindow();
    }
    m_bus->show();
    m_bus->raise();
    m_bus->activateWindow();
    return *m_bus;
}

void FormMain::openFindDevice() {
    if (m_model->connected()) return;
    if (!m_findDevice) {
        m_findDevice = new FindDeviceDialog(*m_model, this);
        connect(m_findDevice, &FindDeviceDialog::addToBus, this,
                [this](const std::vector<device::Find>& finds, const std::string& port) {
                    showBusWindow().addFinds(finds, port);
                });
    }
    m_findDevice->prepare();
    // Window-modal and without a loop of its own: the scan ticks on this window's event loop.
    m_findDevice->open();
}

void FormMain::openDiagnose() {
    if (!m_diagnose) m_diagnose = new DiagnoseDialog(*m_model, this);
    m_diagnose->prepare();
    // Window-modal: the connection cannot take the port while the doctor may hold it.
    m_diagnose->open();
}

void FormMain::openCalibrationIfAllowed() {
    const auto& m = *m_model;
    if (!m.ServiceMode || !(m.FamilyQX2 || m.FamilyVK5)) return;
    if (QDialog* calibration = calibrationWindow()) {
        const Application::NestedLoop modal;
        calibration->exec();
    }
}

}  // namespace dz::app
