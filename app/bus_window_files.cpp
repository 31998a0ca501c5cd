// The bus window's files: the bus as a file keeps it, opened and saved.
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QMessageBox>

#include "app/bus_window.h"
#include "sensor/register_meanings.h"

namespace dz::app {

// Builds the file's content from the window as it is now: port, baud, framing and cycle from the
// controls, then one entry per table row in table order. openBus adds the sensors back in that
// same order.
device::BusFile BusWindow::bus() const {
    device::BusFile file;
    const device::LineSettings l = line();
    file.port = l.port;
    file.baud = l.baud;
    file.framing = l.framing;
    file.minimumCycleMs = minimumCycleMs();
    file.reference = reference();
    for (const BusRow& row : m_table->rows()) {
        device::BusFileSensor s;
        s.address = row.address;
        s.label = row.label.toStdString();
        s.family = row.expectedFamily;
        s.serial = row.expectedSerial;
        // The device as identified, unless it is not the one expected: a flag not accepted
        // keeps the expected one in the file.
        if (row.seen && !row.foreign()) {
            const bus::MemberState& state = row.seen->state;
            // An identity read from the device wins over both expected values. Without one, a
            // serial the poller expects replaces the row's, but the family stays the expected one.
            if (row.seen->identity) {
                s.serial = row.seen->identity->serial;
                s.family = device::familyName(row.seen->identity->features);
            } else if (state.expectedSerial) {
                s.serial = state.expectedSerial;
            }
        }
        file.sensors.push_back(std::move(s));
    }
    return file;
}

// The file is loaded and parsed before the window is touched, so a file that fails leaves the
// current bus as it was. On failure `error` is written without a null check, so callers must pass
// a string.
bool BusWindow::openBus(const QString& path, QString* error) {
    device::BusFile file;
    const std::string why = device::loadBusFile(path.toStdString(), file);
    if (!why.empty()) {
        *error = QString::fromStdString(why);
        return false;
    }
    newBus();
    {
        // Signals are blocked so setting the value emits nothing, and the poller is given the
        // cycle directly below. The spin box shows seconds, so 2500 ms becomes 2.5.
        const QSignalBlocker quiet(m_cycle);
        m_cycle->setValue(file.minimumCycleMs / 1000.0);
    }
    m_poller.setMinimumCycle(minimumCycleMs());
    setLine(file.port, file.baud, file.framing);
    for (const device::BusFileSensor& s : file.sensors)
        addSensor(s.address, QString::fromStdString(s.label), s.serial, s.family);
    // Set after the sensors, so the address it names is already a row in the table.
    setReference(file.reference);
    return true;
}

bool BusWindow::saveBus(const QString& path, QString* error) {
    const std::string why = device::saveBusFile(path.toStdString(), bus());
    if (why.empty()) return true;
    *error = QString::fromStdString(why);
    return false;
}

// Polling and any log stop first. Then every row's address is removed from the poller before the
// table is emptied, so no address stays polled without a row.
void BusWindow::newBus() {
    stopPolling();
    stopLog();
    // Addresses are copied out first, so the removals below do not walk the table's rows.
    std::vector<int> addresses;
    for (const BusRow& row : m_table->rows()) addresses.push_back(row.address);
    for (int address : addresses) m_poller.remove(address);
    m_table->clear();
    updateButtons();
}

void BusWindow::askNew() {
    // The question is only asked when there is something to lose. An empty table is cleared
    // without it.
    if (m_table->rowCount() > 0 &&
        QMessageBox::question(this, tr("New bus"),
                              tr("Remove every sensor from the bus? Save the bus first to keep "
                                 "it.")) != QMessageBox::Yes)
        return;
    newBus();
}

void BusWindow::askOpen() {
    const QString path = QFileDialog::getOpenFileName(this, tr("Open bus"), QString(),
                                                      tr("Bus files (*.json);;All files (*)"));
    // A cancelled dialog gives an empty path, and nothing happens.
    if (path.isEmpty()) return;
    QString error;
    if (!openBus(path, &error))
        QMessageBox::warning(this, tr("Open bus"), tr("Cannot open %1: %2").arg(path, error));
}

void BusWindow::askSave() {
    const QString path = QFileDialog::getSaveFileName(this, tr("Save bus"), "bus.json",
                                                      tr("Bus files (*.json);;All files (*)"));
    if (path.isEmpty()) return;
    QString error;
    if (!saveBus(path, &error))
        QMessageBox::warning(this, tr("Save bus"), tr("Cannot save %1: %2").arg(path, error));
}

}  // namespace dz::app
