// dazaderi-cli: commission, read, back up and restore a sensor from a script.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <csignal>
#include <iostream>

#include "cli/bus_commands.h"
#include "cli/commission.h"
#include "cli/commands.h"
#include "cli/diagnose.h"
#include "cli/scan.h"
#include "port/line_settings.h"
#include "sensor/register_meanings.h"
#include "session/scan_plan.h"

namespace {

// Only forwards to requestStop, which sets flags, as a signal handler may.
void onSignal(int signal) {
    dz::cli::requestStop(signal);
}

// The framings' names joined: "8N1|8E1|8O1|8N2", or "8N1, 8E1, 8O1 or 8N2".
std::string framingNames(const std::string& between, const std::string& beforeLast) {
    using namespace dz::device;
    // Joins the framings with `between`, and uses `beforeLast` before the last one.
    std::string out;
    for (size_t i = 0; i < kFramings.size(); ++i) {
        if (i > 0) out += i + 1 == kFramings.size() ? beforeLast : between;
        out += framingName(kFramings[i]);
    }
    return out;
}

// "8n1" as well as "8N1", as the scan's --framings and set's framing= take it.
CLI::Validator framingOption() {
    return CLI::Validator(
        [](std::string& text) {
            // Any spelling the parser accepts is rewritten to the canonical name, so "8e1" is
            // stored as "8E1". An empty string returned means the value is valid.
            const auto f = dz::device::framingFromName(text);
            if (!f) return "takes " + framingNames(", ", " or ") + ", in either case";
            text = dz::device::framingName(*f);
            return std::string();
        },
        framingNames("|", "|"));
}

// The bitrates --baud takes.
std::vector<int> bitrateChoices() {
    // The bitrates are copied into a vector for CLI::IsMember.
    const auto& bauds = dz::device::kBitrates;
    return std::vector<int>(bauds.begin(), bauds.end());
}

// Limits said in words: CLI11's own ranges print the extremes of a double.
CLI::Validator secondsBetween(double low, double high, const std::string& words) {
    return CLI::Validator(
        [=](std::string& text) {
            double v = 0;
            // Both limits are inclusive. The negated test also refuses NaN, and text that is not a
            // number gets the same message.
            if (!CLI::detail::lexical_cast(text, v) || !(v >= low && v <= high))
                return "takes " + words;
            return std::string();
        },
        "SECONDS");
}

CLI::Validator wholeNumberFrom0(const std::string& words) {
    return CLI::Validator(
        [=](std::string& text) {
            long long v = 0;
            // The value is parsed as long long so that a number too large for an int gets the
            // plain message. The range 0 to 2147483647 fits the int options it checks.
            if (!CLI::detail::lexical_cast(text, v) || v < 0 || v > 2147483647)
                return "takes " + words;
            return std::string();
        },
        "N");
}

// Every setting and the values it takes, for set --help.
std::string settingForms() {
    using namespace dz::device;
    // A Features value with hasSLComp set, so that choices depending on that flag are listed too.
    Features every;
    every.hasSLComp = true;
    std::string out = "Settings, each only where the device has it, and their values:\n";
    for (const SettingMeaning& m : settingMeanings()) {
        std::string key = m.key;
        // Each key is padded to at least 18 characters, and to at least two spaces past its end: a
        // 7-letter key becomes 18 wide, a 17-letter key 19 wide.
        key.resize(std::max<size_t>(key.size() + 2, 18), ' ');
        out += "  " + key + settingChoices(m, every) + "\n";
    }
    out += "Values as the window shows them or as numbers (bitrate=57600 or bitrate=57.6); "
           "names in either case (framing=8e1). Each setting once per command.\n";
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace dz::cli;
    CLI::App app{"Commission, read, back up and restore a sensor on a Modbus RTU line.",
                 "dazaderi-cli"};
    // Exactly one command must be named; a run without one is a parse error.
    app.require_subcommand(1);
    app.footer("Output and messages are in English whatever the system's language, so that "
               "scripts can read them; only the window speaks other languages.");
    app.set_help_all_flag("--help-all", "every command's options too");
    app.set_version_flag("--version", "dazaderi-cli " DAZADERI_VERSION, "the version and exit");
    // With fallthrough, the options of the top level, such as --port, may also come after the
    // command's name.
    app.fallthrough();
    CommonOptions common;
    app.add_option("--port", common.port,
                   "serial port (default: the only one there is; see the ports command)");
    app.add_option("--address", common.address, "node address of the device")
        ->default_val(1)
        ->check(CLI::Range(1, 247));
    app.add_option("--baud", common.baud, "bitrate")
        ->default_val(19200)
        ->check(CLI::IsMember(bitrateChoices()));
    app.add_option("--framing", common.framing, "data bits, parity and stop bits")
        ->default_val("8N1")
        ->transform(framingOption());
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
    // Parsed as text and turned into an EchoMode after parsing, below.
    std::string echo = "auto";
    app.add_option("--echo", echo,
                   "an RS-485 adapter that hands back what it sends: auto drops an exact copy of "
                   "the request ahead of the reply, on drops the request's length of bytes, off "
                   "drops nothing")
        ->default_val("auto")
        ->transform(CLI::IsMember({"auto", "on", "off"}, CLI::ignore_case));
    app.add_flag("--json", common.json, "machine-readable output on standard output");

    auto* ports = app.add_subcommand("ports", "list the serial ports");
    auto* info = app.add_subcommand(
        "info", "serial number, firmware, family, readings, status, statistics, link counters");

    // An empty list means every value.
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
    bool force = false;
    set->add_flag("--force", force, "write an address even where another device answers");
    set->footer(settingForms());

    WatchOptions watch;
    auto* watchCmd = app.add_subcommand("watch", "readings and status once per interval");
    watchCmd
        ->add_option("--interval", watch.intervalS,
                     "seconds between readings, 0.01 to 86400 (one day); the reads keep to the "
                     "clock")
        ->default_val(1.0)
        ->check(secondsBetween(kShortestIntervalS, kLongestIntervalS,
                               "seconds from 0.01 to 86400 (one day), e.g. 0.5 or 60"));
    watchCmd->add_option("--count", watch.count, "readings to take (default: until Ctrl+C)")
        ->check(wholeNumberFrom0("a whole number of readings, 0 or more (0: until Ctrl+C)"));
    watchCmd->add_option("--csv", watch.csvFile, "also log to this CSV file");
    watchCmd->add_flag("--reconnect", watch.reconnect,
                       "when the port goes (a USB adapter pulled out), wait for its name to come "
                       "back and go on at the same settings; the readings meanwhile are empty");

    // set, backup and restore share these variables. Only one command runs, so they never
    // conflict.
    std::string file;
    bool calibration = false;
    auto* backup = app.add_subcommand("backup", "save identity and configuration to a JSON file");
    backup->add_option("FILE", file, "file to write")->required();
    backup->add_flag("--calibration", calibration, "also the sixteen non-volatile words");

    auto* restore =
        app.add_subcommand("restore", "write a backup's settings back, verified and saved");
    restore->add_option("FILE", file, "file to read")->required();
    restore->add_flag("--calibration", calibration, "also the sixteen non-volatile words");
    restore->add_flag("--dry-run", dryRun, "only show what differs");
    restore->add_flag("--force", force,
                      "restore a file from another family, or onto an address another device "
                      "answers at");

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

    BusOptions bus;
    auto* busCmd = app.add_subcommand(
        "bus", "every sensor of an RS-485 line in turn, one request on the line at a time");
    busCmd->require_subcommand(1);
    auto* busWatch = busCmd->add_subcommand(
        "watch", "each sensor's readings and status every cycle; a sensor that stops answering "
                 "is asked again after growing pauses");
    auto* busInfo = busCmd->add_subcommand(
        "info", "one line per sensor: identity, readings and how its link fares");
    // Both bus commands fill the same BusOptions, so a value given to one is read the same way by
    // the other.
    for (CLI::App* sub : {busWatch, busInfo}) {
        sub->add_option("--bus", bus.busFile,
                        "a bus file: port, line settings, sensors and their labels (--port "
                        "replaces its port)");
        sub->add_option("--addresses", bus.addresses, "or the sensors' addresses, e.g. 5,9,17 or 1-40");
    }
    busWatch
        ->add_option("--interval", bus.intervalS,
                     "the shortest cycle in seconds, 0.01 to 86400; a cycle takes as long as its "
                     "sensors need")
        ->default_val(1.0)
        ->check(secondsBetween(kShortestIntervalS, kLongestIntervalS,
                               "seconds from 0.01 to 86400 (one day), e.g. 0.5 or 60"));
    busWatch->add_option("--count", bus.count, "cycles to run (default: until Ctrl+C)")
        ->check(wholeNumberFrom0("a whole number of cycles, 0 or more (0: until Ctrl+C)"));
    busWatch->add_option("--csv", bus.csvFile, "also log the whole bus to this CSV file");
    busWatch->add_flag("--reconnect", bus.reconnect,
                       "when the port goes, wait for its name to come back and go on");

    DiagnoseOptions diagnose;
    auto* diagnoseCmd = app.add_subcommand(
        "diagnose",
        "the line doctor: listens to the silent line, then reads each address for a while, and "
        "says what is wrong (echo, noise, bitrate, swapped wires, slow replies) and what to do");
    diagnoseCmd->add_option("--addresses", diagnose.addresses,
                            "the sensors' addresses to judge, e.g. 5,9 or 1-4 (default: --address)");
    diagnoseCmd
        ->add_option("--seconds", diagnose.seconds,
                     "the length of the run, 1 to 600; about a third listens to the silent line")
        ->default_val(10)
        ->check(secondsBetween(kShortestDiagnosisS, kLongestDiagnosisS,
                               "seconds from 1 to 600, e.g. 10"));


    CommissionOptions commission;
    auto* commissionCmd = app.add_subcommand(
        "commission",
        "give new sensors, connected one after the other alone on the line, each the next free "
        "address, the line settings of --baud and --framing and a profile's settings; verified, "
        "saved and recorded");
    commissionCmd
        ->add_option("--first-address", commission.firstAddress,
                     "the address the first sensor gets; the next ones count up, passing by "
                     "addresses where something answers")
        ->check(CLI::Range(1, 247));
    commissionCmd->add_option("--addresses", commission.addresses,
                              "or the addresses to give, in turn, e.g. 10-20,31");
    commissionCmd->add_option("--count", commission.count,
                              "sensors to commission (default: until the addresses are used up "
                              "or Ctrl+C)")
        ->check(wholeNumberFrom0("a whole number of sensors, 0 or more (0: until Ctrl+C)"));
    commissionCmd->add_option("--profile", commission.profile,
                              "a configuration file from backup: its settings (not its address, "
                              "bitrate or framing) go to every sensor; a sensor lacking one of "
                              "them is refused");
    commissionCmd
        ->add_option("--record", commission.record,
                     "the record, a CSV file with one line per sensor; the bus file of the "
                     "sensors commissioned goes beside it (line3.csv: line3.json). An earlier "
                     "record is carried on")
        ->required();
    commissionCmd->add_flag("--yes", commission.yes,
                            "ask nothing before writing to each sensor (needed when standard "
                            "input is no terminal)");
    commissionCmd
        ->add_option("--search-after", commission.scanAfterS,
                     "seconds of silence at address 1 at 19200 8N1 before every address and "
                     "line setting is searched for a sensor set up elsewhere (0: only on Enter)")
        ->default_val(10)
        ->check(secondsBetween(0, kLongestIntervalS, "seconds from 0 to 86400"));

    // Every command, including the two under bus, passes options it does not know to its parent,
    // so the common options work after any command name.
    for (CLI::App* sub : {ports, info, get, set, watchCmd, backup, restore, scanCmd, busCmd,
                          busWatch, busInfo, diagnoseCmd, commissionCmd})
        sub->fallthrough();

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "dazaderi-cli: " << e.what() << "\nRun with --help for more information.\n";
        return kExitUsage;
    }

    // The transform above has already reduced the value to one of the three lowercase names.
    common.echo = echo == "on"    ? dz::modbus::EchoMode::On
                  : echo == "off" ? dz::modbus::EchoMode::Off
                                  : dz::modbus::EchoMode::Auto;

    // Handlers are installed only after parsing, so a signal during parsing ends the process the
    // default way.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    Streams s{std::cout, std::cerr};
    // Exactly one command has been parsed. bus itself requires bus watch or bus info, so it is
    // dispatched through those two. The final return is reached only if nothing matched.
    const int code = [&] {
        if (*ports) return runPorts(common, s);
        if (*info) return runInfo(common, s);
        if (*get) return runGet(common, names, s);
        if (*set) return runSet(common, assignments, save, dryRun, force, s);
        if (*watchCmd) return runWatch(common, watch, s);
        if (*backup) return runBackup(common, file, calibration, s);
        if (*restore) return runRestore(common, file, calibration, dryRun, force, s);
        if (*scanCmd) return runScan(common, scan, s);
        if (*busWatch) return runBusWatch(common, bus, s);
        if (*busInfo) return runBusInfo(common, bus, s);
        if (*diagnoseCmd) return runDiagnose(common, diagnose, s);
        if (*commissionCmd) return runCommission(common, commission, s);
        return kExitUsage;
    }();
    // A failure caused by a signal becomes 128 plus the signal's number, with a message on
    // standard error.
    return exitAfterSignal(code, s);
}
