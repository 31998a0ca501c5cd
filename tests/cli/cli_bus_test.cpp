// dazaderi-cli's bus commands against the simulator's bus: every sensor in turn with its own
// family and values, a sensor switched off and on again while the watch runs, a device that is
// not the one the bus file names, and the refusals of a bad command line or file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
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

// Time limit in milliseconds handed to runProgram for every run of the command line program in
// this file.
constexpr int kLimitMs = 60000;

// Runs dazaderi-cli from the directory in DAZADERI_BIN, or from the working directory when that
// variable is unset, with the given arguments placed after the program path. The steps are
// forwarded unchanged, so a test can act on the simulator while the program runs.
ProgramResult cli(std::vector<std::string> args, std::vector<Step> steps = {}) {
    const char* dir = std::getenv("DAZADERI_BIN");
    args.insert(args.begin(), std::string(dir ? dir : ".") + "/dazaderi-cli");
    return runProgram(args, kLimitMs, {}, std::move(steps));
}

// Splits text into its newline-terminated lines. Text after the last newline is dropped, so "a\nb"
// gives only {"a"}, and empty text gives no lines.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    for (size_t at = 0, eol; (eol = text.find('\n', at)) != std::string::npos; at = eol + 1)
        out.push_back(text.substr(at, eol - at));
    return out;
}

// Starts with one empty cell, so an empty line yields one empty cell rather than none. Quote
// characters only toggle the quoted state and never reach a cell, which keeps commas inside
// quotes: a,"b,c", gives {"a", "b,c", ""}.
std::vector<std::string> csvCells(const std::string& line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            cells.emplace_back();
        else
            cells.back() += c;
    }
    return cells;
}

// Nothing answers at address 20, so the text run must exit 1 and name it on a fourth line. The
// JSON run asks only answering addresses and must exit 0. Each rfind(..., 0) == 0 check tests
// whether a line starts with the text.
TEST(CliBus, InfoGivesEachSensorItsOwnFamilyAndSaysWhoIsMissing) {
    SimChild sim({"--bus", "wind@5,air@9,irradiance@12", "--serial", "4100"});
    ASSERT_TRUE(sim.started());
    const auto r = cli({"--port", sim.portPath(), "bus", "info", "--addresses", "5,9,12,20"});
    EXPECT_EQ(r.exitCode, 1) << describe(r);
    const auto lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), 4u) << describe(r);
    // Serials follow the order of the simulator's --bus list from --serial 4100 upward, so wind
    // gets 4100, air 4101 and irradiance 4102.
    EXPECT_EQ(lines[0].rfind("5  wind  serial 4100", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("9  air  serial 4101", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find("°C"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("%"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2].rfind("12  irradiance  serial 4102", 0), 0u) << lines[2];
    EXPECT_NE(lines[2].find("W/m2"), std::string::npos) << lines[2];
    EXPECT_EQ(lines[3].rfind("20  not answering", 0), 0u) << lines[3];
    EXPECT_NE(r.err.find("1 of 4 sensors did not answer"), std::string::npos) << r.err;

    const auto j = cli({"--port", sim.portPath(), "--json", "bus", "info", "--addresses", "5,9"});
    EXPECT_EQ(j.exitCode, 0) << describe(j);
    // Parsing without exceptions turns bad output into a discarded value, so the is_array check
    // fails with the output shown instead of throwing.
    const auto list = nlohmann::json::parse(j.out, nullptr, false);
    ASSERT_TRUE(list.is_array()) << j.out;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["family"], "wind");
    EXPECT_EQ(list[1]["serial"], 4101);
    EXPECT_EQ(list[1]["answering"], true);
    EXPECT_EQ(list[1]["link"]["failures"], 0);
}

// Sensor 9 is switched off after two cycles and on again later: its cells are empty while it is
// off, the others' never, every line's values belong to the sensor of its column, and it is
// asked again after its pauses.
TEST(CliBus, WatchLogsASensorThatGoesAndComesBack) {
    SimChild sim({"--bus", "wind@5,air@9,irradiance@12", "--serial", "4100"});
    ASSERT_TRUE(sim.started());
    TempDir dir;
    const std::string csv = dir.path() + "/bus.csv";
    // The steps send the simulator's console "off 9" after two lines of output and "on 9" after
    // twelve. With --count 30 the run must print 30 JSON lines, one per cycle.
    const auto r = cli({"--port", sim.portPath(), "--json", "bus", "watch", "--addresses", "5,9,12",
                        "--interval", "0.2", "--count", "30", "--csv", csv},
                       {{linesOut(2), [&](pid_t) { sim.command("off 9"); }},
                        {linesOut(12), [&](pid_t) { sim.command("on 9"); }}});
    EXPECT_EQ(r.exitCode, 0) << describe(r);
    const auto out = linesOf(r.out);
    ASSERT_EQ(out.size(), 30u) << describe(r);
    int silentCycles = 0;
    bool backAtEnd = false;
    for (const std::string& line : out) {
        const auto j = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(j.is_object()) << line;
        ASSERT_EQ(j["sensors"].size(), 3u);
        const auto& air = j["sensors"][1];
        EXPECT_EQ(j["sensors"][0]["answering"], true) << line;
        EXPECT_EQ(j["sensors"][2]["answering"], true) << line;
        // Only a sensor that is not answering has to carry silent_since. Its silent cycles are
        // counted so they can be compared with the CSV below.
        if (air["answering"] == false) {
            ++silentCycles;
            EXPECT_TRUE(air.contains("silent_since")) << line;
        }
        // Overwritten on every line, so it ends up holding only the state of the last cycle.
        backAtEnd = air["answering"] == true;
        for (const auto& s : j["sensors"]) {
            // A sensor with no serial in its entry is skipped. Every serial shown must be its own
            // address's: 5 gives 4100, 9 gives 4101 and 12 gives 4102.
            if (!s.contains("serial")) continue;
            const int address = s["address"].get<int>();
            EXPECT_EQ(s["serial"], 4100 + (address == 5 ? 0 : address == 9 ? 1 : 2)) << line;
        }
    }
    EXPECT_GE(silentCycles, 3) << r.out;
    EXPECT_TRUE(backAtEnd) << r.out;

    const auto lines = fileLines(csv);
    // One header row plus one row per cycle, 30 in all.
    ASSERT_EQ(lines.size(), 31u) << describe(r);
    const auto header = csvCells(lines[0]);
    EXPECT_EQ(header[0], "time");
    std::vector<size_t> airColumns;
    // Every value column's header must start with its address and ": ". All columns of address 9
    // are collected, because the air sensor has more than one value.
    for (size_t c = 1; c < header.size(); ++c) {
        EXPECT_TRUE(header[c].rfind("5: ", 0) == 0 || header[c].rfind("9: ", 0) == 0 ||
                    header[c].rfind("12: ", 0) == 0)
            << header[c];
        if (header[c].rfind("9: ", 0) == 0) airColumns.push_back(c);
    }
    ASSERT_FALSE(airColumns.empty()) << lines[0];
    int emptyAir = 0;
    for (size_t k = 1; k < lines.size(); ++k) {
        const auto cells = csvCells(lines[k]);
        ASSERT_EQ(cells.size(), header.size()) << lines[k];
        for (size_t c = 1; c < cells.size(); ++c) {
            const bool air = std::find(airColumns.begin(), airColumns.end(), c) != airColumns.end();
            // Columns of the sensors that stay on must hold a value in every row.
            if (!air) {
                EXPECT_FALSE(cells[c].empty()) << header[c] << " in " << lines[k];
            }
        }
        // Only the first air column is checked. Its empty rows must match the JSON cycles that
        // reported sensor 9 as not answering, which ties the CSV and the JSON output cycle by
        // cycle.
        if (csvCells(lines[k])[airColumns[0]].empty()) ++emptyAir;
    }
    EXPECT_EQ(emptyAir, silentCycles);
}

// The bus file supplies the port, the line settings and the labels. Sensor 5's serial matches the
// file and is not flagged. Sensor 9 answers with 4101 where the file expects 777, and the run
// still exits 0.
TEST(CliBus, ABusFileNamesTheLineAndAnotherSerialIsFlagged) {
    SimChild sim({"--bus", "wind@5,air@9", "--serial", "4100"});
    ASSERT_TRUE(sim.started());
    TempDir dir;
    const std::string file = dir.path() + "/line.json";
    std::ofstream(file) << R"({"format": "dazaderi-bus", "version": 1, "port": ")"
                        << sim.portPath()
                        << R"(", "bitrate": 19200, "framing": "8N1", "sensors": [
        {"address": 5, "label": "mast wind", "family": "wind", "serial": 4100},
        {"address": 9, "label": "air north", "serial": 777}]})";
    // No --port is given here, so the port can come only from the bus file.
    const auto r = cli({"bus", "watch", "--bus", file, "--count", "1"});
    EXPECT_EQ(r.exitCode, 0) << describe(r);
    const auto lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), 2u) << describe(r);
    EXPECT_NE(lines[0].find("mast wind (5)"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("ANOTHER"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("air north (9)"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("ANOTHER DEVICE: serial 4101, expected 777"), std::string::npos)
        << lines[1];
}

// Every case must exit 2 and name its reason on stderr.
TEST(CliBus, RefusesWhatItCannotUse) {
    TempDir dir;
    // A bus file that lists address 5 twice.
    const std::string twice = dir.path() + "/twice.json";
    std::ofstream(twice) << R"({"format": "dazaderi-bus", "version": 1, "port": "/dev/null",
        "bitrate": 19200, "framing": "8N1", "sensors": [{"address": 5}, {"address": 5}]})";
    const std::string broken = dir.path() + "/broken.json";
    std::ofstream(broken) << "{ not json";
    struct Case {
        std::vector<std::string> args;
        std::string said;
    };
    // Cases: neither source given, both sources given, addresses 0 and 300 outside 1 to 247, the
    // duplicate file, the unparsable file and a missing file. The file errors are recognised by
    // the path in the message.
    const Case cases[] = {
        {{"bus", "watch"}, "--bus FILE or with --addresses"},
        {{"bus", "watch", "--bus", twice, "--addresses", "5"}, "--bus FILE or with --addresses"},
        {{"bus", "info", "--addresses", "0,300"}, "addresses 1 to 247"},
        {{"bus", "info", "--bus", twice}, twice + ":"},
        {{"bus", "info", "--bus", broken}, broken + ":"},
        {{"bus", "info", "--bus", dir.path() + "/none.json"}, "none.json"},
    };
    for (const Case& c : cases) {
        const auto r = cli(c.args);
        EXPECT_EQ(r.exitCode, 2) << describe(r);
        EXPECT_NE(r.err.find(c.said), std::string::npos) << describe(r);
    }
}

}  // namespace
}  // namespace dz::test
