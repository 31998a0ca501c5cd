/*
 * Runs the line doctor from a dialog, on a thread, port and link of its own, while the main window
 * is disconnected. start checks the model, the addresses and the port, then launches m_worker. The
 * worker opens a WorkerLine, runs device::LineDoctor and posts its progress and findings back to
 * the dialog's thread through queued invokeMethod calls. showFindings joins the thread, marks the
 * run finished and has listFindings fill the tree, wrapping each row to the viewport's width. Of
 * the dialog's state the worker reads only m_stop, an atomic flag that Stop, Close and the
 * destructor set.
 */
#include "app/diagnose_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <chrono>

#include "app/control_views.h"
#include "app/language.h"
#include "app/shown_phrases.h"
#include "model/find_use.h"
#include "port/line_errors.h"
#include "port/named_port.h"
#include "session/scan_plan.h"

namespace dz::app {

namespace {

using Clock = std::chrono::steady_clock;

// Microseconds on the steady clock, which never steps back, so deadlines built from it hold even
// if the wall clock changes; the doctor is given this same function as its clock.
int64_t nowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               Clock::now().time_since_epoch())
        .count();
}

// The receive timer of the doctor's own link, ticked by the worker's loop below.
class WorkerTimer final : public Timer {
  public:
    // Arms the timer one interval from now; runUntil reads m_due to know when to call the link's
    // receive handler.
    void start() override {
        m_active = true;
        m_due = nowUs() + kIntervalUs;
    }
    void stop() override { m_active = false; }
    bool active() const override { return m_active; }
    // The link's receive interval in microseconds: an interval of N ms gives N × 1000 µs.
    static constexpr int64_t kIntervalUs = modbus::TransactionEngine::kRxIntervalMs * 1000;
    // The absolute time of the next tick; it is public so WorkerLine's loop can read and re-arm
    // it.
    int64_t m_due = 0;

  private:
    // Set by start and cleared by stop; while it is false, runUntil sleeps in 1 ms steps instead
    // of waiting on the port.
    bool m_active = false;
};

// The port, its link and the loop that runs the receive timer, all on the worker thread: a
// reply is taken as soon as its bytes arrive, or at the timer's tick.
struct WorkerLine {
    // Declared before link, because members are built in declaration order and the link is handed
    // the port and rx at construction.
    serial::NamedPort port;
    WorkerTimer rx;
    // The link's wait function drives this same loop, so a wait inside the link still ticks the
    // receive timer and takes replies.
    device::DeviceLink link{port, rx, [this](const std::function<bool()>& done, int limitMs) {
                                return runUntil(done, limitMs);
                            }};

    // The tool's port settings go onto the serial port before the link ever opens it.
    WorkerLine() { serial::UseToolPortSettings(port.serialPort()); }

    // Returns true as soon as done() holds, and false once limitMs has passed without it. Each
    // pass either sleeps 1 ms while the timer is off, or waits for bytes up to the nearer of the
    // next tick and the deadline. Example: limitMs 50 with a tick due in 3 ms gives a 3 ms wait,
    // then the tick.
    bool runUntil(const std::function<bool()>& done, int limitMs) {
        // limitMs is widened before it is multiplied by 1000, so a long limit cannot overflow int.
        const int64_t end = nowUs() + int64_t{limitMs} * 1000;
        while (!done()) {
            const int64_t now = nowUs();
            if (now >= end) return false;
            if (!rx.active()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            // Clamped at 0 when the tick is already overdue, so the wait below is 0 and the tick
            // runs on this pass.
            const int64_t untilTick = std::max<int64_t>(0, rx.m_due - now);
            // Integer division drops the remainder: 2500 µs left gives a 2 ms wait, and anything
            // under 1000 µs gives 0.
            const int waitMs = static_cast<int>(std::min<int64_t>(untilTick, end - now) / 1000);
            const bool input = port.WaitForBytes(waitMs);
            // Either the reply's bytes arrived or the tick is due. The tick is re-armed before
            // TimerRXTimer runs, so the next interval counts from this call.
            if (input || nowUs() >= rx.m_due) {
                rx.m_due = nowUs() + WorkerTimer::kIntervalUs;
                link.TimerRXTimer();
            }
        }
        return true;
    }
};

// Translated label for each severity; a value outside the four cases falls past the switch and
// yields an empty string.
QString severityText(device::Severity s) {
    switch (s) {
        case device::Severity::Ok: return DiagnoseDialog::tr("OK");
        case device::Severity::Info: return DiagnoseDialog::tr("Note");
        case device::Severity::Warning: return DiagnoseDialog::tr("Warning");
        case device::Severity::Fault: return DiagnoseDialog::tr("Fault");
    }
    return {};
}

// A finding's sentence in the language shown. Its first letter is raised: advice may begin with
// a clause that other messages hold inside theirs.
QString sentence(const device::Phrase& p) {
    QString s = shownPhrase(p);
    // The empty check keeps s[0] from indexing an empty string.
    if (!s.isEmpty()) s[0] = s[0].toUpper();
    return s;
}

// Evidence as name=value pairs joined by blanks, in the order f.evidence holds them, e.g. {crc 3,
// gaps 1} gives "crc=3 gaps=1".
QString evidenceText(const device::Finding& f) {
    QStringList parts;
    for (const auto& [name, value] : f.evidence) parts << qs(name) + "=" + QString::number(value);
    return parts.join(' ');
}

// The text broken into lines no wider than `width`, at blanks: a tree's rows do not wrap by
// themselves.
QString wrapped(const QString& text, const QFontMetrics& fm, int width) {
    // Greedy wrapping: words are added to the line until the next one would pass width. A single
    // word wider than width is never split, because the check is skipped while the line is empty.
    // Example: if "ab cd" fits but "ab cd ef" does not, the result is "ab cd\nef".
    QStringList lines;
    QString line;
    for (const QString& word : text.split(' ')) {
        const QString longer = line.isEmpty() ? word : line + ' ' + word;
        if (!line.isEmpty() && fm.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    // The last line is always added, so empty text gives one empty line.
    lines << line;
    return lines.join('\n');
}

// A row of the list: shown wrapped, read out whole.
QTreeWidgetItem* row(QTreeWidgetItem* item, const QString& what, const QString& text,
                     const QFontMetrics& fm, int width) {
    // Column 1 shows the wrapped text, but the accessible text and the tool tip keep the unbroken
    // text, free of the inserted line breaks.
    item->setText(0, what);
    item->setText(1, wrapped(text, fm, width));
    item->setData(1, Qt::AccessibleTextRole, text);
    item->setToolTip(1, text);
    return item;
}

}  // namespace

// m_model is held by reference, so the model must outlive the dialog.
DiagnoseDialog::DiagnoseDialog(device::FormMainModel& model, QWidget* parent)
    : QDialog(parent), m_model(model) {
    setObjectName("DiagnoseLine");
    buildControls();
}

// Sets m_stop and joins the worker, so the thread, which captured this, has ended before the
// members go.
DiagnoseDialog::~DiagnoseDialog() {
    stopAndWait();
}

void DiagnoseDialog::buildControls() {
    followLanguage(this, [this] { setWindowTitle(tr("Diagnose line")); });
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    m_lineText = new QLabel(this);
    m_lineText->setObjectName("LabelDiagnoseLine");
    auto* lineLabel = new QLabel(this);
    followLanguage(this, [this, lineLabel] {
        lineLabel->setText(tr("Line"));
        m_lineText->setAccessibleName(tr("Line"));
    });
    form->addRow(lineLabel, m_lineText);

    m_addresses = new QLineEdit(this);
    m_addresses->setObjectName("EditDiagnoseAddresses");
    auto* addressesLabel = new QLabel(this);
    addressesLabel->setBuddy(m_addresses);
    followLanguage(this, [this, addressesLabel] {
        addressesLabel->setText(tr("&Addresses"));
        m_addresses->setAccessibleName(tr("Addresses"));
        m_addresses->setToolTip(tr("The sensors to judge: 1 to 247, as a range or a list, e.g. 5,9"));
    });
    form->addRow(addressesLabel, m_addresses);

    m_seconds = new QSpinBox(this);
    m_seconds->setObjectName("SpinDiagnoseSeconds");
    m_seconds->setRange(1, 600);
    m_seconds->setValue(10);
    auto* secondsLabel = new QLabel(this);
    secondsLabel->setBuddy(m_seconds);
    followLanguage(this, [this, secondsLabel] {
        secondsLabel->setText(tr("&Duration"));
        m_seconds->setSuffix(tr(" s"));
        m_seconds->setAccessibleName(tr("Duration in seconds"));
    });
    form->addRow(secondsLabel, m_seconds);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName("ProgressDiagnose");
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    followLanguage(this, [this] { m_progress->setAccessibleName(tr("Diagnosis progress")); });
    layout->addWidget(m_progress);
    m_state = new QLabel(this);
    m_state->setObjectName("LabelDiagnoseState");
    m_state->setWordWrap(true);
    followLanguage(this, [this] { m_state->setAccessibleName(tr("Diagnosis state")); });
    layout->addWidget(m_state);

    m_list = new QTreeWidget(this);
    m_list->setObjectName("TreeDiagnoseFindings");
    m_list->setColumnCount(2);
    // Rows of differing height with no eliding let the multi-line text from listFindings show in
    // full.
    m_list->setUniformRowHeights(false);
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->header()->setStretchLastSection(true);
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    followLanguage(this, [this] {
        m_list->setAccessibleName(tr("Findings"));
        m_list->setHeaderLabels({tr("Severity"), tr("Finding")});
    });
    layout->addWidget(m_list, 1);

    auto* buttons = new QHBoxLayout;
    m_start = new QPushButton(this);
    m_stopButton = new QPushButton(this);
    m_copy = new QPushButton(this);
    m_close = new QPushButton(this);
    followLanguage(this, [this] {
        m_start->setText(tr("&Start"));
        m_stopButton->setText(tr("S&top"));
        m_copy->setText(tr("&Copy"));
        m_close->setText(tr("&Close"));
        m_start->setAccessibleName(tr("Start"));
        m_stopButton->setAccessibleName(tr("Stop"));
        m_copy->setAccessibleName(tr("Copy"));
        m_close->setAccessibleName(tr("Close"));
        m_copy->setToolTip(tr("Copy the findings as text"));
    });
    buttons->addWidget(m_start);
    buttons->addWidget(m_stopButton);
    buttons->addStretch(1);
    buttons->addWidget(m_copy);
    buttons->addWidget(m_close);
    layout->addLayout(buttons);
    // The findings of a run done follow the language too.
    followLanguage(this, [this] {
        if (m_finished && !m_findings.empty()) listFindings();
    });

    connect(m_start, &QPushButton::clicked, this, [this] { start(); });
    // Stop only raises the flag, without joining. The doctor reads it through its stop callback,
    // and the run then ends by posting its findings like any other run.
    connect(m_stopButton, &QPushButton::clicked, this, [this] { m_stop = true; });
    connect(m_copy, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(findingsText()); });
    // Close goes through reject, so a run under way is stopped and joined first.
    connect(m_close, &QPushButton::clicked, this, [this] { reject(); });
    resize(720, 520);
    // At first m_finished is true and no thread exists, so Start is enabled unless the main window
    // is connected.
    updateButtons();
}

// Does nothing while a run is under way, so the line shown matches the run. Otherwise it copies
// the window's port, baud and framing into m_line and fills the addresses from the window's node
// address. The state text changes only when the window is connected, or when no findings exist, so
// a past run's result stays in view.
void DiagnoseDialog::prepare() {
    if (running()) return;
    const device::LineSetting setting = device::windowLineSetting(m_model);
    m_line.port = device::portToConnect(m_model);
    m_line.baud = setting.baud;
    m_line.framing = static_cast<uint16_t>(setting.framing);
    m_addresses->setText(qs(m_model.c.LabeledEditNodeAddress.text()));
    m_lineText->setText(tr("%1 at %2 %3")
                            .arg(qs(m_line.port))
                            .arg(m_line.baud)
                            .arg(qs(std::string(device::framingName(setting.framing)))));
    if (m_model.connected())
        m_state->setText(tr("Disconnect first: the port is in use by the main window"));
    else if (m_findings.empty())
        m_state->setText(tr("Start listens to the line, then reads each address, and says what "
                            "is wrong"));
    updateButtons();
}

void DiagnoseDialog::updateButtons() {
    const bool busy = running();
    // Start needs no run and a disconnected window; Copy needs no run and at least one finding.
    m_start->setEnabled(!busy && !m_model.connected());
    m_stopButton->setEnabled(busy);
    m_copy->setEnabled(!busy && !m_findings.empty());
    m_addresses->setEnabled(!busy);
    m_seconds->setEnabled(!busy);
}

// The checks run in order: no run under way, window disconnected, addresses parsing to a non-empty
// list, a port chosen. Each failure only sets the state text and returns.
void DiagnoseDialog::start() {
    if (running()) return;
    if (m_model.connected()) {
        m_state->setText(tr("Disconnect first: the port is in use by the main window"));
        return;
    }
    const auto parsed = device::parseAddresses(m_addresses->text().toStdString());
    if (!parsed || parsed->empty()) {
        m_state->setText(tr("Addresses: 1 to 247, as a range or a list, e.g. 5,9"));
        return;
    }
    if (m_line.port.empty()) {
        m_state->setText(tr("Choose a port in the main window first"));
        return;
    }
    // m_worker must not be joinable when it is assigned below, since assigning to a joinable
    // std::thread calls std::terminate; this join makes that hold.
    stopAndWait();
    device::DoctorOptions options;
    options.addresses.assign(parsed->begin(), parsed->end());
    // The spin box's seconds become milliseconds: 10 s gives 10000.
    options.runMs = int64_t{m_seconds->value()} * 1000;
    device::LineSettings line = m_line;
    // The link is opened at the first address listed, e.g. 5 for "5,9".
    line.address = options.addresses.front();
    m_findings.clear();
    m_list->clear();
    m_progress->setValue(0);
    m_state->setText(tr("Opening %1").arg(qs(line.port)));
    // Cleared only after stopAndWait, which sets it, and before the new thread starts reading it.
    m_stop = false;
    // With m_finished false and the thread created below, running() becomes true.
    m_finished = false;
    // line and options are captured by value, so the worker keeps its own copies; this is captured
    // to read m_stop and to post back.
    m_worker = std::thread([this, line, options] {
        // The port and link are built and destroyed on the worker thread.
        WorkerLine w;
        const device::Outcome opened = w.link.open(line);
        // On a failed open the worker posts the message with no findings and returns, so the join
        // in showFindings waits only for that return.
        if (!opened) {
            const QString failure = qs(opened.message);
            QMetaObject::invokeMethod(
                this, [this, failure] { showFindings({}, failure); }, Qt::QueuedConnection);
            return;
        }
        w.link.assumeSlowReplies();
        serial::LineErrorTally errors(w.port);
        // The doctor's hooks: the port, the link, nowUs as its clock, a wait that runs runUntil
        // with a condition that never holds (so it spends the full time while still servicing the
        // receive timer), the line error counts, and the stop flag.
        device::LineDoctor doctor({w.port, w.link, nowUs,
                                   [&w](int ms) { w.runUntil([] { return false; }, ms); },
                                   [&errors] { return errors.counts(); },
                                   [this] { return m_stop.load(); }},
                                  options);
        // The progress callback runs on the worker thread; each report is copied into a queued
        // call, so showProgress runs on the dialog's thread.
        auto findings = doctor.run([this](const device::DoctorProgress& p) {
            QMetaObject::invokeMethod(this, [this, p] { showProgress(p); }, Qt::QueuedConnection);
        });
        // The link is closed before the findings are posted, so the port is already free when the
        // dialog learns the run has ended.
        w.link.close();
        // The findings are moved into the lambda, and mutable lets them be moved again into
        // showFindings.
        QMetaObject::invokeMethod(
            this, [this, f = std::move(findings)]() mutable { showFindings(std::move(f), {}); },
            Qt::QueuedConnection);
    });
    updateButtons();
}

// Drops reports that arrive after the run is marked finished, for instance after Close. The bar
// shows done/total capped at 100, e.g. 3 of 8 gives 37; a total of 0 gives 0.
void DiagnoseDialog::showProgress(const device::DoctorProgress& p) {
    if (m_finished) return;
    m_progress->setValue(p.total > 0 ? static_cast<int>(std::min<int64_t>(100, 100 * p.done / p.total))
                                     : 0);
    // Matches the doctor's fixed English phases: "reading address 17" loses its 16-character
    // prefix and shows as "Reading address 17". Any other phase leaves the state text as it was.
    if (p.phase.rfind("reading address ", 0) == 0)
        m_state->setText(tr("Reading address %1").arg(qs(p.phase.substr(16))));
    else if (p.phase == "listening to the silent line")
        m_state->setText(tr("Listening to the silent line"));
}

// The worker has posted its last call, so this join waits at most for the thread to return. On
// failure the list stays empty and the bar is not moved to 100. Otherwise the state reads Stopped
// when m_stop was set, or Done.
void DiagnoseDialog::showFindings(std::vector<device::Finding> findings, QString failure) {
    if (m_worker.joinable()) m_worker.join();
    m_finished = true;
    m_findings = std::move(findings);
    m_list->clear();
    if (!failure.isEmpty()) {
        m_state->setText(failure);
        updateButtons();
        return;
    }
    m_progress->setValue(100);
    m_state->setText(m_stop ? tr("Stopped: the findings so far") : tr("Done"));
    listFindings();
    updateButtons();
}

// Rebuilds the whole tree from m_findings, so resizing and a change of language can call it again.
// The text width is the viewport less the widest label, two indentations and four average
// characters, with a floor of 200 px. Example: 700 − 80 − 2×20 − 4×7 = 552.
void DiagnoseDialog::listFindings() {
    m_list->clear();
    const QFontMetrics fm(m_list->font());
    // The finding's column: what the list leaves beside the widest severity or detail name.
    int nameWidth = 0;
    for (const QString& name : {tr("Evidence"), tr("Seen"), tr("What to do"), severityText(device::Severity::Warning)})
        nameWidth = std::max(nameWidth, fm.horizontalAdvance(name));
    const int width = std::max(200, m_list->viewport()->width() - nameWidth -
                                        2 * m_list->indentation() - 4 * fm.averageCharWidth());
    for (const device::Finding& f : m_findings) {
        auto* item = row(new QTreeWidgetItem(m_list), severityText(f.severity), sentence(f.said), fm, width);
        if (!f.evidence.empty())
            row(new QTreeWidgetItem(item), tr("Evidence"), evidenceText(f), fm, width);
        for (const device::Phrase& n : f.seen)
            row(new QTreeWidgetItem(item), tr("Seen"), shownPhrase(n), fm, width);
        if (!f.todo.empty())
            row(new QTreeWidgetItem(item), tr("What to do"), sentence(f.todo), fm, width);
    }
    // Expanded, so each finding's evidence, observations and advice show beneath it.
    m_list->expandAll();
}

// Text is wrapped to a fixed width when it is listed, so a finished run's findings are wrapped
// again to the new size.
void DiagnoseDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (m_finished && !m_findings.empty()) listFindings();
}

// Plain text with no wrapping: a header naming the line, then "[severity] sentence" for each
// finding, with its details indented four blanks.
QString DiagnoseDialog::findingsText() const {
    QString out = tr("Line doctor: %1").arg(m_lineText->text()) + "\n";
    for (const device::Finding& f : m_findings) {
        out += "[" + severityText(f.severity) + "] " + sentence(f.said) + "\n";
        if (!f.evidence.empty()) out += "    " + tr("Evidence") + ": " + evidenceText(f) + "\n";
        for (const device::Phrase& n : f.seen) out += "    " + tr("Seen") + ": " + shownPhrase(n) + "\n";
        if (!f.todo.empty()) out += "    " + tr("What to do") + ": " + sentence(f.todo) + "\n";
    }
    return out;
}

// Blocks the dialog's thread until the doctor notices the flag and the worker returns. m_finished
// is set here too, so running() is false even before any queued showFindings arrives.
void DiagnoseDialog::stopAndWait() {
    m_stop = true;
    if (m_worker.joinable()) m_worker.join();
    m_finished = true;
}

void DiagnoseDialog::reject() {
    // Closing ends a run under way; its port is closed before the window may take it.
    stopAndWait();
    // Run after the join, so the controls show the idle state.
    updateButtons();
    QDialog::reject();
}

}  // namespace dz::app
