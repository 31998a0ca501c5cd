#pragma once

// The bus file: one RS-485 line and the sensors on it — the port and its line settings, how
// often at most a cycle of the bus may start, which sensor is the reference, and for each
// sensor its address, a label for people, and optionally the family and serial number it must
// have. JSON with a format name and version; the bus view, the command line's `bus watch` and
// the commissioning loop all read it.
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace dz::device {

inline constexpr const char* kBusFileFormat = "dazaderi-bus";
inline constexpr int kBusFileVersion = 1;
// Even 247 sensors with long labels take some 30 kB; anything far larger is not a bus file,
// and is refused before it is read whole.
inline constexpr uint64_t kBusFileMaxBytes = 256 * 1024;
inline constexpr int kBusMaxCycleMs = 3600000;  // one hour
inline constexpr int kBusFirstAddress = 1;
inline constexpr int kBusLastAddress = 247;

struct BusFileSensor {
    int address = 1;
    std::string label;               // may be empty: then the sensor is known by its address
    std::string family;              // familyName() of the family it must be; "" = any
    std::optional<uint32_t> serial;  // the serial number it must have; nothing = any

    bool operator==(const BusFileSensor&) const = default;
};

struct BusFile {
    std::string port;
    uint32_t baud = 19200;         // one of kBitrates
    uint16_t framing = 0;          // index of kFramings (port/line_settings.h)
    int minimumCycleMs = 1000;     // 0..kBusMaxCycleMs
    std::optional<int> reference;  // the address of one of `sensors`
    std::vector<BusFileSensor> sensors;

    bool operator==(const BusFile&) const = default;
};

// What is wrong with a bus as a program holds it (the same rules reading a file applies):
// empty when nothing is.
std::string busFileProblem(const BusFile& bus);

// Each gives an empty string on success and otherwise the reason, for people; where the JSON
// itself is at fault the reason starts with its place ("line 3, column 7: ...").
// Reading leaves `out` as it was unless the whole file is good. Unknown keys are ignored.
std::string readBusFile(std::istream& in, BusFile& out);
// Pretty-printed with a stable key order and a final line break; a bus with a problem is
// not written at all.
std::string writeBusFile(std::ostream& out, const BusFile& bus);
// The text writeBusFile writes, in `text`.
std::string busFileText(const BusFile& bus, std::string& text);

// The same for a file by name. Saving writes a file beside it and renames it over the old
// one, so a save that fails leaves the old file (or none) and never half of a new one.
std::string loadBusFile(const std::string& path, BusFile& out);
std::string saveBusFile(const std::string& path, const BusFile& bus);

}  // namespace dz::device
