/*
 * Presents one port under a name that picks the transport: a name the network rule accepts goes to
 * a network port made on first need, and any other name goes to the serial port. Opening copies
 * the name, baud rate, parity and stop bits into the chosen port and then opens it. Closing shuts
 * both ports.
 */
#include "serial/named_port.h"

#include "serial/net/net_port.h"
#include "serial/net/port_name.h"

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
    // Both ports get the dispatcher; a network port created later gets it in choose().
    m_serial.setDispatcher(m_dispatcher);
    if (m_net) m_net->setDispatcher(m_dispatcher);
}

bool NamedPort::isNetwork() const {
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
    CommPort& port = choose();
    // A port left open by the other kind would keep its device or connection for nothing.
    if (&port != m_active) m_active->CloseConnection();
    m_active = &port;
    port.setPort(m_name);
    port.setBaudRate(m_baudRate);
    port.setParity(m_parity);
    port.setStopBits(m_stopBits);
    return port.OpenConnection();
}

int NamedPort::CloseConnection() {
    m_serial.CloseConnection();
    if (m_net) m_net->CloseConnection();
    // Always reports success, whatever the two ports returned.
    return 1;
}

std::string NamedPort::LastError() const {
    return m_active->LastError();
}

}  // namespace dz::serial
