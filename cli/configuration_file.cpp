/*
 * Reads a user-named configuration file into memory, checking that it is a regular file within the
 * backup size limit before any byte is read. Each refusal fills `error` with the path and the
 * reason and returns false, so the caller can print it and exit.
 */
#include "cli/configuration_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "records/backup_file.h"

namespace dz::cli {

bool readConfigurationFile(const std::string& path, std::string& text, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // `fs::status` follows symbolic links, so a link is judged by the file it points to. A missing
    // path and a failed look give different wording.
    const fs::file_status st = fs::status(path, ec);
    if (ec || !fs::exists(st)) {
        error = "cannot read " + path + (ec ? ": " + ec.message() : ": no such file");
        return false;
    }
    // Directories, device nodes and pipes are all refused here. A pipe or a device would make the
    // size check below useless.
    if (!fs::is_regular_file(st)) {
        error = path + " is not a regular file; a configuration file is one that backup wrote";
        return false;
    }
    const uintmax_t size = fs::file_size(path, ec);
    if (ec) {
        error = "cannot read " + path + ": " + ec.message();
        return false;
    }
    if (size > device::kBackupMaxBytes) {
        error = device::backupTooLarge(path, size);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    // At most one byte past the limit: a file that grew since its size was taken is still
    // refused without being read whole.
    text.assign(static_cast<size_t>(device::kBackupMaxBytes) + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) {
        error = "cannot read " + path;
        return false;
    }
    // `gcount` says how much was really read. A file at or under the limit ends shorter than the
    // buffer, and only the limit plus one byte means it grew too large.
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > device::kBackupMaxBytes) {
        error = device::backupTooLarge(path, text.size());
        return false;
    }
    return true;
}

}  // namespace dz::cli
