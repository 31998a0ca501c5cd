/*
 * Scans a port across the chosen addresses, bitrates and framings, then puts one find into the
 * main window or hands every find to a bus window. The dialog owns the port, m_tick and m_finder;
 * m_tick is built with a 1 ms period and a callback that calls m_finder.Tick(). The dialog passes
 * itself to m_finder as *this, and its progress, found, traffic and finished methods show what the
 * scan reports. Each tree row keeps its find's index in m_finder.finds() under the UserRole of the
 * Address column.
 */
#include "app/find_device_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <iterator>

#include "app/control_views.h"
#include "app/language.h"
#include "app/window_texts.h"
#include "model/find_use.h"
#include "sensor/poll_plan.h"
#include "sensor/register_meanings.h"

namespace dz::app {

namespace {

// A probe is over within a millisecond of its reply or its wait.
constexpr int kTickMs = 1;

// Tree column indexes; ColumnCount comes last, so it equals the number of columns, six.
enum Column { Address, Bitrate, Framing, Family, Firmware, Serial, ColumnCount };

// Boxes start checked, so every bitrate and framing is scanned unless cleared; the accessible name
// is the label.
QCheckBox* checkBox(const QString& text, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    box->setChecked(true);
    box->setAccessibleName(text);
    return box;
}

}  // namespace

// Rounds up to whole seconds: 1 µs gives "about 1 s left", and 59,000,001 µs gives 60 s, shown as
// "about 1 min 0 s left".
QString timeLeftText(int64_t us) {
    const int64_t s = (us + 999999) / 1000000;
    if (s < 60) return FindDeviceDialog::tr("about %1 s left").arg(s);
    return FindDeviceDialog::tr("about %1 min %2 s left").arg(s / 60).arg(s % 60);
}

// The finder is given the port, the tick and a clock in microseconds read from m_clock
// (nanoseconds / 1000).
FindDeviceDialog::FindDeviceDialog(device::FormMainModel& model, QWidget* parent)
    : QDialog(parent),
      m_model(model),
      m_tick(kTickMs, [this] { m_finder.Tick(); }),
      m_finder({m_port, m_tick, [this] { return m_clock.nsecsElapsed() / 1000; }}, *this) {
    // The port settings are applied before any scan opens the port.
    serial::UseToolPortSettings(m_port.serialPort());
    // The finder's clock counts from this point.
    m_clock.start();
    setObjectName("FormFindDevice");
    followLanguage(this, [this] {
        setWindowTitle(tr("Find device"));
        setAccessibleName(windowTitle());
    });
    buildControls();
    updateButtons();
}

// Stops any scan under way before the port and finder go.
FindDeviceDialog::~FindDeviceDialog() {
    m_finder.stop();
}

void FindDeviceDialog::buildControls() {
    auto* top = new QVBoxLayout(this);

    auto* what = new QGroupBox(this);
    followLanguage(what, [what] {
        what->setTitle(tr("What to scan"));
        what->setAccessibleName(what->title());
    });
    auto* form = new QFormLayout(what);
    m_portEdit = new QLineEdit(what);
    m_portEdit->setObjectName("EditFindPort");
    auto* portLabel = new QLabel(what);
    portLabel->setBuddy(m_portEdit);
    form->addRow(portLabel, m_portEdit);
    followLanguage(m_portEdit, [this, portLabel] {
        m_portEdit->setAccessibleName(tr("Port"));
        portLabel->setText(tr("&Port"));
    });
    // Starts with every address that the addresses hint allows.
    m_addresses = new QLineEdit("1-247", what);
    m_addresses->setObjectName("EditFindAddresses");
    auto* addressesLabel = new QLabel(what);
    addressesLabel->setBuddy(m_addresses);
    form->addRow(addressesLabel, m_addresses);
    followLanguage(m_addresses, [this, addressesLabel] {
        m_addresses->setAccessibleName(tr("Addresses"));
        m_addresses->setToolTip(tr("Addresses 1 to 247: a range, a list, or both, e.g. 1-10,17"));
        addressesLabel->setText(tr("&Addresses"));
    });

    auto* bauds = new QHBoxLayout;
    // Box i stands for kScanBauds[i]; planFromControls reads them back by the same index.
    for (size_t i = 0; i < m_bauds.size(); ++i) {
        m_bauds[i] = checkBox(QString::number(device::kScanBauds[i]), what);
        bauds->addWidget(m_bauds[i]);
    }
    auto* baudsLabel = new QLabel(what);
    followLanguage(baudsLabel, [baudsLabel] { baudsLabel->setText(tr("Bitrates")); });
    form->addRow(baudsLabel, bauds);
    auto* framings = new QHBoxLayout;
    for (size_t i = 0; i < m_framings.size(); ++i) {
        m_framings[i] =
            checkBox(qs(std::string(device::framingName(device::kScanFramings[i]))), what);
        framings->addWidget(m_framings[i]);
    }
    framings->addStretch();
    auto* framingsLabel = new QLabel(what);
    followLanguage(framingsLabel, [framingsLabel] { framingsLabel->setText(tr("Framings")); });
    form->addRow(framingsLabel, framings);

    m_delay = new QSpinBox(what);
    m_delay->setObjectName("SpinFindReplyDelay");
    // The range ends at the longest allowed delay, and that is also the starting value, so by
    // default the scan waits long enough for any sensor setting.
    m_delay->setRange(0, device::kLongestReplyDelayMs);
    m_delay->setValue(device::kLongestReplyDelayMs);
    m_delay->setSuffix(" ms");
    auto* delayLabel = new QLabel(what);
    delayLabel->setBuddy(m_delay);
    form->addRow(delayLabel, m_delay);
    followLanguage(m_delay, [this, delayLabel] {
        m_delay->setAccessibleName(tr("Longest reply delay"));
        m_delay->setToolTip(tr("The longest reply delay a sensor may be set to (register %1); a "
                               "shorter one makes the scan faster")
                                .arg(qs(device::registerText(device::kSerialDelayRegister))));
        delayLabel->setText(tr("Longest reply &delay"));
    });

    auto* how = new QHBoxLayout;
    m_firstFind = new QRadioButton(what);
    m_firstFind->setChecked(true);
    m_wholeBus = new QRadioButton(what);
    followLanguage(what, [this] {
        m_firstFind->setText(tr("Stop at the &first find"));
        m_firstFind->setAccessibleName(tr("Stop at the first find"));
        m_wholeBus->setText(tr("&Whole bus"));
        m_wholeBus->setAccessibleName(tr("Whole bus"));
    });
    how->addWidget(m_firstFind);
    how->addWidget(m_wholeBus);
    how->addStretch();
    form->addRow(how);
    top->addWidget(what);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName("ProgressFind");
    followLanguage(m_progress, [this] { m_progress->setAccessibleName(tr("Scan progress")); });
    m_progress->setValue(0);
    top->addWidget(m_progress);
    m_progressText = new QLabel(" ", this);
    m_progressText->setObjectName("LabelFindProgress");
    followLanguage(m_progressText,
                   [this] { m_progressText->setAccessibleName(tr("Scan state")); });
    top->addWidget(m_progressText);

    m_finds = new QTreeWidget(this);
    m_finds->setObjectName("ListFinds");

    m_finds->setRootIsDecorated(false);
    m_finds->setColumnCount(ColumnCount);
    followLanguage(m_finds, [this] {
        m_finds->setAccessibleName(tr("Devices found"));
        m_finds->setHeaderLabels({tr("Address"), tr("Bitrate"), tr("Framing"), tr("Family"),
                                  tr("Firmware"), tr("Serial")});
    });
    m_finds->header()->setStretchLastSection(false);
    m_finds->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_finds->header()->setSectionResizeMode(Family, QHeaderView::Stretch);
    m_finds->setMinimumHeight(110);
    top->addWidget(m_finds, 1);
    m_notes = new QLabel(this);
    m_notes->setObjectName("LabelFindNotes");
    followLanguage(m_notes, [this] { m_notes->setAccessibleName(tr("Notes")); });
    m_notes->setWordWrap(true);
    top->addWidget(m_notes);

    auto* buttons = new QHBoxLayout;
    m_start = new QPushButton(this);
    m_stop = new QPushButton(this);
    m_use = new QPushButton(this);
    m_toBus = new QPushButton(this);
    m_toBus->setObjectName("ButtonFindsToBus");
    m_close = new QPushButton(this);
    for (QPushButton* b : {m_start, m_stop, m_use, m_toBus, m_close}) {
        // With auto-default off, Enter in an edit does not press one of these buttons.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    followLanguage(m_start, [this] {
        m_start->setText(tr("&Start"));
        m_stop->setText(tr("S&top"));
        m_use->setText(tr("&Use"));
        m_toBus->setText(tr("Add finds to a &bus"));
        m_close->setText(tr("&Close"));
        for (QPushButton* b : {m_start, m_stop, m_use, m_toBus, m_close})
            b->setAccessibleName(withoutMnemonic(b->text()));
        m_use->setToolTip(tr("Put the device's address and line settings into the main window"));
        m_toBus->setToolTip(tr("Poll every sensor found together in the bus window"));
    });
    // The stretch goes after Start and Stop, pushing Use, the bus button and Close to the right.
    buttons->insertStretch(2);
    top->addLayout(buttons);

    connect(m_start, &QPushButton::clicked, this, [this] { startScan(); });
    connect(m_stop, &QPushButton::clicked, this, [this] { m_finder.stop(); });
    connect(m_use, &QPushButton::clicked, this, [this] { useSelected(); });
    connect(m_toBus, &QPushButton::clicked, this, [this] { addFindsToBus(); });
    connect(m_close, &QPushButton::clicked, this, [this] { reject(); });
    connect(m_finds, &QTreeWidget::itemSelectionChanged, this, [this] { updateButtons(); });
    connect(m_finds, &QTreeWidget::itemDoubleClicked, this, [this] { useSelected(); });
    resize(560, 480);
}

// Leaves the port alone during a scan; otherwise it takes the port the main window would connect
// to.
void FindDeviceDialog::prepare() {
    if (m_finder.running()) return;
    m_portEdit->setText(qs(device::portToConnect(m_model)));
    updateButtons();
}

void FindDeviceDialog::reject() {
    m_finder.stop();
    QDialog::reject();
}

// Turns the controls into a plan, or sets a message and returns nothing. Only an address list that
// fails to parse is refused here. An empty scan order is taken to mean that no bitrate or no
// framing is checked.
std::optional<device::ScanPlan> FindDeviceDialog::planFromControls() {
    device::ScanPlan plan;
    const auto addresses = device::parseAddresses(m_addresses->text().toStdString());
    if (!addresses) {
        m_progressText->setText(tr("Addresses: 1 to 247, as a range or a list, e.g. 1-10,17"));
        return std::nullopt;
    }
    std::vector<uint32_t> bauds;
    for (size_t i = 0; i < m_bauds.size(); ++i)
        if (m_bauds[i]->isChecked()) bauds.push_back(device::kScanBauds[i]);
    std::vector<device::Framing> framings;
    for (size_t i = 0; i < m_framings.size(); ++i)
        if (m_framings[i]->isChecked()) framings.push_back(device::kScanFramings[i]);
    plan.addresses = *addresses;
    // Bitrates and framings go in the order given by scanOrder, which also receives the window's
    // current line setting.
    plan.settings = device::scanOrder(device::windowLineSetting(m_model), bauds, framings);
    if (plan.settings.empty()) {
        m_progressText->setText(tr("Choose at least one bitrate and one framing"));
        return std::nullopt;
    }
    plan.wholeBus = m_wholeBus->isChecked();
    plan.assumedReplyDelayMs = m_delay->value();
    // A quick pass at the factory's delay first: most sensors are found in it.
    plan.quickReplyDelayMs = device::kFactoryReplyDelayMs;
    return plan;
}

void FindDeviceDialog::startScan() {
    if (m_finder.running()) return;
    if (m_model.connected()) {
        m_progressText->setText(tr("Disconnect first: the port is in use by the main window"));
        return;
    }
    const auto plan = planFromControls();
    if (!plan) return;
    m_finds->clear();
    m_notes->clear();
    // The bar counts probes, so its value comes straight from each progress report.
    m_progress->setRange(0, static_cast<int>(plan->probeCount()));
    m_progress->setValue(0);
    // The trimmed port is kept, so Use and the bus button name the port that was scanned even if
    // the edit is changed later.
    m_scannedPort = m_portEdit->text().trimmed().toStdString();
    m_finder.start(m_scannedPort, *plan);
    updateButtons();
}

// The row's stored index is checked against the finder's list before use. The scan is stopped
// before the find goes into the model, then the dialog is accepted.
void FindDeviceDialog::useSelected() {
    const QList<QTreeWidgetItem*> selected = m_finds->selectedItems();
    if (selected.isEmpty() || m_model.connected()) return;
    const int index = selected.front()->data(Address, Qt::UserRole).toInt();
    if (index < 0 || static_cast<size_t>(index) >= m_finder.finds().size()) return;
    m_finder.stop();
    device::useFind(m_model, m_finder.finds()[static_cast<size_t>(index)], m_scannedPort);
    accept();
}

void FindDeviceDialog::addFindsToBus() {
    if (m_finder.running() || m_finder.finds().empty()) return;
    // The finds are copied before accept, and the signal carries that copy together with the
    // scanned port.
    const std::vector<device::Find> finds = m_finder.finds();
    accept();
    emit addToBus(finds, m_scannedPort);
}

// The bus button needs an idle finder and at least one find of kind Sensor; Use needs a selected
// row and a disconnected window.
void FindDeviceDialog::updateButtons() {
    const bool running = m_finder.running();
    bool sensors = false;
    for (const device::Find& f : m_finder.finds())
        if (f.kind == device::Find::Kind::Sensor) sensors = true;
    m_toBus->setEnabled(!running && sensors);
    m_start->setEnabled(!running);
    m_stop->setEnabled(running);
    m_use->setEnabled(!m_finds->selectedItems().isEmpty() && !m_model.connected());
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_portEdit, m_addresses, m_delay, m_firstFind, m_wholeBus})
        w->setEnabled(!running);
    for (QCheckBox* b : m_bauds) b->setEnabled(!running);
    for (QCheckBox* b : m_framings) b->setEnabled(!running);
}

// The text also becomes the bar's accessible description, so it is read out with the bar.
void FindDeviceDialog::progress(const device::ScanProgress& p) {
    m_progress->setValue(static_cast<int>(p.probe));
    const QString text = tr("Trying %1, address %2 — %3")
                             .arg(qs(device::settingText(p.setting)))
                             .arg(p.address)
                             .arg(timeLeftText(p.remainingUs));
    m_progressText->setText(text);
    m_progress->setAccessibleDescription(text);
}

void FindDeviceDialog::found(const device::Find& f) {
    auto* item = new QTreeWidgetItem(m_finds);
    item->setText(Address, QString::number(f.address));
    // Assumes f is already the last entry of m_finder.finds(), so size − 1 is its index.
    item->setData(Address, Qt::UserRole, static_cast<int>(m_finder.finds().size() - 1));
    item->setText(Bitrate, QString::number(f.setting.baud));
    // A find flagged slComp shows "SL comp" in place of a framing name.
    item->setText(Framing, f.slComp ? QString("SL comp")
                                    : qs(std::string(device::framingName(f.setting.framing))));
    // A line note adds a noise mark to the family, a tool tip and a note line.
    item->setText(Family, f.lineNote.empty() ? shownText(f.family)
                                             : shownText(f.family) + tr(" — noise on the line"));
    if (!f.lineNote.empty()) {
        item->setToolTip(Family, shownText(f.lineNote));
        addNote(tr("address %1: %2").arg(f.address).arg(shownText(f.lineNote)));
    }
    // Firmware and serial are filled in only for sensors; other kinds leave those columns blank.
    if (f.kind == device::Find::Kind::Sensor) {
        item->setText(Firmware, qs(device::firmwareText(f.firmware)));
        item->setText(Serial, QString::number(f.serial));
    }
    for (int c = 0; c < ColumnCount; ++c)
        item->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    // The first row found becomes the current item.
    if (m_finds->topLevelItemCount() == 1) m_finds->setCurrentItem(item);
    updateButtons();
}

// The line setting is ignored; the text is added to the notes.
void FindDeviceDialog::traffic(const device::LineSetting&, const std::string& text) {
    addNote(shownText(text));
}

// Notes collect one per line, with no leading break before the first.
void FindDeviceDialog::addNote(const QString& line) {
    m_notes->setText(m_notes->text().isEmpty() ? line : m_notes->text() + "\n" + line);
}

// Found and NothingFound fill the bar; Stopped and PortFailed leave it where it stopped.
// NothingFound tells apart the finder's "no sensor found" message from no answer at all, and
// PortFailed shows the message itself.
void FindDeviceDialog::finished(device::ScanEnd end, const std::string& message) {
    switch (end) {
        case device::ScanEnd::Found:
            m_progress->setValue(m_progress->maximum());
            m_progressText->setText(m_finds->topLevelItemCount() == 1
                                        ? tr("Found one device: choose Use to connect to it")
                                        : tr("Scan complete: choose a device and Use"));
            break;
        case device::ScanEnd::NothingFound:
            m_progress->setValue(m_progress->maximum());
            m_progressText->setText(message == "no sensor found" ? tr("No sensor found")
                                                                 : tr("Nothing answered"));
            break;
        case device::ScanEnd::Stopped:
            m_progressText->setText(tr("Stopped"));
            break;
        case device::ScanEnd::PortFailed:
            m_progressText->setText(shownText(message));
            break;
    }
    m_progress->setAccessibleDescription(m_progressText->text());
    updateButtons();
}

}  // namespace dz::app
