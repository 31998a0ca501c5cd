#pragma once

// What the commands print: plain text for people, or JSON with --json.
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "records/backup_file.h"
#include "session/commissioning.h"
#include "port/port_entry.h"

namespace dz::cli {

// Every setting name the program knows, for messages.
std::string allSettingKeys();

void printPorts(const std::vector<device::PortEntry>& ports, bool json, std::ostream& out);
void printInfo(const device::DeviceLink& link, const device::Identity& id,
               const device::RegisterValues& live, bool json, std::ostream& out);
void printSettings(const std::vector<const device::SettingMeaning*>& settings,
                   const device::Configuration& config, bool json, std::ostream& out);
void printWatchLine(const device::Features& f, const device::RegisterValues& live,
                    const std::string& time, bool json, std::ostream& out);
// Whether `c` is among the settings an apply wrote and verified ("serial-delay=4").
bool changeWritten(const device::Change& c, const std::vector<std::string>& written);
// set --json: each change with its old and new value and whether it was verified, whether the
// settings were saved, and the line the device answers on now.
void printSetResult(const std::vector<device::Change>& changes, const device::Configuration& before,
                    const std::vector<std::string>& written, bool dryRun, bool saved,
                    const device::LineSettings& now, std::ostream& out);
// backup --json: what was saved where.
void printBackupResult(const device::Backup& b, const std::string& file, std::ostream& out);
// What a restore would change, one line each ("  (dry run)" after each when nothing is written).
void printDifferences(const std::vector<device::Change>& changes,
                      const device::Configuration& before,
                      const std::optional<device::NvImageWords>& deviceWords,
                      const std::optional<device::NvImageWords>& fileWords, bool dryRun,
                      std::ostream& out);
// The same as the members "settings" and "calibration" of restore's one JSON document.
nlohmann::ordered_json differencesJson(const std::vector<device::Change>& changes,
                                       const device::Configuration& before,
                                       const std::optional<device::NvImageWords>& deviceWords,
                                       const std::optional<device::NvImageWords>& fileWords);

}  // namespace dz::cli
