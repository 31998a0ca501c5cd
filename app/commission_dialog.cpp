/*
 * Drives a commissioning session from a modal dialog. The user picks a port, line settings, an
 * address plan, an optional profile backup, a record file and a plant name. targetFromControls
 * checks these and gathers them into a target, and start hands that to a CommissionWorker. The
 * worker answers through its progress, sensorRecorded and finished signals, which set the state
 * and note texts, append table rows and write the summary. updateButtons reads running() and
 * m_awaitingGo to lock the target controls during a session, and the rows gathered feed a PDF
 * report on request.
 */
#include "app/commission_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/commission_report.h"
#include "app/language.h"
#include "records/backup_file.h"
#include "session/scan_plan.h"

namespace dz::app {

namespace {

using namespace dz::device;

// A profile is a backup of one sensor: a few kilobytes. Anything far larger is no profile.
constexpr qint64 kProfileLimit = 1 << 20;

// The order of the table's columns. Columns is the count and must stay last, and the cells list in
// addRow follows this order.
enum Column { Time, Serial, Family, Before, After, Written, Verified, Message, Columns };

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// The profile's settings; false with the reason.
bool readProfile(const QString& path, Configuration& profile, QString& why) {
    // An empty path means no profile: the configuration is left untouched and the call succeeds.
    if (path.isEmpty()) return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = CommissionDialog::tr("Cannot read the profile %1: %2").arg(path, file.errorString());
        return false;
    }
    // The size is checked before reading, so anything over 1 << 20 = 1048576 bytes is refused
    // without being loaded.
    if (file.size() > kProfileLimit) {
        why = CommissionDialog::tr("The profile %1 is too large for a backup file.").arg(path);
        return false;
    }
    std::string error;
    const auto backup = parseBackup(file.readAll().toStdString(), error);
    if (!backup) {
        why = CommissionDialog::tr("The profile %1 is no backup file: %2").arg(path, text(error));
        return false;
    }
    // Only the backup's configuration is kept; the rest of the parsed backup is dropped.
    profile = backup->configuration;
    return true;
}

}  // namespace

CommissionDialog::CommissionDialog(World world, QWidget* parent)
    : QDialog(parent), m_world(std::move(world)), m_worker(m_world.clocks) {
    setObjectName("CommissionDialog");
    // The session owns the line while it runs: no other window of the program may open it.
    setWindowModality(Qt::ApplicationModal);
    buildControls();
    // These three connections carry every later update: progress sets the state and note,
    // sensorRecorded adds a table row, and finished writes the summary.
    connect(&m_worker, &CommissionWorker::progress, this, &CommissionDialog::progress);
    connect(&m_worker, &CommissionWorker::sensorRecorded, this, &CommissionDialog::addRow);
    connect(&m_worker, &CommissionWorker::finished, this, &CommissionDialog::finished);
    refreshPorts();
    updateButtons();
    resize(1000, 600);
}

CommissionDialog::~CommissionDialog() = default;

// ---- building ----

void CommissionDialog::buildControls() {
    auto* top = new QVBoxLayout(this);
    buildTarget(top);
    buildSession(top);
    // The start hint is only written while no rows exist and no session runs. So a re-run of this
    // callback never overwrites a live state with the hint.
    followLanguage(this, [this] {
        setWindowTitle(tr("Commission sensors"));
        if (m_rows.empty() && !running()) setState(tr("Set the target, then press Start."));
    });
}

void CommissionDialog::buildTarget(QVBoxLayout* top) {
    auto* form = new QFormLayout;
    auto* line = new QHBoxLayout;
    m_port = new QComboBox(this);
    m_port->setObjectName("ComboCommissionPort");
    m_port->setEditable(true);
    m_port->setInsertPolicy(QComboBox::NoInsert);
    m_port->setMinimumContentsLength(18);
    m_bitrate = new QComboBox(this);
    m_bitrate->setObjectName("ComboCommissionBitrate");
    // Each item carries its baud as data, in kBitrates' order. line() reads the baud back by index
    // through bitrateAt.
    for (uint32_t baud : kBitrates) m_bitrate->addItem(QString::number(baud), baud);
    // Dereferenced without a check: kFactoryBaud must be one of kBitrates.
    m_bitrate->setCurrentIndex(*bitrateIndex(kFactoryBaud));
    m_framing = new QComboBox(this);
    m_framing->setObjectName("ComboCommissionFraming");
    // Items follow kFramings' order, so the combo's index is the framing value that line() returns
    // and setLine selects.
    for (Framing f : kFramings) m_framing->addItem(text(std::string(framingName(f))));
    auto* bitrateLabel = new QLabel(this);
    auto* framingLabel = new QLabel(this);
    bitrateLabel->setBuddy(m_bitrate);
    framingLabel->setBuddy(m_framing);
    line->addWidget(m_port, 1);
    line->addWidget(bitrateLabel);
    line->addWidget(m_bitrate);
    line->addWidget(framingLabel);
    line->addWidget(m_framing);
    auto* portLabel = new QLabel(this);
    portLabel->setBuddy(m_port);
    form->addRow(portLabel, line);

    auto* addresses = new QHBoxLayout;
    m_upwards = new QRadioButton(this);
    m_upwards->setObjectName("RadioCommissionFirst");
    m_upwards->setChecked(true);
    m_first = new QSpinBox(this);
    m_first->setObjectName("SpinCommissionFirst");
    // Addresses are limited to the Modbus unit range, 1 to 247.
    m_first->setRange(1, 247);
    m_first->setValue(10);
    m_listed = new QRadioButton(this);
    m_listed->setObjectName("RadioCommissionList");
    m_addresses = new QLineEdit(this);
    m_addresses->setObjectName("EditCommissionAddresses");
    m_addresses->setPlaceholderText("10-20,31");
    addresses->addWidget(m_upwards);
    addresses->addWidget(m_first);
    addresses->addSpacing(12);
    addresses->addWidget(m_listed);
    addresses->addWidget(m_addresses, 1);
    auto* addressLabel = new QLabel(this);
    form->addRow(addressLabel, addresses);
    // Editing the list, or changing the first address, selects the matching radio button. So the
    // plan used is the one last edited. textEdited fires only on user edits, not on setText.
    connect(m_addresses, &QLineEdit::textEdited, m_listed, [this] { m_listed->setChecked(true); });
    connect(m_first, &QSpinBox::valueChanged, m_upwards, [this] { m_upwards->setChecked(true); });

    // Puts a line edit and a Browse button on one labelled form row. The widgets come back through
    // the reference parameters, and the label is returned for the language callback.
    const auto fileRow = [this, form](QLineEdit*& edit, const char* name, QPushButton*& browse,
                                      const char* browseName) {
        auto* row = new QHBoxLayout;
        edit = new QLineEdit(this);
        edit->setObjectName(name);
        browse = new QPushButton(this);
        browse->setObjectName(browseName);
        browse->setAutoDefault(false);
        row->addWidget(edit, 1);
        row->addWidget(browse);
        auto* label = new QLabel(this);
        label->setBuddy(edit);
        form->addRow(label, row);
        return label;
    };
    QPushButton* profileBrowse = nullptr;
    QPushButton* recordBrowse = nullptr;
    QLabel* profileLabel =
        fileRow(m_profile, "EditCommissionProfile", profileBrowse, "ButtonCommissionProfile");
    QLabel* recordLabel =
        fileRow(m_record, "EditCommissionRecord", recordBrowse, "ButtonCommissionRecord");
    connect(profileBrowse, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(
            this, tr("Profile"), m_profile->text(), tr("Backup files (*.json);;All files (*)"));
        if (!path.isEmpty()) m_profile->setText(path);
    });
    connect(recordBrowse, &QPushButton::clicked, this, [this] {
        // The dialog opens at the path already typed in the record field.
        QFileDialog ask(this, tr("Record"), m_record->text(), tr("CSV files (*.csv)"));
        ask.setAcceptMode(QFileDialog::AcceptSave);
        // An earlier record is carried on, not replaced: no question about overwriting it.
        ask.setOption(QFileDialog::DontConfirmOverwrite);
        // Adds .csv when the chosen name has no suffix.
        ask.setDefaultSuffix("csv");
        if (ask.exec() == QDialog::Accepted && !ask.selectedFiles().isEmpty())
            m_record->setText(ask.selectedFiles().first());
    });

    m_plant = new QLineEdit(this);
    m_plant->setObjectName("EditCommissionPlant");
    auto* plantLabel = new QLabel(this);
    plantLabel->setBuddy(m_plant);
    form->addRow(plantLabel, m_plant);
    top->addLayout(form);

    // Every control that defines the target. updateButtons disables all of them while a session
    // runs, so the target cannot change under the worker.
    m_targetControls = {m_port,      m_bitrate, m_framing,     m_upwards, m_first,     m_listed,
                        m_addresses, m_profile, profileBrowse, m_record,  recordBrowse};
    followLanguage(this, [=, this] {
        portLabel->setText(tr("&Port"));
        m_port->setAccessibleName(tr("Port"));
        bitrateLabel->setText(tr("&Bitrate"));
        m_bitrate->setAccessibleName(tr("Bitrate"));
        framingLabel->setText(tr("&Framing"));
        m_framing->setAccessibleName(tr("Framing"));
        addressLabel->setText(tr("Addresses"));
        m_upwards->setText(tr("From &address"));
        m_upwards->setAccessibleName(tr("From address"));
        m_first->setAccessibleName(tr("First address"));
        m_listed->setText(tr("&List"));
        m_listed->setAccessibleName(tr("Addresses in turn"));
        m_addresses->setAccessibleName(tr("Address list"));
        m_addresses->setToolTip(tr("Addresses 1 to 247 as ranges and lists, given in turn"));
        profileLabel->setText(tr("Pro&file (optional)"));
        m_profile->setAccessibleName(tr("Profile file"));
        m_profile->setToolTip(
            tr("A backup file: its settings go to every sensor, except the "
               "address, bitrate and framing"));
        profileBrowse->setText(tr("Browse..."));
        profileBrowse->setAccessibleName(tr("Browse for the profile"));
        recordLabel->setText(tr("&Record"));
        m_record->setAccessibleName(tr("Record file"));
        m_record->setToolTip(tr("A CSV file of every sensor; the bus file goes beside it"));
        recordBrowse->setText(tr("Browse..."));
        recordBrowse->setAccessibleName(tr("Browse for the record"));
        plantLabel->setText(tr("Plant / li&ne"));
        m_plant->setAccessibleName(tr("Plant or line name"));
    });
}

void CommissionDialog::buildSession(QVBoxLayout* top) {
    auto* row = new QHBoxLayout;
    // Each button is added to the same row in call order, so the order of the calls below is the
    // order on screen. With autoDefault off, Enter does not press a focused button.
    const auto button = [this, row](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        row->addWidget(b);
        return b;
    };
    m_start = button("ButtonCommissionStart");
    m_stop = button("ButtonCommissionStop");
    m_search = button("ButtonCommissionSearch");
    m_automatic = new QCheckBox(this);
    m_automatic->setObjectName("CheckCommissionAutomatic");
    // On by default, and m_go is only enabled while it is off.
    m_automatic->setChecked(true);
    row->addSpacing(12);
    row->addWidget(m_automatic);
    m_go = button("ButtonCommissionGo");
    row->addStretch(1);
    m_report = button("ButtonCommissionReport");
    QPushButton* close = button("ButtonCommissionClose");
    top->addLayout(row);

    m_state = new QLabel(this);
    m_state->setObjectName("LabelCommissionState");
    m_state->setWordWrap(true);
    QFont bold = m_state->font();
    bold.setBold(true);
    m_state->setFont(bold);
    top->addWidget(m_state);
    m_note = new QLabel(this);
    m_note->setObjectName("LabelCommissionNote");
    m_note->setWordWrap(true);
    top->addWidget(m_note);

    m_table = new QTableWidget(0, Columns, this);
    m_table->setObjectName("TableCommissioned");
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    top->addWidget(m_table, 1);

    connect(m_start, &QPushButton::clicked, this, [this] { start(); });
    connect(m_stop, &QPushButton::clicked, this, &CommissionDialog::stop);
    // The search is only requested of the worker, which acts on it at its next look. The note
    // tells the user so.
    connect(m_search, &QPushButton::clicked, this, [this] {
        m_worker.search();
        setNote(tr("Searching every address and line setting at the next look..."));
    });
    // Passed to the worker at once, even mid-session, and the Commission button's state follows
    // it.
    connect(m_automatic, &QCheckBox::toggled, this, [this](bool on) {
        m_worker.setAutomatic(on);
        updateButtons();
    });
    connect(m_go, &QPushButton::clicked, this, [this] {
        // Cleared before commissionNow so the button greys out at once. A later AwaitingGo
        // progress sets it again.
        m_awaitingGo = false;
        m_worker.commissionNow();
        updateButtons();
    });
    connect(m_report, &QPushButton::clicked, this, &CommissionDialog::askReport);
    connect(close, &QPushButton::clicked, this, &CommissionDialog::reject);

    followLanguage(this, [this, close] {
        // Escape closes it too; a mnemonic of its own would take Commission's.
        close->setText(tr("Close"));
        close->setAccessibleName(tr("Close"));
        close->setToolTip(tr("Ends a session that runs; the record stays whole"));
        m_start->setText(tr("&Start"));
        m_start->setAccessibleName(tr("Start"));
        m_stop->setText(tr("St&op"));
        m_stop->setAccessibleName(tr("Stop"));
        m_search->setText(tr("S&earch"));
        m_search->setAccessibleName(tr("Search"));
        m_search->setToolTip(
            tr("Search every address and line setting for a sensor set up "
               "elsewhere"));
        m_automatic->setText(tr("A&utomatic"));
        m_automatic->setAccessibleName(tr("Automatic"));
        m_automatic->setToolTip(tr("Commission every sensor found at once"));
        m_go->setText(tr("&Commission"));
        m_go->setAccessibleName(tr("Commission"));
        m_report->setText(tr("Repor&t..."));
        m_report->setAccessibleName(tr("Report"));
        m_state->setAccessibleName(tr("Commissioning state"));
        m_note->setAccessibleName(tr("Commissioning note"));
        m_table->setAccessibleName(tr("Sensors commissioned"));
        m_table->setHorizontalHeaderLabels(
            {tr("Time"), tr("Serial"), tr("Family"), tr("Old address / settings"),
             tr("New address / settings"), tr("Settings written"), tr("Result"), tr("Message")});
        // Each heading whole, in every language.
        m_table->resizeColumnsToContents();
    });
}

void CommissionDialog::refreshPorts() {
    // Without a port lister, the combo keeps whatever entries it has.
    if (!m_world.listPorts) return;
    // The typed text is put back after the refill, so a port typed by hand and absent from the
    // list survives. Signals are blocked so the clear and refill do not look like user choices.
    const QString typed = m_port->currentText();
    const QSignalBlocker quiet(m_port);
    m_port->clear();
    for (const PortEntry& p : m_world.listPorts()) m_port->addItem(text(p.display), text(p.path));
    if (!typed.isEmpty()) m_port->setEditText(typed);
}

// A port found among the items' path data is selected; any other is typed into the edit. An
// unknown baud leaves the bitrate as it was, and a framing past kFramings' end falls back to index
// 0.
void CommissionDialog::setLine(const LineSettings& line) {
    const QString name = text(line.port);
    const int item = m_port->findData(name);
    if (item >= 0)
        m_port->setCurrentIndex(item);
    else
        m_port->setEditText(name);
    if (const auto b = bitrateIndex(line.baud)) m_bitrate->setCurrentIndex(*b);
    m_framing->setCurrentIndex(line.framing < kFramings.size() ? line.framing : 0);
}

LineSettings CommissionDialog::line() const {
    LineSettings line;
    // The visible text is matched against the items' display texts. On a match the item's path
    // data is the port; otherwise the typed text is used as the path as it stands.
    const QString typed = m_port->currentText().trimmed();
    const int item = m_port->findText(typed);
    line.port = (item >= 0 ? m_port->itemData(item).toString() : typed).toStdString();
    // With no item selected the index is -1, which is clamped to 0 and gives the first bitrate and
    // framing.
    line.baud = bitrateAt(uint16_t(std::max(0, m_bitrate->currentIndex())));
    line.framing = uint16_t(std::max(0, m_framing->currentIndex()));
    return line;
}

// ---- the session ----

std::optional<CommissionTarget> CommissionDialog::targetFromControls(QString& why) const {
    // Checks run in order and stop at the first failure, leaving its reason in `why`: the port,
    // the port not held elsewhere, the addresses, the profile, then the record.
    CommissionTarget t;
    t.line = line();
    if (t.line.port.empty()) {
        why = tr("Choose the port of the line.");
        return std::nullopt;
    }
    // portHeldElsewhere returns why another holder has the port, or an empty text when the port is
    // free.
    if (m_world.portHeldElsewhere) {
        why = m_world.portHeldElsewhere(t.line.port);
        if (!why.isEmpty()) {
            why = tr("The port is in use: %1. Let it go there first.").arg(why);
            return std::nullopt;
        }
    }
    if (m_listed->isChecked()) {
        const auto list = parseAddresses(m_addresses->text().toStdString());
        // A list that does not parse and a list that parses to nothing are both refused.
        if (!list || list->empty()) {
            why = tr("Give the addresses as numbers 1 to 247, in ranges and lists, e.g. 10-20,31.");
            return std::nullopt;
        }
        t.plan = AddressPlan(std::vector<int>(list->begin(), list->end()));
    } else {
        t.plan = AddressPlan::upwards(m_first->value(), 0);
    }
    // When the profile fails, readProfile has already written the reason into `why`.
    if (!readProfile(m_profile->text().trimmed(), t.profile, why)) return std::nullopt;
    t.record = m_record->text().trimmed().toStdString();
    if (t.record.empty()) {
        why = tr("Choose a record file: every sensor is written down there.");
        return std::nullopt;
    }
    return t;
}

// Refused while a session runs. On any refusal the reason becomes the state text and nothing else
// changes.
bool CommissionDialog::start() {
    if (running()) return false;
    QString why;
    auto target = targetFromControls(why);
    // The worker can refuse too, and it also writes its reason into `why`.
    if (!target || !m_worker.start(std::move(*target), &why)) {
        setState(why);
        return false;
    }
    // A previous session's note and its waiting-for-Commission flag are cleared.
    setNote({});
    m_awaitingGo = false;
    updateButtons();
    return true;
}

void CommissionDialog::stop() {
    m_worker.stop();
    m_awaitingGo = false;
    setState(tr("Stopping..."));
    updateButtons();
}

void CommissionDialog::progress(CommissionWorker::Stage stage, const QString& sensor, int address,
                                const QString& note) {
    using S = CommissionWorker::Stage;
    // A note leaves the sensor where it was (waiting for Commission or not).
    if (stage != S::Note) m_awaitingGo = stage == S::AwaitingGo;
    // Each stage except Note replaces the state text. Only Note writes the second label, so a note
    // stays under the state until the next note or start.
    switch (stage) {
        case S::Watching:
            setState(
                tr("Connect the next sensor alone on the line; it gets address %1.").arg(address));
            break;
        case S::Found:
            setState(tr("Found %1 at address %2 %3.").arg(sensor).arg(address).arg(note));
            break;
        case S::AwaitingGo:
            setState(
                tr("Found %1: press Commission to give it address %2.").arg(sensor).arg(address));
            break;
        case S::Commissioning:
            setState(tr("Commissioning %1 as address %2...").arg(sensor).arg(address));
            break;
        case S::Disconnect:
            // Decides between success and failure from the last recorded row. This relies on
            // sensorRecorded for a sensor arriving before its Disconnect stage.
            if (!m_rows.empty() && m_rows.back().outcome.result == CommissionResult::Done)
                setState(tr("Done: address %1, %2. Disconnect it and connect the next.")
                             .arg(address)
                             .arg(sensor));
            else
                setState(
                    tr("Not commissioned: %1. Disconnect it and connect the next.").arg(sensor));
            break;
        case S::Note:
            setNote(note);
            break;
    }
    updateButtons();
}

void CommissionDialog::addRow(const CommissionRow& row) {
    // Kept for the report and for the Disconnect check in progress.
    m_rows.push_back(row);
    const SensorOutcome& o = row.outcome;
    // The new address and settings are shown only when the sensor was not skipped and has an after
    // state.
    const bool moved = o.result != CommissionResult::Skipped && o.after.has_value();
    QString written;
    // The written settings are joined by single spaces: items a and b become "a b".
    for (const auto& w : o.written) written += (written.isEmpty() ? "" : " ") + text(w);
    const QString before = text(addressText(o.before) + " " + lineText(o.before));
    const QString after = moved ? text(addressText(*o.after) + " " + lineText(*o.after)) : "";
    const QString result = commissionResultText(o);
    const QColor colour = commissionResultColour(o);
    // The time keeps its first 19 characters, with each T turned into a space.
    const QStringList cells{row.time.left(19).replace('T', ' '),
                            QString::number(o.identity.serial),
                            text(familyName(o.identity.features)),
                            before,
                            after,
                            written,
                            result,
                            text(o.message)};
    const int r = m_table->rowCount();
    m_table->insertRow(r);
    for (int c = 0; c < Columns; ++c) {
        auto* item = new QTableWidgetItem(cells[c]);
        item->setToolTip(cells[c]);
        // Only the Result column is coloured, with black text so it stays readable on the colour.
        if (c == Verified && colour.isValid()) {
            item->setBackground(colour);
            item->setForeground(Qt::black);
        }
        m_table->setItem(r, c, item);
    }
    m_table->resizeColumnsToContents();
    m_table->scrollToBottom();
}

// The Commission button is disabled by clearing this. Any failure text goes before the counts.
void CommissionDialog::finished(int done, int notDone, int skipped, const QString& failure) {
    m_awaitingGo = false;
    QString summary = tr("Ended: %1 commissioned, %2 not done, %3 skipped; record %4, bus file %5.")
                          .arg(done)
                          .arg(notDone)
                          .arg(skipped)
                          .arg(m_record->text().trimmed(), text(m_worker.busPath()));
    if (!failure.isEmpty()) summary = failure + " " + summary;
    setState(summary);
    updateButtons();
}

void CommissionDialog::updateButtons() {
    const bool on = running();
    for (QWidget* w : m_targetControls) w->setEnabled(!on);
    m_start->setEnabled(!on);
    m_stop->setEnabled(on);
    m_search->setEnabled(on);
    // Enabled only while a session runs, a sensor waits for Commission, and Automatic is off.
    m_go->setEnabled(on && m_awaitingGo && !m_automatic->isChecked());
    // A report needs at least one recorded row.
    m_report->setEnabled(!m_rows.empty());
}

void CommissionDialog::setState(const QString& text) {
    m_state->setText(text);
    // Said over assistive tools as it changes.
    m_state->setAccessibleDescription(text);
}

void CommissionDialog::setNote(const QString& text) {
    m_note->setText(text);
    m_note->setAccessibleDescription(text);
}

QString CommissionDialog::stateText() const {
    return m_state->text();
}

// Escape reaches here as well as Close. The worker is stopped before the dialog hides.
void CommissionDialog::reject() {
    // Closing ends the session: the port is let go, the record is whole.
    m_worker.stop();
    QDialog::reject();
}

// ---- the report ----

bool CommissionDialog::writeReport(const QString& path, QString* why) const {
    // The port, record and plant are read from the controls as they are now, not as they were at
    // start. The rows include every one from this dialog.
    CommissionReport report;
    report.plant = m_plant->text().trimmed();
    report.date = QDate::currentDate();
    const LineSettings l = line();
    report.line = text(l.port + ", " + lineText(l));
    report.record = m_record->text().trimmed();
    report.rows = m_rows;
    return writeCommissionReport(path, report, why);
}

void CommissionDialog::askReport() {
    QFileDialog ask(this, tr("Report"), {}, tr("PDF files (*.pdf)"));
    ask.setAcceptMode(QFileDialog::AcceptSave);
    ask.setDefaultSuffix("pdf");
    // A cancelled dialog, or one with no file chosen, writes nothing.
    if (ask.exec() != QDialog::Accepted || ask.selectedFiles().isEmpty()) return;
    QString why;
    // On failure the reason from writeCommissionReport is shown as it stands.
    if (!writeReport(ask.selectedFiles().first(), &why))
        QMessageBox::warning(this, tr("Report"), why);
}

}  // namespace dz::app
