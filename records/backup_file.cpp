/*
 * Turns a Backup into the configuration file's JSON text and back, and judges whether a file's
 * device matches another. backupJson writes the identity, each setting both as text by name and as
 * a raw register, and the calibration words as hexadecimal text. parseBackup checks size, format,
 * version and identity first, then reads the raw registers with the family taken from the
 * firmware, and only then compares the named settings against them, so the registers are what a
 * restore uses. Numbers are read back through one helper that accepts a JSON number or text in
 * decimal or with 0x, so the hexadecimal text written here reads back.
 */
#include "records/backup_file.h"

#include <charconv>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace dz::device {

namespace {

using nlohmann::ordered_json;

// Only the low 16 bits are printed, so the result is always six characters and fits the buffer:
// 0x1234 gives "0x1234", 0x12345 gives "0x2345".
std::string hex4(unsigned v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%04X", v & 0xFFFFu);
    return buf;
}

// Ten characters plus the terminator carry all 32 bits, e.g. 0x02010305 gives "0x02010305".
std::string hex8(uint32_t v) {
    char buf[12];
    std::snprintf(buf, sizeof buf, "0x%08X", v);
    return buf;
}

// A hexadecimal number after "0x" or a plain decimal number of 32 bits; nothing for anything
// else.
std::optional<uint32_t> number(const ordered_json& j) {
    // Unsigned JSON numbers are tried first, since nlohmann also counts them as integers; a value
    // above 0xFFFFFFFF is refused rather than cut to 32 bits.
    if (j.is_number_unsigned()) {
        const auto v = j.get<uint64_t>();
        if (v > 0xFFFFFFFFu) return std::nullopt;
        return static_cast<uint32_t>(v);
    }
    if (j.is_number_integer()) {
        const auto v = j.get<int64_t>();
        if (v < 0 || v > 0xFFFFFFFF) return std::nullopt;
        return static_cast<uint32_t>(v);
    }
    // A fraction (3.0 too) is neither an integer nor text, so it falls through to here and is
    // refused.
    if (!j.is_string()) return std::nullopt;
    const std::string& s = j.get_ref<const std::string&>();
    // The prefix needs at least one digit after it; "0x" alone is read as decimal and fails at the
    // x.
    const bool hex = s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
    const char* first = s.data() + (hex ? 2 : 0);
    const char* last = s.data() + s.size();
    uint32_t v = 0;
    const auto [end, ec] = std::from_chars(first, last, v, hex ? 16 : 10);
    // from_chars takes no sign, space or second prefix and reports overflow, so "-1", " 5", "0x1G"
    // and "4294967296" are all refused; an empty text also lands here because first equals last.
    if (first == last || ec != std::errc() || end != last) return std::nullopt;
    return v;
}

// A member of an object, or nothing when absent.
const ordered_json* member(const ordered_json& object, const char* name) {
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

// The number a member of an object holds; nothing when absent or not a number.
std::optional<uint32_t> numberAt(const ordered_json& object, const char* name) {
    const ordered_json* m = member(object, name);
    return m ? number(*m) : std::nullopt;
}

// The setting that register `reg` holds in a file from a device with features `f`: one
// register (kModeOrLedRegister) is the analog output mode or the LED time, whichever this
// family has.
const SettingMeaning* settingOfRegister(uint32_t reg, const Features& f) {
    // Keeps the first entry for the register and replaces it only by a later one that applies to
    // `f` when the kept one does not: the result is the first applying entry, else the first
    // matching one, else nullptr.
    const SettingMeaning* chosen = nullptr;
    for (const SettingMeaning& s : settingMeanings()) {
        if (s.reg != reg) continue;
        if (!chosen || (s.applies(f) && !chosen->applies(f))) chosen = &s;
    }
    return chosen;
}

// Reads "registers" into the configuration; false with `error` set.
bool readRegisters(const ordered_json& regs, Backup& b, std::string& error) {
    if (!regs.is_object()) {
        error = "\"registers\" is not an object";
        return false;
    }
    for (const auto& [name, value] : regs.items()) {
        // The object's key is the register written as text, so "0x0010" and "16" name the same
        // register.
        const auto reg = number(ordered_json(name));
        const auto v = number(value);
        if (!reg || !v || *v > 0xFFFF) {
            error = "register entry \"" + name + "\" is not a register and a 16-bit value";
            return false;
        }
        const SettingMeaning* s = settingOfRegister(*reg, b.identity.features);
        if (!s) {
            error = "register " + name + " is not a configuration register";
            return false;
        }
        // The configuration is keyed by the setting's key, so a register named twice, even in two
        // spellings, is caught here, and the message names it in its four-digit form.
        if (!b.configuration.emplace(s->key, static_cast<uint16_t>(*v)).second) {
            error = "register " + hex4(s->reg) + " appears twice in \"registers\"";
            return false;
        }
    }
    return true;
}

// Holds the settings by name against the registers; each one that says otherwise goes to
// `b.disagreements`.
bool compareSettings(const ordered_json& settings, Backup& b, std::string& error) {
    if (!settings.is_object()) {
        error = "\"settings\" is not an object";
        return false;
    }
    for (const auto& [name, value] : settings.items()) {
        // Text values are compared as written; any other JSON value through its dump, e.g. the
        // number 9600 as "9600".
        const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
        const std::string said = "\"settings\" has " + name + "=" + text;
        const SettingMeaning* s = settingByKey(name);
        const auto held = b.configuration.find(name);
        // Disagreements are collected but never fail the parse; this runs after readRegisters, so
        // with no "registers" member every named setting lands in the second case.
        if (!s) {
            b.disagreements.push_back(said + ", which is no setting; restore uses \"registers\"");
        } else if (held == b.configuration.end()) {
            b.disagreements.push_back(said + " but \"registers\" has no " + hex4(s->reg) +
                                      " for it; restore uses \"registers\" and leaves " + name +
                                      " as the device has it");
        } else if (text != settingText(*s, held->second) &&
                   settingRegisterValue(*s, text, b.identity.features) != held->second) {
            // Reached only when the text is neither the held value's own text nor one that
            // converts to the same register value, so a setting written another way but meaning
            // the same value is not reported.
            b.disagreements.push_back(said + " but \"registers\" has " + hex4(s->reg) + "=" +
                                      std::to_string(held->second) + " (" + name + "=" +
                                      settingText(*s, held->second) +
                                      "); restore uses \"registers\"");
        }
    }
    return true;
}

bool readCalibrationWords(const ordered_json& words, Backup& b, std::string& error) {
    // Exactly kNvWords entries, each a number or text up to 0xFFFF; b.calibration is set only once
    // every word has passed.
    if (!words.is_array() || words.size() != kNvWords) {
        error = "\"calibration\" must hold sixteen words";
        return false;
    }
    NvImageWords w{};
    for (size_t i = 0; i < w.size(); ++i) {
        const auto v = number(words[i]);
        if (!v || *v > 0xFFFF) {
            error = "calibration word " + std::to_string(i) + " is not a 16-bit value";
            return false;
        }
        w[i] = static_cast<uint16_t>(*v);
    }
    b.calibration = w;
    return true;
}

}  // namespace

std::string backupJson(const Backup& b) {
    ordered_json j;
    // ordered_json keeps insertion order, so the file lists format, version, device, settings,
    // registers and calibration in that order.
    j["format"] = kBackupFormat;
    j["version"] = kBackupVersion;
    ordered_json dev;
    dev["serial"] = b.identity.serial;
    dev["firmware"] = firmwareText(b.identity.firmware);
    // "firmware" is for people: parseBackup reads only "firmware_registers", and never "family",
    // taking the features from the firmware number instead.
    dev["firmware_registers"] = hex8(b.identity.firmware);
    dev["family"] = familyName(b.identity.features);
    j["device"] = dev;
    ordered_json settings = ordered_json::object();
    ordered_json registers = ordered_json::object();
    // Walks settingMeanings in its own order, not the configuration's, writing only keys the
    // configuration holds; register names are hex4 text and their values plain numbers.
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
        // Words go out as hex4 text, which number() reads back.
        for (uint16_t w : *b.calibration) words.push_back(hex4(w));
        j["calibration"] = words;
    }
    return j.dump(2) + "\n";
}

std::string backupTooLarge(const std::string& name, uint64_t bytes) {
    return name + " is " + std::to_string(bytes) + " bytes; a configuration file is at most " +
           std::to_string(kBackupMaxBytes) + " (is it the right file?)";
}

std::optional<Backup> parseBackup(const std::string& text, std::string& error) {
    // The size is checked before parsing, so an oversized text is never parsed at all.
    if (text.size() > kBackupMaxBytes) {
        error = backupTooLarge("the text", text.size());
        return std::nullopt;
    }
    // Parsing without exceptions yields a discarded value on malformed JSON instead of throwing.
    const ordered_json j = ordered_json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a configuration file (no JSON object)";
        return std::nullopt;
    }
    const ordered_json* format = member(j, "format");
    if (!format || *format != kBackupFormat) {
        error = std::string("not a configuration file (no \"format\": \"") + kBackupFormat + "\")";
        return std::nullopt;
    }
    const auto version = numberAt(j, "version");
    // Any version from 1 up to kBackupVersion is accepted, written as a number or as text.
    if (!version || *version < 1 || *version > static_cast<uint32_t>(kBackupVersion)) {
        error = "configuration file version not supported (this program reads version " +
                std::to_string(kBackupVersion) + ")";
        return std::nullopt;
    }
    Backup b;
    const ordered_json* dev = member(j, "device");
    const bool hasDevice = dev && dev->is_object();
    const auto fw = hasDevice ? numberAt(*dev, "firmware_registers") : std::nullopt;
    const auto serial = hasDevice ? numberAt(*dev, "serial") : std::nullopt;
    if (!fw || !serial) {
        error =
            "configuration file without the device's firmware and serial number (\"device\" "
            "needs \"firmware_registers\" and \"serial\")";
        return std::nullopt;
    }
    b.identity.firmware = *fw;
    b.identity.serial = *serial;
    // The features must be set before the registers are read, since settingOfRegister chooses
    // between entries by them.
    b.identity.features = featuresOfFirmware(*fw);
    // The raw registers are what is restored; the settings by name are for people.
    if (const ordered_json* regs = member(j, "registers"); regs && !readRegisters(*regs, b, error))
        return std::nullopt;
    if (const ordered_json* settings = member(j, "settings");
        settings && !compareSettings(*settings, b, error))
        return std::nullopt;
    // Registers, settings and calibration are each optional; a file with none of them parses to an
    // identity alone.
    if (const ordered_json* words = member(j, "calibration");
        words && !readCalibrationWords(*words, b, error))
        return std::nullopt;
    return b;
}

bool sameFamily(const Identity& file, const Identity& device, std::string& why) {
    // The top byte of the firmware is the family code, e.g. 0x02010305 gives 0x02; both this code
    // and the family name of the derived features must match, and `why` is written only on a
    // mismatch.
    const uint32_t fileCode = file.firmware >> 24;
    const uint32_t deviceCode = device.firmware >> 24;
    const std::string fileFamily = familyName(featuresOfFirmware(file.firmware));
    const std::string deviceFamily = familyName(featuresOfFirmware(device.firmware));
    if (fileCode == deviceCode && fileFamily == deviceFamily) return true;
    why = "the file is from a " + fileFamily + " device (firmware " + firmwareText(file.firmware) +
          "), this is a " + deviceFamily + " device (firmware " + firmwareText(device.firmware) +
          ")";
    return false;
}

}  // namespace dz::device
