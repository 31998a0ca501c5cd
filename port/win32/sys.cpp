/*
 * Implements the protected do* methods of Sys with the real Windows calls, turning each call's
 * BOOL or handle outcome into a SysResult: a value of 0, a byte count or a wait index on success,
 * and -1 with GetLastError's code on failure. Overlapped reads, writes and event waits that have
 * not finished come back as -1 with ERROR_IO_PENDING, which callers then finish through
 * doGetOverlappedResult. defaultSys hands every caller the same lazily built instance, and
 * isDeviceGone sorts error codes into those that mean the device itself has left.
 */
#include "port/win32/sys.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace dz::serial::win32 {

namespace {

// GetLastError is read straight after the failed call, before anything else can overwrite it; on
// success the result carries `value`, which is 0 unless a caller passes one.
SysResult fromBool(BOOL ok, long value = 0) {
    return ok ? SysResult{value, 0} : SysResult{-1, GetLastError()};
}

}  // namespace

SysResult Sys::doCreateFile(const char* path, Handle& handle) {
    // Share mode 0 makes the open exclusive, and FILE_FLAG_OVERLAPPED means every later read,
    // write and event wait on this handle needs an OVERLAPPED record.
    const HANDLE h = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_OVERLAPPED, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        // Failure is reported as nullptr, the component's "no handle", rather than
        // INVALID_HANDLE_VALUE, so callers test one value only.
        handle = nullptr;
        return {-1, GetLastError()};
    }
    handle = h;
    return {0, 0};
}

SysResult Sys::doCloseHandle(Handle handle) {
    return fromBool(CloseHandle(handle));
}
SysResult Sys::doSetCommMask(Handle port, unsigned long mask) {
    return fromBool(SetCommMask(port, mask));
}
SysResult Sys::doSetupComm(Handle port, unsigned long inQueue, unsigned long outQueue) {
    return fromBool(SetupComm(port, inQueue, outQueue));
}
SysResult Sys::doGetCommState(Handle port, _DCB* dcb) {
    // The length field is filled in here, so a caller can pass a zeroed DCB.
    dcb->DCBlength = sizeof(DCB);
    return fromBool(GetCommState(port, dcb));
}
SysResult Sys::doSetCommState(Handle port, _DCB* dcb) {
    return fromBool(SetCommState(port, dcb));
}
SysResult Sys::doGetCommTimeouts(Handle port, _COMMTIMEOUTS* t) {
    return fromBool(GetCommTimeouts(port, t));
}
SysResult Sys::doSetCommTimeouts(Handle port, _COMMTIMEOUTS* t) {
    return fromBool(SetCommTimeouts(port, t));
}
SysResult Sys::doEscapeCommFunction(Handle port, unsigned long function) {
    return fromBool(EscapeCommFunction(port, function));
}
SysResult Sys::doPurgeComm(Handle port, unsigned long flags) {
    return fromBool(PurgeComm(port, flags));
}
SysResult Sys::doClearCommError(Handle port, unsigned long& errors, unsigned long& waiting) {
    DWORD flags = 0;
    COMSTAT status{};
    // On failure the out-parameters keep whatever the caller put in them.
    if (!ClearCommError(port, &flags, &status)) return {-1, GetLastError()};
    errors = flags;
    waiting = status.cbInQue;
    return {0, 0};
}
SysResult Sys::doReadFile(Handle port, void* buffer, unsigned long count, _OVERLAPPED* ov) {
    DWORD done = 0;
    // An overlapped read that has not finished returns FALSE with ERROR_IO_PENDING; `done` counts
    // only for a read that ended at once.
    if (!ReadFile(port, buffer, count, &done, ov)) return {-1, GetLastError()};
    return {static_cast<long>(done), 0};
}
SysResult Sys::doWriteFile(Handle port, const void* buffer, unsigned long count, _OVERLAPPED* ov) {
    DWORD done = 0;
    if (!WriteFile(port, buffer, count, &done, ov)) return {-1, GetLastError()};
    return {static_cast<long>(done), 0};
}
SysResult Sys::doWaitCommEvent(Handle port, unsigned long& events, _OVERLAPPED* ov) {
    // The event word is written when the wait ends, also for a wait that was pending: it must
    // stay where the caller keeps it, not on this frame.
    static_assert(sizeof(DWORD) == sizeof(unsigned long));
    // The cast relies on the size check above, so the caller's word is the one the wait fills in.
    if (!WaitCommEvent(port, reinterpret_cast<DWORD*>(&events), ov)) return {-1, GetLastError()};
    return {0, 0};
}
SysResult Sys::doGetOverlappedResult(Handle port, _OVERLAPPED* ov, bool wait) {
    DWORD done = 0;
    if (!GetOverlappedResult(port, ov, &done, wait ? TRUE : FALSE)) return {-1, GetLastError()};
    return {static_cast<long>(done), 0};
}
SysResult Sys::doCancelIo(Handle port) {
    return fromBool(CancelIo(port));
}
SysResult Sys::doCreateEvent(bool manualReset, Handle& event) {
    // The event starts unsignalled; a manual-reset event stays signalled until doResetEvent is
    // called.
    event = CreateEventA(nullptr, manualReset ? TRUE : FALSE, FALSE, nullptr);
    return event ? SysResult{0, 0} : SysResult{-1, GetLastError()};
}
SysResult Sys::doSetEvent(Handle event) {
    return fromBool(SetEvent(event));
}
SysResult Sys::doResetEvent(Handle event) {
    return fromBool(ResetEvent(event));
}
SysResult Sys::doWaitForAny(const Handle* handles, unsigned long count, int timeoutMs) {
    const DWORD r = WaitForMultipleObjects(
        count, handles, FALSE, timeoutMs < 0 ? INFINITE : static_cast<DWORD>(timeoutMs));
    // 258 counts as ok(), so callers must compare `value` with kWaitTimeout, not just test ok().
    if (r == WAIT_TIMEOUT) return {kWaitTimeout, 0};
    // The offset gives the handle's position in the array: if the second handle fires first, value
    // is 1. Abandoned and failed waits fall through to -1.
    if (r >= WAIT_OBJECT_0 && r < WAIT_OBJECT_0 + count)
        return {static_cast<long>(r - WAIT_OBJECT_0), 0};
    return {-1, GetLastError()};
}
int64_t Sys::doMonotonicMs() {
    // Counts milliseconds since the system started and is never set back.
    return static_cast<int64_t>(GetTickCount64());
}
void Sys::doSetCurrentThreadName(const char* name) {
    // SetThreadDescription is missing before Windows 10 1607: looked up, not linked.
    using SetDescription = HRESULT(WINAPI*)(HANDLE, PCWSTR);
    const HMODULE kernel = GetModuleHandleA("kernel32.dll");
    const auto set = kernel ? reinterpret_cast<SetDescription>(reinterpret_cast<void*>(
                                  GetProcAddress(kernel, "SetThreadDescription")))
                            : nullptr;
    if (!set) return;
    wchar_t wide[64] = {};
    // Each byte becomes one wide character unchanged, so only ASCII names come out as written. The
    // name is cut at 63 characters, leaving the final zero in place.
    for (size_t i = 0; i + 1 < sizeof wide / sizeof wide[0] && name[i]; ++i) wide[i] = name[i];
    set(GetCurrentThread(), wide);
}
void Sys::doLowerCurrentThreadPriority() {
    // The result is ignored, since this is a courtesy setting.
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
}

Sys& defaultSys() {
    // Built once on first use; C++ makes that first construction thread-safe.
    static Sys real;
    return real;
}

bool isDeviceGone(unsigned long error) {
    switch (error) {
        case ERROR_ACCESS_DENIED:  // the usual answer once a USB adapter is pulled
        case ERROR_BAD_COMMAND:
        case ERROR_GEN_FAILURE:
        case ERROR_NOT_READY:
        case ERROR_INVALID_HANDLE:
        case ERROR_DEVICE_NOT_CONNECTED:
        case ERROR_DEVICE_REMOVED:
            return true;
        default:
            return false;
    }
}

}  // namespace dz::serial::win32
