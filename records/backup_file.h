#pragma once

// The configuration file that the command line and the window both write and read: who the
// device was, its settings by name and as raw registers, and on request its sixteen
// non-volatile words. JSON with a format name and version.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "session/commissioning.h"

namespace dz::device {

inline constexpr const char* kBackupFormat = "dazaderi-configuration";
inline constexpr int kBackupVersion = 1;
// A configuration file is about 1 kB; anything far larger is not one, and is refused before
// it is read, so a wrong path (a log, a device, /dev/zero) costs neither memory nor time.
inline constexpr uint64_t kBackupMaxBytes = 64 * 1024;

struct Backup {
    Identity identity;
    Configuration configuration;
    std::optional<NvImageWords> calibration;
    // Where the settings by name say other than the registers, which are what is restored:
    // one line each, for the user who edited the one and expected the other to count.
    std::vector<std::string> disagreements;
};

// "... is 70000 bytes; a configuration file is at most 65536": the refusal of a file too large.
std::string backupTooLarge(const std::string& name, uint64_t bytes);

// The file's text (pretty-printed, ends with a line break).
std::string backupJson(const Backup& b);

// Reads a file's text; nothing and `error` set when it is not a backup this program reads
// (malformed, too large, a value of the wrong type or out of its register's 16 bits).
std::optional<Backup> parseBackup(const std::string& text, std::string& error);

// Whether a backup belongs on a device: the same family (the firmware's family code and the
// features the window shows). `why` names both when not.
bool sameFamily(const Identity& file, const Identity& device, std::string& why);

}  // namespace dz::device
