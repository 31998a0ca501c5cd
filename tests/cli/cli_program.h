#pragma once

// What the command line's tests share: where dazaderi-cli is, how a run is told in a failure
// message, waiting on its output, and reading back a file it wrote.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "sim_child.h"

namespace dz::test {

// The program under test, from the build's bin directory (DAZADERI_BIN).
inline std::string cliPath() {
    const char* dir = std::getenv("DAZADERI_BIN");
    return std::string(dir ? dir : ".") + "/dazaderi-cli";
}

// Exit status and both outputs, for a failed expectation's message.
inline std::string describe(const sim::test::ProgramResult& r) {
    return "exit " + std::to_string(r.exitCode) + "\nstdout:\n" + r.out + "stderr:\n" + r.err;
}

// Ready once standard output holds `n` lines.
inline std::function<bool(const sim::test::ProgramResult&)> linesOut(int n) {
    return [n](const sim::test::ProgramResult& r) {
        return std::count(r.out.begin(), r.out.end(), '\n') >= n;
    };
}

inline std::vector<std::string> fileLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

}  // namespace dz::test
