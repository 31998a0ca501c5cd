/*
 * The bus window's controls and the glue between them: a row of line controls (port, bitrate,
 * framing, minimum cycle, Start and Stop), a row of sensor buttons, and a sorting table over
 * BusTableModel. A change to the line controls goes through lineChanged to the poller and to the
 * table's holds. The poller's published snapshots come back through published, which feeds the
 * table, the logger, the trend, the buttons and the state line in that order. The polling flag is
 * taken from a snapshot only when its command number is at least that of the last Start or Stop,
 * so an older snapshot cannot undo a click. Rows are turned into addresses by mapping view rows
 * through the sort proxy to the model's rows.
 */
#include "app/bus_window.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <utility>

#include "app/add_sensor_dialog.h"
#include "app/language.h"
#include "app/local_clock.h"
#include "app/readings_logger.h"

namespace dz::app {

namespace {

// The port box lists the system's ports again each time it opens, as the main window's does.
class ListedPortBox final : public QComboBox {
  public:
    // `refresh` runs on every opening of the list, before it is shown.
    ListedPortBox(std::function<void()> refresh, QWidget* parent)
        : QComboBox(parent), m_refresh(std::move(refresh)) {}
    // refreshPorts blocks this box's signals while it refills, so opening the list does not count
    // as a change of line.
    void showPopup() override {
        m_refresh();
        QComboBox::showPopup();
    }

  private:
    std::function<void()> m_refresh;
};

// Ctrl+C copies whole rows under the header; the view alone would copy one cell's text.
class RowsCopyingView final : public QTableView {
  public:
    RowsCopyingView(std::function<void()> copy, QWidget* parent)
        : QTableView(parent), m_copy(std::move(copy)) {}

  protected:
    // Matching QKeySequence::Copy takes whatever the platform binds to copying, not only Ctrl+C;
    // accepting the event keeps the base view from copying a single cell as well.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Copy)) {
            m_copy();
            event->accept();
            return;
        }
        // Every other key reaches the table view, so moving and selecting with the keyboard still
        // work.
        QTableView::keyPressEvent(event);
    }

  private:
    std::function<void()> m_copy;
};

// Reduces the full settings to the bitrate and wire framing pair that the table's holdFor compares
// each row's own line with.
device::LineSetting settingOf(const device::LineSettings& line) {
    return {line.baud, device::wireFraming(line.framing)};
}

}  // namespace

// The clocks keep BusPoller::Clocks::system() from the struct's default; only the port list, the
// local time and the log clock are set here.
BusWindowWorld BusWindowWorld::system(std::function<std::vector<device::PortEntry>()> listPorts) {
    BusWindowWorld world;
    world.listPorts = std::move(listPorts);
    // Milliseconds are cut to whole seconds by integer division: 1500 ms gives second 1.
    world.localTime = [](int64_t wallMs) {
        return QString::fromStdString(localTimeOfDay(std::time_t(wallMs / 1000)));
    };
    world.logClock = &ReadingsLogger::now;
    return world;
}

// m_world is declared before m_poller and m_logger, so the clocks they take from it are already in
// place when they are built.
BusWindow::BusWindow(BusWindowWorld world, QWidget* parent)
    : QMainWindow(parent),
      m_world(std::move(world)),
      m_poller(m_world.clocks),
      m_logger(m_world.logClock) {
    setObjectName("FormBus");
    // Closing the bus window is not counted when the application decides whether its last window
    // has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The model must exist before buildControls, because buildTable sets it as the proxy's source.
    m_table = new BusTableModel(m_world.clocks.steadyMs, m_world.localTime, this);
    buildControls();
    connect(&m_poller, &BusPoller::published, this, &BusWindow::published);
    connect(&m_poller, &BusPoller::moved, this, &BusWindow::moved);
    connect(&m_logger, &BusLogger::ended, this, &BusWindow::logEnded);
    // Once a second the table's age cells are brought up to date between snapshots.
    m_ages.setInterval(1000);
    connect(&m_ages, &QTimer::timeout, m_table, &BusTableModel::refreshAges);
    m_ages.start();
    followLanguage(this, [this] {
        setWindowTitle(tr("Bus"));
        setAccessibleName(windowTitle());
        m_table->retranslate();
        showState();
    });
    // Ports are listed first so that line() can turn the shown text into a listed port's path;
    // lineChanged then gives the poller its first line and holds, and the cycle box's starting 1.0
    // s reaches the poller as 1000 ms.
    refreshPorts();
    lineChanged();
    m_poller.setMinimumCycle(minimumCycleMs());
    updateButtons();
    resize(1200, 420);
}

BusWindow::~BusWindow() {
    // The log is stopped here as well, for a window destroyed without a close event.
    m_logger.stop();
}

// ---- building ----

void BusWindow::buildControls() {
    // The rows are stacked top to bottom in this order; only the table gets stretch, so a taller
    // window gives its room to the rows of sensors.
    auto* client = new QWidget(this);
    client->setObjectName("BusClientArea");
    setCentralWidget(client);
    auto* top = new QVBoxLayout(client);
    buildLineRow(top);
    buildButtonRow(top);
    buildTable(top);

    // The state text stretches on the left; the log label sits at the right as a permanent widget
    // and starts hidden.
    m_state = new QLabel(statusBar());
    m_state->setObjectName("LabelBusState");
    statusBar()->addWidget(m_state, 1);
    m_logState = new QLabel(statusBar());
    m_logState->setObjectName("LabelBusLog");
    m_logState->hide();
    statusBar()->addPermanentWidget(m_logState);
    followLanguage(m_state, [this] {
        m_state->setAccessibleName(tr("Bus state"));
        m_logState->setAccessibleName(tr("Bus log"));
    });
}

void BusWindow::buildLineRow(QBoxLayout* top) {
    auto* row = new QHBoxLayout;
    auto* portLabel = new QLabel(this);
    // Editable with NoInsert: a path typed by hand stays as the edit text rather than becoming an
    // item, and line() then uses the text itself as the port.
    m_port = new ListedPortBox([this] { refreshPorts(); }, this);
    m_port->setObjectName("ComboBusPort");
    m_port->setEditable(true);
    m_port->setInsertPolicy(QComboBox::NoInsert);
    m_port->setMinimumContentsLength(18);
    m_port->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    portLabel->setBuddy(m_port);

    auto* bitrateLabel = new QLabel(this);
    m_bitrate = new QComboBox(this);
    m_bitrate->setObjectName("ComboBusBitrate");
    for (uint32_t baud : device::kBitrates) m_bitrate->addItem(QString::number(baud), baud);
    // The starting bitrate is 19200; bitrateIndex must find it in kBitrates, since its result is
    // dereferenced without a check.
    m_bitrate->setCurrentIndex(*device::bitrateIndex(19200));
    bitrateLabel->setBuddy(m_bitrate);

    auto* framingLabel = new QLabel(this);
    m_framing = new QComboBox(this);
    m_framing->setObjectName("ComboBusFraming");
    // Items follow kFramings' order, so a combo index is the framing number that line() reads and
    // setLine sets.
    for (device::Framing f : device::kFramings)
        m_framing->addItem(QString::fromStdString(std::string(device::framingName(f))));
    framingLabel->setBuddy(m_framing);

    auto* cycleLabel = new QLabel(this);
    m_cycle = new QDoubleSpinBox(this);
    m_cycle->setObjectName("SpinBusCycle");
    // The range runs from zero up to kBusMaxCycleMs given in seconds, with one decimal and steps
    // of half a second.
    m_cycle->setRange(0.0, device::kBusMaxCycleMs / 1000.0);
    m_cycle->setDecimals(1);
    m_cycle->setSingleStep(0.5);
    m_cycle->setValue(1.0);
    cycleLabel->setBuddy(m_cycle);

    m_start = new QPushButton(this);
    m_start->setObjectName("ButtonBusStart");
    m_stop = new QPushButton(this);
    m_stop->setObjectName("ButtonBusStop");

    row->addWidget(portLabel);
    row->addWidget(m_port, 1);
    row->addWidget(bitrateLabel);
    row->addWidget(m_bitrate);
    row->addWidget(framingLabel);
    row->addWidget(m_framing);
    row->addWidget(cycleLabel);
    row->addWidget(m_cycle);
    row->addSpacing(12);
    row->addWidget(m_start);
    row->addWidget(m_stop);
    top->addLayout(row);

    // The labels are captured by value so that each change of language can set their text again
    // after this method returns.
    followLanguage(this, [=, this] {
        portLabel->setText(tr("&Port"));
        m_port->setAccessibleName(tr("Port"));
        bitrateLabel->setText(tr("&Bitrate"));
        m_bitrate->setAccessibleName(tr("Bitrate"));
        framingLabel->setText(tr("&Framing"));
        m_framing->setAccessibleName(tr("Framing"));
        cycleLabel->setText(tr("&Minimum cycle [s]"));
        m_cycle->setAccessibleName(tr("Minimum cycle [s]"));
        m_start->setText(tr("&Start polling"));
        m_start->setAccessibleName(tr("Start polling"));
        m_stop->setText(tr("S&top polling"));
        m_stop->setAccessibleName(tr("Stop polling"));
    });

    // Port, bitrate and framing all change which rows are held, so each goes through lineChanged;
    // the cycle affects only the poller and is handed to it directly.
    connect(m_port, &QComboBox::currentTextChanged, this, [this] { lineChanged(); });
    connect(m_bitrate, &QComboBox::currentIndexChanged, this, [this] { lineChanged(); });
    connect(m_framing, &QComboBox::currentIndexChanged, this, [this] { lineChanged(); });
    connect(m_cycle, &QDoubleSpinBox::valueChanged, this,
            [this] { m_poller.setMinimumCycle(minimumCycleMs()); });
    connect(m_start, &QPushButton::clicked, this, [this] { startPolling(); });
    connect(m_stop, &QPushButton::clicked, this, [this] { stopPolling(); });
}

void BusWindow::buildButtonRow(QBoxLayout* top) {
    auto* row = new QHBoxLayout;
    // Every button of this row is made the same way: named, with autoDefault off, and added to the
    // row in the order called.
    auto button = [this, row](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        row->addWidget(b);
        return b;
    };
    m_add = button("ButtonBusAdd");
    m_remove = button("ButtonBusRemove");
    m_accept = button("ButtonBusAccept");
    m_move = button("ButtonBusMove");
    m_useReference = button("ButtonBusReference");
    m_useReference->setCheckable(true);
    m_trendButton = button("ButtonBusTrend");
#ifndef DAZADERI_HAVE_CHARTS
    // Without charts the trend button still exists, only hidden, so updateButtons and the language
    // lambda can use it like the others.
    m_trendButton->hide();
#endif
    row->addStretch(1);
    m_open = button("ButtonBusOpen");
    m_save = button("ButtonBusSave");
    m_log = button("ButtonBusLog");
    m_commission = button("ButtonBusCommission");
    top->addLayout(row);
    followLanguage(this, [this] {
        m_add->setText(tr("&Add sensor..."));
        m_remove->setText(tr("&Remove sensor"));
        m_accept->setText(tr("A&ccept this device"));
        m_accept->setToolTip(
            tr("Take the device that answers at the address as the one "
               "expected there"));
        m_move->setText(tr("Move to the b&us's settings"));
        m_move->setToolTip(
            tr("Write the bus's bitrate and framing to the sensor, save them and poll it "
               "with the others"));
        m_useReference->setText(tr("Use as r&eference"));
        m_useReference->setToolTip(tr("Compare every sensor's readings with this one's"));
        m_trendButton->setText(tr("Tre&nd of selected..."));
        m_open->setText(tr("&Open bus..."));
        m_save->setText(tr("Sa&ve bus..."));
        // The log button's text depends on logging() at the time this runs, so it is set here only
        // on a change of language.
        m_log->setText(logging() ? tr("Stop &log") : tr("&Log to file..."));
        m_commission->setText(tr("Comm&ission sensors..."));
        m_commission->setToolTip(tr("Give new sensors, one at a time, addresses on this bus's "
                                    "port, bitrate and framing"));
        // Accessible names drop the mnemonic and the ellipsis: "&Log to file..." becomes "Log to
        // file".
        for (QPushButton* b : {m_add, m_remove, m_accept, m_move, m_useReference, m_trendButton,
                               m_open, m_save, m_log, m_commission})
            b->setAccessibleName(b->text().remove('&').remove("..."));
    });
    connect(m_add, &QPushButton::clicked, this, [this] { askAdd(); });
    connect(m_remove, &QPushButton::clicked, this, [this] {
        // The addresses are gathered once before any row goes, so removing rows does not shift
        // what is still to be removed.
        for (int address : selectedAddresses()) removeSensor(address);
    });
    connect(m_accept, &QPushButton::clicked, this, [this] {
        for (int address : selectedAddresses()) acceptDevice(address);
    });
    connect(m_move, &QPushButton::clicked, this, [this] {
        for (int address : selectedAddresses()) moveToBusLine(address);
    });
    // Only a single selected row may become the reference: checked makes it the reference,
    // unchecked leaves the bus without one.
    connect(m_useReference, &QPushButton::clicked, this, [this](bool on) {
        const std::vector<int> selected = selectedAddresses();
        if (selected.size() == 1) setReference(on ? std::optional(selected.front()) : std::nullopt);
    });
    connect(m_trendButton, &QPushButton::clicked, this,
            [this] { showTrend(selectedAddresses()); });
    connect(m_open, &QPushButton::clicked, this, [this] { askOpen(); });
    connect(m_save, &QPushButton::clicked, this, [this] { askSave(); });
    connect(m_log, &QPushButton::clicked, this, [this] { askLog(); });
    connect(m_commission, &QPushButton::clicked, this, &BusWindow::commissionRequested);
}

void BusWindow::buildTable(QBoxLayout* top) {
    // The proxy sorts by kSortRole rather than by the shown text.
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_table);
    m_sorted->setSortRole(BusTableModel::kSortRole);
    m_view =
        new RowsCopyingView([this] { QGuiApplication::clipboard()->setText(copyText()); }, this);
    m_view->setObjectName("TableBus");
    m_view->setModel(m_sorted);
    m_view->setSortingEnabled(true);
    m_view->sortByColumn(-1, Qt::AscendingOrder);  // the order they were added, until a click
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setAlternatingRowColors(true);
    m_view->setWordWrap(false);
    m_view->verticalHeader()->hide();
    // Every cell whole, the readings too: a narrow window scrolls rather than cuts a value.
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The last column takes whatever width is left over.
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    top->addWidget(m_view, 1);
    followLanguage(m_view, [this] { m_view->setAccessibleName(tr("Sensors on the bus")); });

    connect(m_view, &QTableView::customContextMenuRequested, this, &BusWindow::showRowMenu);
    connect(m_view, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        // A double-click is mapped through the proxy to the model's row; an index that maps to
        // nothing emits no signal.
        const QModelIndex source = m_sorted->mapToSource(index);
        if (source.isValid()) emit sensorActivated(m_table->rows()[size_t(source.row())].address);
    });
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { updateButtons(); });
}

// ---- the line ----

void BusWindow::refreshPorts() {
    // Without a way to list ports the box keeps whatever it holds.
    if (!m_world.listPorts) return;
    // The typed text is kept and put back after the refill, so a path being typed is not lost when
    // the list reopens; with signals blocked the refill does not reach lineChanged.
    const QString typed = m_port->currentText();
    m_ports = m_world.listPorts();
    const QSignalBlocker quiet(m_port);
    m_port->clear();
    for (const device::PortEntry& p : m_ports)
        m_port->addItem(QString::fromStdString(p.display), QString::fromStdString(p.path));
    // findText gives -1 for text that is no item, which leaves no item current; setEditText then
    // restores the text itself.
    m_port->setCurrentIndex(m_port->findText(typed));
    m_port->setEditText(typed);
}

device::LineSettings BusWindow::line() const {
    device::LineSettings line;
    // Shown text that matches an item's display name gives that item's data, its path; any other
    // text is taken as the path itself.
    const QString text = m_port->currentText().trimmed();
    const int item = m_port->findText(text);
    line.port = (item >= 0 ? m_port->itemData(item).toString() : text).toStdString();
    // A combo with no current item has index -1; the clamp makes it read as the first bitrate or
    // framing.
    line.baud = device::bitrateAt(uint16_t(std::max(0, m_bitrate->currentIndex())));
    line.framing = uint16_t(std::max(0, m_framing->currentIndex()));
    return line;
}

void BusWindow::setLine(const std::string& port, uint32_t baud, uint16_t framing) {
    {
        // All three boxes are quiet while they are set, so the poller gets one lineChanged with
        // the finished line rather than one for each box.
        const QSignalBlocker a(m_port), b(m_bitrate), c(m_framing);
        const QString name = QString::fromStdString(port);
        int item = -1;
        // The port is looked for by path in the last listing; with several matches the last one
        // wins, and an unlisted port is shown as typed text.
        for (size_t i = 0; i < m_ports.size(); ++i)
            if (m_ports[i].path == port) item = int(i);
        m_port->setCurrentIndex(item);
        m_port->setEditText(item >= 0 ? m_port->itemText(item) : name);
        // A bitrate missing from the list or a framing past the list leaves that box as it was.
        if (const auto index = device::bitrateIndex(baud)) m_bitrate->setCurrentIndex(*index);
        if (framing < device::kFramings.size()) m_framing->setCurrentIndex(framing);
    }
    lineChanged();
}

int BusWindow::minimumCycleMs() const {
    // Seconds are rounded to whole milliseconds: 2.5 s gives 2500 and 0 gives 0.
    return int(std::lround(m_cycle->value() * 1000.0));
}

void BusWindow::lineChanged() {
    const device::LineSettings now = line();
    m_poller.setLine(now);
    // holdFor gives each address with whether it is held at the new line, and the poller is told
    // every one of these.
    for (const auto& [address, held] : m_table->holdFor(settingOf(now), now.port))
        m_poller.hold(address, held);
}

// ---- sensors ----

bool BusWindow::addSensor(int address, const QString& label, std::optional<uint32_t> serial,
                          std::string family, std::optional<device::LineSetting> ownLine,
                          std::string ownPort) {
    // Addresses outside kBusFirstAddress..kBusLastAddress are refused before the table sees them.
    if (address < device::kBusFirstAddress || address > device::kBusLastAddress) return false;
    BusRow row;
    row.address = address;
    row.label = label;
    row.expectedSerial = serial;
    row.expectedFamily = family;
    row.ownLine = ownLine;
    row.ownPort = std::move(ownPort);
    // The table refuses an address it already has, and then the poller is not touched.
    if (!m_table->add(row)) return false;
    const device::LineSettings now = line();
    // Sets the new row's hold against the bus's current line; its result is not needed because the
    // poller reads the row's `held` directly.
    m_table->holdFor(settingOf(now), now.port);
    m_poller.add(address, serial, std::move(family), m_table->find(address)->held);
    updateButtons();
    return true;
}

void BusWindow::removeSensor(int address) {
    m_table->remove(address);
    m_poller.remove(address);
    updateButtons();
}

void BusWindow::acceptDevice(int address) {
    // Only a row whose device is foreign is accepted; an address with no row does nothing.
    if (const BusRow* row = m_table->find(address); row && row->foreign()) m_poller.accept(address);
}

void BusWindow::addFinds(const std::vector<device::Find>& finds, const std::string& port) {
    // Finds of other kinds are dropped; the pointers into `finds` are used only during this call.
    std::vector<const device::Find*> sensors;
    for (const device::Find& f : finds)
        if (f.kind == device::Find::Kind::Sensor) sensors.push_back(&f);
    if (sensors.empty()) return;
    // Only an empty bus takes its line from the finds, so a bus that already has sensors keeps its
    // own line.
    if (m_table->rows().empty()) {
        // The setting most of them answered at; the first found of those on a tie.
        std::map<std::pair<uint32_t, int>, int> count;
        const device::Find* most = sensors.front();
        // `most` changes only when a setting's count rises above the current leader's; for finds
        // at A, B, B it ends on B after the third.
        for (const device::Find* f : sensors) {
            const int n = ++count[{f->setting.baud, int(f->setting.framing)}];
            if (n > count[{most->setting.baud, int(most->setting.framing)}]) most = f;
        }
        setLine(port, most->setting.baud, uint16_t(most->setting.framing));
    }
    // Each sensor keeps the setting and port it was found at, so one found at another setting is
    // listed held; refusals from addSensor, such as a taken address, are ignored.
    for (const device::Find* f : sensors)
        addSensor(f->address, QString(), f->serial, f->family, f->setting, port);
}

// ---- polling ----

void BusWindow::startPolling() {
    // A click while polling or while the line is lent does nothing.
    if (m_polling || m_lentTo) return;
    m_startRefused.clear();
    // A non-empty reason from the check stops the start and stays in the state line until the next
    // Start or Stop.
    if (m_portHeldElsewhere) m_startRefused = m_portHeldElsewhere(line().port);
    if (!m_startRefused.isEmpty()) {
        showState();
        return;
    }
    // The flag is set at once; start's command number keeps older snapshots from turning it back
    // off.
    m_polling = true;
    m_pollingCommand = m_poller.start();
    updateButtons();
    showState();
}

void BusWindow::stopPolling() {
    m_startRefused.clear();
    // Stop while not polling still clears a refusal and shows the state again.
    if (!m_polling) return showState();
    m_polling = false;
    m_pollingCommand = m_poller.stop();
    updateButtons();
    showState();
}

void BusWindow::published(const BusSnapshot& snapshot) {
    m_last = snapshot;
    // Snapshots of commands given before the last Start or Stop do not show its effect yet.
    if (snapshot.commands >= m_pollingCommand) m_polling = snapshot.polling;
    // Table, logger, trend, buttons and state line are updated in this order for each snapshot.
    m_table->update(snapshot);
    m_logger.write(snapshot);
    feedTrend(snapshot);
    updateButtons();
    showState();
    // The stop of a loan taken: the port is closed, the other master may open it.
    if (m_whenFree && snapshot.commands >= m_releaseCommand) std::exchange(m_whenFree, {})();
}

QString BusWindow::stateText() const {
    // The tests run in order of priority: lent, refused, the port's problem, stopped, then polling
    // with its cycle count.
    if (m_lentTo) return tr("Line lent to the main window (address %1)").arg(*m_lentTo);
    if (!m_startRefused.isEmpty()) return tr("Not polling: %1").arg(m_startRefused);
    // A port problem counts only from a snapshot that has already seen the last Start or Stop.
    if (m_last && m_last->commands >= m_pollingCommand && !m_last->portProblem.empty()) {
        const QString problem = QString::fromStdString(m_last->portProblem);
        return m_polling ? tr("Waiting for the port: %1").arg(problem)
                         : tr("Not polling: %1").arg(problem);
    }
    if (!m_polling) return tr("Stopped");
    // A snapshot that is not polling gives zero cycles.
    const uint64_t cycles = m_last && m_last->polling ? m_last->cycles : 0;
    return tr("Polling %1 sensors: cycle %2").arg(m_table->rowCount()).arg(cycles);
}

void BusWindow::showState() {
    // m_state is made in buildControls; until then there is no label to write to.
    if (!m_state) return;
    m_state->setText(stateText());
    m_state->setAccessibleDescription(m_state->text());
}

void BusWindow::updateButtons() {
    m_start->setEnabled(!m_polling && !m_lentTo);
    m_stop->setEnabled(m_polling);
    // The line is the port's while it is open.
    // ... and while a sensor is moved to the settings it has.
    bool moving = false;
    // Any row being moved locks the line controls and Open, as polling does.
    for (const BusRow& row : m_table->rows()) moving |= row.moving;
    for (QWidget* w : std::initializer_list<QWidget*>{m_port, m_bitrate, m_framing, m_open})
        w->setEnabled(!m_polling && !moving);
    const std::vector<int> selected = selectedAddresses();
    m_remove->setEnabled(!selected.empty());
    bool foreign = false;
    for (int address : selected)
        if (const BusRow* row = m_table->find(address); row && row->foreign()) foreign = true;
    m_accept->setEnabled(foreign);
    m_save->setEnabled(m_table->rowCount() > 0);
    // Move needs exactly one selected row that movable accepts.
    m_move->setEnabled(selected.size() == 1 && movable(selected.front()));
    m_useReference->setEnabled(selected.size() == 1);
    // Checked only when the single selected row is the reference now.
    m_useReference->setChecked(selected.size() == 1 && reference() == selected.front());
    m_trendButton->setEnabled(!selected.empty());
}

std::vector<int> BusWindow::selectedAddresses() const {
    QModelIndexList rows = m_view->selectionModel()->selectedRows();
    // Selected rows are sorted by their view row, so the addresses follow the view's sorting.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<int> out;
    for (const QModelIndex& r : rows) {
        const QModelIndex source = m_sorted->mapToSource(r);
        if (source.isValid()) out.push_back(m_table->rows()[size_t(source.row())].address);
    }
    return out;
}

QString BusWindow::copyText() const {
    std::vector<int> rows;
    const std::vector<int> selected = selectedAddresses();
    // In the order the view shows them.
    for (int r = 0; r < m_sorted->rowCount(); ++r) {
        const int source = m_sorted->mapToSource(m_sorted->index(r, 0)).row();
        const int address = m_table->rows()[size_t(source)].address;
        if (selected.empty() ||
            std::find(selected.begin(), selected.end(), address) != selected.end())
            rows.push_back(source);
    }
    return m_table->tabSeparated(rows);
}

// The menu acts on the row under the cursor rather than on the selection, except for the trend.
void BusWindow::showRowMenu(const QPoint& at) {
    const QModelIndex index = m_view->indexAt(at);
    if (!index.isValid()) return;
    const int address = m_table->rows()[size_t(m_sorted->mapToSource(index).row())].address;
    QMenu menu(this);
    QAction* open = menu.addAction(tr("Open in the main window"));
    QAction* accept = menu.addAction(tr("Accept this device"));
    // find is dereferenced unchecked: the address comes from a row that the view shows.
    accept->setEnabled(m_table->find(address)->foreign());
    QAction* move = menu.addAction(tr("Move to the bus's settings"));
    move->setEnabled(movable(address));
    QAction* useReference = menu.addAction(tr("Use as reference"));
    useReference->setCheckable(true);
    useReference->setChecked(reference() == address);
    QAction* trend = menu.addAction(tr("Trend of selected..."));
    menu.addSeparator();
    QAction* remove = menu.addAction(tr("Remove sensor"));
    // exec blocks until the menu closes and gives the chosen action, or null when it was
    // dismissed.
    QAction* chosen = menu.exec(m_view->viewport()->mapToGlobal(at));
    if (chosen == open) emit sensorActivated(address);
    if (chosen == accept) acceptDevice(address);
    if (chosen == move) moveToBusLine(address);
    // The action is checkable, so choosing it has already flipped its check: checked makes this
    // address the reference, unchecked clears it.
    if (chosen == useReference)
        setReference(useReference->isChecked() ? std::optional(address) : std::nullopt);
    if (chosen == trend) {
        std::vector<int> chosenRows = selectedAddresses();
        // The trend takes the selection only when the clicked row is part of it; otherwise only
        // the clicked row.
        if (std::find(chosenRows.begin(), chosenRows.end(), address) == chosenRows.end())
            chosenRows = {address};
        showTrend(chosenRows);
    }
    if (chosen == remove) removeSensor(address);
}

void BusWindow::askAdd() {
    // The dialog asks the table whether an address is taken; it deletes itself when closed.
    auto* dialog = new AddSensorDialog([this](int a) { return m_table->find(a) != nullptr; }, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this,
            [this, dialog] { addSensor(dialog->address(), dialog->label()); });
    // open() returns at once; the sensor is added only when the dialog is accepted, with the
    // address and label read from it then.
    dialog->open();
}

// ---- events ----

void BusWindow::closeEvent(QCloseEvent* event) {
    // Nobody sees the bus any more: its port is let go at once, even in the middle of a wait,
    // and not taken back when the main window disconnects.
    m_lentTo.reset();
    // Cleared so that a later takeLineBack does not restart polling.
    m_resumeAfterLoan = false;
    stopPolling();
    stopLog();
    event->accept();
}

}  // namespace dz::app
