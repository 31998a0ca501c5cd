/*
 * Writes and reads the JSON configuration backup. backupJson builds an ordered document (format,
 * version, device, settings, registers, optional calibration), and parseBackup checks the same
 * keys in that order, returning nothing with `error` set at the first problem. The helper number()
 * lets every numeric field be given either as a JSON number or as a decimal or "0x" string. Only
 * the raw registers are restored; settings by name are written but never read back. sameFamily
 * then decides whether a parsed backup may go onto a connected device.
 */
#include "device/backup_file.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace dz::device {

namespace {

using nlohmann::ordered_json;

// Masks to the low 16 bits, so 0x18004 prints as "0x8004"; six characters plus the terminator fit
// the buffer.
std::string hex4(unsigned v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%04X", v & 0xFFFFu);
    return buf;
}

// Always ten characters ("0x" and eight digits), e.g. 0x90050100 gives "0x90050100".
std::string hex8(uint32_t v) {
    char buf[12];
    std::snprintf(buf, sizeof buf, "0x%08X", v);
    return buf;
}

// "0x8004" or a plain number; nothing for anything else.
std::optional<uint32_t> number(const ordered_json& j) {
    if (j.is_number_unsigned()) return j.get<uint32_t>();
    // Negative integers are rejected, not wrapped.
    if (j.is_number_integer() && j.get<int64_t>() >= 0) return static_cast<uint32_t>(j.get<int64_t>());
    if (!j.is_string()) return std::nullopt;
    const std::string s = j.get<std::string>();
    try {
        size_t used = 0;
        // Base 0 accepts "0x8004", "32772" and leading-zero octal; a partial parse such as "12ab"
        // fails the `used` check, and non-numeric text throws and is caught below.
        const unsigned long v = std::stoul(s, &used, 0);
        if (used != s.size() || v > 0xFFFFFFFFul) return std::nullopt;
        return static_cast<uint32_t>(v);
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

// Settings appear in settingMeanings() order, and only those present in the configuration. Two
// settings on one register write the same "registers" key, and the later one is kept.
std::string backupJson(const Backup& b) {
    ordered_json j;
    j["format"] = kBackupFormat;
    j["version"] = kBackupVersion;
    ordered_json dev;
    dev["serial"] = b.identity.serial;
    dev["firmware"] = firmwareText(b.identity.firmware);
    // The firmware is stored twice: as readable text and as the exact 32-bit value, which is the
    // only one parseBackup reads.
    dev["firmware_registers"] = hex8(b.identity.firmware);
    dev["family"] = familyName(b.identity.features);
    j["device"] = dev;
    ordered_json settings = ordered_json::object();
    ordered_json registers = ordered_json::object();
    for (const SettingMeaning& s : settingMeanings()) {
        const auto it = b.configuration.find(s.key);
        if (it == b.configuration.end()) continue;
        settings[s.key] = settingText(s, it->second);
        registers[hex4(s.reg)] = it->second;
    }
    j["settings"] = settings;
    j["registers"] = registers;
    if (b.calibration) {
        ordered_json words = ordered_json::array();
        for (uint16_t w : *b.calibration) words.push_back(hex4(w));
        j["calibration"] = words;
    }
    return j.dump(2) + "\n";
}

// Parsing with exceptions off turns malformed text into a discarded value instead of a throw.
// `error` is written only on failure.
std::optional<Backup> parseBackup(const std::string& text, std::string& error) {
    const ordered_json j = ordered_json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a configuration file (no JSON object)";
        return std::nullopt;
    }
    if (!j.contains("format") || j["format"] != kBackupFormat) {
        error = std::string("not a configuration file (no \"format\": \"") + kBackupFormat + "\")";
        return std::nullopt;
    }
    const auto version = j.contains("version") ? number(j["version"]) : std::nullopt;
    // Accepts 1 through kBackupVersion, given as a number or a numeric string. A missing or zero
    // version is refused.
    if (!version || *version < 1 || *version > static_cast<uint32_t>(kBackupVersion)) {
        error = "configuration file version not supported (this program reads version " +
                std::to_string(kBackupVersion) + ")";
        return std::nullopt;
    }
    Backup b;
    // A missing "device" gives an empty object, which then fails the firmware and serial check
    // below.
    const ordered_json dev = j.value("device", ordered_json::object());
    const auto fw = dev.contains("firmware_registers") ? number(dev["firmware_registers"])
                                                       : std::nullopt;
    const auto serial = dev.contains("serial") ? number(dev["serial"]) : std::nullopt;
    if (!fw || !serial) {
        error = "configuration file without the device's firmware and serial number";
        return std::nullopt;
    }
    b.identity.firmware = *fw;
    b.identity.serial = *serial;
    // Features come from the firmware value alone, without the statistics probe or OPTIONS word
    // that readIdentity adds on a live device.
    b.identity.features = featuresOfFirmware(*fw);
    // The raw registers are what is restored; the settings by name are for people.
    const ordered_json regs = j.value("registers", ordered_json::object());
    if (!regs.is_object()) {
        error = "\"registers\" is not an object";
        return std::nullopt;
    }
    for (const auto& [name, value] : regs.items()) {
        // Register keys are parsed like values, so "0x8004" and "32772" name the same register.
        const auto reg = number(ordered_json(name));
        const auto v = number(value);
        if (!reg || !v || *v > 0xFFFF) {
            error = "register entry \"" + name + "\" is not a register and a 16-bit value";
            return std::nullopt;
        }
        bool known = false;
        for (const SettingMeaning& s : settingMeanings()) {
            if (s.reg != *reg) continue;
            // 0x8008 is the analog output mode or the LED time: the one this family has.
            if (s.applies(b.identity.features) || !known) b.configuration[s.key] = static_cast<uint16_t>(*v);
            known = true;
        }
        // An entry for any register outside settingMeanings() rejects the whole file.
        if (!known) {
            error = "register " + name + " is not a configuration register";
            return std::nullopt;
        }
    }
    if (j.contains("calibration")) {
        const ordered_json& words = j["calibration"];
        // Calibration is optional, but when present it must have exactly kNvWords entries.
        if (!words.is_array() || words.size() != kNvWords) {
            error = "\"calibration\" must hold sixteen words";
            return std::nullopt;
        }
        NvImageWords w{};
        for (size_t i = 0; i < w.size(); ++i) {
            const auto v = number(words[i]);
            if (!v || *v > 0xFFFF) {
                error = "calibration word " + std::to_string(i) + " is not a 16-bit value";
                return std::nullopt;
            }
            w[i] = static_cast<uint16_t>(*v);
        }
        b.calibration = w;
    }
    return b;
}

// Both the top firmware byte and the derived family name must match; `why` is set only when they
// do not.
bool sameFamily(const Identity& file, const Identity& device, std::string& why) {
    const uint32_t fileCode = file.firmware >> 24;
    const uint32_t deviceCode = device.firmware >> 24;
    const std::string fileFamily = familyName(featuresOfFirmware(file.firmware));
    const std::string deviceFamily = familyName(featuresOfFirmware(device.firmware));
    if (fileCode == deviceCode && fileFamily == deviceFamily) return true;
    why = "the file is from a " + fileFamily + " device (firmware " + firmwareText(file.firmware) +
          "), this is a " + deviceFamily + " device (firmware " + firmwareText(device.firmware) + ")";
    return false;
}

}  // namespace dz::device
