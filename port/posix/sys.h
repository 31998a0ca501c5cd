#pragma once

#include <poll.h>
#include <termios.h>

#include <cstdint>
#include <optional>
#include <string>

#include "port/posix/port_claims.h"

namespace dz::serial::posix {

// The outcome of one system call: its result, or -1 with the errno it left.
struct SysResult {
    long value = -1;
    int error = 0;

    bool ok() const { return value >= 0; }
};

// Every operating-system call of the serial component, one method per call, so that the
// component above holds no system call of its own and a test can make a single call refuse,
// come up short or report EAGAIN while everything else runs on real descriptors.
//
// EINTR never reaches a caller: the public methods retry it here, in one place. Two calls are
// exempt. close() is not retried (on Linux the descriptor is gone even when it reports EINTR,
// and a retry could close a descriptor another thread has just been given). poll() reports
// EINTR as "nothing ready" (value 0), because its callers wait against a deadline of their own
// and must recompute the time left rather than start the full wait again.
//
// Overrides take the place of the real call (the do* methods); they must be thread-safe, since
// the component's event thread calls poll, ioctl and read concurrently with the user's thread.
class Sys {
  public:
    virtual ~Sys() = default;

    SysResult open(const char* path, int flags);
    SysResult close(int fd) { return doClose(fd); }
    SysResult read(int fd, void* buffer, unsigned long count);
    SysResult write(int fd, const void* buffer, unsigned long count);
    SysResult ioctl(int fd, unsigned long request, void* argument);
    SysResult flock(int fd, int operation);
    SysResult tcgetattr(int fd, termios* settings);
    SysResult tcsetattr(int fd, int when, const termios* settings);
    SysResult tcflush(int fd, int queue);
    SysResult tcflow(int fd, int action);
    SysResult poll(pollfd* fds, unsigned long count, int timeoutMs);
    // A non-blocking, close-on-exec event counter used to wake a thread out of poll().
    SysResult eventfd();
    // True when `fd` is the slave end of a pseudo-terminal, which frames nothing: it holds 8
    // data bits and no parity whatever it is asked (see heldByPseudoTerminal).
    bool isPseudoTerminal(int fd) { return doIsPseudoTerminal(fd); }
    // Milliseconds of a clock that never jumps; only differences mean anything.
    int64_t monotonicMs() { return doMonotonicMs(); }
    // Lets that clock advance by `ms` (at least) before returning.
    void sleepMs(int ms) { doSleepMs(ms); }
    // Names the calling thread (as seen in ps/top) and lowers its priority one nice step below
    // the process's. Both are courtesy settings: their failure changes nothing.
    void setCurrentThreadName(const char* name) { doSetCurrentThreadName(name); }
    void lowerCurrentThreadPriority() { doLowerCurrentThreadPriority(); }

    // True when `path` leads to a character device that the system files under a class other
    // than tty (/dev/null is "mem"): no serial line, whoever else holds it open. False where it
    // cannot tell, as for a pseudo-terminal, which has no such entry.
    bool isOtherClassOfDevice(const std::string& path) { return doIsOtherClassOfDevice(path); }

    // ---- Who else has a device (see port_claims.h).
    // The first other process that holds open the device `path` leads to; none for a path
    // that leads to no character device.
    std::optional<PortHolder> otherHolder(const std::string& path) { return doOtherHolder(path); }
    // The directory of the UUCP lock files: /var/lock unless set otherwise (tests use their own).
    const std::string& lockDirectory() const { return m_lockDirectory; }
    void setLockDirectory(std::string directory) { m_lockDirectory = std::move(directory); }
    // Takes the lock file of the device `path` leads to for this process, in lockDirectory().
    LockClaim claimLockFile(const std::string& path) { return doClaimLockFile(path); }
    // Gives back a lock file that claimLockFile took.
    void releaseLockFile(const std::string& lockPath) { doReleaseLockFile(lockPath); }
    // The group whose members may read and write what `path` leads to (dialout for the
    // serial devices of a Debian system); empty when no group may, or the path leads nowhere.
    std::string accessGroup(const std::string& path) { return doAccessGroup(path); }

  protected:
    virtual SysResult doOpen(const char* path, int flags);
    virtual SysResult doClose(int fd);
    virtual SysResult doRead(int fd, void* buffer, unsigned long count);
    virtual SysResult doWrite(int fd, const void* buffer, unsigned long count);
    virtual SysResult doIoctl(int fd, unsigned long request, void* argument);
    virtual SysResult doFlock(int fd, int operation);
    virtual SysResult doTcgetattr(int fd, termios* settings);
    virtual SysResult doTcsetattr(int fd, int when, const termios* settings);
    virtual SysResult doTcflush(int fd, int queue);
    virtual SysResult doTcflow(int fd, int action);
    virtual SysResult doPoll(pollfd* fds, unsigned long count, int timeoutMs);
    virtual SysResult doEventfd();
    virtual bool doIsPseudoTerminal(int fd);
    virtual int64_t doMonotonicMs();
    virtual void doSleepMs(int ms);
    virtual bool doIsOtherClassOfDevice(const std::string& path);
    virtual std::optional<PortHolder> doOtherHolder(const std::string& path);
    virtual LockClaim doClaimLockFile(const std::string& path);
    virtual void doReleaseLockFile(const std::string& lockPath);
    virtual std::string doAccessGroup(const std::string& path);
    virtual void doSetCurrentThreadName(const char* name);
    virtual void doLowerCurrentThreadPriority();

  private:
    std::string m_lockDirectory = "/var/lock";
};

// The real calls; shared by every component that is not given a Sys of its own.
Sys& defaultSys();

// True for the errors that say the device itself has gone (unplugged adapter, pty whose other
// end closed): retrying will not help, and the connection is dead until it is closed.
bool isDeviceGone(int error);

}  // namespace dz::serial::posix
