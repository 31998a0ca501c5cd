// Opening, configuring and closing a Windows COM port, and the calls that act on the open line.
#include "port/win32/dcb_mapping.h"
#include "port/win32/open_failure.h"
#include "port/zcomm.h"

namespace dz::serial {

int ZComm::openExclusive() {
    if (m_port.empty()) {
        m_lastError = "No port chosen";
        return -1;
    }
    if (m_port.size() >= MAX_PATH || m_port.find('\0') != std::string::npos) {
        m_lastError = "The port name is no device path";
        return -1;
    }
    // No sharing: while the tool has the port, every other open of it, by this or another
    // program, fails; Windows names no holder.
    win32::Handle handle = nullptr;
    const win32::SysResult opened = m_sys.createFile(m_port.c_str(), handle);
    if (!opened.ok()) {
        m_lastError = win32::openFailureText(m_port, opened.error);
        return -1;
    }
    m_handle = handle;
    return 0;
}

bool ZComm::createTransferEvents() {
    return m_sys.createEvent(true, m_readEvent).ok() && m_sys.createEvent(true, m_writeEvent).ok();
}

int ZComm::OpenConnection() {
    // A second open would lose the first connection's handle and thread.
    if (isOpen()) {
        m_lastError = m_port + ": the component is connected already";
        return 0;
    }
    if (openExclusive() != 0) return 0;

    m_sys.setCommMask(m_handle, EV_RXCHAR);
    m_sys.setupComm(m_handle, m_inputQueueSize, m_outputQueueSize);
    SetTimeouts();
    // A file or a pipe opens as well, but has no line settings to read: the open fails here.
    DCB probe{};
    const bool serialLine = m_sys.getCommState(m_handle, &probe).ok();
    const int result = serialLine && createTransferEvents() ? SetConnection() : 0;
    if (result == 0) {
        releaseDevice();
        m_connected = 0;
        m_lastError = serialLine ? m_port + " does not take the line settings"
                                 : m_port + " is not a serial port";
        return 0;
    }
    m_connected = 1;
    if (!startEventThread()) {
        releaseDevice();
        m_connected = 0;
        m_lastError = m_port + ": the event thread could not be started";
        return 0;
    }
    raiseModemLines();
    m_lastError.clear();
    return result;
}

bool ZComm::startEventThread() {
    m_link = win32::EventLink::create(m_sys, m_handle);
    if (!m_link) return false;
    std::weak_ptr<ZComm*> self = m_self;
    auto notification = [self, link = m_link] {
        if (const auto alive = self.lock()) (*alive)->WindowMessageProc(kWmCommData);
        link->acknowledge();
    };
    m_thread = win32::CommThread::start(m_link, m_dispatcher, std::move(notification));
    if (!m_thread) {
        m_link.reset();
        return false;
    }
    return true;
}

void ZComm::raiseModemLines() {
    // The settings record already holds DTR and RTS on; this raises DTR where a driver waits
    // for the explicit call.
    m_sys.escapeCommFunction(m_handle, SETDTR);
}

int ZComm::CloseConnection() {
    m_connected = 0;
    if (!isOpen()) return 1;
    // An empty mask ends a wait of the event thread on the port; the thread's own wake-up
    // event ends it as well where a driver does not.
    m_sys.setCommMask(m_handle, 0);
    m_thread.reset();  // stops and joins the event thread before its handle goes
    m_link.reset();
    m_sys.escapeCommFunction(m_handle, CLRDTR);
    PurgeCommPort(kPurgeAll);
    releaseDevice();
    return 1;
}

void ZComm::releaseDevice() {
    for (win32::Handle* h : {&m_readEvent, &m_writeEvent, &m_handle}) {
        if (*h) m_sys.closeHandle(*h);
        *h = nullptr;
    }
    m_clearedErrors = 0;
}

int ZComm::SetConnection() {
    if (!isOpen()) return 0;
    DCB dcb{};
    if (!m_sys.getCommState(m_handle, &dcb).ok()) return 0;
    const win32::LineSettings settings{
        m_baudRate,      m_parity,       m_dataBits,     m_stopBits,     m_enableParity,
        m_ctsFlowCtl,    m_dsrFlowCtl,   m_dsrSensitive, m_txResume,     m_xOutputFlowCtl,
        m_xInputFlowCtl, m_errorReplace, m_discardNull,  m_abortOnError, m_errorChar,
        m_xOnChar,       m_xOffChar,     m_xOnLimit,     m_xOffLimit};
    win32::applyLineSettings(dcb, settings);
    return m_sys.setCommState(m_handle, &dcb).ok() ? 1 : 0;
}

int ZComm::SetTimeouts() {
    if (!isOpen()) return 0;
    COMMTIMEOUTS t = win32::timeoutRecord(m_timeouts.readInterval, m_timeouts.readMultiplier,
                                          m_timeouts.readConstant, m_timeouts.writeMultiplier,
                                          m_timeouts.writeConstant);
    if (!m_sys.setCommTimeouts(m_handle, &t).ok()) return 0;
    m_portTimeouts = m_timeouts;
    return 1;
}

int ZComm::GetTimeouts() {
    if (!isOpen()) return 0;
    COMMTIMEOUTS t{};
    if (!m_sys.getCommTimeouts(m_handle, &t).ok()) return 0;
    m_timeouts = {static_cast<uint32_t>(t.ReadIntervalTimeout),
                  static_cast<uint32_t>(t.ReadTotalTimeoutMultiplier),
                  static_cast<uint32_t>(t.ReadTotalTimeoutConstant),
                  static_cast<uint32_t>(t.WriteTotalTimeoutMultiplier),
                  static_cast<uint32_t>(t.WriteTotalTimeoutConstant)};
    return 1;
}

int ZComm::PurgeCommPort(unsigned long flags) {
    if (!isOpen()) return 0;
    return m_sys.purgeComm(m_handle, flags & kPurgeAll).ok() ? 1 : 0;
}

int ZComm::EscapeComm(unsigned long function) {
    if (!isOpen()) return 0;
    switch (function) {
        case kEscSetXoff:
        case kEscSetXon:
        case kEscSetRts:
        case kEscClrRts:
        case kEscSetDtr:
        case kEscClrDtr:
        case kEscSetBreak:
        case kEscClrBreak:
            return m_sys.escapeCommFunction(m_handle, function).ok() ? 1 : 0;
        default:
            return 0;
    }
}

int ZComm::SetFlowCtl(int on) {
    if (!isOpen()) return 0;
    DCB dcb{};
    if (!m_sys.getCommState(m_handle, &dcb).ok()) return 0;
    dcb.fOutX = on & 1;
    dcb.fInX = on & 1;
    return m_sys.setCommState(m_handle, &dcb).ok() ? 1 : 0;
}

}  // namespace dz::serial
