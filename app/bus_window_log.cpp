// The bus window's log: "Log to file..." and its end.
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "app/bus_window.h"

namespace dz::app {

// Only rows whose sensor has been identified go to the logger, each with its features; other rows
// are left out. If the logger refuses, the button and label keep their old text.
bool BusWindow::startLog(const QString& path, QString* error) {
    std::vector<device::BusLogSensor> sensors;
    for (const BusRow& row : m_table->rows())
        if (row.seen && row.seen->identity)
            sensors.push_back({row.address, row.label.toStdString(), row.seen->identity->features});
    if (!m_logger.start(path, std::move(sensors), error)) return false;
    m_log->setText(tr("Stop &log"));
    m_log->setAccessibleName(tr("Stop log"));
    m_logState->setText(tr("Log: %1").arg(QFileInfo(path).fileName()));
    m_logState->setToolTip(path);
    m_logState->setAccessibleDescription(tr("Logging the bus to %1").arg(path));
    m_logState->show();
    return true;
}

// This only asks the logger to stop. The button text and the label change back in logEnded.
void BusWindow::stopLog() {
    m_logger.stop();
}

// An empty `why` means a normal end: the controls are reset and no message is shown.
void BusWindow::logEnded(const QString& why) {
    m_log->setText(tr("&Log to file..."));
    m_log->setAccessibleName(tr("Log to file"));
    m_logState->hide();
    if (why.isEmpty()) return;
    // Not modal: polling goes on while the message is read.
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Bus log"),
                                tr("Logging the bus to %1 stopped: %2. The lines written "
                                   "before are in the file.")
                                    .arg(m_logger.path(), why),
                                QMessageBox::Ok, this);
    // Deletes itself when closed, since no other pointer to the box is kept.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName("MessageBusLogStopped");
    box->open();
}

void BusWindow::askLog() {
    // The one button toggles the log: while logging, pressing it stops the log.
    if (logging()) return stopLog();
    // The quoted parts are literal, so the suggestion is "bus-", then the date and time digits,
    // then ".csv".
    const QString suggested = QDateTime::currentDateTime().toString("'bus-'yyyyMMdd-HHmmss'.csv'");
    const QString path = QFileDialog::getSaveFileName(this, tr("Log to file"), suggested,
                                                      tr("CSV files (*.csv);;All files (*)"));
    if (path.isEmpty()) return;
    QString error;
    if (!startLog(path, &error))
        QMessageBox::warning(this, tr("Log to file"), tr("Cannot log to %1: %2").arg(path, error));
}

}  // namespace dz::app
