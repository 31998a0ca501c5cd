// Moving bytes: the non-blocking read, the write with a time limit and the line-error report.
#include <linux/serial.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <cerrno>
#include <cmath>

#include "port/posix/termios_mapping.h"
#include "port/zcomm.h"

namespace dz::serial {

long ZComm::bytesWaiting() {
    if (!isOpen()) return 0;
    int waiting = 0;
    const posix::SysResult r = m_sys.ioctl(m_fd, FIONREAD, &waiting);
    if (r.ok()) return waiting;
    // With VMIN = VTIME = 0 a read of 0 means both "nothing yet" and "hung up"; the hang-up
    // shows here instead, as EIO from the queue query of a device that has gone.
    return posix::isDeviceGone(r.error) ? -1 : 0;
}

bool ZComm::ReportsLineErrors() const {
    return isOpen() && m_errorCounts != nullptr;
}

void ZComm::reportLineErrors() {
    if (!m_errorCounts) return;
    serial_icounter_struct now{};
    if (!m_sys.ioctl(m_fd, TIOCGICOUNT, &now).ok()) return;
    const int flags = posix::lineErrorFlags(*m_errorCounts, now);
    // Taking the new counts as the base is what clears the error state: the next read goes
    // on normally whatever the handler does.
    *m_errorCounts = now;
    if (flags != 0 && m_onErrorOccurred) m_onErrorOccurred(*this, flags, "Read Error");
}

bool ZComm::WaitForBytes(int timeoutMs) {
    if (!isOpen()) return CommPort::WaitForBytes(timeoutMs);
    pollfd p{m_fd, POLLIN, 0};
    const posix::SysResult r = m_sys.poll(&p, 1, std::max(0, timeoutMs));
    if (r.ok() && r.value > 0 && (p.revents & POLLIN) != 0) return true;
    // A hung-up or failed descriptor reports at once on every poll: wait the time out rather
    // than spin; the next read or the watchdog sees the hang-up.
    if (r.ok() && r.value > 0) return CommPort::WaitForBytes(timeoutMs);
    return false;
}

unsigned long ZComm::ReadComm(unsigned char* buffer, long count) {
    if (!isOpen()) return 0;
    reportLineErrors();
    if (count <= 0 || buffer == nullptr) return 0;
    const long waiting = bytesWaiting();  // the handler above may have closed: 0 then
    if (waiting <= 0) return 0;
    const long n = std::min(count, waiting);
    const posix::SysResult r = m_sys.read(m_fd, buffer, static_cast<unsigned long>(n));
    return r.ok() ? static_cast<unsigned long>(r.value) : 0;
}

int ZComm::writeLimitMs(unsigned long count) const {
    // The write total time-out as applied to the port (multiplier per byte plus constant;
    // 0 for both means "no limit of its own") can only shorten the component's limit.
    const uint64_t total = static_cast<uint64_t>(m_portTimeouts.writeMultiplier) * count +
                           m_portTimeouts.writeConstant;
    if (total == 0) return kWriteLimitMs;
    return static_cast<int>(std::min<uint64_t>(total, kWriteLimitMs));
}

bool ZComm::writeAll(const unsigned char* data, unsigned long count, int64_t deadline) {
    // Short writes, EAGAIN (the device's queue is full) and EINTR (retried in the system layer,
    // and read as "nothing ready" by poll) all lead back here, to wait for room with whatever
    // is left of the one time limit.
    unsigned long done = 0;
    while (done < count) {
        const posix::SysResult r = m_sys.write(m_fd, data + done, count - done);
        if (r.ok() && r.value > 0) {
            done += static_cast<unsigned long>(r.value);
            continue;
        }
        if (!r.ok() && r.error != EAGAIN && r.error != EWOULDBLOCK) return false;
        const int64_t remaining = deadline - m_sys.monotonicMs();
        if (remaining <= 0) return false;
        pollfd room{m_fd, POLLOUT, 0};
        const posix::SysResult p = m_sys.poll(&room, 1, static_cast<int>(remaining));
        if (!p.ok() || (room.revents & (POLLERR | POLLHUP | POLLNVAL))) return false;
    }
    return true;
}

double ZComm::characterMs() const {
    // Start bit, data bits, parity bit, stop bits (one and a half counted as two).
    const unsigned bits = 1 + (static_cast<unsigned>(m_dataBits) + 4) +
                          (m_parity == TParity::no_parity ? 0 : 1) +
                          (m_stopBits == TStopBits::stop1 ? 1 : 2);
    return 1000.0 * bits / std::max<uint32_t>(m_baudRate, 1);
}

namespace {

// Sleeps about `ms` (at least 1, at most what is left before `deadline`); false when nothing
// was left.
bool pauseWithin(posix::Sys& sys, int64_t deadline, double ms) {
    const int64_t left = deadline - sys.monotonicMs();
    if (left <= 0) return false;
    const auto wanted = static_cast<int64_t>(std::ceil(std::max(ms, 1.0)));
    sys.sleepMs(static_cast<int>(std::min(wanted, left)));
    return true;
}

}  // namespace

bool ZComm::drainOutput(int64_t deadline) {
    // tcdrain() would wait without a limit (output held by XOFF or CTS never drains), so the
    // queues are watched instead, against the write's own deadline. First the driver's queue,
    // sleeping about as long as the bytes still in it take on the line.
    const double perCharacter = characterMs();
    for (int queued = 0;;) {
        if (!m_sys.ioctl(m_fd, TIOCOUTQ, &queued).ok() || queued <= 0) break;
        if (!pauseWithin(m_sys, deadline, queued * perCharacter)) return false;
    }
    // Then the last bytes in the UART's FIFO and shift register, where the driver reports them
    // (8250-type UARTs, FTDI adapters); a pty and most USB adapters refuse the question and are
    // done. On a pty the driver's queue is always 0 as well (measured: 0 with 11 KiB written
    // and unread), since a pty's bytes go straight to the other end: there the write returns
    // as soon as the kernel has the bytes, as before.
    for (;;) {
        unsigned int status = 0;
        if (!m_sys.ioctl(m_fd, TIOCSERGETLSR, &status).ok() || (status & TIOCSER_TEMT)) {
            return true;
        }
        if (!pauseWithin(m_sys, deadline, perCharacter)) return false;
    }
}

int ZComm::WriteComm(const unsigned char* buffer, long count) {
    if (!isOpen() || count < 0 || (buffer == nullptr && count > 0)) return 0;
    // Every byte the device takes is copied by the kernel before write() returns, and what it
    // has not taken by the time limit is abandoned here: nothing of the caller's buffer is
    // used after this call, so no copy of our own is needed.
    // One limit covers handing the bytes over and their leaving the line. At 9600 bit/s 8N1 a
    // character takes 1.04 ms: an 8-byte request returns about 8 ms after the call, the 41-byte
    // calibration block write about 43 ms after it, and the reply's time-out starts only then.
    const auto n = static_cast<unsigned long>(count);
    const int64_t deadline = m_sys.monotonicMs() + writeLimitMs(n);
    return writeAll(buffer, n, deadline) && drainOutput(deadline) ? 1 : 0;
}

int ZComm::WriteCommByte(unsigned char value) {
    return WriteComm(&value, 1);
}

}  // namespace dz::serial
