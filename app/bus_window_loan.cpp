// The bus window's line lent to the main window: one master on a port at a time. The bus stops
// and closes its port before the main window opens it, and opens it again only after the
// main window has let it go.
#include <QFileInfo>

#include "app/bus_window.h"

namespace dz::app {

bool BusWindow::samePort(const std::string& a, const std::string& b) {
    if (a == b) return true;
    // /dev/serial/by-id/... and the /dev/ttyUSB0 it links to are one port.
    const QString ca = QFileInfo(QString::fromStdString(a)).canonicalFilePath();
    const QString cb = QFileInfo(QString::fromStdString(b)).canonicalFilePath();
    return !ca.isEmpty() && ca == cb;
}

bool BusWindow::holdsPort(const std::string& port) const {
    bool moving = false;
    for (const BusRow& row : m_table->rows()) moving |= row.moving;
    // A Stop the poller has not taken yet may still leave the port open for a moment.
    const bool stopping = (m_last ? m_last->commands : 0) < m_pollingCommand;
    return (m_polling || moving || m_whenFree || stopping) && samePort(line().port, port);
}

bool BusWindow::lendLine(int address, std::function<void()> whenFree, QString* why) {
    for (const BusRow& row : m_table->rows()) {
        if (!row.moving) continue;
        if (why)
            *why = tr("The bus window is moving the sensor at address %1 to the bus's line "
                      "settings; connect when it is done.")
                       .arg(row.address);
        return false;
    }
    if (!m_lentTo) m_resumeAfterLoan = m_polling;
    m_lentTo = address;
    m_startRefused.clear();
    m_polling = false;
    // Posted even when not polling: the poller takes commands in order, so once it has taken
    // this one no earlier command can still open the port.
    m_releaseCommand = m_pollingCommand = m_poller.stop();
    m_whenFree = std::move(whenFree);
    updateButtons();
    showState();
    return true;
}

void BusWindow::takeLineBack() {
    if (!m_lentTo) return;
    m_lentTo.reset();
    m_whenFree = {};
    const bool resume = std::exchange(m_resumeAfterLoan, false);
    updateButtons();
    showState();
    if (resume) startPolling();
}

}  // namespace dz::app
