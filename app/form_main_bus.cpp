// The main window and the bus window on one port: never two masters on a line. The bus lets
// its port go before this window opens it, and gets it back when this window disconnects.
#include "app/bus_window.h"
#include "app/commission_dialog.h"
#include "app/form_main.h"
#include "model/find_use.h"

namespace dz::app {

void FormMain::shareLineWithBus() {
    m_model->OnDisconnected = [this] {
        if (m_bus && m_bus->lent() && !m_switchingBusSensor && !m_closing) m_bus->takeLineBack();
    };
    // Connect on the port the bus polls: the bus hands the line over as for a double-click,
    // and Connect is pressed again once it has let the port go.
    m_model->PortHeldElsewhere = [this](const std::string& port) -> std::string {
        if (const QString why = commissioningOn(port); !why.isEmpty()) return why.toStdString();
        if (!m_bus || !m_bus->holdsPort(port)) return {};
        QString why;
        const int address = m_model->engine.NodeAddress;
        if (!m_bus->lendLine(address, [this] {
                if (!m_model->connected()) m_model->c.SpeedButtonConnect.press();
            }, &why))
            return why.toStdString();
        return tr("The bus window is letting %1 go...").arg(QString::fromStdString(port))
            .toStdString();
    };
}

void FormMain::bindBusWindow() {
    connect(m_bus, &BusWindow::sensorActivated, this, &FormMain::openFromBus);
    connect(m_bus, &BusWindow::commissionRequested, this,
            [this] { openCommission(m_bus->line()); });
    m_bus->setPortHeldElsewhere([this](const std::string& port) {
        const device::FormMainModel& m = *m_model;
        if ((m.connected() || m.Connecting) && BusWindow::samePort(m.PortPath, port))
            return tr("the main window is connected to %1").arg(QString::fromStdString(port));
        return commissioningOn(port);
    });
}

void FormMain::openFromBus(int address) {
    if (!m_bus) return;
    // The sensor asked for replaces whatever this window is connected to.
    if (m_model->connected()) {
        m_switchingBusSensor = true;
        m_model->ReleaseConnection();
        m_switchingBusSensor = false;
    }
    const device::LineSettings line = m_bus->line();
    QString why;
    if (!m_bus->lendLine(address, [this, line, address] { connectToBusSensor(line, address); },
                         &why)) {
        m_model->c.StatusBar1.setMessage(why.toStdString());
        return;
    }
    raise();
    activateWindow();
}

void FormMain::connectToBusSensor(const device::LineSettings& line, int address) {
    if (m_model->connected()) return;
    // Through the controls, as a user would set them: port, address, bitrate and framing.
    device::Find find;
    find.address = uint8_t(address);
    find.setting = {line.baud, device::wireFraming(line.framing)};
    m_model->RefreshPortList();
    device::useFind(*m_model, find, line.port);
    m_model->c.SpeedButtonConnect.press();
}

QString FormMain::commissioningOn(const std::string& port) const {
    if (!m_commission || !m_commission->running() ||
        !BusWindow::samePort(m_commission->line().port, port))
        return {};
    return tr("sensors are being commissioned on %1").arg(QString::fromStdString(port));
}

// The commissioning session is a master of its line too: it starts only on a port neither
// this window nor the bus window has open.
void FormMain::openCommission(std::optional<device::LineSettings> line) {
    if (!m_commission) {
        CommissionDialog::World world;
        world.listPorts = m_model->seams.listPorts;
        world.portHeldElsewhere = [this](const std::string& port) {
            const device::FormMainModel& m = *m_model;
            if ((m.connected() || m.Connecting) && BusWindow::samePort(m.PortPath, port))
                return tr("the main window is connected to %1; disconnect it")
                    .arg(QString::fromStdString(port));
            if (m_bus && m_bus->holdsPort(port))
                return tr("the bus window polls %1; stop it").arg(QString::fromStdString(port));
            return QString();
        };
        m_commission = new CommissionDialog(std::move(world), this);
    }
    if (line) m_commission->setLine(*line);
    m_commission->show();
    m_commission->raise();
    m_commission->activateWindow();
}

}  // namespace dz::app
