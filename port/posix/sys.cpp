/*
 * Implements each call of Sys in two layers: a public method adds the shared error policy, and the
 * virtual do* method makes the raw call and turns it into a SysResult via fromCall.
 * retryInterrupted is the only loop over EINTR, and poll alone turns EINTR into an empty result.
 * The remaining do* methods answer questions about devices through stat, sysfs and the group
 * database, pass lock-file work on to port_claims with this process's pid, and set thread
 * properties. defaultSys hands out one shared instance.
 */
#include "port/posix/sys.h"

#include <fcntl.h>
#include <grp.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <ctime>
#include <vector>

namespace dz::serial::posix {

namespace {

// Must run right after the call, before anything else can change errno; a read of 5 bytes gives
// {5, 0}, and any failure gives {-1, errno}.
SysResult fromCall(long value) {
    return value < 0 ? SysResult{-1, errno} : SysResult{value, 0};
}

// The one place where an interrupted call is started again.
template <typename Call>
SysResult retryInterrupted(Call&& call) {
    // The lambda captures its arguments by reference, so each pass repeats the same call; only
    // success or an error other than EINTR ends the loop.
    for (;;) {
        const SysResult r = call();
        if (r.ok() || r.error != EINTR) return r;
    }
}

}  // namespace

SysResult Sys::open(const char* path, int flags) {
    return retryInterrupted([&] { return doOpen(path, flags); });
}
SysResult Sys::read(int fd, void* buffer, unsigned long count) {
    return retryInterrupted([&] { return doRead(fd, buffer, count); });
}
SysResult Sys::write(int fd, const void* buffer, unsigned long count) {
    return retryInterrupted([&] { return doWrite(fd, buffer, count); });
}
SysResult Sys::ioctl(int fd, unsigned long request, void* argument) {
    return retryInterrupted([&] { return doIoctl(fd, request, argument); });
}
SysResult Sys::flock(int fd, int operation) {
    return retryInterrupted([&] { return doFlock(fd, operation); });
}
SysResult Sys::tcgetattr(int fd, termios* settings) {
    return retryInterrupted([&] { return doTcgetattr(fd, settings); });
}
SysResult Sys::tcsetattr(int fd, int when, const termios* settings) {
    return retryInterrupted([&] { return doTcsetattr(fd, when, settings); });
}
SysResult Sys::tcflush(int fd, int queue) {
    return retryInterrupted([&] { return doTcflush(fd, queue); });
}
SysResult Sys::tcflow(int fd, int action) {
    return retryInterrupted([&] { return doTcflow(fd, action); });
}
SysResult Sys::poll(pollfd* fds, unsigned long count, int timeoutMs) {
    const SysResult r = doPoll(fds, count, timeoutMs);
    if (!r.ok() && r.error == EINTR) {
        // revents is cleared for every entry so that a caller checking it after a result of 0
        // finds nothing reported.
        for (unsigned long i = 0; i < count; ++i) fds[i].revents = 0;
        return {0, 0};
    }
    return r;
}
SysResult Sys::eventfd() {
    return retryInterrupted([&] { return doEventfd(); });
}

SysResult Sys::doOpen(const char* path, int flags) {
    return fromCall(::open(path, flags));
}
SysResult Sys::doClose(int fd) {
    return fromCall(::close(fd));
}
SysResult Sys::doRead(int fd, void* buffer, unsigned long count) {
    return fromCall(::read(fd, buffer, count));
}
SysResult Sys::doWrite(int fd, const void* buffer, unsigned long count) {
    return fromCall(::write(fd, buffer, count));
}
SysResult Sys::doIoctl(int fd, unsigned long request, void* argument) {
    return fromCall(::ioctl(fd, request, argument));
}
SysResult Sys::doFlock(int fd, int operation) {
    return fromCall(::flock(fd, operation));
}
SysResult Sys::doTcgetattr(int fd, termios* settings) {
    return fromCall(::tcgetattr(fd, settings));
}
SysResult Sys::doTcsetattr(int fd, int when, const termios* settings) {
    return fromCall(::tcsetattr(fd, when, settings));
}
SysResult Sys::doTcflush(int fd, int queue) {
    return fromCall(::tcflush(fd, queue));
}
SysResult Sys::doTcflow(int fd, int action) {
    return fromCall(::tcflow(fd, action));
}
SysResult Sys::doPoll(pollfd* fds, unsigned long count, int timeoutMs) {
    return fromCall(::poll(fds, count, timeoutMs));
}
SysResult Sys::doEventfd() {
    return fromCall(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC));
}

bool Sys::doIsPseudoTerminal(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISCHR(st.st_mode) && ptyNumber(st.st_rdev) >= 0;
}

int64_t Sys::doMonotonicMs() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    // Whole seconds and the millisecond part of the nanoseconds are added: 12 s and 345678901 ns
    // give 12345 ms.
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void Sys::doSleepMs(int ms) {
    if (ms <= 0) return;
    // The request is split into seconds and nanoseconds: 1500 ms becomes 1 s and 500000000 ns.
    timespec left{ms / 1000, static_cast<long>(ms % 1000) * 1000000};
    // nanosleep writes the time still left into `left`, so a sleep cut short by a signal goes on
    // only for the rest; any other error ends the wait early.
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

bool Sys::doIsOtherClassOfDevice(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISCHR(st.st_mode)) return false;
    // /sys/dev/char/MAJOR:MINOR/subsystem links to the device's class, e.g. ../class/tty.
    const std::string entry = "/sys/dev/char/" + std::to_string(major(st.st_rdev)) + ":" +
                              std::to_string(minor(st.st_rdev)) + "/subsystem";
    char target[PATH_MAX];
    // No entry, as for a pseudo-terminal, gives false.
    const ssize_t n = ::readlink(entry.c_str(), target, sizeof target - 1);
    if (n <= 0) return false;
    const std::string link(target, static_cast<size_t>(n));
    // Only the last path component names the class, so "../../class/mem" gives "mem".
    const std::string cls = link.substr(link.find_last_of('/') + 1);
    return cls != "tty";
}

std::optional<PortHolder> Sys::doOtherHolder(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISCHR(st.st_mode)) return std::nullopt;
    return findOtherHolder(st.st_rdev, ::getpid());
}

std::string Sys::doAccessGroup(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    // Both group bits are needed: mode 0660 passes, while 0640 gives an empty result.
    if ((st.st_mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP)) return {};
    // Group entries can be long (all the members are listed); the buffer grows until one fits.
    std::vector<char> buffer(1024);
    group entry{};
    group* found = nullptr;
    int error = 0;
    // The buffer doubles from 1024 bytes while the entry does not fit; once it reaches 1 MiB the
    // loop stops, and a remaining ERANGE makes the result empty below.
    while ((error = ::getgrgid_r(st.st_gid, &entry, buffer.data(), buffer.size(), &found)) ==
               ERANGE &&
           buffer.size() < (1u << 20)) {
        buffer.resize(buffer.size() * 2);
    }
    // The group of root grants nothing a user could be given.
    if (error != 0 || found == nullptr || st.st_gid == 0) return {};
    return found->gr_name;
}

LockClaim Sys::doClaimLockFile(const std::string& path) {
    // The lock directory and this process's id are passed along, so the claim is made in
    // lockDirectory() for this process.
    return posix::claimLockFile(m_lockDirectory, path, ::getpid());
}

void Sys::doReleaseLockFile(const std::string& lockPath) {
    posix::releaseLockFile(lockPath, ::getpid());
}

void Sys::doSetCurrentThreadName(const char* name) {
    ::pthread_setname_np(::pthread_self(), name);
}

void Sys::doLowerCurrentThreadPriority() {
    // On Linux the nice value is per thread: PRIO_PROCESS with the thread id changes this
    // thread alone. getpriority can legitimately return -1, so errno tells failure apart.
    const id_t self = static_cast<id_t>(::gettid());
    errno = 0;
    const int current = ::getpriority(PRIO_PROCESS, self);
    // The new nice value is one higher than the current one, which lowers this thread's priority
    // by one step.
    if (current == -1 && errno != 0) return;
    ::setpriority(PRIO_PROCESS, self, current + 1);
}

Sys& defaultSys() {
    // A function-local static is built on the first call, with initialisation that C++ makes
    // thread-safe; every later call returns the same object.
    static Sys real;
    return real;
}

bool isDeviceGone(int error) {
    // Only these four errno values count as a vanished device; EAGAIN and all others give false.
    return error == EIO || error == ENXIO || error == ENODEV || error == EPIPE;
}

}  // namespace dz::serial::posix
