// Loading and saving a bus file by its name.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <system_error>

#include "records/bus_file.h"

namespace dz::device {

namespace {

namespace fs = std::filesystem;

std::string systemReason() {
    return errno ? std::string(": ") + std::strerror(errno) : std::string();
}

// A name beside `target` that no other save is likely to use at the same moment: the file is
// written there whole, then renamed over `target` in one step of the same file system.
fs::path temporaryBeside(const fs::path& target) {
    std::random_device random;
    fs::path temp = target;
    temp += ".saving-" + std::to_string(random() % 1000000);
    return temp;
}

// Writes `text` to `temp`; the system's reason when that failed (and `temp` may then be half
// written).
std::optional<std::string> writeTemporary(const fs::path& temp, const std::string& text) {
    errno = 0;
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (out) {
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (!out.fail()) return std::nullopt;
    }
    return systemReason();
}

}  // namespace

std::string loadBusFile(const std::string& path, BusFile& out) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (ec) return "cannot read " + path + ": " + ec.message();
    // A device (/dev/zero, a serial port) or a pipe would be read without end.
    if (!fs::is_regular_file(st)) return path + " is not a regular file";
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot read " + path + systemReason();
    const std::string reason = readBusFile(in, out);
    return reason.empty() ? reason : path + ": " + reason;
}

std::string saveBusFile(const std::string& path, const BusFile& bus) {
    std::string text;
    if (std::string refused = busFileText(bus, text); !refused.empty()) return refused;
    std::error_code ec;
    // A link stays a link: the file it points to is the one replaced. (A name that does not
    // exist yet is no error here.)
    fs::path target = path;
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
        target = fs::weakly_canonical(path, ec);
        if (ec) return "cannot save " + path + ": " + ec.message();
    }
    const fs::path temp = temporaryBeside(target);
    std::optional<std::string> why = writeTemporary(temp, text);
    if (!why) {
        // Replacing the file keeps its permissions, as writing it in place would.
        const fs::file_status old = fs::status(target, ec);
        if (!ec && fs::is_regular_file(old)) fs::permissions(temp, old.permissions(), ec);
        fs::rename(temp, target, ec);
        if (!ec) return {};
        why = ": " + ec.message();
    }
    fs::remove(temp, ec);
    return "cannot save " + path + *why;
}

}  // namespace dz::device
