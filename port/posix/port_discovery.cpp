/*
 * Lists the serial ports of a machine by reading the directories named in a PortRoots, so tests
 * can run it against any tree. discoverPorts makes three passes over one output list. The by-id
 * pass records in `covered` the device each link resolves to, so the device-node pass that follows
 * leaves those nodes out, which makes the call order fixed. The last pass adds simulator links,
 * but only from a directory owned by the expected user. Every directory listing is sorted with
 * naturalLess before it is used.
 */
#include "port/posix/port_discovery.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <set>

namespace dz::serial {

namespace {

// Gives the names in `dir` without "." and "..", in natural order; a missing or unreadable
// directory yields an empty list, so the pass using it simply adds nothing.
std::vector<std::string> entriesOf(const std::string& dir) {
    std::vector<std::string> names;
    DIR* d = opendir(dir.c_str());
    if (!d) return names;
    while (const dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    closedir(d);
    std::sort(names.begin(), names.end(), naturalLess);
    return names;
}

// A string shorter than the prefix compares as a shorter substring and so gives false.
bool startsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

// stat follows symbolic links, so a link counts when whatever it finally reaches is a character
// device; a dangling link fails stat and gives false.
bool isCharDevice(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

// Removes "." and ".." from an absolute path without asking the file system.
std::string lexicallyNormal(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    // Using <= lets the segment after the last slash be handled too; a ".." with nothing left to
    // drop is ignored, so "/.." becomes "/".
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string out;
    for (const auto& p : parts) out += "/" + p;
    return out.empty() ? "/" : out;
}

// Where a symbolic link points, one step, as an absolute path; empty when it is no link.
std::string linkTarget(const std::string& path) {
    std::string buffer(4096, '\0');
    const ssize_t n = readlink(path.c_str(), buffer.data(), buffer.size() - 1);
    if (n <= 0) return {};
    buffer.resize(static_cast<size_t>(n));
    // A relative target is taken from the link's own directory: "/dev/serial/by-id/x" pointing at
    // "../../ttyUSB0" becomes "/dev/ttyUSB0" after normalising.
    if (buffer[0] != '/') buffer = path.substr(0, path.rfind('/') + 1) + buffer;
    return lexicallyNormal(buffer);
}

// lstat does not follow links, so a symbolic link to a directory, even one owned by `owner`, fails
// the test.
bool ownedDirectory(const std::string& dir, uid_t owner) {
    struct stat st {};
    return lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == owner;
}

void addByIdLinks(const PortRoots& roots, std::vector<device::PortEntry>& out,
                  std::set<std::string>& covered) {
    const std::string dir = roots.dev + "/serial/by-id";
    for (const std::string& name : entriesOf(dir)) {
        const std::string path = dir + "/" + name;
        const std::string target = linkTarget(path);
        // Only the one-step target goes into `covered`, and it is compared as a string against the
        // device-node paths built from roots.dev.
        if (target.empty() || !isCharDevice(path)) continue;
        covered.insert(target);
        out.push_back({path, target + " (by-id/" + name + ")"});
    }
}

void addDeviceNodes(const PortRoots& roots, std::vector<device::PortEntry>& out,
                    const std::set<std::string>& covered) {
    const std::vector<std::string> names = entriesOf(roots.dev);
    // The outer loop over prefixes groups the output by kind, while each kind keeps the natural
    // order of `names`.
    for (const char* prefix : {"ttyUSB", "ttyACM", "ttyAMA", "ttyS"}) {
        for (const std::string& name : names) {
            // At least one character must follow the prefix, and all of them must be digits:
            // "ttyUSB10" stays, while "ttyUSB" and "ttyS0a" are dropped.
            if (!startsWith(name, prefix) || name.size() == std::string(prefix).size()) continue;
            if (!std::all_of(name.begin() + static_cast<long>(std::string(prefix).size()),
                             name.end(), [](char c) { return std::isdigit(uint8_t(c)); }))
                continue;
            const std::string path = roots.dev + "/" + name;
            if (!isCharDevice(path) || covered.count(path)) continue;
            if (std::string(prefix) == "ttyS" && !hasRealUart(roots.sysClassTty, name)) continue;
            out.push_back({path, path});
        }
    }
}

void addSimulatorLinks(const PortRoots& roots, std::vector<device::PortEntry>& out) {
    if (roots.simulatorPorts.empty() || !ownedDirectory(roots.simulatorPorts, roots.owner)) return;
    for (const std::string& name : entriesOf(roots.simulatorPorts)) {
        const std::string path = roots.simulatorPorts + "/" + name;
        struct stat st {};
        // Only symbolic links are taken; a regular file or device node planted in the directory is
        // skipped.
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) continue;
        const std::string target = linkTarget(path);
        if (target.empty() || !isCharDevice(path)) continue;  // a simulator that is gone
        out.push_back({path, target + " (" + name + ")"});
    }
}

}  // namespace

// Digit runs are compared by value: leading zeros are stripped, then a longer run is larger, and
// runs of equal length compare as text. "ttyUSB2" against "ttyUSB10" compares "2" with "10", and
// the shorter run wins. "01" and "1" count as equal, and the comparison moves on.
bool naturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(uint8_t(a[i])) && std::isdigit(uint8_t(b[j]))) {
            size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit(uint8_t(a[ei]))) ++ei;
            while (ej < b.size() && std::isdigit(uint8_t(b[ej]))) ++ej;
            std::string na = a.substr(i, ei - i), nb = b.substr(j, ej - j);
            na.erase(0, std::min(na.find_first_not_of('0'), na.size()));
            nb.erase(0, std::min(nb.find_first_not_of('0'), nb.size()));
            if (na.size() != nb.size()) return na.size() < nb.size();
            if (na != nb) return na < nb;
            i = ei;
            j = ej;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // Once one string is used up, the one with less left comes first, so "tty" sorts before
    // "ttyS"; equal remainders give false.
    return a.size() - i < b.size() - j;
}

std::string simulatorPortsDirectory(const char* xdgRuntimeDir, uid_t uid) {
    // A null or empty variable falls back to the /tmp path, which is made per user by its uid.
    if (xdgRuntimeDir && *xdgRuntimeDir) return std::string(xdgRuntimeDir) + "/dazaderi/ports";
    return "/tmp/dazaderi-" + std::to_string(uid) + "/ports";
}

PortRoots systemPortRoots() {
    PortRoots roots;
    // dev and sysClassTty keep their default values; only the simulator fields depend on this
    // process.
    roots.owner = getuid();
    roots.simulatorPorts = simulatorPortsDirectory(std::getenv("XDG_RUNTIME_DIR"), roots.owner);
    return roots;
}

bool hasRealUart(const std::string& sysClassTty, const std::string& name) {
    const std::string dir = sysClassTty + "/" + name;
    struct stat st {};
    // stat follows the device link, so a link that leads nowhere also counts as no UART.
    if (stat((dir + "/device").c_str(), &st) != 0) return false;
    std::ifstream type(dir + "/type");
    int uartType = 0;
    // A missing type file or text that is not an integer gives false.
    if (!(type >> uartType)) return false;
    return uartType != 0;
}

std::vector<device::PortEntry> discoverPorts(const PortRoots& roots) {
    std::vector<device::PortEntry> out;
    std::set<std::string> covered;
    addByIdLinks(roots, out, covered);
    addDeviceNodes(roots, out, covered);
    addSimulatorLinks(roots, out);
    return out;
}

}  // namespace dz::serial
