// dazaderi-cli commission against the simulator's sequence of new sensors: each found at the
// factory's settings, commissioned, recorded and seen to leave; a record carried on, a sensor
// that goes silent half way, a profile that does not fit, and a stop in the middle.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli_program.h"
#include "sim_child.h"

namespace dz::test {
namespace {

using sim::test::ProgramResult;
using sim::test::runProgram;
using sim::test::SimChild;
using sim::test::Step;
using sim::test::TempDir;

// Time limit in milliseconds passed to runProgram for each run in this file.
constexpr int kLimitMs = 30000;

// Path of a program in the DAZADERI_BIN directory, or in the working directory when that variable
// is unset.
std::string bin(const char* program) {
    const char* dir = std::getenv("DAZADERI_BIN");
    return std::string(dir ? dir : ".") + "/" + program;
}

// A commissioning run at 57600 8E1 from address 10 on the simulator's port.
ProgramResult commission(const SimChild& sim, const std::string& record,
                         std::vector<std::string> extra, std::vector<Step> steps = {}) {
    // --yes is always passed. Extra arguments go after the fixed ones, so each test adds only its
    // count, profile or output format.
    std::vector<std::string> args{bin("dazaderi-cli"), "--port", sim.portPath(), "--baud",
                                  "57600", "--framing", "8E1", "commission", "--first-address",
                                  "10", "--record", record, "--yes"};
    args.insert(args.end(), extra.begin(), extra.end());
    return runProgram(args, kLimitMs, {}, std::move(steps));
}

// The record's lines as cells (the messages hold commas inside quotes).
std::vector<std::vector<std::string>> csv(const std::string& path) {
    // Splits each line the way csvCells does in the bus tests: quotes toggle and are dropped,
    // commas inside them stay. Row 0 is the header.
    std::ifstream in(path);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells(1);
        bool quoted = false;
        for (char c : line) {
            if (c == '"') quoted = !quoted;
            else if (c == ',' && !quoted) cells.emplace_back();
            else cells.back() += c;
        }
        rows.push_back(cells);
    }
    return rows;
}

// Parses without exceptions, so a missing or broken file gives a discarded value that tests can
// check with is_discarded.
nlohmann::json busFile(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

// Ready once `stream` of the program holds `text`.
std::function<bool(const ProgramResult&)> says(const std::string& text, bool onStdout = true) {
    // Checks the output captured so far, stdout by default or stderr when onStdout is false. Used
    // as the trigger of a step.
    return [=](const ProgramResult& r) {
        return (onStdout ? r.out : r.err).find(text) != std::string::npos;
    };
}

std::function<void(pid_t)> console(SimChild& sim, const std::string& line) {
    // The SimChild is captured by reference, so it must outlive the run that fires this step. The
    // console line is copied.
    return [&sim, line](pid_t) { sim.command(line); };
}

std::function<void(pid_t)> interrupt() {
    // Sends SIGINT to the running program's pid, which plays the part of a stop from the console.
    return [](pid_t pid) { ::kill(pid, SIGINT); };
}

// A profile of settings both families of the line have.
std::string profile(const TempDir& dir) {
    // Written into the test's temporary directory; the returned path is passed as --profile.
    const std::string path = dir.path() + "/profile.json";
    std::ofstream(path) << R"({"format": "dazaderi-configuration", "version": 1,
        "device": {"serial": 1, "firmware_registers": "0x90040000"},
        "registers": {"0x8004": 7, "0x8007": 5, "0x800A": 0}})";
    return path;
}

// Twelve columns. Tests index them: 1 result, 2 serial, 3 family, 5 and 6 old address and
// settings, 7 and 8 new ones, 9 settings written, 10 verified, 11 message.
const std::vector<std::string> kHeader{"time",        "result",       "serial",
                                       "family",      "firmware",     "old address",
                                       "old settings", "new address", "new settings",
                                       "settings written", "verified", "message"};

TEST(CliCommission, ThreeSensorsOfTwoFamiliesGetTheirAddressesTheLineAndTheProfile) {
    // Three sensors in sequence, with serials counting up from 5000.
    SimChild sim({"--sequence", "qx2,vk5,qx2", "--serial", "5000", "--auto-unplug", "300"});
    ASSERT_TRUE(sim.started());
    TempDir dir;
    const std::string record = dir.path() + "/line3.csv";
    const auto r = commission(sim, record, {"--count", "3", "--profile", profile(dir)});
    ASSERT_EQ(r.exitCode, 0) << describe(r);
    // Addresses are handed out from --first-address 10 upward, one per sensor in order.
    EXPECT_EQ(r.out,
              "done: QX2 serial 5000 at address 10 57600 8E1, verified\n"
              "done: VK5 tilt serial 5001 at address 11 57600 8E1, verified\n"
              "done: QX2 serial 5002 at address 12 57600 8E1, verified\n");

    const auto rows = csv(record);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], kHeader);
    for (int i = 1; i <= 3; ++i) {
        const auto& row = rows[static_cast<size_t>(i)];
        ASSERT_EQ(row.size(), kHeader.size());
        EXPECT_EQ(row[1], "done");
        // Serials step with the row: row 1 is 5000, row 3 is 5002.
        EXPECT_EQ(row[2], std::to_string(4999 + i));
        // Every sensor was found at the same old settings, address 1 at 19200 8N1.
        EXPECT_EQ(row[5] + " " + row[6], "1 19200 8N1");
        // New address 9 + i, so row 1 gets 10 and row 3 gets 12.
        EXPECT_EQ(row[7] + " " + row[8], std::to_string(9 + i) + " 57600 8E1");
        // The profile's address is no setting the line takes from it.
        EXPECT_EQ(row[9], "serial-delay=5 pt100=off address=" + std::to_string(9 + i) +
                              " framing=8E1 bitrate=57.6 save");
        EXPECT_EQ(row[10], "yes");
    }
    EXPECT_EQ(rows[2][3], "VK5 tilt");

    // The bus file is written next to the record, under the record's name with .json.
    const auto bus = busFile(dir.path() + "/line3.json");
    ASSERT_FALSE(bus.is_discarded());
    EXPECT_EQ(bus["bitrate"], 57600);
    EXPECT_EQ(bus["framing"], "8E1");
    EXPECT_EQ(bus["sensors"], nlohmann::json::parse(R"([
        {"address": 10, "label": "", "family": "QX2", "serial": 5000},
        {"address": 11, "label": "", "family": "VK5 tilt", "serial": 5001},
        {"address": 12, "label": "", "family": "QX2", "serial": 5002}])"));

    // Installed together, each answers at its new settings, as the bus file says.
    EXPECT_EQ(sim.command("plug all"), "plugged all 3 sensors");
    // The bus info run reads the port settings from the new bus file, so every sensor must answer
    // at 57600 8E1.
    const auto info = runProgram({bin("dazaderi-cli"), "--port", sim.portPath(), "bus", "info",
                                  "--bus", dir.path() + "/line3.json"},
                                 kLimitMs);
    ASSERT_EQ(info.exitCode, 0) << describe(info);
    for (const char* line : {"10  QX2  serial 5000", "11  VK5 tilt  serial 5001",
                             "12  QX2  serial 5002"})
        EXPECT_NE(info.out.find(line), std::string::npos) << info.out;
    // With all three plugged, the simulator's console refuses a single-sensor get.
    EXPECT_EQ(sim.command("get 0x8007"), "error: no single sensor of the sequence is on the line; "
                                         "'plug' brings the next");
}

// The record carries over between sessions. Serial 700 is recorded by the first session, so the
// second skips it, and the wind sensor gets the next free address.
TEST(CliCommission, ASensorInTheRecordIsSkippedAndItsAddressNotGivenAgain) {
    TempDir dir;
    const std::string record = dir.path() + "/line.csv";
    {
        SimChild first({"--sequence", "qx2", "--serial", "700"});
        ASSERT_TRUE(first.started());
        const auto r = commission(first, record, {"--count", "1"});
        ASSERT_EQ(r.exitCode, 0) << describe(r);
    }
    // The same sensor again, factory-fresh (reset at the plant), then a new one.
    SimChild sim({"--sequence", "qx2,wind", "--serial", "700"});
    ASSERT_TRUE(sim.started());
    // Once stdout shows the skip, the console plugs the next sensor of the sequence.
    const auto r = commission(sim, record, {"--count", "1", "--json"},
                              {{says("\"skipped\""), console(sim, "plug")}});
    ASSERT_EQ(r.exitCode, 0) << describe(r);
    std::vector<nlohmann::json> lines;
    std::istringstream out(r.out);
    // Each stdout line must be one JSON object; parse throws on anything else.
    for (std::string l; std::getline(out, l);) lines.push_back(nlohmann::json::parse(l));
    ASSERT_EQ(lines.size(), 2u) << r.out;
    EXPECT_EQ(lines[0]["result"], "skipped");
    EXPECT_EQ(lines[0]["serial"], 700);
    EXPECT_NE(lines[0]["message"].get<std::string>().find("commissioned before"),
              std::string::npos);
    EXPECT_EQ(lines[1]["result"], "done");
    EXPECT_EQ(lines[1]["new_address"], "11") << "10 is the first sensor's";
    EXPECT_EQ(lines[1]["verified"], true);

    const auto rows = csv(record);
    // Header, the first session's done row, the skip and the new done row. The second session adds
    // no header.
    ASSERT_EQ(rows.size(), 4u) << "one header for both sessions";
    // Result, serial and new address concatenated: the skip row has an empty new address.
    EXPECT_EQ(rows[2][1] + rows[2][2] + rows[2][7], "skipped700");
    EXPECT_EQ(busFile(dir.path() + "/line.json")["sensors"].size(), 2u);
}

TEST(CliCommission, ASensorThatGoesSilentHalfWayIsNotDoneAndKeepsNoAddress) {
    SimChild sim({"--sequence", "qx2,qx2", "--serial", "800", "--auto-unplug", "300"});
    ASSERT_TRUE(sim.started());
    TempDir dir;
    const std::string record = dir.path() + "/line.csv";
    // The first stderr step silences sensor 801 mid-commissioning; the second stops the run once
    // "not done:" is printed.
    const auto r = commission(sim, record, {},
                              {{says("found QX2 serial 801", false), console(sim, "fault silent=20")},
                               {says("not done:"), interrupt()}});
    EXPECT_EQ(r.exitCode, 1) << describe(r);
    EXPECT_NE(r.out.find("done: QX2 serial 800 at address 10"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("not done: QX2 serial 801: "), std::string::npos) << r.out;
    // Serial 801 must never be reported at an address.
    EXPECT_EQ(r.out.find("serial 801 at address"), std::string::npos) << r.out;
    const auto rows = csv(record);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2][1], "not done");
    EXPECT_EQ(rows[2][10], "no");
    EXPECT_NE(rows[2][11].find("no answer"), std::string::npos) << rows[2][11];
    EXPECT_NE(rows[2][11].find("not written:"), std::string::npos) << rows[2][11];
    const auto bus = busFile(dir.path() + "/line.json");
    // Only serial 800 is listed, so 801 kept no address.
    ASSERT_EQ(bus["sensors"].size(), 1u);
    EXPECT_EQ(bus["sensors"][0]["serial"], 800);
}

TEST(CliCommission, AFamilyTheProfileDoesNotFitIsRefusedBeforeAnythingIsWritten) {
    TempDir dir;
    const std::string qx2Profile = dir.path() + "/qx2.json";
    {
        // A backup from a single qx2 sensor becomes the profile for the sequence.
        SimChild source({"--family", "qx2", "--options", "0x30"});
        ASSERT_TRUE(source.started());
        const auto b = runProgram(
            {bin("dazaderi-cli"), "--port", source.portPath(), "backup", qx2Profile}, kLimitMs);
        ASSERT_EQ(b.exitCode, 0) << describe(b);
    }
    // --log makes the simulator's traffic readable through errText for the check at the end.
    SimChild sim({"--sequence", "wind,qx2", "--options", "0x30", "--serial", "900",
                  "--auto-unplug", "300", "--log"});
    ASSERT_TRUE(sim.started());
    const std::string record = dir.path() + "/line.csv";
    // After the wind sensor is refused, the console plugs the qx2 sensor so the count of one can
    // still be met.
    const auto r = commission(sim, record, {"--count", "1", "--profile", qx2Profile},
                              {{says("not done:"), console(sim, "plug")}});
    EXPECT_EQ(r.exitCode, 1) << describe(r);
    const auto rows = csv(record);
    ASSERT_EQ(rows.size(), 3u) << describe(r);
    EXPECT_EQ(rows[1][1] + " " + rows[1][3], "not done wind");
    // An empty settings-written cell, since nothing was written.
    EXPECT_EQ(rows[1][9], "");
    EXPECT_NE(rows[1][11].find("refused: the profile does not fit this wind sensor"),
              std::string::npos)
        << rows[1][11];
    EXPECT_NE(rows[1][11].find("nothing was written"), std::string::npos);
    // The refused wind sensor took no address, so the qx2 gets 10.
    EXPECT_EQ(rows[2][1] + " " + rows[2][7], "done 10") << "the address was kept for the next";
    // Not one write reached the wind sensor.
    const std::string log = sim.errText();
    // The log must not hold this text, which the test's comment ties to a write reaching the wind
    // sensor.
    EXPECT_EQ(log.find("wind@1: RX 01 06"), std::string::npos);
}

TEST(CliCommission, AStopInTheMiddleLeavesTheRecordWhole) {
    SimChild sim({"--sequence", "qx2,vk5,qx2", "--serial", "60", "--auto-unplug", "300"});
    ASSERT_TRUE(sim.started());
    TempDir dir;
    const std::string record = dir.path() + "/line.csv";
    // Stopped as soon as stderr reports the second sensor.
    const auto r = commission(sim, record, {},
                              {{says("found VK5 tilt serial 61", false), interrupt()}});
    const auto rows = csv(record);
    ASSERT_GE(rows.size(), 2u) << describe(r);
    EXPECT_EQ(rows[0], kHeader);
    std::vector<nlohmann::json> done;
    bool cutShort = false;
    // Every row must have full width even after the stop. The serials of done rows are collected
    // for comparison with the bus file.
    for (size_t i = 1; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), kHeader.size()) << i;
        cutShort |= rows[i][1] == "not done";
        if (rows[i][1] == "done") done.push_back(std::stoul(rows[i][2]));
    }
    // A sensor cut short says so, and the exit status with it; else the stop ended the session.
    EXPECT_EQ(r.exitCode, cutShort ? 130 : 0) << describe(r);
    const auto bus = busFile(dir.path() + "/line.json");
    ASSERT_FALSE(bus.is_discarded());
    std::vector<nlohmann::json> listed;
    for (const auto& s : bus["sensors"]) listed.push_back(s["serial"]);
    // The bus file must list exactly the done serials, in order, starting with the first sensor,
    // 60.
    EXPECT_EQ(listed, done);
    EXPECT_EQ(done.front(), 60);
}

}  // namespace
}  // namespace dz::test
