#pragma once

// The real system calls, with faults injected on the port's descriptor on request: EINTR,
// EAGAIN or a short count for the next writes, scripted driver error counters, a count of
// reads, output that takes its time to leave the line, a clock of its own, a view of the
// other processes that sees none of them, a pty taken for a UART, and line settings refused
// outright. Everything else goes to the device.
#include <linux/serial.h>
#include <sys/ioctl.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "port/posix/sys.h"

namespace dz::test {

class FaultySys : public serial::posix::Sys {
  public:
    // What the next write on the port does instead of writing everything it is given.
    struct WriteFault {
        int error = 0;           // EINTR, EAGAIN, EIO ...; 0 for a short write
        unsigned long most = 0;  // a short write takes at most this many bytes
    };

    void failNextWrites(std::initializer_list<WriteFault> faults) {
        std::lock_guard lock(m_mutex);
        m_writeFaults.insert(m_writeFaults.end(), faults);
    }
    void setErrorCounts(const serial_icounter_struct& counts) {
        std::lock_guard lock(m_mutex);
        m_counts = counts;
    }
    int portReads() const { return m_portReads; }
    int portWrites() const { return m_portWrites; }

    // How the output leaves the line after each write, as a UART reports it: the driver's queue
    // (TIOCOUTQ) holds the bytes for `queueMs`, then the transmitter (TIOCSERGETLSR) stays busy
    // for `fifoMs` more. kNever for either: that stage never ends. Without a call the port's
    // own answers stand (a pty: queue always 0, the status question refused).
    static constexpr int kNever = -1;
    void drainTakes(int queueMs, int fifoMs) {
        std::lock_guard lock(m_mutex);
        m_drain = Drain{queueMs, fifoMs};
    }
    // A clock that stands still except while the component sleeps, starting at `startMs`.
    void useOwnClock(int64_t startMs) {
        m_ownClock = true;
        m_nowMs = startMs;
    }
    int64_t nowMs() { return monotonicMs(); }
    // Other processes stay out of sight, as those of another user do without the right to
    // read their /proc entries.
    void hideOtherProcesses() { m_hideOthers = true; }
    // The pty is taken for a real UART, which holds every framing it can run: a PARENB that
    // comes back cleared is then its refusal of the parity.
    void takePtyForUart() { m_uart = true; }
    // Every tcsetattr on the port fails with EINVAL and changes nothing, as a driver that
    // refuses the whole request does.
    void refuseLineSettings() { m_refuseSettings = true; }
    // Every open fails with `error` (EACCES, EPERM ...), as the kernel refuses a device whose
    // mode keeps this user out; `group` is then the group the device lets in ("" for none).
    void refuseOpens(int error, std::string group) {
        m_openError = error;
        m_accessGroup = std::move(group);
    }

  protected:
    serial::posix::SysResult doOpen(const char* path, int flags) override {
        if (m_openError != 0) return {-1, m_openError};
        auto r = Sys::doOpen(path, flags);
        if (r.ok()) m_port = static_cast<int>(r.value);
        return r;
    }
    serial::posix::SysResult doRead(int fd, void* buffer, unsigned long count) override {
        if (fd == m_port) ++m_portReads;
        return Sys::doRead(fd, buffer, count);
    }
    serial::posix::SysResult doWrite(int fd, const void* buffer, unsigned long count) override {
        if (fd == m_port) {
            ++m_portWrites;
            std::unique_lock lock(m_mutex);
            if (!m_writeFaults.empty()) {
                const WriteFault fault = m_writeFaults.front();
                m_writeFaults.pop_front();
                lock.unlock();
                if (fault.error != 0) return {-1, fault.error};
                return Sys::doWrite(fd, buffer, std::min(count, fault.most));
            }
            lock.unlock();
            const auto r = Sys::doWrite(fd, buffer, count);
            if (r.ok()) wrote(r.value);
            return r;
        }
        return Sys::doWrite(fd, buffer, count);
    }
    serial::posix::SysResult doIoctl(int fd, unsigned long request, void* argument) override {
        if (fd == m_port && request == TIOCGICOUNT) {
            std::lock_guard lock(m_mutex);
            if (!m_counts) return {-1, ENOTTY};
            *static_cast<serial_icounter_struct*>(argument) = *m_counts;
            return {0, 0};
        }
        if (fd == m_port && (request == TIOCOUTQ || request == TIOCSERGETLSR)) {
            std::lock_guard lock(m_mutex);
            if (m_drain) return drainAnswer(request, argument);
        }
        return Sys::doIoctl(fd, request, argument);
    }
    bool doIsPseudoTerminal(int fd) override { return !m_uart && Sys::doIsPseudoTerminal(fd); }
    serial::posix::SysResult doTcsetattr(int fd, int when, const termios* settings) override {
        if (fd == m_port && m_refuseSettings) return {-1, EINVAL};
        return Sys::doTcsetattr(fd, when, settings);
    }
    int64_t doMonotonicMs() override { return m_ownClock ? m_nowMs.load() : Sys::doMonotonicMs(); }
    void doSleepMs(int ms) override {
        if (m_ownClock) {
            m_nowMs += ms;
        } else {
            Sys::doSleepMs(ms);
        }
    }
    std::string doAccessGroup(const std::string& path) override {
        return m_openError != 0 ? m_accessGroup : Sys::doAccessGroup(path);
    }
    std::optional<serial::posix::PortHolder> doOtherHolder(const std::string& path) override {
        if (m_hideOthers) return std::nullopt;
        return Sys::doOtherHolder(path);
    }

  private:
    struct Drain {
        int queueMs;
        int fifoMs;
    };

    void wrote(long bytes) {
        std::lock_guard lock(m_mutex);
        if (!m_drain || bytes <= 0) return;
        const int64_t now = monotonicMs();
        m_queued = bytes;
        m_queueEmptyAt = m_drain->queueMs == kNever ? INT64_MAX : now + m_drain->queueMs;
        m_lineIdleAt = m_drain->queueMs == kNever || m_drain->fifoMs == kNever
                           ? INT64_MAX
                           : m_queueEmptyAt + m_drain->fifoMs;
    }
    serial::posix::SysResult drainAnswer(unsigned long request, void* argument) {
        const int64_t now = monotonicMs();
        if (request == TIOCOUTQ) {
            *static_cast<int*>(argument) = now < m_queueEmptyAt ? static_cast<int>(m_queued) : 0;
        } else {
            *static_cast<unsigned*>(argument) = now < m_lineIdleAt ? 0u : TIOCSER_TEMT;
        }
        return {0, 0};
    }

    std::mutex m_mutex;
    std::deque<WriteFault> m_writeFaults;
    std::optional<serial_icounter_struct> m_counts;
    std::atomic<int> m_port{-1};
    std::atomic<int> m_portReads{0};
    std::atomic<int> m_portWrites{0};
    std::optional<Drain> m_drain;
    long m_queued = 0;
    int64_t m_queueEmptyAt = 0;
    int64_t m_lineIdleAt = 0;
    std::atomic<bool> m_ownClock{false};
    std::atomic<int64_t> m_nowMs{0};
    std::atomic<bool> m_hideOthers{false};
    std::atomic<bool> m_uart{false};
    std::atomic<bool> m_refuseSettings{false};
    int m_openError = 0;
    std::string m_accessGroup;
};

}  // namespace dz::test
