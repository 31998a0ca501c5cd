/*
 * Reads and writes the tool's JSON bus file, which describes one serial line and the sensors on
 * it. Reading parses the stream, checks "format" and "version", applies the line settings to a
 * copy of the caller's defaults, then turns each "sensors" entry into a DeviceConfig. Writing goes
 * the other way: the line settings of the first sensor, then one entry per distinct address.
 * Family names are translated both ways through kToolNames, so the tool's names and the
 * simulator's names can differ.
 */
#include "tools/sim/sim_bus_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "tools/sim/sim_engine.h"
#include "tools/sim/sim_options.h"

namespace dz::sim {

namespace {

using nlohmann::json;

// Both values are demanded on read and written back on write, so a file this code writes reads
// back.
constexpr std::string_view kFormat = "dazaderi-bus";
constexpr int kVersion = 1;
// A line has no more addresses than this, and a file with more sensors is no bus.
constexpr size_t kMaxSensors = 247;

// One row of the name table: the tool's spelling and the Family::name the simulator uses for it.
struct NamePair {
    std::string_view tool;
    std::string_view sim;
};
// The tool's names for the families, each with the sensor the simulator plays for it.
constexpr std::array<NamePair, 9> kToolNames{{{"irradiance", "irradiance"},
                                              {"irradiance tilt", "tilt-legacy"},
                                              {"QX2", "qx2"},
                                              {"QX2 rev5", "qx2rev5"},
                                              {"VK5 tilt", "vk5"},
                                              {"wind", "wind"},
                                              {"air", "air"},
                                              {"string", "string"},
                                              {"dual temperature", "dualtemp"}}};

// Case-insensitive comparison that also requires equal lengths. The cast to unsigned char keeps
// std::tolower defined for bytes above 127.
bool sameText(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Builds "'irradiance', 'irradiance tilt', ..." in table order, for error messages.
std::string toolFamilyList() {
    std::string names;
    for (const auto& pair : kToolNames)
        names += (names.empty() ? "'" : ", '") + std::string(pair.tool) + "'";
    return names;
}

// A whole number in [low, high] from a JSON value, or nothing.
std::optional<int64_t> wholeNumber(const json& value, int64_t low, int64_t high) {
    // Floats such as 3.0 are rejected here because nlohmann keeps them as floating-point values.
    if (!value.is_number_integer()) return std::nullopt;
    // Unsigned values above INT64_MAX are clamped instead of cast, so they fail the range check
    // rather than wrap to a negative number.
    const auto n = value.is_number_unsigned()
                       ? static_cast<int64_t>(std::min<uint64_t>(value.get<uint64_t>(), INT64_MAX))
                       : value.get<int64_t>();
    if (n < low || n > high) return std::nullopt;
    return n;
}

// One entry of "sensors" into `d`, or the reason it cannot be used.
std::string sensorFromJson(const json& entry, DeviceConfig& d) {
    if (!entry.is_object()) return "is not an object";
    // A missing address counts the same as an invalid one, because every sensor needs a node
    // address.
    const auto address =
        entry.contains("address") ? wholeNumber(entry["address"], 1, 247) : std::nullopt;
    if (!address) return "needs an \"address\" from 1 to 247";
    d.address = static_cast<uint8_t>(*address);
    // An absent or null family keeps whatever `d` already holds. The caller presets irradiance
    // before each entry.
    if (entry.contains("family") && !entry["family"].is_null()) {
        if (!entry["family"].is_string()) return "has a \"family\" that is not a text";
        const std::string name = entry["family"].get<std::string>();
        d.family = familyFromToolName(name);
        if (!d.family)
            return "has an unknown family '" + name + "' (known: " + toolFamilyList() + ")";
    }
    // An absent or null serial likewise keeps the caller's preset serial.
    if (entry.contains("serial") && !entry["serial"].is_null()) {
        const auto serial = wholeNumber(entry["serial"], 0, 0xFFFFFFFFll);
        if (!serial) return "has a \"serial\" that is not a whole number from 0 to 4294967295";
        d.serial = static_cast<uint32_t>(*serial);
    }
    return {};
}

// The line settings of the file into `line`, or the reason they cannot be used.
std::string lineFromJson(const json& bus, LineSettings& line) {
    // Keys that are absent leave the defaults in `line` untouched.
    if (bus.contains("bitrate")) {
        const auto baud = wholeNumber(bus["bitrate"], 0, 1000000);
        // A value that is not a valid whole number becomes 0, which is not in kBitrates, so it
        // falls into the same error as an unsupported rate.
        const auto index = std::find(kBitrates.begin(), kBitrates.end(), baud.value_or(0));
        if (index == kBitrates.end())
            return "\"bitrate\" must be 9600, 19200, 38400, 57600 or 115200";
        line.bitrateIndex = static_cast<uint16_t>(index - kBitrates.begin());
    }
    if (bus.contains("framing")) {
        const auto framing = bus["framing"].is_string()
                                 ? framingIndex(bus["framing"].get<std::string>())
                                 : std::nullopt;
        if (!framing) return "\"framing\" must be \"8N1\", \"8E1\", \"8O1\" or \"8N2\"";
        line.framingIndex = *framing;
    }
    return {};
}

// "[json.exception.parse_error.101] parse error at line 3, ..." without the bracket.
std::string parseErrorText(const json::exception& e) {
    std::string text = e.what();
    // Strips everything through the first "] ", but only when the text starts with '['. Any other
    // text is returned as it is.
    if (const size_t close = text.find("] ");
        !text.empty() && text[0] == '[' && close != std::string::npos)
        text.erase(0, close + 2);
    return text;
}

}  // namespace

// Reverse lookup by the simulator's name. Families with no row in the table are reported under
// "irradiance".
std::string_view toolFamilyName(const Family& family) {
    for (const auto& pair : kToolNames)
        if (pair.sim == family.name) return pair.tool;
    return "irradiance";  // the older irradiance generations and their variants
}

const Family* familyFromToolName(std::string_view name) {
    // An empty name selects irradiance.
    if (name.empty()) return findFamily("irradiance");
    // The tool's names are tried before the simulator's own names, so a name that appears in both
    // resolves through the table.
    for (const auto& pair : kToolNames)
        if (sameText(pair.tool, name)) return findFamily(pair.sim);
    for (const auto& f : families())
        if (sameText(f.name, name)) return &f;
    return nullptr;
}

// A ".json" suffix is enough even if the file does not exist yet. Otherwise the path must be an
// existing regular file. The error_code overload returns false on failure instead of throwing.
bool namesBusFile(std::string_view text) {
    constexpr std::string_view kSuffix = ".json";
    if (text.size() >= kSuffix.size() &&
        sameText(text.substr(text.size() - kSuffix.size()), kSuffix))
        return true;
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(text), ec);
}

std::string sensorsFromBusFile(std::istream& in, const DeviceConfig& defaults,
                               std::vector<DeviceConfig>& out) {
    // Cleared first so earlier contents never mix with this file's sensors.
    out.clear();
    json bus;
    try {
        bus = json::parse(in);
    } catch (const json::exception& e) {
        return "not JSON: " + parseErrorText(e);
    }
    if (!bus.is_object()) return "not a bus file: a JSON object was expected";
    // Compared as JSON values, so a non-string "format" simply fails to match instead of throwing.
    if (!bus.contains("format") || bus["format"] != std::string(kFormat))
        return "not a bus file: \"format\" must be \"dazaderi-bus\"";
    if (!bus.contains("version") || bus["version"] != kVersion)
        return "version " +
               (bus.contains("version") ? bus["version"].dump() : std::string("missing")) +
               " cannot be read: this simulator reads version 1";
    // One copy serves every sensor, so they all share the line settings that lineFromJson applied.
    DeviceConfig d = defaults;
    if (std::string why = lineFromJson(bus, d.line); !why.empty()) return why;
    if (!bus.contains("sensors") || !bus["sensors"].is_array() || bus["sensors"].empty())
        return "\"sensors\" must be a list of at least one sensor";
    if (bus["sensors"].size() > kMaxSensors)
        return "more than " + std::to_string(kMaxSensors) + " sensors";
    for (const json& entry : bus["sensors"]) {
        // The family must be reset on each pass because `d` is reused. Without the reset, an entry
        // with no family would inherit the previous entry's family.
        d.family = findFamily("irradiance");
        // Default serials count up by position. With defaults.serial 1000, the third entry gets
        // 1002 unless it gives its own serial.
        d.serial = defaults.serial + static_cast<uint32_t>(out.size());
        if (std::string why = sensorFromJson(entry, d); !why.empty())
            return "sensor " + std::to_string(out.size() + 1) + " " + why;
        out.push_back(d);
    }
    return {};
}

std::string readBusFile(const std::string& path, const DeviceConfig& defaults,
                        std::vector<DeviceConfig>& out) {
    // When opening fails, existence is checked separately so the message can tell a missing file
    // from an unreadable one.
    std::ifstream in(path, std::ios::binary);
    std::string why;
    if (!in) {
        std::error_code ec;
        why = std::filesystem::exists(path, ec) ? "cannot be read" : "does not exist";
    } else {
        why = sensorsFromBusFile(in, defaults, out);
    }
    return why.empty() ? why : "bus file '" + path + "': " + why;
}

std::string busFileText(const std::string& port, const std::vector<DeviceConfig>& sensors) {
    nlohmann::ordered_json bus;
    // With no sensors, the default LineSettings (19200, 8N1) are written.
    const WireSettings wire = wireFor(sensors.empty() ? LineSettings{} : sensors.front().line);
    bus["format"] = kFormat;
    bus["version"] = kVersion;
    bus["port"] = port;
    bus["bitrate"] = wire.baud;
    // Built from the wire settings, for example parity 'E' with 1 stop bit gives "8E1".
    bus["framing"] = "8" + std::string(1, wire.parity) + std::to_string(wire.stopBits);
    bus["minimum_cycle_ms"] = 1000;
    bus["sensors"] = nlohmann::ordered_json::array();
    std::vector<uint8_t> written;
    for (const DeviceConfig& d : sensors) {
        // Sensors sharing an address are one address to a master: their replies collide.
        if (std::find(written.begin(), written.end(), d.address) != written.end()) continue;
        written.push_back(d.address);
        const std::string family(d.family->name);
        bus["sensors"].push_back({{"address", d.address},
                                  {"label", "sim " + family + " " + std::to_string(d.address)},
                                  {"family", toolFamilyName(*d.family)},
                                  {"serial", d.serial}});
    }
    // Indented by two spaces and ended with a newline. ordered_json keeps the keys in the order
    // they were inserted above.
    return bus.dump(2) + "\n";
}

std::string writeBusFile(const std::string& path, const std::string& port,
                         const std::vector<DeviceConfig>& sensors) {
    // The text goes to path + ".part" first and is moved onto `path` only after a successful
    // write. On either failure the part file is removed.
    const std::string part = path + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << busFileText(port, sensors);
        out.flush();
        if (!out) {
            std::remove(part.c_str());
            return "cannot write bus file '" + path + "'";
        }
    }
    std::error_code ec;
    std::filesystem::rename(part, path, ec);
    if (ec) {
        std::remove(part.c_str());
        return "cannot write bus file '" + path + "': " + ec.message();
    }
    return {};
}

}  // namespace dz::sim
