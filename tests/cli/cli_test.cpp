// dazaderi-cli end to end: the program against dazaderi-sim on a pty, as a script runs it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "port/zcomm.h"
#include "cli_program.h"
#include "sim_child.h"

namespace dz::test {
namespace {

using sim::test::ProgramResult;
using sim::test::runProgram;
using sim::test::SimChild;
using sim::test::TempDir;

// The time limit for each CLI run in this file, 20 s.
constexpr int kLimitMs = 20000;

// Puts the program path in front of `args`. `env` is passed on to runProgram as extra environment
// entries.
ProgramResult cli(std::vector<std::string> args, const std::vector<std::string>& env = {}) {
    args.insert(args.begin(), cliPath());
    return runProgram(args, kLimitMs, env);
}

// The CLI against one simulated device.
struct Device {
    // The lambda appends "--log" to the simulator's arguments, so its stderr records each received
    // frame for writesSeen().
    explicit Device(std::vector<std::string> args)
        : sim([&] {
              args.push_back("--log");
              return args;
          }()) {}
    SimChild sim;
    std::string port() const { return sim.portPath(); }
    // Puts "--port <pty>" in front of the caller's arguments, so global options such as --address
    // can still follow in `args`.
    ProgramResult run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--port", port()});
        return cli(std::move(args));
    }
    // Register values as the simulator holds them ("get 0x8004 8" on its console).
    std::string registers(const std::string& what) { return sim.command("get " + what); }
    // Writes the simulator received (function 6 or 16) so far.
    int writesSeen() {
        // Counts logged frames that begin with address 01 and function 06 or 10 (16). Writes to
        // other addresses are not counted. Each search restarts one character past the last match,
        // so every occurrence is counted.
        const std::string& log = sim.errText();
        int n = 0;
        for (const char* f : {"RX 01 06 ", "RX 01 10 "})
            for (size_t at = log.find(f); at != std::string::npos; at = log.find(f, at + 1)) ++n;
        return n;
    }
};

// Non-throwing parse: output that is not JSON gives a discarded value rather than an exception.
nlohmann::json json(const ProgramResult& r) {
    return nlohmann::json::parse(r.out, nullptr, false);
}

// Formats each entry as "name [unit]". An entry without a unit gives "name []".
std::vector<std::string> names(const nlohmann::json& list) {
    std::vector<std::string> out;
    for (const auto& e : list)
        out.push_back(e["name"].get<std::string>() + " [" + e.value("unit", std::string()) + "]");
    return out;
}

// ---- two families: QX2 with statistics and anemometer, and the VK5 tilt sensor ----

TEST(CliFamilies, InfoOnStatisticsAndWind) {
    // Checks that info reads identity, readings, statistics, status bits and the request counters
    // of a QX2 built with options 0x30 and serial 4242.
    Device dev({"--family", "qx2", "--options", "0x30", "--serial", "4242"});
    ASSERT_TRUE(dev.sim.started());
    const auto r = dev.run({"info", "--json"});
    ASSERT_EQ(r.exitCode, 0) << describe(r);
    const auto j = json(r);
    ASSERT_FALSE(j.is_discarded()) << r.out;
    EXPECT_EQ(j["serial"], 4242);
    EXPECT_EQ(j["firmware"], "90.04-00.00");
    EXPECT_EQ(j["family"], "QX2");
    EXPECT_EQ(names(j["readings"]),
              (std::vector<std::string>{"Irrad [W/m2]", "PT100 t [°C]", "Wind speed [m/s]",
                                        "Internal t [°C]"}));
    // Every reading carries a numeric value, not just a name.
    for (const auto& reading : j["readings"]) EXPECT_TRUE(reading["value"].is_number()) << reading;
    EXPECT_EQ(names(j["statistics"]).size(), 3u);
    ASSERT_EQ(j["status"].size(), 7u);
    EXPECT_EQ(j["status"][0]["name"], "Cal.");
    EXPECT_EQ(j["status"][0]["text"], "OK");
    // Identity, OPTIONS word, live block, internal temperature: one request each.
    EXPECT_EQ(j["counters"]["tx"], 4);
    EXPECT_EQ(j["counters"]["timeouts"], 0);

    // The same device without --json prints a text report; the family line and the statistics'
    // energy unit must both appear in it.
    const auto text = dev.run({"info"});
    ASSERT_EQ(text.exitCode, 0) << describe(text);
    EXPECT_NE(text.out.find("QX2 (statistics, anemometer input)"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Energy [Wh/m2]"), std::string::npos) << text.out;
}

// A VK5 reports pitch and roll. The "statistics" key is left out entirely, not just empty.
TEST(CliFamilies, InfoOnTilt) {
    Device dev({"--family", "vk5"});
    ASSERT_TRUE(dev.sim.started());
    const auto r = dev.run({"--json", "info"});
    ASSERT_EQ(r.exitCode, 0) << describe(r);
    const auto j = json(r);
    EXPECT_EQ(j["family"], "VK5 tilt");
    EXPECT_EQ(names(j["readings"]),
              (std::vector<std::string>{"Irrad [W/m2]", "PT100 t [°C]", "Pitch [°]", "Roll [°]",
                                        "Internal t [°C]"}));
    EXPECT_FALSE(j.contains("statistics"));
}

// A plain get lists every setting of the family in a fixed order. wind-k is printed with eight
// decimals.
TEST(CliFamilies, GetAllAndByName) {
    Device qx2({"--family", "qx2", "--options", "0x30"});
    auto r = qx2.run({"get"});
    ASSERT_EQ(r.exitCode, 0) << describe(r);
    EXPECT_EQ(r.out,
              "address=1\nbitrate=19.2\nframing=8N1\nserial-delay=0\npt100=on\n"
              "energy-threshold=200\nwind-k=0.70019531\n");
    // Named settings with --json come back as an object of string values.
    r = qx2.run({"get", "wind-k", "bitrate", "--json"});
    ASSERT_EQ(r.exitCode, 0) << describe(r);
    EXPECT_EQ(json(r), nlohmann::json::parse(R"({"wind-k":"0.70019531","bitrate":"19.2"})"));

    Device vk5({"--family", "vk5"});
    r = vk5.run({"get"});
    ASSERT_EQ(r.exitCode, 0) << describe(r);
    // A family without wind-k leaves it out of the full list.
    EXPECT_EQ(r.out.find("wind-k"), std::string::npos) << r.out;
    // A setting this family does not have is a usage error naming the ones it has.
    r = vk5.run({"get", "wind-k"});
    EXPECT_EQ(r.exitCode, 2) << describe(r);
    EXPECT_NE(r.err.find("possible: address, bitrate, framing, serial-delay, pt100"),
              std::string::npos)
        << r.err;
}

// Both families run the watch. Each run uses --count 3, so the CSV has one header and three rows,
// and stdout has three lines.
TEST(CliFamilies, WatchWritesCsvLines) {
    for (const char* family : {"qx2", "vk5"}) {
        Device dev({"--family", family, "--options", "0x30"});
        TempDir dir;
        const std::string csv = dir.path() + "/log.csv";
        const auto r = dev.run({"watch", "--interval", "0.1", "--count", "3", "--csv", csv});
        ASSERT_EQ(r.exitCode, 0) << describe(r);
        std::ifstream in(csv);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        ASSERT_EQ(lines.size(), 4u) << family;
        // rfind(…, 0) == 0 checks that the header starts with these columns.
        EXPECT_EQ(lines[0].rfind("time,Irrad [W/m2],PT100 t [°C],", 0), 0u) << lines[0];
        // 2026-12-13T05:07:09.250+01:00: date, time with milliseconds and the offset.
        EXPECT_EQ(lines[1][10], 'T');
        // "YYYY-MM-DD" fills indexes 0–9, so 'T' sits at 10. "HH:MM:SS.mmm" fills 11–22, so the
        // offset's sign sits at 23.
        EXPECT_TRUE(lines[1][23] == '+' || lines[1][23] == '-') << lines[1];
        // No ",," means no column in a reading row is empty.
        EXPECT_EQ(lines[1].find(",,"), std::string::npos) << lines[1];
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 3) << r.out;
    }
}

// ---- an adapter that echoes what it sends ----

TEST(CliEcho, AnExactEchoIsDroppedAndCostsNoErrors) {
    // With echo=full the simulator repeats every request before its reply. The default echo
    // handling must remove that echo without counting errors or timeouts.
    Device dev({"--family", "qx2", "--options", "0x30", "--fault", "echo=full"});
    auto r = dev.run({"info"});
    ASSERT_EQ(r.exitCode, 0) << describe(r);
    EXPECT_NE(r.out.find("tx/errors/timeouts/NAKs       4 / 0 / 0 / 0"), std::string::npos)
        << r.out;
    // Writes through the echo are written once and verified.
    r = dev.run({"set", "serial-delay=7"});
    ASSERT_EQ(r.exitCode, 0) << describe(r);
    EXPECT_NE(r.out.find("serial-delay: 0 -> 7  verified"), std::string::npos) << r.out;
    // Only one write reached the simulator, so the echo was not taken as a failed write and sent
    // again.
    EXPECT_EQ(dev.writesSeen(), 1);
    EXPECT_EQ(dev.registers("0x8007"), "registers 0x8007=7");
}

// Two cases are expected to fail: a full echo with removal turned off, and a partial echo
// (echo=skip1) that "auto" does not take as an echo. Both must end with "no good reply" and exit
// 1.
TEST(CliEcho, WithoutEchoRemovalOrWithAPartialEchoNothingIsAnswered) {
    struct Case {
        const char* fault;
        const char* echo;
    };
    for (const Case& c : {Case{"echo=full", "off"}, Case{"echo=skip1", "auto"}}) {
        SCOPED_TRACE(std::string(c.fault) + " --echo " + c.echo);
        Device dev({"--family", "wind", "--fault", c.fault});
        const auto r = dev.run({"--echo", c.echo, "--reply-delay", "0", "info"});
        EXPECT_EQ(r.exitCode, 1) << describe(r);
        EXPECT_NE(r.err.find("no good reply"), std::string::npos) << r.err;
    }
    // With echo on, a line without echo loses each reply's first bytes.
    Device clean({"--family", "wind"});
    // "--echo on" on a line without echo discards the start of each real reply. "auto" on the same
    // line works.
    EXPECT_EQ(clean.run({"--echo", "on", "--reply-delay", "0", "info"}).exitCode, 1);
    EXPECT_EQ(clean.run({"--echo", "auto", "info"}).exitCode, 0);
}

// ---- an adapter pulled out and plugged in again ----

TEST(CliReconnect, WatchWaitsForThePortAndTheLogShowsTheGap) {
    // The sensor vanishes for one second in the middle of a reconnecting watch. The CSV must show
    // that time as one run of empty rows between readings.
    Device dev({"--family", "wind"});
    TempDir dir;
    const std::string csv = dir.path() + "/log.csv";
    // The name the simulator announces comes back with the port, as a by-id name does.
    const std::string name = dev.sim.portsDir() + "/sim-wind-" + std::to_string(dev.sim.pid());
    // Counts the lines on stdout so far; the step below uses it as its trigger.
    const auto lines = [](const ProgramResult& r) {
        return std::count(r.out.begin(), r.out.end(), '\n');
    };
    // Once three reading lines are out, the step tells the simulator to vanish for one second
    // while the watch runs.
    std::vector<sim::test::Step> steps{
        {[&](const ProgramResult& r) { return lines(r) >= 3; },
         [&](pid_t) { EXPECT_EQ(dev.sim.command("vanish 1"), "vanished for 1 s"); }}};
    // The watch opens the announced name, not the pty path, so it can find the port again under
    // the same name.
    const auto r = runProgram({cliPath(), "--port", name, "--reply-delay", "0", "watch",
                               "--interval", "0.2", "--count", "16", "--reconnect", "--csv", csv},
                              kLimitMs, {}, steps);
    ASSERT_EQ(r.exitCode, 0) << describe(r);
    EXPECT_NE(r.err.find(name + " went away; waiting for it to come back"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("the port is back"), std::string::npos) << r.err;
    std::ifstream in(csv);
    std::vector<std::string> rows;
    for (std::string l; std::getline(in, l);) rows.push_back(l);
    // One header plus the 16 rows from --count.
    ASSERT_EQ(rows.size(), 17u);
    // Readings, then empty lines while the port was gone, then readings again: a gap.
    std::string shape;
    // A row holding ",,," (empty fields) counts as '-', any other row as 'v'. For example
    // "vvvv-----vvvvvvv".
    for (size_t i = 1; i < rows.size(); ++i) shape += rows[i].find(",,,") == std::string::npos ? 'v' : '-';
    EXPECT_EQ(shape.front(), 'v') << shape;
    EXPECT_EQ(shape.back(), 'v') << shape;
    const size_t gapStart = shape.find('-');
    ASSERT_NE(gapStart, std::string::npos) << shape;
    // The first 'v' after the gap must come just after the last '-', so all the '-' rows are next
    // to each other.
    EXPECT_EQ(shape.find('v', gapStart), shape.find_last_of('-') + 1) << "one gap: " << shape;
    // The watch wrote nothing to the sensor.
    EXPECT_EQ(dev.writesSeen(), 0);
}

// Without --reconnect, the same vanish after the first output line ends the watch with exit 1
// before its 30 counts.
TEST(CliReconnect, WithoutItAPortThatGoesEndsTheWatch) {
    Device dev({"--family", "wind"});
    const std::string name = dev.sim.portsDir() + "/sim-wind-" + std::to_string(dev.sim.pid());
    std::vector<sim::test::Step> steps{
        {[](const ProgramResult& r) { return !r.out.empty(); },
         [&](pid_t) { dev.sim.command("vanish 1"); }}};
    const auto r = runProgram({cliPath(), "--port", name, "--reply-delay", "0", "watch",
                               "--interval", "0.2", "--count", "30"},
                              kLimitMs, {}, steps);
    EXPECT_EQ(r.exitCode, 1) << describe(r);
    EXPECT_NE(r.err.find("went away"), std::string::npos) << r.err;
}

// ---- set: verified writes, line settings last, the new address and bitrate ----

TEST(CliSet, WritesVerifiesAndSaves) {
    // Three settings are written and --save stores them. Each is checked in the simulator's
    // registers and, for 0x800B, by mbpoll.
    Device dev({"--family", "qx2", "--options", "0x30"});
    const auto r =
        dev.run({"set", "serial-delay=12", "wind-k=1.5", "energy-threshold=300", "--save"});
    ASSERT_EQ(r.exitCode, 0) << describe(r);
    EXPECT_NE(r.out.find("serial-delay: 0 -> 12  verified"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("saved"), std::string::npos) << r.out;
    EXPECT_EQ(dev.registers("0x8007"), "registers 0x8007=12");
    // The register value matches wind-k × 2048: 1.5 gives 3072. The 1434 in the backup test
    // likewise gives 0.70019531.
    EXPECT_EQ(dev.registers("0x8030"), "registers 0x8030=3072");
    // Independent read-back: mbpoll asks the simulator for what set wrote.
    const auto poll =
        runProgram({"mbpoll", "-m", "rtu", "-a", "1", "-b", "19200", "-P", "none", "-t", "4", "-0",
                    "-r", "32779", "-c", "1", "-1", "-q", dev.port()},
                   kLimitMs);
    ASSERT_EQ(poll.exitCode, 0) << poll.out << poll.err;
    EXPECT_NE(poll.out.find("[32779]: \t300"), std::string::npos) << poll.out;
}

// bitrate is given in kbit/s. Once set, the device no longer answers at the default 19200, so a
// plain info fails and only --baud 57600 reaches it.
TEST(CliSet, BitrateReopensAndVerifies) {
    Device dev({"--family", "vk5"});
    auto r = dev.run({"set", "bitrate=57.6", "serial-delay=3"});
    ASSERT_EQ(r.exitCode, 0) << describe(r);
    // The line setting goes last, after the other setting.
    EXPECT_LT(r.out.find("serial-delay"), r.out.find("bitrate")) << r.out;
    EXPECT_NE(r.out.find("bitrate: 19.2 -> 57.6  verified"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("now answers at address 1 at 57600 8N1"), std::string::npos) << r.out;
    EXPECT_EQ(dev.run({"info"}).exitCode, 1);
    r = dev.run({"--baud", "57600", "get", "bitrate"});
    EXPECT_EQ(r.exitCode, 0) << describe(r);
    EXPECT_EQ(r.out, "bitrate=57.6\n");
}

// The new address is read back at 7 before success is reported, and the device then answers there.
TEST(CliSet, AddressChangeVerifiedAtTheNewAddress) {
    Device dev({"--family", "qx2", "--options", "0x30"});
    auto r = dev.run({"set", "address=7"});
    ASSERT_EQ(r.exitCode, 0) << describe(r);
    EXPECT_NE(r.out.find("address: 1 -> 7  verified"), std::string::npos) << r.out;
    // Read back at 7 before the program said so.
    EXPECT_NE(dev.sim.errText().find("RX 07 03 80 04 00 01"), std::string::npos);
    r = dev.run({"--address", "7", "get", "address"});
    EXPECT_EQ(r.out, "address=7\n") << describe(r);
}

// The simulator refuses the save with exception 4. The expected message shows the save as a write
// of 1 to 0x8100.
TEST(CliSet, RefusalPartWayListsWhatWasWritten) {
    // The device refuses the save command: both settings are in, the save is not.
    Device dev({"--family", "qx2", "--options", "0x30", "--fault", "exception=0x8100:4"});
    const auto r = dev.run({"set", "serial-delay=4", "energy-threshold=10", "--save"});
    // A refusal from the device exits 1, not 2, and stderr splits the requested steps into what
    // was written and verified and what was not.
    EXPECT_EQ(r.exitCode, 1) << describe(r);
    EXPECT_NE(r.err.find("the device refused a write of 1 to 0x8100 with exception 4 (server "
                         "device failure) at address 1 at 19200 8N1 on " +
                         dev.port()),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("written and verified: serial-delay=4 energy-threshold=10\n"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("not written: save"), std::string::npos) << r.err;
}

// ---- backup and restore ----

TEST(CliBackup, ChangeThreeRestoreEqual) {
    // A backup with --calibration holds the settings, the raw registers and sixteen calibration
    // words. Restoring it after three changes must bring back exactly the earlier `get` output.
    Device dev({"--family", "qx2", "--options", "0x30"});
    TempDir dir;
    const std::string file = dir.path() + "/qx2.json";
    auto r = dev.run({"backup", file, "--calibration"});
    ASSERT_EQ(r.exitCode, 0) << describe(r);
    const std::string before = dev.run({"get"}).out;
    std::ifstream in(file);
    const auto saved = nlohmann::json::parse(in, nullptr, false);
    EXPECT_EQ(saved["format"], "dazaderi-configuration");
    EXPECT_EQ(saved["version"], 1);
    EXPECT_EQ(saved["settings"]["wind-k"], "0.70019531");
    EXPECT_EQ(saved["registers"]["0x8030"], 1434);
    EXPECT_EQ(saved["calibration"].size(), 16u);

    r = dev.run({"set", "serial-delay=20", "pt100=off", "wind-k=2"});
    ASSERT_EQ(r.exitCode, 0) << describe(r);
    ASSERT_NE(dev.run({"get"}).out, before);

    // The count of writes before the dry run; the dry run must leave it unchanged.
    const int writes = dev.writesSeen();
    r = dev.run({"restore", file, "--dry-run"});
    ASSERT_EQ(r.exitCode, 0) << describe(r);
    // The dry run lists only the three settings that differ, each with its current and backup
    // value.
    EXPECT_EQ(r.out,
              "serial-delay: 20 -> 0  (dry run)\npt100: off -> on  (dry run)\n"
              "wind-k: 2.00000000 -> 0.70019531  (dry run)\n");
    EXPECT_EQ(dev.writesSeen(), writes) << "a dry run wrote to the device";

    r = dev.run({"restore", file});
    ASSERT_EQ(r.exitCode, 0) << describe(r);
    // Restore verifies and saves without being given --save.
    EXPECT_NE(r.out.find("restored 3 settings, verified and saved"), std::string::npos) << r.out;
    EXPECT_EQ(dev.run({"get"}).out, before);
    // Restoring again with --calibration finds nothing to change, so the calibration words also
    // still match.
    r = dev.run({"restore", file, "--calibration"});
    EXPECT_EQ(r.out, "nothing differs\n") << describe(r);
}

// A VK5 backup restored onto a wind device is refused with exit 2, naming the source family and
// --force, and nothing is written.
TEST(CliBackup, OtherFamilyRefused) {
    Device tilt({"--family", "vk5"});
    TempDir dir;
    const std::string file = dir.path() + "/vk5.json";
    ASSERT_EQ(tilt.run({"backup", file}).exitCode, 0);
    Device wind({"--family", "wind"});
    const int writes = wind.writesSeen();
    auto r = wind.run({"restore", file});
    EXPECT_EQ(r.exitCode, 2) << describe(r);
    EXPECT_NE(r.err.find("from a VK5 tilt device"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--force"), std::string::npos) << r.err;
    EXPECT_EQ(wind.writesSeen(), writes);
}

// Every malformed file must exit 2 with the program's name prefix. The /dev/null port would give
// exit 1 ("not a serial port") if the file got that far, so exit 2 shows the file was rejected
// first.
TEST(CliBackup, NotABackupIsAUsageError) {
    TempDir dir;
    const std::string file = dir.path() + "/x.json";
    const std::string head = R"({"format":"dazaderi-configuration","version":1,)";
    for (const std::string& text :
         {std::string("not json"), std::string("{\"format\":\"other\"}"),
          std::string("{\"format\":\"dazaderi-configuration\",\"version\":99}"),
          head + R"("device":5})", head + R"("device":null})", head + R"("device":[]})",
          head + R"("device":{"serial":1,"firmware_registers":"0x96000100"},"registers":[]})",
          // a file far larger than any configuration file
          head + R"("x":")" + std::string(200000, 'x') + "\"}"}) {
        // The temporary ofstream is closed at the end of the statement, so the file is complete
        // before the CLI reads it.
        std::ofstream(file) << text;
        const auto r = cli({"--port", "/dev/null", "restore", file});
        EXPECT_EQ(r.exitCode, 2) << text.substr(0, 100) << "\n" << describe(r);
        EXPECT_EQ(r.err.rfind("dazaderi-cli: ", 0), 0u) << describe(r);
    }
    // Not regular files: refused at once, before anything is read from them.
    const std::string fifo = dir.path() + "/fifo";
    ASSERT_EQ(runProgram({"mkfifo", fifo}, kLimitMs).exitCode, 0);
    // A device file, a directory and a FIFO. Opening the FIFO for reading would wait for a writer
    // that never comes, so the check has to come before any read.
    for (const std::string& path : {std::string("/dev/zero"), dir.path(), fifo}) {
        const auto r = cli({"--port", "/dev/null", "restore", path, "--dry-run"});
        EXPECT_EQ(r.exitCode, 2) << path << "\n" << describe(r);
        EXPECT_NE(r.err.find(path + " is not a regular file"), std::string::npos) << r.err;
    }
}

// ---- what restore writes: only values the device takes, onto a free address ----

// A backup of `dev` with registers changed by hand.
std::string editedBackup(Device& dev, const TempDir& dir,
                         const std::vector<std::pair<std::string, unsigned>>& registers) {
    // "settings" is removed, so only the edited registers decide what restore would write.
    const std::string file = dir.path() + "/edited.json";
    EXPECT_EQ(dev.run({"backup", file}).exitCode, 0);
    std::ifstream in(file);
    auto j = nlohmann::json::parse(in);
    j.erase("settings");
    for (const auto& [reg, value] : registers) j["registers"][reg] = value;
    std::ofstream(file) << j.dump(2);
    return file;
}

// Each edited register holds a value the device does not take. Restore must name every such value
// with its register and allowed range, exit 2, print nothing on stdout and write nothing, both as
// a dry run and for real.
TEST(CliRestore, ValuesTheDeviceDoesNotTakeAreNamedAndNothingIsWritten) {
    const struct {
        const char* family;
        const char* options;
        std::vector<std::pair<std::string, unsigned>> registers;
        std::vector<std::string> named;
    } cases[] = {
        {"vk5",
         "0",
         {{"0x8004", 248}, {"0x8005", 9}, {"0x8006", 7}, {"0x8007", 5000}},
         {"address=248 (register 0x8004; possible: 1..247)",
          "bitrate=9 (register 0x8005; possible: 9.6|19.2|38.4|57.6|115.2)",
          "framing=7 (register 0x8006; possible: 8N1|8E1|8O1|8N2)",
          "serial-delay=5000 (register 0x8007; possible: 0..100)"}},
        {"vk5", "0", {{"0x8004", 0}}, {"address=0 (register 0x8004; possible: 1..247)"}},
        {"vk5", "0", {{"0x8004", 65535}}, {"address=65535 (register 0x8004; possible: 1..247)"}},
        // a framing this family does not have
        {"vk5",
         "0",
         {{"0x8006", 4}},
         {"framing=SL comp (register 0x8006; possible: 8N1|8E1|8O1|8N2)"}},
        {"qx2",
         "0x30",
         {{"0x800B", 65000}},
         {"energy-threshold=65000 (register 0x800B; possible: 0..2000)"}},
    };
    for (const auto& c : cases) {
        Device dev({"--family", c.family, "--options", c.options});
        TempDir dir;
        const std::string file = editedBackup(dev, dir, c.registers);
        // The empty string is the real restore: `*dry` is then '\0', so no flag is added.
        for (const char* dry : {"--dry-run", ""}) {
            std::vector<std::string> args{"restore", file};
            if (*dry) args.push_back(dry);
            const auto r = dev.run(args);
            EXPECT_EQ(r.exitCode, 2) << describe(r);
            EXPECT_NE(r.err.find("holds values this device does not take; nothing was written"),
                      std::string::npos)
                << r.err;
            for (const auto& n : c.named)
                EXPECT_NE(r.err.find("  " + n + "\n"), std::string::npos) << r.err;
            EXPECT_EQ(r.out, "") << describe(r);
        }
        // Counted after both passes, so even the real restore wrote nothing.
        EXPECT_EQ(dev.writesSeen(), 0) << c.family;
    }
}

// Only the settings entry is edited, so the registers still match the device. Restore goes by the
// registers, finds nothing differs, exits 0 and warns about the disagreement on stderr.
TEST(CliRestore, SettingsThatDisagreeWithTheRegistersAreNamed) {
    Device dev({"--family", "vk5"});
    TempDir dir;
    const std::string file = dir.path() + "/vk5.json";
    ASSERT_EQ(dev.run({"backup", file}).exitCode, 0);
    std::ifstream in(file);
    auto j = nlohmann::json::parse(in);
    j["settings"]["serial-delay"] = "20";  // edited by name only
    std::ofstream(file) << j.dump(2);
    const auto r = dev.run({"restore", file, "--dry-run"});
    EXPECT_EQ(r.exitCode, 0) << describe(r);
    EXPECT_EQ(r.out, "nothing differs\n");
    EXPECT_NE(r.err.find(": \"settings\" has serial-delay=20 but \"registers\" has 0x8007=0 "
                         "(serial-delay=0); restore uses \"registers\""),
              std::string::npos)
        << r.err;
}

// With --json, stdout holds a single object in both runs. A dry run has no "written" key. A real
// run lists the written settings and "save", and the human summary goes to stderr.
TEST(CliRestore, JsonIsOneDocumentAndMessagesGoToStandardError) {
    Device dev({"--family", "vk5"});
    TempDir dir;
    const std::string file = dir.path() + "/vk5.json";
    ASSERT_EQ(dev.run({"backup", file}).exitCode, 0);
    ASSERT_EQ(dev.run({"set", "serial-delay=9", "pt100=off"}).exitCode, 0);

    auto r = dev.run({"--json", "restore", file, "--dry-run"});
    ASSERT_EQ(r.exitCode, 0) << describe(r);
    auto j = json(r);
    ASSERT_TRUE(j.is_object()) << r.out;
    EXPECT_EQ(j["dry_run"], true);
    EXPECT_EQ(j["settings"].size(), 2u);
    EXPECT_FALSE(j.contains("written"));

    r = dev.run({"--json", "restore", file});
    ASSERT_EQ(r.exitCode, 0) << describe(r);
    j = json(r);
    ASSERT_TRUE(j.is_object()) << r.out;
    EXPECT_EQ(j["dry_run"], false);
    EXPECT_EQ(j["written"], nlohmann::json::parse(R"(["serial-delay=0","pt100=on","save"])"));
    EXPECT_NE(r.err.find("restored 2 settings, verified and saved"), std::string::npos) << r.err;
}

// The first calibration word is changed so that restore must write the calibration. The simulator
// refuses writes to 0x97FF with exception 4, and the message must say the words read back equal
// but may not be stored, with no setting written.
TEST(CliRestore, ACalibrationWriteCutOffSaysTheWordsMayBeInTheDevice) {
    Device dev({"--family", "qx2", "--options", "0x30", "--fault", "exception=0x97FF:4"});
    TempDir dir;
    const std::string file = dir.path() + "/qx2.json";
    ASSERT_EQ(dev.run({"backup", file, "--calibration"}).exitCode, 0);
    std::ifstream in(file);
    auto j = nlohmann::json::parse(in);
    j["calibration"][0] = "0x1234";
    std::ofstream(file) << j.dump(2);
    const auto r = dev.run({"restore", file, "--calibration"});
    EXPECT_EQ(r.exitCode, 1) << describe(r);
    EXPECT_NE(r.err.find("the sixteen calibration words are in the device (read back equal) but "
                         "may not be stored"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("not written: every setting"), std::string::npos) << r.err;
}

// ---- a new address where another sensor answers ----

TEST(CliAddress, SetOntoAnOccupiedAddressIsRefusedUnlessForced) {
    // The sensor at 1 asks to move to 5, where the VK5 answers. This is refused with exit 2, it
    // names the other device and --force, and nothing is written.
    Device bus({"--bus", "qx2@1,vk5@5"});
    ASSERT_TRUE(bus.sim.started());
    auto r = bus.run({"set", "address=5", "--save"});
    EXPECT_EQ(r.exitCode, 2) << describe(r);
    EXPECT_NE(r.err.find("address 5 is taken: a VK5 tilt device, serial number 230518, "
                         "firmware 96."),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("not written: address=5 save"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--force"), std::string::npos) << r.err;
    EXPECT_EQ(bus.writesSeen(), 0);
    // Both still answer where they were.
    EXPECT_EQ(bus.run({"get", "address"}).out, "address=1\n");
    EXPECT_EQ(bus.run({"--address", "5", "get", "address"}).out, "address=5\n");

    // A free address is asked once (three attempts) and then taken.
    r = bus.run({"set", "address=7"});
    EXPECT_EQ(r.exitCode, 0) << describe(r);
    EXPECT_NE(r.out.find("now answers at address 7"), std::string::npos) << r.out;

    // Forced, it is written. Whether the read-back then comes through the two answering at
    // once depends on their timing; either way the program says where the sensor went.
    r = bus.run({"--address", "7", "set", "address=5", "--force"});
    EXPECT_NE(r.exitCode, 2) << describe(r);
    // Address 07, function 06 (write single register), register 0x8004, value 5: the forced
    // address write went out.
    EXPECT_NE(bus.sim.errText().find("RX 07 06 80 04 00 05"), std::string::npos);
    EXPECT_NE((r.out + r.err).find("at address 5 at 19200 8N1 on " + bus.port()), std::string::npos)
        << describe(r);
}

// A backup of the sensor at 1 is restored onto the sensor at 5. The dry run shows the address
// change and exits 0; the real restore is refused with exit 2 because 1 is taken, and both sensors
// stay where they were.
TEST(CliAddress, RestoreOntoASecondSensorKeepsItOffTheFirstsAddress) {
    Device bus({"--bus", "qx2@1,qx2@5"});
    ASSERT_TRUE(bus.sim.started());
    TempDir dir;
    const std::string file = dir.path() + "/first.json";
    ASSERT_EQ(bus.run({"backup", file}).exitCode, 0);
    auto r = bus.run({"--address", "5", "restore", file, "--dry-run"});
    EXPECT_EQ(r.exitCode, 0) << describe(r);
    EXPECT_EQ(r.out, "address: 5 -> 1  (dry run)\n");
    r = bus.run({"--address", "5", "restore", file});
    EXPECT_EQ(r.exitCode, 2) << describe(r);
    EXPECT_NE(r.err.find("address 1 is taken: a QX2 device, serial number 230517"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(bus.run({"--address", "5", "get", "address"}).out, "address=5\n");
    EXPECT_EQ(bus.run({"get", "address"}).out, "address=1\n");
}

// ---- failures: exit 1 with what happened, where, and what to try ----

TEST(CliFailures, SilentBusyAndMissingPorts) {
    // With silent=60 the sensor does not answer. The message names the register range, address,
    // line settings, port and attempt count.
    Device dev({"--family", "vk5", "--fault", "silent=60"});
    auto r = dev.run({"info"});
    EXPECT_EQ(r.exitCode, 1) << describe(r);
    EXPECT_NE(r.err.find("no answer to a read of 0x8000..0x8003 from address 1 at 19200 8N1 on " +
                         dev.port() + " after 3 attempts; check the wiring and the line settings"),
              std::string::npos)
        << r.err;

    Device busy({"--family", "vk5"});
    // `holder` opens the port first, so the CLI's own open fails as in use. The connection is
    // closed before the next step.
    serial::ZComm holder;
    holder.setPort(busy.port());
    ASSERT_TRUE(holder.OpenConnection());
    r = busy.run({"info"});
    EXPECT_EQ(r.exitCode, 1) << describe(r);
    EXPECT_NE(r.err.find("cannot open " + busy.port()), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("in use"), std::string::npos) << r.err;
    holder.CloseConnection();

    // A path that does not exist gives exit 1 and "cannot open".
    r = cli({"--port", "/dev/ttyNOSUCH9", "info"});
    EXPECT_EQ(r.exitCode, 1) << describe(r);
    EXPECT_NE(r.err.find("cannot open /dev/ttyNOSUCH9"), std::string::npos) << r.err;
}

// Every case must exit 2 with something on stderr, and the device sees no write at all.
TEST(CliUsage, BadArgumentsExitTwo) {
    Device dev({"--family", "vk5"});
    const std::vector<std::vector<std::string>> cases{
        {"--baud", "1234", "info"},   {"nosuchcommand"},
        {"set", "serial-delay"},      {"set", "colour=blue"},
        {"set", "serial-delay=101"},  {"set", "bitrate=12345"},
        {"--address", "0", "info"},   {"--framing", "7N1", "info"},
        {"watch", "--interval", "0"}, {"get", "nosuchname"},
    };
    for (const auto& args : cases) {
        const auto r = dev.run(args);
        EXPECT_EQ(r.exitCode, 2) << args[0] << " " << (args.size() > 1 ? args[1] : "") << "\n"
                                 << describe(r);
        EXPECT_FALSE(r.err.empty());
    }
    EXPECT_EQ(dev.writesSeen(), 0);
    // Help needs no port or device and exits 0.
    const auto help = cli({"set", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--save"), std::string::npos) << help.out;
}

TEST(CliUsage, VersionIsTheProjects) {
    const auto r = cli({"--version"});
    EXPECT_EQ(r.exitCode, 0) << describe(r);
    // DAZADERI_VERSION is a string literal from the build, joined to the two literals around it.
    EXPECT_EQ(r.out, "dazaderi-cli " DAZADERI_VERSION "\n");
}

TEST(CliOpen, APortThisUserMayNotOpenSaysHowToGetTheRight) {
    // Root opens whatever the mode says; as root the port layer's tests show the same words.
    if (::geteuid() == 0) GTEST_SKIP() << "root opens whatever the mode says";
    Device dev({"--family", "vk5"});
    ASSERT_TRUE(dev.sim.started());
    // Takes away all access to the pty for this user.
    ASSERT_EQ(::chmod(dev.port().c_str(), 0), 0);
    const auto r = dev.run({"info"});
    EXPECT_EQ(r.exitCode, 1) << describe(r);
    EXPECT_NE(r.err.find("no permission to open " + dev.port() +
                         ": ask the administrator for read and write access to it"),
              std::string::npos)
        << r.err;
    // A permission error must not offer the "close any other program" advice given for a busy
    // port.
    EXPECT_EQ(r.err.find("close any other program"), std::string::npos)
        << "no advice that cannot help: " << r.err;
}

// ---- messages that point the technician the right way ----

TEST(CliMessages, SayWhatCameInsteadOfAReply) {
    // Each fault sends bytes that are not a good reply. The error must say what came, and never
    // "no answer".
    const struct {
        const char* fault;
        const char* says;
    } cases[] = {
        {"wrongaddr", "replies from address 2"},
        {"garbage=3", "3 bytes of noise before"},
    };
    for (const auto& c : cases) {
        Device dev({"--family", "vk5", "--fault", c.fault});
        const auto r = dev.run({"info"});
        EXPECT_EQ(r.exitCode, 1) << c.fault << "\n" << describe(r);
        EXPECT_NE(r.err.find(std::string("no good reply to a read of 0x8000..0x8003 from address 1 "
                                         "at 19200 8N1 on ") +
                             dev.port() + ": " + c.says),
                  std::string::npos)
            << c.fault << "\n" << r.err;
        EXPECT_EQ(r.err.find("no answer"), std::string::npos) << r.err;
    }
}

// Exception 6 must be named in words after its number.
TEST(CliMessages, ExceptionsNamedAsModbusNamesThem) {
    Device dev({"--family", "qx2", "--options", "0x30", "--fault", "exception=0x8007:6"});
    const auto r = dev.run({"set", "serial-delay=3"});
    EXPECT_EQ(r.exitCode, 1) << describe(r);
    EXPECT_NE(r.err.find("with exception 6 (server device busy)"), std::string::npos) << r.err;
}

// /dev/null opens but is not a serial port. The message must say so and must not claim the port is
// in use.
TEST(CliMessages, NotASerialPort) {
    const auto r = cli({"--port", "/dev/null", "info"});
    EXPECT_EQ(r.exitCode, 1) << describe(r);
    EXPECT_NE(r.err.find("/dev/null is not a serial port"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("in use"), std::string::npos) << r.err;
}

TEST(CliMessages, RangesInWords) {
    // Zero, a negative number, 1e6 (above 86400) and a non-number all get the same short range
    // message.
    for (const char* interval : {"0", "-1", "1e6", "soon"}) {
        const auto r = cli({"--port", "/dev/null", "watch", "--interval", interval});
        EXPECT_EQ(r.exitCode, 2) << describe(r);
        EXPECT_NE(r.err.find("--interval: takes seconds from 0.01 to 86400 (one day)"),
                  std::string::npos)
            << r.err;
        EXPECT_LT(r.err.size(), 200u) << r.err;
    }
    const auto r = cli({"--port", "/dev/null", "watch", "--count", "-2"});
    EXPECT_EQ(r.exitCode, 2) << describe(r);
    EXPECT_NE(r.err.find("--count: takes a whole number"), std::string::npos) << r.err;
}

// A setting named twice is rejected before any write, with nothing on stdout.
TEST(CliSet, ASettingNamedTwiceIsRefused) {
    Device dev({"--family", "vk5"});
    const auto r = dev.run({"set", "address=5", "serial-delay=2", "address=6"});
    EXPECT_EQ(r.exitCode, 2) << describe(r);
    EXPECT_NE(r.err.find("\"address\" is named twice (address=5 and address=6)"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(dev.writesSeen(), 0);
}

// After changing to 8N2, the device answers only with that framing, so the follow-up get passes
// it, in lower case.
TEST(CliSet, FramingChangeSaysWhereTheDeviceAnswers) {
    Device dev({"--family", "vk5"});
    auto r = dev.run({"set", "framing=8N2"});
    ASSERT_EQ(r.exitCode, 0) << describe(r);
    EXPECT_NE(r.out.find("framing: 8N1 -> 8N2  verified"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("the device now answers at address 1 at 19200 8N2 on " + dev.port()),
              std::string::npos)
        << r.out;
    // Any case, as set and scan take it.
    r = dev.run({"--framing", "8n2", "get", "framing"});
    EXPECT_EQ(r.exitCode, 0) << describe(r);
    EXPECT_EQ(r.out, "framing=8N2\n");
}

// The help must show each setting's allowed values and the example "bitrate=57600".
TEST(CliSet, HelpListsTheValueForms) {
    const auto r = cli({"set", "--help"});
    EXPECT_EQ(r.exitCode, 0) << describe(r);
    for (const char* form : {"address", "1..247", "bitrate", "9.6|19.2|38.4|57.6|115.2", "framing",
                             "8N1|8E1|8O1|8N2", "wind-k", "bitrate=57600"})
        EXPECT_NE(r.out.find(form), std::string::npos) << form << "\n" << r.out;
}

// ---- --json on every command: one document on standard output, messages on standard error ----

TEST(CliJson, SetAndBackup) {
    // The "changes" list comes in the order named. "answers_at" reports the new address 3, so
    // later runs in this test pass --address 3.
    Device dev({"--family", "qx2", "--options", "0x30"});
    auto r = dev.run({"--json", "set", "serial-delay=7", "address=3", "--save"});
    ASSERT_EQ(r.exitCode, 0) << describe(r);
    auto j = json(r);
    ASSERT_TRUE(j.is_object()) << r.out;
    EXPECT_EQ(j["changes"], nlohmann::json::parse(R"([
        {"name": "serial-delay", "from": "0", "to": "7", "verified": true},
        {"name": "address", "from": "1", "to": "3", "verified": true}])"));
    EXPECT_EQ(j["saved"], true);
    EXPECT_EQ(j["answers_at"]["address"], 3);
    EXPECT_EQ(j["answers_at"]["framing"], "8N1");

    r = dev.run({"--address", "3", "--json", "set", "serial-delay=9", "--dry-run"});
    ASSERT_EQ(r.exitCode, 0) << describe(r);
    EXPECT_EQ(json(r)["dry_run"], true) << r.out;
    // In a dry run nothing is written, so nothing is marked verified.
    EXPECT_EQ(json(r)["changes"][0]["verified"], false) << r.out;

    TempDir dir;
    const std::string file = dir.path() + "/b.json";
    r = dev.run({"--address", "3", "backup", file, "--json"});
    ASSERT_EQ(r.exitCode, 0) << describe(r);
    j = json(r);
    ASSERT_TRUE(j.is_object()) << r.out;
    EXPECT_EQ(j["file"], file);
    EXPECT_EQ(j["family"], "QX2");
    // No --calibration was given, so the backup reports it left the calibration out.
    EXPECT_EQ(j["calibration"], false);
}

TEST(CliPorts, ListsTheSimulatorsPort) {
    Device dev({"--family", "vk5"});
    // The simulator's ports directory is "<runtime>/dazaderi/ports". Removing that suffix and
    // passing the rest as XDG_RUNTIME_DIR makes the CLI list the same directory.
    const std::string suffix = "/dazaderi/ports";
    const std::string runtime =
        dev.sim.portsDir().substr(0, dev.sim.portsDir().size() - suffix.size());
    const auto r = cli({"ports", "--json"}, {"XDG_RUNTIME_DIR=" + runtime});
    ASSERT_EQ(r.exitCode, 0) << describe(r);
    EXPECT_NE(r.out.find("sim-vk5-"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace dz::test
