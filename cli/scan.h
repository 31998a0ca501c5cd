#pragma once

#include <string>

#include "cli/commands.h"

namespace dz::cli {

struct ScanOptions {
    std::string addresses = "1-247";
    std::string bauds = "all";     // "all" or a comma-separated list
    std::string framings = "all";  // "all" or a comma-separated list
    bool wholeBus = false;
};

// Searches the port for sensors whose address and line settings are unknown, the setting of
// --baud and --framing first (19200 8N1 unless named). One line per
// find on standard output (or a JSON list), progress on standard error while that is a
// terminal. 0 when a sensor was found (a stop by signal after a find included), 1 when none was
// or the port failed, 2 for bad options.
int runScan(const CommonOptions& o, const ScanOptions& scan, Streams s);

}  // namespace dz::cli
