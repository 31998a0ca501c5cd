#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sim/sim_device.h"

namespace dz::sim {

struct Options {
    DeviceConfig device;  // family, address, serial, options, line settings, reset time
    // The sensors on the line: `device` alone, or those of --bus (at least one).
    std::vector<DeviceConfig> sensors;
    std::vector<std::string> faults;
    std::string writeBus;  // --write-bus: where to describe the line as a bus file
    int spreadPercent = 0;  // --spread: how far apart the sensors of a bus read
    // --sequence: `sensors` come onto the line one after the other, not all at once.
    bool sequence = false;
    // --auto-unplug MS: a sensor of the sequence leaves MS after a save that moved it; -1 never.
    int64_t autoUnplugMs = -1;
    bool log = false;
    bool help = false;
    bool version = false;
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the arguments were good
};

// Parses the arguments after the program name. "--name value" and "--name=value" both work.
// Every value is checked here, fault switches included, so that a bad one is reported
// before a port is opened.
ParsedOptions parseOptions(std::span<const std::string_view> args);

// The sensors of --bus: a bus file, a count of sensors ("40": addresses 1 to 40, the families
// in turn) or a list. Returns an error text, empty when `out` was filled.
std::string parseBusArgument(std::string_view text, const DeviceConfig& defaults,
                             std::vector<DeviceConfig>& out);

// The index of a framing name (8N1, 8E1, 8O1, 8N2, SL), any case, or nothing.
std::optional<uint16_t> framingIndex(std::string_view name);

// The --help text.
std::string helpText();

}  // namespace dz::sim
