#pragma once

#include <cstdint>

// The records of the Windows communications calls, declared here by their tags so that the
// component's header does not pull in <windows.h> and its macros.
struct _DCB;
struct _COMMTIMEOUTS;
struct _OVERLAPPED;

namespace dz::serial::win32 {

// A kernel object (port, event); nullptr stands for "none", also where Windows would say
// INVALID_HANDLE_VALUE.
using Handle = void*;

// The outcome of one call: its result (a byte count, a wait's index), or -1 with the error
// GetLastError gave.
struct SysResult {
    long value = -1;
    unsigned long error = 0;

    bool ok() const { return value >= 0; }
};

// Every Windows call of the serial component, one method per call, so that the component
// holds no system call of its own and a test can make a single call fail while everything
// else runs on a real port. Overrides take the place of the real call (the do* methods); they
// must be thread-safe, since the event thread waits on the port while the user's thread reads
// and writes.
class Sys {
  public:
    virtual ~Sys() = default;

    // The device opened for reading and writing, shared with nobody, for overlapped use;
    // value 0 and the handle in `handle`, else -1.
    SysResult createFile(const char* path, Handle& handle) { return doCreateFile(path, handle); }
    SysResult closeHandle(Handle handle) { return doCloseHandle(handle); }
    SysResult setCommMask(Handle port, unsigned long mask) { return doSetCommMask(port, mask); }
    SysResult setupComm(Handle port, unsigned long inQueue, unsigned long outQueue) {
        return doSetupComm(port, inQueue, outQueue);
    }
    SysResult getCommState(Handle port, _DCB* dcb) { return doGetCommState(port, dcb); }
    SysResult setCommState(Handle port, _DCB* dcb) { return doSetCommState(port, dcb); }
    SysResult getCommTimeouts(Handle port, _COMMTIMEOUTS* t) { return doGetCommTimeouts(port, t); }
    SysResult setCommTimeouts(Handle port, _COMMTIMEOUTS* t) { return doSetCommTimeouts(port, t); }
    SysResult escapeCommFunction(Handle port, unsigned long function) {
        return doEscapeCommFunction(port, function);
    }
    SysResult purgeComm(Handle port, unsigned long flags) { return doPurgeComm(port, flags); }
    // The line-error flags (cleared by the call) and the bytes waiting in the receive queue.
    SysResult clearCommError(Handle port, unsigned long& errors, unsigned long& waiting) {
        return doClearCommError(port, errors, waiting);
    }
    // Overlapped transfers and waits: value is the byte count when done at once; -1 with
    // error 997 (ERROR_IO_PENDING) while under way.
    SysResult readFile(Handle port, void* buffer, unsigned long count, _OVERLAPPED* ov) {
        return doReadFile(port, buffer, count, ov);
    }
    SysResult writeFile(Handle port, const void* buffer, unsigned long count, _OVERLAPPED* ov) {
        return doWriteFile(port, buffer, count, ov);
    }
    SysResult waitCommEvent(Handle port, unsigned long& events, _OVERLAPPED* ov) {
        return doWaitCommEvent(port, events, ov);
    }
    // The bytes an overlapped operation moved; with `wait`, after it has ended.
    SysResult getOverlappedResult(Handle port, _OVERLAPPED* ov, bool wait) {
        return doGetOverlappedResult(port, ov, wait);
    }
    // Cancels this thread's operations on the port.
    SysResult cancelIo(Handle port) { return doCancelIo(port); }
    // An unnamed event, not signalled at first; value 0 and the handle in `event`, else -1.
    SysResult createEvent(bool manualReset, Handle& event) {
        return doCreateEvent(manualReset, event);
    }
    SysResult setEvent(Handle event) { return doSetEvent(event); }
    SysResult resetEvent(Handle event) { return doResetEvent(event); }
    // The index of the first signalled handle, or kWaitTimeout; -1 to wait without limit.
    SysResult waitForAny(const Handle* handles, unsigned long count, int timeoutMs) {
        return doWaitForAny(handles, count, timeoutMs);
    }
    // Milliseconds of a clock that never jumps; only differences mean anything.
    int64_t monotonicMs() { return doMonotonicMs(); }
    // Names the calling thread and lowers its priority one step below normal. Courtesy
    // settings: their failure changes nothing.
    void setCurrentThreadName(const char* name) { doSetCurrentThreadName(name); }
    void lowerCurrentThreadPriority() { doLowerCurrentThreadPriority(); }

    static constexpr long kWaitTimeout = 258;  // WAIT_TIMEOUT

  protected:
    virtual SysResult doCreateFile(const char* path, Handle& handle);
    virtual SysResult doCloseHandle(Handle handle);
    virtual SysResult doSetCommMask(Handle port, unsigned long mask);
    virtual SysResult doSetupComm(Handle port, unsigned long inQueue, unsigned long outQueue);
    virtual SysResult doGetCommState(Handle port, _DCB* dcb);
    virtual SysResult doSetCommState(Handle port, _DCB* dcb);
    virtual SysResult doGetCommTimeouts(Handle port, _COMMTIMEOUTS* t);
    virtual SysResult doSetCommTimeouts(Handle port, _COMMTIMEOUTS* t);
    virtual SysResult doEscapeCommFunction(Handle port, unsigned long function);
    virtual SysResult doPurgeComm(Handle port, unsigned long flags);
    virtual SysResult doClearCommError(Handle port, unsigned long& errors, unsigned long& waiting);
    virtual SysResult doReadFile(Handle port, void* buffer, unsigned long count, _OVERLAPPED* ov);
    virtual SysResult doWriteFile(Handle port, const void* buffer, unsigned long count,
                                  _OVERLAPPED* ov);
    virtual SysResult doWaitCommEvent(Handle port, unsigned long& events, _OVERLAPPED* ov);
    virtual SysResult doGetOverlappedResult(Handle port, _OVERLAPPED* ov, bool wait);
    virtual SysResult doCancelIo(Handle port);
    virtual SysResult doCreateEvent(bool manualReset, Handle& event);
    virtual SysResult doSetEvent(Handle event);
    virtual SysResult doResetEvent(Handle event);
    virtual SysResult doWaitForAny(const Handle* handles, unsigned long count, int timeoutMs);
    virtual int64_t doMonotonicMs();
    virtual void doSetCurrentThreadName(const char* name);
    virtual void doLowerCurrentThreadPriority();
};

// The real calls; shared by every component that is not given a Sys of its own.
Sys& defaultSys();

// True for the errors that say the device itself has gone (an unplugged USB adapter): retrying
// will not help, and the connection is dead until it is closed.
bool isDeviceGone(unsigned long error);

}  // namespace dz::serial::win32
