#pragma once

// `bus watch` and `bus info`: every sensor of a line polled in turn over one port, with the
// same turns, back-off and identity checks as the window's bus view.
#include <string>

#include "cli/commands.h"

namespace dz::cli {

struct BusOptions {
    std::string busFile;    // a bus file: port, line settings, sensors and labels
    std::string addresses;  // or a list such as "5,9,17" or "1-40"
    double intervalS = 1.0;  // the shortest cycle; a cycle takes as long as its turns need
    int count = 0;           // cycles to run, 0: until Ctrl+C
    std::string csvFile;
    bool reconnect = false;
};

int runBusWatch(const CommonOptions& o, const BusOptions& b, Streams s);
// One cycle: each sensor's identity, readings and link health, one line each (or JSON).
int runBusInfo(const CommonOptions& o, const BusOptions& b, Streams s);

}  // namespace dz::cli
