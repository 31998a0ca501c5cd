#pragma once

// The configuration file that the command line and the window both write and read: who the
// device was, its settings by name and as raw registers, and on request its sixteen
// non-volatile words. JSON with a format name and version.
#include <optional>
#include <string>

#include "device/commissioning.h"

namespace dz::device {

inline constexpr const char* kBackupFormat = "dazaderi-configuration";
inline constexpr int kBackupVersion = 1;

struct Backup {
    Identity identity;
    Configuration configuration;
    std::optional<NvImageWords> calibration;
};

// The file's text (pretty-printed, ends with a line break).
std::string backupJson(const Backup& b);

// Reads a file's text; nothing and `error` set when it is not a backup this program reads.
std::optional<Backup> parseBackup(const std::string& text, std::string& error);

// Whether a backup belongs on a device: the same family (the firmware's family code and the
// features the window shows). `why` names both when not.
bool sameFamily(const Identity& file, const Identity& device, std::string& why);

}  // namespace dz::device
