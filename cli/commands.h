#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace dz::cli {

// Exit statuses.
inline constexpr int kExitDone = 0;
inline constexpr int kExitDevice = 1;  // anything the device or the port did
inline constexpr int kExitUsage = 2;   // bad option, unknown name, value out of range, bad file

struct CommonOptions {
    std::string port;  // empty: the only port there is
    int address = 1;
    unsigned baud = 19200;
    std::string framing = "8N1";
    // The sensor's reply delay in ms as the user knows it (--reply-delay), or -1: unknown.
    int replyDelayMs = -1;
    // The round trip of a network link in ms, where it is longer than its connect showed.
    int linkDelayMs = 0;
    bool json = false;
};


struct WatchOptions {
    double intervalS = 1.0;
    int count = 0;  // 0: until Ctrl+C
    std::string csvFile;
};

// Where a command writes: results to `out`, messages to `err`.
struct Streams {
    std::ostream& out;
    std::ostream& err;
};

int runPorts(const CommonOptions& o, Streams s);
int runInfo(const CommonOptions& o, Streams s);
int runGet(const CommonOptions& o, const std::vector<std::string>& names, Streams s);
// `force`: write an address even where another device answers.
int runSet(const CommonOptions& o, const std::vector<std::string>& assignments, bool save,
           bool dryRun, bool force, Streams s);
int runWatch(const CommonOptions& o, const WatchOptions& w, Streams s);
int runBackup(const CommonOptions& o, const std::string& file, bool calibration, Streams s);
// `force`: a file of another family (its settings this device lacks skipped), and an address
// where another device answers.
int runRestore(const CommonOptions& o, const std::string& file, bool calibration, bool dryRun,
               bool force, Streams s);

// Ends a running watch at its next step (from a signal handler: only sets a flag).
void requestStop();
bool stopRequested();

// The port the options name, or the only one there is; false with the exit status when there
// is none to choose or no single one.
bool portFromOptions(const CommonOptions& o, Streams s, std::string& port, int& exitCode);

}  // namespace dz::cli
