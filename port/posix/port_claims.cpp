#include "port/posix/port_claims.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace dz::serial::posix {

namespace {

// Unix98 pty slaves (/dev/pts/N) have majors 136 to 143, 256 numbers each; every master is
// opened through the multiplexer /dev/ptmx (or /dev/pts/ptmx), character device 5:2.
constexpr unsigned kPtySlaveMajor = 136;
constexpr unsigned kPtySlaveMajors = 8;
const dev_t kPtyMultiplexer = makedev(5, 2);

struct DirCloser {
    void operator()(DIR* d) const { ::closedir(d); }
};
using Dir = std::unique_ptr<DIR, DirCloser>;

bool isNumber(const char* s) {
    if (*s == '\0') return false;
    for (; *s != '\0'; ++s) {
        if (*s < '0' || *s > '9') return false;
    }
    return true;
}

// At most `limit` bytes of a small file (a relative name is taken from `dir`); nullopt when
// it cannot be read. Links are not followed.
std::optional<std::string> readSmallFile(int dir, const char* name, size_t limit = 256) {
    const int fd = ::openat(dir, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    std::string text(limit, '\0');
    size_t got = 0;
    while (got < limit) {
        const ssize_t n = ::read(fd, text.data() + got, limit - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    text.resize(got);
    return text;
}

// The pty a master descriptor belongs to, from the process's fdinfo ("tty-index:"); -1 when
// the kernel does not say.
long masterPtyNumber(int processDir, const char* fdName) {
    const std::string path = std::string("fdinfo/") + fdName;
    const auto info = readSmallFile(processDir, path.c_str(), 1024);
    if (!info) return -1;
    const auto at = info->find("tty-index:");
    if (at == std::string::npos) return -1;
    return std::strtol(info->c_str() + at + std::strlen("tty-index:"), nullptr, 10);
}

struct ProcessFiles {
    bool holdsDevice = false;
    bool holdsMaster = false;  // the master end of the same pty
};

ProcessFiles filesOf(int processDir, dev_t device, long pty) {
    ProcessFiles found;
    const int fdDirFd = ::openat(processDir, "fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdDirFd < 0) return found;  // not ours to see, or gone
    Dir fdDir(::fdopendir(fdDirFd));
    if (!fdDir) {
        ::close(fdDirFd);
        return found;
    }
    while (const dirent* entry = ::readdir(fdDir.get())) {
        if (!isNumber(entry->d_name)) continue;
        struct stat st {};
        // Following the link reaches the open file itself, whatever path opened it.
        if (::fstatat(::dirfd(fdDir.get()), entry->d_name, &st, 0) != 0) continue;
        if (!S_ISCHR(st.st_mode)) continue;
        if (st.st_rdev == device) found.holdsDevice = true;
        if (pty >= 0 && st.st_rdev == kPtyMultiplexer &&
            masterPtyNumber(processDir, entry->d_name) == pty) {
            found.holdsMaster = true;
        }
    }
    return found;
}

bool processAlive(long pid) {
    // EPERM: it exists, it just is not ours to signal.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

long ptyNumber(dev_t device) {
    const unsigned m = major(device);
    if (m < kPtySlaveMajor || m >= kPtySlaveMajor + kPtySlaveMajors) return -1;
    return static_cast<long>((m - kPtySlaveMajor) * 256 + minor(device));
}

std::optional<PortHolder> findOtherHolder(dev_t device, long self) {
    Dir proc(::opendir("/proc"));
    if (!proc) return std::nullopt;
    const long pty = ptyNumber(device);
    while (const dirent* entry = ::readdir(proc.get())) {
        if (!isNumber(entry->d_name)) continue;
        const long pid = std::strtol(entry->d_name, nullptr, 10);
        if (pid == self) continue;
        const int processDir =
            ::openat(::dirfd(proc.get()), entry->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (processDir < 0) continue;
        const ProcessFiles files = filesOf(processDir, device, pty);
        ::close(processDir);
        if (files.holdsDevice && !files.holdsMaster) return PortHolder{pid, programName(pid)};
    }
    return std::nullopt;
}

std::string programName(long pid) {
    const std::string path = "/proc/" + std::to_string(pid) + "/comm";
    std::string name = readSmallFile(AT_FDCWD, path.c_str()).value_or("");
    while (!name.empty() && (name.back() == '\n' || name.back() == '\0')) name.pop_back();
    return name;
}

std::string lockFileName(const std::string& devicePath) {
    char real[PATH_MAX];
    if (::realpath(devicePath.c_str(), real) == nullptr) return {};
    const char* base = std::strrchr(real, '/');
    base = base ? base + 1 : real;
    if (*base == '\0') return {};
    return std::string("LCK..") + base;
}

long parseLockPid(const std::string& content) {
    // An old binary lock is exactly one int. Its bytes cannot all be digits, blanks or a
    // newline: such an int would be far above any pid the kernel hands out.
    const bool text = content.find_first_not_of("0123456789 \t\n") == std::string::npos;
    if (content.size() == sizeof(int) && !text) {
        int pid = 0;
        std::memcpy(&pid, content.data(), sizeof pid);
        return pid > 0 ? pid : 0;
    }
    const char* p = content.c_str();
    while (*p == ' ' || *p == '\t') ++p;
    if (*p < '0' || *p > '9') return 0;
    char* end = nullptr;
    const long pid = std::strtol(p, &end, 10);
    return pid > 0 && pid <= INT_MAX ? pid : 0;
}

LockClaim claimLockFile(const std::string& directory, const std::string& devicePath, long self) {
    // Only a device can be locked; anything else fails at the open anyway.
    struct stat st {};
    if (::stat(devicePath.c_str(), &st) != 0 || !S_ISCHR(st.st_mode)) return {};
    const std::string name = lockFileName(devicePath);
    if (name.empty()) return {};
    const std::string path = directory + "/" + name;
    // Each round either creates the file, finds its live holder or clears a stale one; a
    // program that creates it in between is met in the next round.
    for (int round = 0; round < 3; ++round) {
        const int fd =
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            char text[24];
            const int length = std::snprintf(text, sizeof text, "%10ld\n", self);
            const bool written = ::write(fd, text, static_cast<size_t>(length)) == length;
            ::fchmod(fd, 0644);  // whatever the umask: other programs must read the pid
            ::close(fd);
            if (!written) {
                ::unlink(path.c_str());
                return {};
            }
            return {LockClaim::Result::Taken, path, {}};
        }
        // No lock directory, or no right to write it (a user outside the lock group): the
        // serial programs all go on without a lock then, and so do we.
        if (errno != EEXIST) return {};
        const auto content = readSmallFile(AT_FDCWD, path.c_str());
        if (!content) {
            if (errno == ENOENT) continue;  // removed in the meantime
            // There, but not ours to read: someone holds it.
            return {LockClaim::Result::Refused, path, {}};
        }
        const long pid = parseLockPid(*content);
        if (pid > 0 && processAlive(pid)) {
            return {LockClaim::Result::Refused, path, {pid, programName(pid)}};
        }
        // Stale: its process has gone (or it names none). Taken over by removing it and
        // creating our own in the next round.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) return {};
    }
    return {LockClaim::Result::Refused, path, {}};
}

void releaseLockFile(const std::string& path, long self) {
    const auto content = readSmallFile(AT_FDCWD, path.c_str());
    if (content && parseLockPid(*content) == self) ::unlink(path.c_str());
}

}  // namespace dz::serial::posix
