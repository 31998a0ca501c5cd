/*
 * Announces simulator ports as symbolic links in a per-user directory. portsDirectory chooses the
 * directory. ensurePrivateDirectory creates it, or checks that an existing one belongs to the user
 * and closes its permissions. removeStaleLinks deletes "sim-...-<pid>" links whose process or
 * target is gone. PortRegistration owns one link and, on removal, unlinks it only while it still
 * points at the same target.
 */
#include "tools/sim/sim_registry.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace dz::sim {

namespace {

// strerror reads errno when this is called, so it must run straight after the failing call.
std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

// The pid at the end of "sim-<family>-<pid>", or -1 when the name is not of that form.
pid_t linkOwner(std::string_view name) {
    // For "sim-qx2-1234" the last dash comes before "1234". A name like "sim-1234" has only the
    // prefix's dash, at position 3, and is refused.
    if (name.substr(0, 4) != "sim-") return -1;
    const size_t dash = name.rfind('-');
    // Taking the last dash lets family names that contain dashes still parse.
    if (dash <= 3 || dash + 1 >= name.size()) return -1;
    pid_t pid = 0;
    for (char c : name.substr(dash + 1)) {
        // The bound is checked before each multiplication, so a long digit run is refused rather
        // than overflowing pid_t.
        if (c < '0' || c > '9' || pid > 4000000) return -1;
        pid = pid * 10 + (c - '0');
    }
    // A pid of 0, as in "sim-x-0", is refused.
    return pid > 0 ? pid : -1;
}

}  // namespace

std::string portsDirectory(const char* xdgRuntimeDir, uid_t uid) {
    // An empty XDG_RUNTIME_DIR is treated as unset.
    if (xdgRuntimeDir && *xdgRuntimeDir) return std::string(xdgRuntimeDir) + "/dazaderi/ports";
    return "/tmp/dazaderi-" + std::to_string(uid) + "/ports";
}

bool ensurePrivateDirectory(const std::string& dir, std::string& error) {
    // The last two components ("dazaderi" or "dazaderi-<uid>", then "ports") are ours; the
    // base above them must exist already.
    const size_t slash = dir.rfind('/');
    // A path like "/ports" has its slash at 0 and would leave no parent level to create.
    if (slash == std::string::npos || slash == 0) {
        error = dir + " is not an absolute path of at least two components";
        return false;
    }
    // The parent is handled first because mkdir creates only one level at a time.
    for (const std::string& part : {dir.substr(0, slash), dir}) {
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            error = systemError("mkdir " + part);
            return false;
        }
        // In /tmp anyone could have made it first, or put a link there to redirect ours.
        struct stat st{};
        // lstat rather than stat, so a symbolic link in place of the directory is refused instead
        // of followed.
        if (::lstat(part.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
            st.st_uid != ::geteuid()) {
            error = part + " is not a directory of this user";
            return false;
        }
        // Any group or other permission bits on an existing directory are removed.
        if ((st.st_mode & 0077) != 0 && ::chmod(part.c_str(), 0700) != 0) {
            error = systemError("chmod " + part);
            return false;
        }
    }
    return true;
}

int removeStaleLinks(const std::string& dir) {
    DIR* d = ::opendir(dir.c_str());
    // A directory that cannot be opened counts as nothing removed.
    if (!d) return 0;
    int removed = 0;
    while (const dirent* e = ::readdir(d)) {
        const pid_t pid = linkOwner(e->d_name);
        if (pid < 0) continue;
        const std::string path = dir + "/" + e->d_name;
        struct stat st{};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) continue;
        // Signal 0 only probes whether the process exists. ESRCH means it does not exist; a
        // refusal for any other reason counts as alive.
        const bool ownerGone = ::kill(pid, 0) != 0 && errno == ESRCH;
        // stat follows the link, so it fails when the target, such as a closed pty, no longer
        // exists.
        const bool targetGone = ::stat(path.c_str(), &st) != 0;
        if ((ownerGone || targetGone) && ::unlink(path.c_str()) == 0) ++removed;
    }
    ::closedir(d);
    return removed;
}

bool PortRegistration::create(const std::string& dir, const std::string& name,
                              const std::string& target, std::string& error) {
    // Any link this object made earlier is removed first, so one object holds at most one link.
    remove();
    const std::string path = dir + "/" + name;
    ::unlink(path.c_str());  // a leftover of an earlier process with our pid
    if (::symlink(target.c_str(), path.c_str()) != 0) {
        error = systemError("symlink " + path);
        return false;
    }
    m_linkPath = path;
    m_target = target;
    return true;
}

void PortRegistration::remove() {
    if (m_linkPath.empty()) return;
    char buf[4096];
    const ssize_t n = ::readlink(m_linkPath.c_str(), buf, sizeof buf - 1);
    // readlink does not terminate the buffer, so the comparison uses the returned length. A link
    // that now points elsewhere is left alone.
    if (n >= 0 && std::string_view(buf, static_cast<size_t>(n)) == m_target) {
        ::unlink(m_linkPath.c_str());
    }
    // The path is forgotten either way, which makes a second call, such as the destructor's, do
    // nothing.
    m_linkPath.clear();
}

}  // namespace dz::sim
