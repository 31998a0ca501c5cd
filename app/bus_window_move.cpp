// Moving a sensor found at other line settings to the bus's: done on the poller's thread,
// which owns the port, between two cycles; the window only starts it and shows how it ended.
#include <QMessageBox>

#include "app/bus_window.h"

namespace dz::app {

namespace {

device::LineSetting settingOfLine(const device::LineSettings& line) {
    return {line.baud, device::wireFraming(line.framing)};
}

}  // namespace

bool BusWindow::movable(int address) const {
    const BusRow* row = m_table->find(address);
    if (!row || row->moving || !row->ownLine || m_lentTo) return false;
    const device::LineSettings bus = line();
    // A sensor on another port is on another line: no setting brings it onto this one.
    if (!row->ownPort.empty() && !samePort(row->ownPort, bus.port)) return false;
    return !(*row->ownLine == settingOfLine(bus));
}

bool BusWindow::moveToBusLine(int address) {
    if (!movable(address)) return false;
    const BusRow& row = *m_table->find(address);
    // The serial number the row stands for: the one identified there, else the one expected.
    std::optional<uint32_t> serial = row.expectedSerial;
    if (row.seen && row.seen->identity && !row.foreign()) serial = row.seen->identity->serial;
    m_table->change(address, [](BusRow& r) {
        r.moving = true;
        r.moveProblem.clear();
    });
    m_poller.moveToBusLine(address, *row.ownLine, serial);
    updateButtons();
    return true;
}

void BusWindow::moved(int address, const QString& failure) {
    const device::LineSettings bus = line();
    m_table->change(address, [&](BusRow& r) {
        r.moving = false;
        r.moveProblem = failure;
        if (failure.isEmpty()) {
            r.ownLine = settingOfLine(bus);
            r.ownPort = bus.port;
        }
    });
    // Held no more once it listens at the bus's settings: it joins the turns.
    for (const auto& [a, held] : m_table->holdFor(settingOfLine(bus), bus.port))
        m_poller.hold(a, held);
    updateButtons();
    if (failure.isEmpty()) return;
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Move to the bus's settings"),
                                tr("The sensor at address %1 was not moved to the bus's line "
                                   "settings: %2")
                                    .arg(address)
                                    .arg(failure),
                                QMessageBox::Ok, this);
    box->setObjectName("MessageBusMove");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAccessibleName(box->windowTitle());
    box->setAccessibleDescription(box->text());
    box->open();
}

}  // namespace dz::app
