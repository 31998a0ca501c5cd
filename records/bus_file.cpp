/*
 * Reads and writes the bus file: a JSON object naming the port, the line's bitrate, framing and
 * minimum cycle, the sensors by address and an optional reference address. The reader walks the
 * object format first, then the line, then the sensors, throwing a Refusal with a message at the
 * first fault; readBusFile turns that, or a JSON syntax error, into the returned text, and an
 * empty return means success. The same value rules serve reading and writing: busFileText checks a
 * BusFile with busFileProblem before writing it, so a saved file meets the ranges and cross rules
 * the reader checks.
 */
#include "records/bus_file.h"

#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "port/line_settings.h"

namespace dz::device {

namespace {

using nlohmann::ordered_json;

std::string bitrateList() {
    std::string out;
    // Joined with ", " and no leading separator, for the refusal messages.
    for (uint32_t b : kBitrates) out += (out.empty() ? "" : ", ") + std::to_string(b);
    return out;
}

std::string framingList() {
    std::string out;
    for (Framing f : kFramings) out += (out.empty() ? "" : ", ") + std::string(framingName(f));
    return out;
}

// "sensor 3" is the third of the list, as a person counts.
std::string sensorPlace(size_t index) {
    return "sensor " + std::to_string(index + 1);
}

// ---- the rules of each value, for reading and writing alike ----
// Each takes the value and the value as the user wrote it (a number beyond 64 bits is judged
// as the largest, but named as written).

std::string bitrateProblem(int64_t baud, const std::string& shown) {
    // The range test comes before the cast so that a value beyond 32 bits cannot wrap onto a
    // listed rate: 4294976896 would become 9600.
    if (baud >= 0 && baud <= std::numeric_limits<uint32_t>::max() &&
        bitrateIndex(static_cast<uint32_t>(baud)))
        return {};
    return "bitrate " + shown + " is not one of " + bitrateList();
}

std::string cycleProblem(int64_t ms, const std::string& shown) {
    // Both ends are inclusive; a negative cycle is refused as well.
    if (ms >= 0 && ms <= kBusMaxCycleMs) return {};
    return "minimum cycle " + shown + " ms is outside 0.." + std::to_string(kBusMaxCycleMs) + " ms";
}

std::string addressProblem(size_t index, int64_t address, const std::string& shown) {
    if (address >= kBusFirstAddress && address <= kBusLastAddress) return {};
    return sensorPlace(index) + ": address " + shown + " is outside " +
           std::to_string(kBusFirstAddress) + ".." + std::to_string(kBusLastAddress);
}

// The rules between values: each address once, and the reference one of them.
std::string crossProblem(const BusFile& bus) {
    // Compares each sensor with all earlier ones and names the later against the first match:
    // addresses 5, 7, 5 give "sensor 3: address 5 is also sensor 1's". Duplicates are reported
    // before the reference.
    for (size_t i = 0; i < bus.sensors.size(); ++i)
        for (size_t k = 0; k < i; ++k)
            if (bus.sensors[k].address == bus.sensors[i].address)
                return sensorPlace(i) + ": address " + std::to_string(bus.sensors[i].address) +
                       " is also " + sensorPlace(k) + "'s";
    // No reference is allowed; one that is set must equal some sensor's address, so a reference
    // with an empty sensor list is always refused.
    if (!bus.reference) return {};
    for (const BusFileSensor& s : bus.sensors)
        if (s.address == *bus.reference) return {};
    return "reference " + std::to_string(*bus.reference) +
           " is not the address of any sensor on the bus";
}

// ---- reading ----

// The reader's refusal; thrown only inside this file and caught by readBusFile.
struct Refusal {
    std::string reason;
};

void refuseIf(const std::string& problem) {
    // An empty problem text means the value passed.
    if (!problem.empty()) throw Refusal{problem};
}

// A whole number, or nothing (a fraction, text, anything else). Numbers too large for 64
// bits come back as the largest, which every range here refuses.
std::optional<int64_t> wholeNumber(const ordered_json& j) {
    // Only JSON integers count; 3.0 is stored as a fraction and refused. Unsigned values above the
    // int64 maximum are clamped to it.
    if (j.is_number_unsigned()) {
        const auto v = j.get<uint64_t>();
        return v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                   ? std::numeric_limits<int64_t>::max()
                   : static_cast<int64_t>(v);
    }
    if (j.is_number_integer()) return j.get<int64_t>();
    return std::nullopt;
}

const ordered_json* member(const ordered_json& object, const char* name) {
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

// `place` prefixes the message: "" at the top level, or e.g. "sensor 2: " inside a sensor.
const ordered_json& required(const ordered_json& object, const char* name,
                             const std::string& place) {
    const ordered_json* m = member(object, name);
    if (!m) throw Refusal{place + "\"" + name + "\" is missing"};
    return *m;
}

int64_t requiredWholeNumber(const ordered_json& object, const char* name,
                            const std::string& place) {
    const auto v = wholeNumber(required(object, name, place));
    if (!v) throw Refusal{place + "\"" + name + "\" must be a whole number"};
    return *v;
}

// Text, or "" when the key is absent or null.
std::string optionalText(const ordered_json& object, const char* name, const std::string& place,
                         const char* meaning) {
    const ordered_json* m = member(object, name);
    // Null reads like an absent key; `meaning` is appended to the refusal to say what text is
    // expected.
    if (!m || m->is_null()) return {};
    if (!m->is_string()) throw Refusal{place + "\"" + name + "\" must be text" + meaning};
    return m->get<std::string>();
}

void readFormat(const ordered_json& j) {
    if (!j.is_object()) throw Refusal{"not a bus file (the JSON is not an object)"};
    const ordered_json* format = member(j, "format");
    // A text format of another name is refused by that name; a missing or non-text format falls to
    // the next, generic refusal.
    if (format && format->is_string() && *format != kBusFileFormat)
        throw Refusal{"not a bus file (its \"format\" is \"" + format->get<std::string>() +
                      "\", not \"" + kBusFileFormat + "\")"};
    if (!format || *format != kBusFileFormat)
        throw Refusal{std::string("not a bus file (no \"format\": \"") + kBusFileFormat + "\")"};
    const std::string reads = " (this tool reads version " + std::to_string(kBusFileVersion) + ")";
    const ordered_json* version = member(j, "version");
    const auto v = version ? wholeNumber(*version) : std::nullopt;
    if (!v) throw Refusal{"the bus file has no whole-number \"version\"" + reads};
    // The version must equal kBusFileVersion exactly, and text such as "1" counts as no whole
    // number.
    if (*v != kBusFileVersion)
        throw Refusal{"bus file version " + std::to_string(*v) + " is not supported" + reads};
}

void readLine(const ordered_json& j, BusFile& bus) {
    const ordered_json& port = required(j, "port", "");
    if (!port.is_string()) throw Refusal{"\"port\" must be text, the port's name"};
    bus.port = port.get<std::string>();

    const int64_t baud = requiredWholeNumber(j, "bitrate", "");
    // j["bitrate"] on the const object is reached only after required has found the key; its dump
    // shows the value as the user wrote it.
    refuseIf(bitrateProblem(baud, j["bitrate"].dump()));
    bus.baud = static_cast<uint32_t>(baud);

    const ordered_json& framing = required(j, "framing", "");
    const auto f = framing.is_string() ? framingFromName(framing.get<std::string>()) : std::nullopt;
    // A framing that is not text also ends here, shown through its dump.
    if (!f) throw Refusal{"framing " + framing.dump() + " is not one of " + framingList()};
    bus.framing = static_cast<uint16_t>(*f);

    // The minimum cycle is optional; when absent, bus.minimumCycleMs keeps its default.
    if (member(j, "minimum_cycle_ms")) {
        const int64_t ms = requiredWholeNumber(j, "minimum_cycle_ms", "");
        refuseIf(cycleProblem(ms, j["minimum_cycle_ms"].dump()));
        // The cast keeps the value, since cycleProblem has held it within 0..kBusMaxCycleMs.
        bus.minimumCycleMs = static_cast<int>(ms);
    }
}

BusFileSensor readSensor(const ordered_json& j, size_t index) {
    const std::string place = sensorPlace(index) + ": ";
    if (!j.is_object()) throw Refusal{sensorPlace(index) + " is not an object"};
    BusFileSensor s;
    const int64_t address = requiredWholeNumber(j, "address", place);
    refuseIf(addressProblem(index, address, j["address"].dump()));
    s.address = static_cast<int>(address);
    s.label = optionalText(j, "label", place, "");
    s.family = optionalText(j, "family", place, " (a family's name, or \"\" for any)");
    const ordered_json* serial = member(j, "serial");
    if (serial && !serial->is_null()) {
        const auto v = wholeNumber(*serial);
        // Null or absent means no serial; otherwise 0..4294967295, and the clamped huge value
        // fails the upper test.
        if (!v || *v < 0 || *v > std::numeric_limits<uint32_t>::max())
            throw Refusal{place + "serial number " + serial->dump() +
                          " is not a whole number from 0 to " +
                          std::to_string(std::numeric_limits<uint32_t>::max())};
        s.serial = static_cast<uint32_t>(*v);
    }
    return s;
}

void readSensors(const ordered_json& j, BusFile& bus) {
    const ordered_json& sensors = required(j, "sensors", "");
    if (!sensors.is_array()) throw Refusal{"\"sensors\" must be a list of sensors"};
    // Sensors are read in list order, so the first faulty one decides the message.
    for (size_t i = 0; i < sensors.size(); ++i) bus.sensors.push_back(readSensor(sensors[i], i));

    const ordered_json* reference = member(j, "reference");
    if (reference && !reference->is_null()) {
        const auto v = wholeNumber(*reference);
        if (!v) throw Refusal{"\"reference\" must be a sensor's address"};
        // Beyond any address it is no sensor's, and need not fit an int to be refused.
        if (*v < kBusFirstAddress || *v > kBusLastAddress)
            throw Refusal{"reference " + reference->dump() +
                          " is not the address of any sensor on the bus"};
        bus.reference = static_cast<int>(*v);
    }
    // Runs only after every sensor and the reference have passed their own checks.
    refuseIf(crossProblem(bus));
}

// "line 3, column 7: ..." from the parser's own words, which say where.
std::string syntaxReason(const nlohmann::json::parse_error& e) {
    std::string what = e.what();
    const char* at = "parse error at ";
    if (const auto p = what.find(at); p != std::string::npos) {
        what.erase(0, p + std::strlen(at));
        const auto colon = what.find(": ");
        if (colon != std::string::npos) what.replace(colon, 2, ": not valid JSON: ");
        return what;
    }
    return "not valid JSON: " + what;
}

}  // namespace

std::string busFileProblem(const BusFile& bus) {
    // Applies the reading rules to a BusFile in memory, in the order the reader meets them, and
    // returns the first problem or "".
    if (std::string p = bitrateProblem(bus.baud, std::to_string(bus.baud)); !p.empty()) return p;
    // The sensors' fifth framing ("SL comp") is a setting of theirs, not a line's framing.
    if (bus.framing >= kFramings.size())
        return "framing index " + std::to_string(bus.framing) + " is not one of the line's " +
               framingList();
    const int ms = bus.minimumCycleMs;
    if (std::string p = cycleProblem(ms, std::to_string(ms)); !p.empty()) return p;
    // Every sensor's address range is checked before crossProblem looks for duplicates.
    for (size_t i = 0; i < bus.sensors.size(); ++i) {
        const int a = bus.sensors[i].address;
        if (std::string p = addressProblem(i, a, std::to_string(a)); !p.empty()) return p;
    }
    return crossProblem(bus);
}

std::string readBusFile(std::istream& in, BusFile& out) {
    // One byte more than the limit is asked for, so an oversized stream is recognised without
    // reading it to its end, including one that never ends.
    std::string text(static_cast<size_t>(kBusFileMaxBytes) + 1, '\0');
    try {
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        if (in.bad()) return "could not read the bus file";
        // A short file sets eof and fail but not bad; gcount is what actually arrived.
        text.resize(static_cast<size_t>(in.gcount()));
    } catch (...) {
        // A stream set to throw reports the same way as a bad one.
        return "could not read the bus file";
    }
    if (text.size() > kBusFileMaxBytes)
        return "more than " + std::to_string(kBusFileMaxBytes) +
               " bytes; a bus file is far smaller (is it the right file?)";
    try {
        const ordered_json j = ordered_json::parse(text);
        readFormat(j);
        BusFile bus;
        readLine(j, bus);
        readSensors(j, bus);
        // out is assigned only when every step passed, so a refused file leaves it untouched.
        out = std::move(bus);
        return {};
    } catch (const nlohmann::json::parse_error& e) {
        return syntaxReason(e);
    } catch (const Refusal& r) {
        return r.reason;
    }
}

std::string busFileText(const BusFile& bus, std::string& text) {
    // A refusal comes back prefixed "not saved: " and leaves `text` untouched.
    if (std::string p = busFileProblem(bus); !p.empty()) return "not saved: " + p;
    ordered_json j;
    j["format"] = kBusFileFormat;
    j["version"] = kBusFileVersion;
    j["port"] = bus.port;
    j["bitrate"] = bus.baud;
    j["framing"] = std::string(framingName(static_cast<Framing>(bus.framing)));
    // The minimum cycle, and each sensor's label and family, are always written, even when empty;
    // reference and serial only when set.
    j["minimum_cycle_ms"] = bus.minimumCycleMs;
    if (bus.reference) j["reference"] = *bus.reference;
    ordered_json sensors = ordered_json::array();
    for (const BusFileSensor& s : bus.sensors) {
        ordered_json sensor;
        sensor["address"] = s.address;
        sensor["label"] = s.label;
        sensor["family"] = s.family;
        if (s.serial) sensor["serial"] = *s.serial;
        sensors.push_back(std::move(sensor));
    }
    j["sensors"] = std::move(sensors);
    try {
        // dump throws type_error on text that is not valid UTF-8, caught below.
        text = j.dump(2) + "\n";
        return {};
    } catch (const nlohmann::json::type_error&) {
        // The one way dumping fails: text that is not UTF-8.
        return "not saved: the port's name, a label or a family is not UTF-8 text";
    }
}

std::string writeBusFile(std::ostream& out, const BusFile& bus) {
    std::string text;
    if (std::string refused = busFileText(bus, text); !refused.empty()) return refused;
    try {
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // The flush counts toward success: a failure while writing out buffered bytes also sets
        // the stream's fail state.
        out.flush();
        if (!out.fail()) return {};
    } catch (...) {
        // A stream set to throw fails like any other.
    }
    return "could not write the bus file";
}

}  // namespace dz::device
