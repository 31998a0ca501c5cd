// Moving bytes on a Windows COM port: the read of what has arrived, the write with a time
// limit, and the line-error report.
#include <algorithm>

#include "port/win32/dcb_mapping.h"
#include "port/zcomm.h"

namespace dz::serial {

namespace {

// Longest wait for a read of bytes that have already arrived.
constexpr int kReadLimitMs = 1000;

}  // namespace

long ZComm::bytesWaiting() {
    if (!isOpen()) return 0;
    unsigned long errors = 0, waiting = 0;
    const win32::SysResult r = m_sys.clearCommError(m_handle, errors, waiting);
    if (!r.ok()) return win32::isDeviceGone(r.error) ? -1 : 0;
    // The call that tells the queue's fill also clears the error flags: kept for ReadComm.
    m_clearedErrors |= errors;
    return static_cast<long>(waiting);
}

bool ZComm::ReportsLineErrors() const {
    // ClearCommError tells every port's error flags.
    return isOpen();
}

void ZComm::reportLineErrors() {
    // bytesWaiting has just collected the port's flags; the event thread's looks add theirs.
    unsigned long flags = m_clearedErrors;
    m_clearedErrors = 0;
    if (m_link) flags |= m_link->clearedErrors.exchange(0);
    if (flags != 0 && m_onErrorOccurred) {
        m_onErrorOccurred(*this, static_cast<int>(flags), "Read Error");
    }
}

long ZComm::finishTransfer(OVERLAPPED* ov, int timeoutMs) {
    const win32::SysResult ended = m_sys.waitForAny(&ov->hEvent, 1, timeoutMs);
    if (ended.ok() && ended.value == 0) {
        const win32::SysResult r = m_sys.getOverlappedResult(m_handle, ov, false);
        return r.ok() ? r.value : -1;
    }
    m_sys.cancelIo(m_handle);
    m_sys.getOverlappedResult(m_handle, ov, true);
    return -1;
}

unsigned long ZComm::ReadComm(unsigned char* buffer, long count) {
    if (!isOpen()) return 0;
    const long waiting = bytesWaiting();
    reportLineErrors();
    if (!isOpen() || count <= 0 || buffer == nullptr || waiting <= 0) return 0;
    const auto n = static_cast<unsigned long>(std::min(count, waiting));
    OVERLAPPED ov{};
    ov.hEvent = m_readEvent;
    m_sys.resetEvent(m_readEvent);
    const win32::SysResult r = m_sys.readFile(m_handle, buffer, n, &ov);
    if (r.ok()) return static_cast<unsigned long>(r.value);
    if (r.error != ERROR_IO_PENDING) return 0;
    const long moved = finishTransfer(&ov, kReadLimitMs);
    return moved > 0 ? static_cast<unsigned long>(moved) : 0;
}

int ZComm::writeLimitMs(unsigned long count) const {
    // The write total time-out as applied to the port (multiplier per byte plus constant;
    // 0 for both means "no limit of its own") can only shorten the component's limit.
    const uint64_t total = static_cast<uint64_t>(m_portTimeouts.writeMultiplier) * count +
                           m_portTimeouts.writeConstant;
    if (total == 0) return kWriteLimitMs;
    return static_cast<int>(std::min<uint64_t>(total, kWriteLimitMs));
}

int ZComm::WriteComm(const unsigned char* buffer, long count) {
    if (!isOpen() || count < 0 || (buffer == nullptr && count > 0)) return 0;
    if (count == 0) return 1;
    // The write ends when the driver has sent the bytes, or is cancelled and waited for at the
    // limit: nothing of the caller's buffer is used after this call, so no copy is needed.
    const auto n = static_cast<unsigned long>(count);
    OVERLAPPED ov{};
    ov.hEvent = m_writeEvent;
    m_sys.resetEvent(m_writeEvent);
    const win32::SysResult r = m_sys.writeFile(m_handle, buffer, n, &ov);
    if (r.ok()) return static_cast<unsigned long>(r.value) == n ? 1 : 0;
    if (r.error != ERROR_IO_PENDING) return 0;
    return finishTransfer(&ov, writeLimitMs(n)) == count ? 1 : 0;
}

int ZComm::WriteCommByte(unsigned char value) {
    return WriteComm(&value, 1);
}

}  // namespace dz::serial
