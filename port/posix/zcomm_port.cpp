// Opening, configuring and closing the device, and the calls that act on the open line.
#include <fcntl.h>
#include <linux/serial.h>
#include <sys/file.h>
#include <sys/ioctl.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "port/open_refusals.h"
#include "port/posix/termios_mapping.h"
#include "port/zcomm.h"

namespace dz::serial {

int ZComm::refuse(std::string why) {
    m_lastError = std::move(why);
    return -1;
}

std::string ZComm::inUseBy(const posix::PortHolder& holder) const {
    if (holder.pid <= 0) return m_port + " is in use by another program";
    const std::string who = holder.program.empty() ? "another program" : holder.program;
    return m_port + " is in use by " + who + " (pid " + std::to_string(holder.pid) + ")";
}

int ZComm::openExclusive() {
    if (m_port.empty()) return refuse("No port chosen");
    // Windows limits the name to 19 characters; device paths such as /dev/serial/by-id/...
    // are longer, so the limit here is the system's own.
    if (m_port.size() >= PATH_MAX || m_port.find('\0') != std::string::npos) {
        return refuse("The port name is no device path");
    }
    // /dev/null and its like are held open by nearly every process: say what they are rather
    // than who holds them.
    if (m_sys.isOtherClassOfDevice(m_port)) return refuse(m_port + " is not a serial port");
    // Another program's hold is found before the open: opening a line that is in use already
    // disturbs it (a real UART's open and close move its modem lines), and a plain open by a
    // terminal program takes no lock that the open below would meet.
    if (const auto holder = m_sys.otherHolder(m_port)) return refuse(inUseBy(*holder));
    const posix::LockClaim claim = m_sys.claimLockFile(m_port);
    if (claim.result == posix::LockClaim::Result::Refused) return refuse(inUseBy(claim.holder));
    // Unavailable (no lock directory, or not allowed to write there): the serial programs go on
    // without a lock file then, and so does the tool; the checks around it still hold.
    if (claim.result == posix::LockClaim::Result::Taken) m_lockPath = claim.path;

    // O_NONBLOCK: neither the open (waiting for carrier) nor any read may block.
    const posix::SysResult opened =
        m_sys.open(m_port.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (!opened.ok()) {
        releaseLock();
        // EBUSY: TIOCEXCL of a holder that /proc did not show us.
        if (opened.error == EBUSY) return refuse(inUseBy({}));
        // The device's mode and group keep this user out: the way in is the user's to take.
        if (opened.error == EACCES || opened.error == EPERM)
            return refuse(noPermissionText(m_port, m_sys.accessGroup(m_port)));
        return refuse(m_port + ": " + std::strerror(opened.error));
    }
    const int fd = static_cast<int>(opened.value);

    termios probe{};
    // A regular file, a fifo or a socket opens fine but is no serial line.
    if (!m_sys.tcgetattr(fd, &probe).ok()) {
        m_sys.close(fd);
        releaseLock();
        return refuse(m_port + " is not a serial port");
    }
    // TIOCEXCL turns away later opens by other users but not by root; the lock turns away
    // every other instance of this tool, root or not, in this process or another.
    if (!m_sys.flock(fd, LOCK_EX | LOCK_NB).ok()) {
        m_sys.close(fd);
        releaseLock();
        return refuse(inUseBy({}));
    }
    m_sys.ioctl(fd, TIOCEXCL, nullptr);
    return fd;
}

int ZComm::OpenConnection() {
    // A second open would lose the first connection's descriptor and thread.
    if (isOpen()) {
        m_lastError = m_port + ": the component is connected already";
        return 0;
    }
    const int fd = openExclusive();
    if (fd < 0) return 0;
    m_fd = fd;

    // The driver's queue sizes (InputQueueSize, OutputQueueSize) cannot be chosen on Linux.
    SetTimeouts();
    const int result = SetConnection();
    if (result == 0) {
        releaseDevice();
        m_connected = 0;
        m_lastError = m_port + " does not take the line settings";
        return 0;
    }
    m_connected = 1;

    // Line errors are counted by real UARTs only; a pty or a USB adapter without the counters
    // answers ENOTTY/EINVAL and its errors go unreported.
    auto counts = std::make_unique<serial_icounter_struct>();
    if (m_sys.ioctl(m_fd, TIOCGICOUNT, counts.get()).ok()) m_errorCounts = std::move(counts);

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
    m_link = EventLink::create(m_sys, m_fd);
    if (!m_link) return false;
    std::weak_ptr<ZComm*> self = m_self;
    auto notification = [self, link = m_link] {
        if (const auto alive = self.lock()) (*alive)->WindowMessageProc(kWmCommData);
        link->acknowledge();
    };
    m_thread = CommThread::start(m_link, m_dispatcher, std::move(notification));
    if (!m_thread) {
        m_link.reset();
        return false;
    }
    return true;
}

void ZComm::raiseModemLines() {
    // A pty has no modem lines and refuses this (ENOTTY/EINVAL); that is no failure of the open.
    int lines = TIOCM_DTR | TIOCM_RTS;
    m_sys.ioctl(m_fd, TIOCMBIS, &lines);
}

int ZComm::CloseConnection() {
    m_connected = 0;
    if (!isOpen()) return 1;
    m_thread.reset();  // stops and joins the event thread before its descriptor goes
    m_link.reset();
    int dtr = TIOCM_DTR;
    m_sys.ioctl(m_fd, TIOCMBIC, &dtr);
    PurgeCommPort(kPurgeAll);
    releaseDevice();
    return 1;
}

void ZComm::releaseDevice() {
    // The exclusive flag belongs to the terminal, not to this descriptor: left set, it would
    // turn away the next non-root open for as long as anyone else keeps the device open.
    m_sys.ioctl(m_fd, TIOCNXCL, nullptr);
    m_sys.close(m_fd);
    m_fd = -1;
    m_errorCounts.reset();
    // Every way out of a connection (disconnect, the watchdog, a reopen, the destructor) and
    // every failed open after the claim comes through here.
    releaseLock();
}

void ZComm::releaseLock() {
    if (m_lockPath.empty()) return;
    m_sys.releaseLockFile(m_lockPath);
    m_lockPath.clear();
}

int ZComm::SetConnection() {
    if (!isOpen()) return 0;
    termios tio{};
    if (!m_sys.tcgetattr(m_fd, &tio).ok()) return 0;
    const posix::LineSettings settings{
        m_baudRate,   m_parity,         m_dataBits,      m_stopBits, m_enableParity,
        m_ctsFlowCtl, m_xOutputFlowCtl, m_xInputFlowCtl, m_xOnChar,  m_xOffChar};
    if (!posix::applyLineSettings(tio, settings)) return 0;
    const posix::SysResult set = m_sys.tcsetattr(m_fd, TCSANOW, &tio);
    if (!set.ok() && set.error != EINVAL) return 0;
    termios applied{};
    if (!m_sys.tcgetattr(m_fd, &applied).ok()) return 0;
    // glibc's tcsetattr reports EINVAL when the call changed nothing on the line and PARENB,
    // CREAD or the character size did not come back as asked. A pty sets those its own way on
    // every change, so reopening it at unchanged settings with parity or fewer than 8 data
    // bits gets this answer although the line holds all a pty can; from any other port it is
    // a refusal of the framing.
    if (!set.ok() && !(m_sys.isPseudoTerminal(m_fd) && posix::heldByPseudoTerminal(tio, applied)))
        return 0;
    // tcsetattr succeeds when any part of the change was made; a driver that cannot run the
    // speed keeps or rounds it, which would be a failure reported as success.
    return cfgetospeed(&applied) == cfgetospeed(&tio) ? 1 : 0;
}

int ZComm::SetTimeouts() {
    if (!isOpen()) return 0;
    m_portTimeouts = m_timeouts;
    return 1;
}

int ZComm::GetTimeouts() {
    if (!isOpen()) return 0;
    m_timeouts = m_portTimeouts;
    return 1;
}

int ZComm::PurgeCommPort(unsigned long flags) {
    if (!isOpen()) return 0;
    const bool tx = (flags & (kPurgeTxAbort | kPurgeTxClear)) != 0;
    const bool rx = (flags & (kPurgeRxAbort | kPurgeRxClear)) != 0;
    if (!tx && !rx) return 1;
    const int queue = tx && rx ? TCIOFLUSH : (tx ? TCOFLUSH : TCIFLUSH);
    return m_sys.tcflush(m_fd, queue).ok() ? 1 : 0;
}

int ZComm::EscapeComm(unsigned long function) {
    if (!isOpen()) return 0;
    int line = 0;
    switch (function) {
        case kEscSetXoff:
            return m_sys.tcflow(m_fd, TCOOFF).ok() ? 1 : 0;
        case kEscSetXon:
            return m_sys.tcflow(m_fd, TCOON).ok() ? 1 : 0;
        case kEscSetBreak:
            return m_sys.ioctl(m_fd, TIOCSBRK, nullptr).ok() ? 1 : 0;
        case kEscClrBreak:
            return m_sys.ioctl(m_fd, TIOCCBRK, nullptr).ok() ? 1 : 0;
        case kEscSetRts:
        case kEscClrRts:
            line = TIOCM_RTS;
            break;
        case kEscSetDtr:
        case kEscClrDtr:
            line = TIOCM_DTR;
            break;
        default:
            return 0;
    }
    const bool raise = function == kEscSetRts || function == kEscSetDtr;
    return m_sys.ioctl(m_fd, raise ? TIOCMBIS : TIOCMBIC, &line).ok() ? 1 : 0;
}

int ZComm::SetFlowCtl(int on) {
    if (!isOpen()) return 0;
    termios tio{};
    if (!m_sys.tcgetattr(m_fd, &tio).ok()) return 0;
    if (on & 1) {
        tio.c_iflag |= IXON | IXOFF;
    } else {
        tio.c_iflag &= ~(IXON | IXOFF);
    }
    return m_sys.tcsetattr(m_fd, TCSANOW, &tio).ok() ? 1 : 0;
}

}  // namespace dz::serial
