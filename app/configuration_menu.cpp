/*
 * Adds Save and Load configuration items to the window's File menu and carries both out against
 * the connected device. Each transfer runs inside a ConfigurationTransfer that waits through
 * pumpUntil, a nested event loop that keeps the window painting while user input is held back.
 * Meanwhile a BusyMessage shows in the status bar. Saving reads a backup and writes it as JSON.
 * Loading checks and parses the file, plans the changes, asks with a DifferencesDialog, then plans
 * again from a fresh read and applies. Problems end in tell(), a modal box; success ends in a
 * status bar message.
 */
#include "app/configuration_menu.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include "app/application.h"
#include "app/differences_dialog.h"
#include "app/language.h"
#include "records/backup_file.h"
#include "model/configuration_transfer.h"

namespace dz::app {

namespace {

QString filter() {
    return ConfigurationMenu::tr("Configuration files (*.json);;All files (*)");
}

// m_choose starts out as this function, and save and load get their path only through m_choose. An
// empty path, as when the dialog is cancelled, makes them do nothing.
QString chooseWithDialog(QWidget* parent, bool saving) {
    const Application::NestedLoop modal;
    return saving ? QFileDialog::getSaveFileName(parent, ConfigurationMenu::tr("Save configuration"), {}, filter())
                  : QFileDialog::getOpenFileName(parent, ConfigurationMenu::tr("Load configuration"), {}, filter());
}

// Runs the window's event loop until `done` holds: its receive timer drives the engine and
// the window repaints, while what the user does waits until the transfer has ended.
bool pumpUntil(const std::function<bool()>& done, int limitMs) {
    // WaitForMoreEvents sleeps until an event arrives; the 5 ms timer makes sure one does, so the
    // limit is checked at least that often. With limitMs 2000, the wait ends with false about 2 s
    // after the start even if done never holds.
    const Application::NestedLoop nested;
    QElapsedTimer clock;
    clock.start();
    QTimer wake;  // the loop looks at the clock at least this often
    wake.start(5);
    while (!done()) {
        if (clock.elapsed() >= limitMs) return false;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Shows what a transfer is doing in the status bar until it ends; a message the transfer put
// there itself (why the port did not reopen) stays.
class BusyMessage {
  public:
    BusyMessage(device::StatusBar& bar, const QString& text)
        : m_bar(bar), m_text(text.toStdString()) {
        m_bar.setMessage(m_text);
    }
    ~BusyMessage() {
        // The bar is cleared only while it still shows this text, so a message the transfer set in
        // the meantime survives.
        if (m_bar.message() == m_text) m_bar.setMessage("");
    }
    BusyMessage(const BusyMessage&) = delete;
    BusyMessage& operator=(const BusyMessage&) = delete;

  private:
    device::StatusBar& m_bar;
    std::string m_text;
};

// Starts from the outcome's message and adds one line for each non-empty part: written names
// joined by commas after a blank line, then the failed setting, the ones not written, and where
// the device now listens or may listen.
QString reportText(const device::ApplyReport& r) {
    QString text = QString::fromStdString(r.outcome.message);
    const auto list = [](const std::vector<std::string>& names) {
        QStringList out;
        for (const auto& n : names) out << QString::fromStdString(n);
        return out.join(", ");
    };
    if (!r.written.empty())
        text += "\n\n" + ConfigurationMenu::tr("Written and verified: %1").arg(list(r.written));
    if (!r.failed.empty())
        text += "\n" + ConfigurationMenu::tr("Failed: %1").arg(QString::fromStdString(r.failed));
    if (!r.notWritten.empty())
        text += "\n" + ConfigurationMenu::tr("Not written: %1").arg(list(r.notWritten));
    if (!r.nowListens.empty())
        text += "\n" + ConfigurationMenu::tr("The device now listens at %1.")
                           .arg(QString::fromStdString(r.nowListens));
    if (!r.mayListen.empty())
        text += "\n" + ConfigurationMenu::tr("If the device took the last change, it now listens at %1.")
                           .arg(QString::fromStdString(r.mayListen));
    return text;
}

QString lines(const std::vector<std::string>& items) {
    QStringList out;
    for (const auto& i : items) out << QString::fromStdString(i);
    return out.join("\n");
}

}  // namespace

// Both actions are parented to the File menu and inserted before `before`. followLanguage sets
// their texts again when the language changes, while the object names stay fixed.
ConfigurationMenu::ConfigurationMenu(device::FormMainModel& model, QWidget* window, QMenu* file,
                                     QAction* before)
    : QObject(window), m_model(model), m_window(window), m_choose(chooseWithDialog) {
    m_save = new QAction(file);
    m_save->setObjectName("SaveConfiguration1");
    m_load = new QAction(file);
    followLanguage(file, [this] {
        m_save->setText(tr("&Save configuration..."));
        m_load->setText(tr("&Load configuration..."));
    });
    m_load->setObjectName("LoadConfiguration1");
    file->insertAction(before, m_save);
    file->insertAction(before, m_load);
    // Queued, as the window's other menu items: an assistive tool's "Press" returns at once.
    connect(m_save, &QAction::triggered, this, &ConfigurationMenu::save, Qt::QueuedConnection);
    connect(m_load, &QAction::triggered, this, &ConfigurationMenu::load, Qt::QueuedConnection);
    // Only while connected: both talk to the device the window is connected to.
    model.c.SpeedButtonConnect.observe([this] { updateEnabled(); });
    updateEnabled();
}

void ConfigurationMenu::updateEnabled() {
    const bool on = m_model.connected();
    m_save->setEnabled(on);
    m_load->setEnabled(on);
}

// Modal and blocking. The accessible name and description repeat the title and the text for
// assistive tools. It returns void, so callers can end their method with return tell(...).
void ConfigurationMenu::tell(const QString& title, const QString& text, bool problem) {
    QMessageBox box(problem ? QMessageBox::Warning : QMessageBox::Information, title, text,
                    QMessageBox::Ok, m_window);
    box.setObjectName("ConfigurationMessage");
    box.setAccessibleName(title);
    box.setAccessibleDescription(text);
    const Application::NestedLoop modal;
    box.exec();
}

void ConfigurationMenu::save() {
    // Checked again here because this call is queued: by the time it runs, the connection may have
    // dropped or a transfer may have started.
    if (!m_model.connected() || m_model.TransferRunning) return;
    const QString path = m_choose(m_window, true);
    if (!path.isEmpty()) saveTo(path);
}

void ConfigurationMenu::load() {
    if (!m_model.connected() || m_model.TransferRunning) return;
    const QString path = m_choose(m_window, false);
    if (!path.isEmpty()) loadFrom(path);
}

void ConfigurationMenu::saveTo(const QString& path) {
    device::Backup b;
    device::Outcome read;
    {
        const BusyMessage busy(m_model.c.StatusBar1, tr("Reading the configuration..."));
        // The transfer exists only inside this block, and the busy message is cleared when the
        // block ends, before any box is shown.
        device::ConfigurationTransfer transfer(m_model, pumpUntil);
        read = transfer.readBackup(b);
    }
    if (!read) return tell(tr("Save configuration"), QString::fromStdString(read.message), true);
    // Through QFile: a path with letters outside the system code page opens on Windows too.
    const QByteArray text = QByteArray::fromStdString(device::backupJson(b));
    QFile f(path);
    // A failed open, a short write or a failed flush all count as a failed write.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text) != text.size() ||
        !f.flush())
        return tell(tr("Save configuration"),
                    tr("Cannot write %1; check the folder and its permissions.").arg(path), true);
    m_model.c.StatusBar1.setMessage(
        tr("Saved the configuration of %1 device %2 to %3")
            .arg(QString::fromStdString(device::familyName(b.identity.features)))
            .arg(b.identity.serial)
            .arg(QFileInfo(path).fileName())
            .toStdString());
}

void ConfigurationMenu::loadFrom(const QString& path) {
    // Its kind and size before a byte is read: a device or a huge file is never read whole.
    const QFileInfo info(path);
    // A path that does not exist passes both checks, because its size reads as 0, and then fails
    // at open with "Cannot read".
    if (info.exists() && !info.isFile())
        return tell(tr("Load configuration"), tr("%1 is not a regular file.").arg(path), true);
    if (info.size() > static_cast<qint64>(device::kBackupMaxBytes))
        return tell(tr("Load configuration"),
                    QString::fromStdString(device::backupTooLarge(
                        path.toStdString(), static_cast<uint64_t>(info.size()))) +
                        ".",
                    true);
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return tell(tr("Load configuration"), tr("Cannot read %1.").arg(path), true);
    std::string why;
    const auto file = device::parseBackup(
        in.read(static_cast<qint64>(device::kBackupMaxBytes) + 1).toStdString(), why);
    if (!file) return tell(tr("Load configuration"), path + ": " + QString::fromStdString(why), true);
    // Disagreements only warn; the load goes on with the registers.
    if (!file->disagreements.empty())
        tell(tr("Load configuration"),
             tr("%1: the settings by name disagree with the registers; the registers are what "
                "is loaded.")
                     .arg(QFileInfo(path).fileName()) +
                 "\n\n" + lines(file->disagreements),
             true);

    device::RestorePlan plan;
    device::Outcome read;
    {
        const BusyMessage busy(m_model.c.StatusBar1, tr("Reading the configuration..."));
        device::ConfigurationTransfer transfer(m_model, pumpUntil);
        read = transfer.plan(*file, plan);
    }
    // A read failure, a refused file, unfit values and nothing to change each end the load, in
    // that order, before anything is written.
    if (!read) return tell(tr("Load configuration"), QString::fromStdString(read.message), true);
    if (!plan.refused.empty())
        return tell(tr("Load configuration"),
                    tr("%1. Its settings do not fit this device; nothing was written.")
                        .arg(QString::fromStdString(plan.refused)),
                    true);
    if (!plan.unfit.empty())
        return tell(tr("Load configuration"),
                    tr("%1 holds values this device does not take; nothing was written.")
                            .arg(QFileInfo(path).fileName()) +
                        "\n\n" + lines(plan.unfit),
                    true);
    if (plan.changes.empty())
        return tell(tr("Load configuration"),
                    tr("The device already holds the settings of %1; nothing to write.")
                        .arg(QFileInfo(path).fileName()),
                    false);

    DifferencesDialog ask(QFileInfo(path).fileName(), device::differenceRows(plan), m_window);
    int answer;
    {
        const Application::NestedLoop modal;
        answer = ask.exec();
    }
    // A declined question, or a connection lost while the question was open, ends the load here
    // with nothing written.
    if (answer != QDialog::Accepted || !m_model.connected()) return;

    // The device is read again: while the question was open it may have changed.
    device::ApplyReport report;
    {
        const BusyMessage busy(m_model.c.StatusBar1, tr("Writing the configuration..."));
        device::ConfigurationTransfer transfer(m_model, pumpUntil);
        // The plan is rebuilt from a fresh read and applied only if it still fits. Because plan is
        // overwritten, the count reported below comes from this second plan.
        read = transfer.plan(*file, plan);
        if (read && plan.refused.empty() && plan.unfit.empty()) report = transfer.apply(plan);
    }
    if (!read) return tell(tr("Load configuration"), QString::fromStdString(read.message), true);
    if (!plan.refused.empty() || !plan.unfit.empty())
        return tell(tr("Load configuration"),
                    tr("The device changed while the question was open and no longer takes this "
                       "file; nothing was written."),
                    true);
    // A failed apply reports what was written, what failed and where the device may now listen,
    // all gathered by reportText.
    if (!report.outcome) return tell(tr("Load configuration"), reportText(report), true);
    m_model.c.StatusBar1.setMessage(tr("Loaded %1: %2 settings written, verified and saved")
                                        .arg(QFileInfo(path).fileName())
                                        .arg(plan.changes.size())
                                        .toStdString());
}

}  // namespace dz::app
