#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sim/sim_device.h"

namespace dz::sim {

// The tool's bus file ("format": "dazaderi-bus", version 1): the line's settings and its
// sensors, each with its address, label, family and serial number. The simulator reads one to
// put those sensors on its line, and writes one describing its line for the tool to open.

// The family name the tool gives a sensor of `family` ("irradiance", "QX2 rev5", ...). The
// tool tells the older irradiance generations apart only by their features, so they share
// "irradiance".
std::string_view toolFamilyName(const Family& family);

// The family the simulator plays for a family name of the tool (any case), or one of its own
// names; "" is irradiance. nullptr for an unknown name.
const Family* familyFromToolName(std::string_view name);

// Whether --bus names a bus file: a name ending in ".json", or an existing file.
bool namesBusFile(std::string_view text);

// The sensors of a bus file: each at its address and family, with its serial number or else
// `defaults.serial` + its position, all at the file's bitrate and framing (or the defaults').
// Returns the reason the file cannot be used, empty when `out` was filled.
std::string sensorsFromBusFile(std::istream& in, const DeviceConfig& defaults,
                               std::vector<DeviceConfig>& out);
std::string readBusFile(const std::string& path, const DeviceConfig& defaults,
                        std::vector<DeviceConfig>& out);

// The bus file of a simulated line on `port`: the first sensor's line settings (the line
// starts at them), each address once, labelled "sim FAMILY ADDRESS".
std::string busFileText(const std::string& port, const std::vector<DeviceConfig>& sensors);

// Writes busFileText to `path` through a temporary file beside it, so that a reader never
// finds half a file. Returns the reason it failed, empty when written.
std::string writeBusFile(const std::string& path, const std::string& port,
                         const std::vector<DeviceConfig>& sensors);

}  // namespace dz::sim
