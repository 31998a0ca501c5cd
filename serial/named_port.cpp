#include "serial/named_port.h"

#include "serial/net/port_name.h"

#ifndef _WIN32
#include "serial/net/net_port.h"
#endif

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
#ifndef _WIN32
    if (m_net) m_net->setDispatcher(m_dispatcher);
#endif
}

bool NamedPort::isNetwork() const {
    return m_active != &m_serial;
}

CommPort& NamedPort::choose() {
    if (!networkName(m_name)) return m_serial;
#ifdef _WIN32
    return m_serial;
#else
    if (!m_net) {
        m_net = std::make_unique<net::NetPort>();
        m_net->setDispatcher(m_dispatcher);
    }
    return *m_net;
#endif
}

int NamedPort::OpenConnection() {
    m_refusal.clear();
#ifdef _WIN32
    if (networkName(m_name)) {
        m_refusal = m_name + ": network serial servers are not reached from this build";
        return 0;
    }
#endif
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
#ifndef _WIN32
    if (m_net) m_net->CloseConnection();
#endif
    return 1;
}

std::string NamedPort::LastError() const {
    return m_refusal.empty() ? m_active->LastError() : m_refusal;
}

}  // namespace dz::serial
