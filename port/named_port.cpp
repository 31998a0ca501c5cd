/*
 * Routes each CommPort call to one of two ports: the machine's serial port, always present, or a
 * network port made at the first network name. OpenConnection picks the kind from the name and
 * makes it active. A background network open runs in a BackgroundOpen, and each later call first
 * settles it through settleOpening, adopting the opened port or keeping its error. Writes made
 * meanwhile are held and sent once it connects.
 */
#include "port/named_port.h"

#include "port/net/net_port.h"
#include "port/net/port_name.h"

namespace dz::serial {

namespace {

bool networkName(const std::string& name) {
    return net::isNetworkPortName(name);
}

}  // namespace

NamedPort::NamedPort() = default;

NamedPort::~NamedPort() {
    CloseConnection();
}

void NamedPort::setDispatcher(Dispatcher dispatcher) {
    m_dispatcher = std::move(dispatcher);
    m_serial.setDispatcher(m_dispatcher);
    if (m_net) m_net->setDispatcher(m_dispatcher);
}

bool NamedPort::isNetwork() const {
    // m_active starts at the serial port, so before any network open this is false.
    return m_active != &m_serial;
}

CommPort& NamedPort::choose() {
    if (!networkName(m_name)) return m_serial;
    if (!m_net) {
        m_net = std::make_unique<net::NetPort>();
        m_net->setDispatcher(m_dispatcher);
    }
    return *m_net;
}

int NamedPort::OpenConnection() {
    m_refusal.clear();
    CommPort& port = choose();
    // A port left open by the other kind would keep its device or connection for nothing.
    if (&port != m_active) m_active->CloseConnection();
    m_active = &port;
    // A serial port, or a network port already connected, takes the plain open below.
    if (m_background && &port != &m_serial && !port.Connected()) return openInBackground();
    port.setPort(m_name);
    port.setBaudRate(m_baudRate);
    port.setParity(m_parity);
    port.setStopBits(m_stopBits);
    return port.OpenConnection();
}

int NamedPort::CloseConnection() {
    m_serial.CloseConnection();
    // Dropping an attempt still under way leaves its port to be closed on its own thread.
    m_opening.reset();
    m_held.clear();
    if (m_net) m_net->CloseConnection();
    return 1;
}

int NamedPort::openInBackground() {
    m_opening.reset();
    m_held.clear();
    auto port = std::make_unique<net::NetPort>();
    port->setDispatcher(m_dispatcher);
    port->setPort(m_name);
    port->setBaudRate(m_baudRate);
    port->setParity(m_parity);
    port->setStopBits(m_stopBits);
    m_opening = std::make_unique<BackgroundOpen>(std::move(port));
    return 0;
}

bool NamedPort::settleOpening() {
    if (!m_opening) return false;
    if (!m_opening->finished()) return true;
    if (std::unique_ptr<CommPort> opened = m_opening->take()) {
        // take() hands back the NetPort made in openInBackground, so the cast holds; it replaces
        // any earlier network port.
        m_net.reset(static_cast<net::NetPort*>(opened.release()));
        m_active = m_net.get();
        // Held writes go out before any later write, keeping their order.
        if (!m_held.empty()) m_net->WriteComm(m_held.data(), static_cast<long>(m_held.size()));
    } else {
        // Kept apart because m_active may still be an older port whose own LastError says nothing
        // of this failure.
        m_refusal = m_opening->error();
    }
    m_held.clear();
    m_opening.reset();
    return false;
}

bool NamedPort::Opening() {
    return settleOpening();
}

int NamedPort::PurgeCommPort(unsigned long flags) {
    if (settleOpening()) {
        // A transmit purge drops the held writes; it returns 0, as for a port not yet open.
        if (flags & (kPurgeTxAbort | kPurgeTxClear)) m_held.clear();
        return 0;
    }
    return m_active->PurgeCommPort(flags);
}

unsigned long NamedPort::ReadComm(unsigned char* buffer, long count) {
    settleOpening();
    return m_active->ReadComm(buffer, count);
}

int NamedPort::WriteComm(const unsigned char* buffer, long count) {
    if (settleOpening()) {
        // The same checks a direct write makes, so a write with a bad buffer is refused rather
        // than held.
        if (count < 0 || (count > 0 && buffer == nullptr)) return 0;
        m_held.insert(m_held.end(), buffer, buffer + count);
        return 1;
    }
    return m_active->WriteComm(buffer, count);
}

std::string NamedPort::LastError() const {
    // m_refusal is cleared at each OpenConnection, so a refusal is reported only until the next
    // open.
    return m_refusal.empty() ? m_active->LastError() : m_refusal;
}

}  // namespace dz::serial
