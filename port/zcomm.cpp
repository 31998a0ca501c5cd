// The component's life, its text property and the user-interface end of the notification path.
#include "port/zcomm.h"

#ifndef _WIN32
#include <linux/serial.h>
#endif

#include <algorithm>
#include <vector>

namespace dz::serial {

ZComm::ZComm() : ZComm(os::defaultSys()) {}

ZComm::ZComm(os::Sys& sys) : m_sys(sys), m_self(std::make_shared<ZComm*>(this)) {}

ZComm::~ZComm() {
    m_state = 1;
    // Left open, the event thread would run on after its component and the destructor of
    // std::thread would end the process. Closing here costs nothing when already closed.
    CloseConnection();
    m_self.reset();
}

std::string ZComm::Text() {
    // Sized by what is waiting, not by MaxReadLength alone: a large limit must not cost a
    // large allocation on every call.
    const long waiting = std::max(bytesWaiting(), 0L);
    std::vector<unsigned char> buffer(std::min<unsigned long>(m_maxReadLength, waiting));
    const unsigned long n = ReadComm(buffer.data(), static_cast<long>(buffer.size()));
    if (n == 0) return {};
    const auto end = std::find(buffer.begin(), buffer.begin() + static_cast<long>(n), 0);
    m_lastText.assign(buffer.begin(), end);
    return m_lastText;
}

void ZComm::setText(const std::string& text) {
    WriteComm(reinterpret_cast<const unsigned char*>(text.data()), static_cast<long>(text.size()));
}

void UseToolPortSettings(ZComm& port) {
    port.setTXResume(true);
    port.setXOuputFlowCtl(false);
    port.setXInputFlowCtl(false);
}

void ZComm::WindowMessageProc(unsigned message) {
    if (message == kWmCommData) MessageCOMM();
}

void ZComm::MessageCOMM() {
    if (m_connected == 0) return;
    if (m_onDataAvailable) m_onDataAvailable(*this);
}

}  // namespace dz::serial
