#pragma once

#include <string>

#include "cli/commands.h"

namespace dz::cli {

struct DiagnoseOptions {
    std::string addresses;  // empty: --address
    double seconds = 10;
};

// The shortest and longest run, in seconds.
inline constexpr double kShortestDiagnosisS = 1;
inline constexpr double kLongestDiagnosisS = 600;

// The line doctor on the port: listens to the silent line, reads each address's identity,
// then prints its findings, each with its evidence and what to do (or one JSON document).
// 0 when nothing calls for action, 1 when a finding does or the port failed, 2 for bad options.
int runDiagnose(const CommonOptions& o, const DiagnoseOptions& d, Streams s);

}  // namespace dz::cli
