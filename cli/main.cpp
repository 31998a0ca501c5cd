// dazaderi-cli: commission, read, back up and restore a sensor from a script.
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "cli/commands.h"
#include "cli/scan.h"

namespace {

void onInterrupt(int) {
    dz::cli::requestStop();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace dz::cli;
    CLI::App app{"Commission, read, back up and restore a sensor on a Modbus RTU line.",
                 "dazaderi-cli"};
    app.require_subcommand(1);
    app.fallthrough();
    CommonOptions common;
    app.add_option("--port", common.port,
                   "serial port (default: the only one there is; see the ports command)");
    app.add_option("--address", common.address, "node address of the device")
        ->default_val(1)
        ->check(CLI::Range(1, 247));
    app.add_option("--baud", common.baud, "bitrate")
        ->default_val(19200)
        ->check(CLI::IsMember({9600, 19200, 38400, 57600, 115200}));
    app.add_option("--framing", common.framing, "data bits, parity and stop bits")
        ->default_val("8N1")
        ->check(CLI::IsMember({"8N1", "8E1", "8O1", "8N2"}));
    app.add_option("--reply-delay", common.replyDelayMs,
                   "the sensor's reply delay (its serial-delay setting), ms: replies are awaited "
                   "that much longer. Without it, as for 100 ms until the sensor answers fast or "
                   "its own is read. For scan: the longest a sensor on the line may be set to (a "
                   "shorter one scans faster; default 100)")
        ->check(CLI::Range(0, 100));
    app.add_option("--link-delay", common.linkDelayMs,
                   "round trip of a network link to the serial server, ms, where it is longer "
                   "than the connect measured (a relay that holds the data)")
        ->check(CLI::Range(0, 10000));
    app.add_flag("--json", common.json, "machine-readable output on standard output");

    auto* ports = app.add_subcommand("ports", "list the serial ports");
    auto* info = app.add_subcommand(
        "info", "serial number, firmware, family, readings, status, statistics, link counters");

    std::vector<std::string> names;
    auto* get = app.add_subcommand("get", "configuration values by name (all when none is named)");
    get->add_option("NAME", names,
                    "address, bitrate, framing, serial-delay, analog-mode, analog-source, pt100, "
                    "leds, energy-threshold, wind-k");

    std::vector<std::string> assignments;
    bool save = false;
    bool dryRun = false;
    auto* set = app.add_subcommand(
        "set", "write settings, each verified by reading back; line settings last");
    set->add_option("NAME=VALUE", assignments, "e.g. address=5 bitrate=57600 framing=8E1")
        ->required();
    set->add_flag("--save", save, "make the settings permanent");
    set->add_flag("--dry-run", dryRun, "only show what would change");

    WatchOptions watch;
    auto* watchCmd = app.add_subcommand("watch", "readings and status once per interval");
    watchCmd->add_option("--interval", watch.intervalS, "seconds between readings")
        ->default_val(1.0)
        ->check(CLI::PositiveNumber);
    watchCmd->add_option("--count", watch.count, "readings to take (default: until Ctrl+C)")
        ->check(CLI::NonNegativeNumber);
    watchCmd->add_option("--csv", watch.csvFile, "also log to this CSV file");

    std::string file;
    bool calibration = false;
    auto* backup = app.add_subcommand("backup", "save identity and configuration to a JSON file");
    backup->add_option("FILE", file, "file to write")->required();
    backup->add_flag("--calibration", calibration, "also the sixteen non-volatile words");

    bool force = false;
    auto* restore =
        app.add_subcommand("restore", "write a backup's settings back, verified and saved");
    restore->add_option("FILE", file, "file to read")->required();
    restore->add_flag("--calibration", calibration, "also the sixteen non-volatile words");
    restore->add_flag("--dry-run", dryRun, "only show what differs");
    restore->add_flag("--force", force, "restore a file from another family");

    ScanOptions scan;
    auto* scanCmd = app.add_subcommand(
        "scan",
        "find sensors whose address or line settings are unknown: --baud/--framing first, then "
        "19200 8N1, then the other bitrates and framings; one read per address");
    scanCmd->add_option("--addresses", scan.addresses, "ranges and lists, e.g. 1-10,17")
        ->default_val("1-247");
    scanCmd->add_option("--bauds", scan.bauds, "all, or a list such as 9600,19200")
        ->default_val("all");
    scanCmd->add_option("--framings", scan.framings, "all, or a list such as 8N1,8E1")
        ->default_val("all");
    scanCmd->add_flag("--all", scan.wholeBus,
                      "scan the whole bus instead of stopping at the first find");

    for (CLI::App* sub : {ports, info, get, set, watchCmd, backup, restore, scanCmd})
        sub->fallthrough();

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "dazaderi-cli: " << e.what() << "\nRun with --help for more information.\n";
        return kExitUsage;
    }

    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
    Streams s{std::cout, std::cerr};
    if (*ports) return runPorts(common, s);
    if (*info) return runInfo(common, s);
    if (*get) return runGet(common, names, s);
    if (*set) return runSet(common, assignments, save, dryRun, s);
    if (*watchCmd) return runWatch(common, watch, s);
    if (*backup) return runBackup(common, file, calibration, s);
    if (*restore) return runRestore(common, file, calibration, dryRun, force, s);
    if (*scanCmd) return runScan(common, scan, s);
    return kExitUsage;
}
