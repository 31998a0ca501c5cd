// dazaderi-cli left to itself: a watch that logs through a line's glitches, ends when its port
// goes and on a signal; every command's end on SIGINT and SIGTERM.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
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

// Time limit in milliseconds for each run of the program, so 30000 gives every test 30 s.
constexpr int kLimitMs = 30000;

ProgramResult cliOn(const SimChild& sim, std::vector<std::string> args, std::vector<Step> steps) {
    // When DAZADERI_BIN is unset, the binary is looked for in the current directory.
    const char* dir = std::getenv("DAZADERI_BIN");
    // The binary path and the simulator's port go first, so for example {"get"} becomes
    // {".../dazaderi-cli", "--port", <port>, "get"}.
    args.insert(args.begin(),
                {std::string(dir ? dir : ".") + "/dazaderi-cli", "--port", sim.portPath()});
    return runProgram(args, kLimitMs, {}, std::move(steps));
}

// The signal is captured by value because the action runs later, once its step's condition on the
// run holds.
std::function<void(pid_t)> sendSignal(int signal) {
    return [signal](pid_t pid) { ::kill(pid, signal); };
}

TEST(CliWatch, GoesOnThroughASilenceWithEmptyCells) {
    SimChild sim({"--family", "vk5"});
    ASSERT_TRUE(sim.started());
    TempDir dir;
    const std::string csv = dir.path() + "/night.csv";
    // After two good lines the sensor says nothing for 1.2 s, then answers again.
    const auto r = cliOn(sim, {"watch", "--interval", "0.2", "--count", "14", "--csv", csv},
                         {{linesOut(2), [&](pid_t) { sim.command("fault silent=1.2"); }}});
    EXPECT_EQ(r.exitCode, 0) << describe(r);
    // --count 14 must still give 14 stdout lines, so a failed read also prints a line.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 14) << r.out;
    EXPECT_NE(r.err.find("no answer to a read of"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(" reads failed"), std::string::npos) << r.err;
    const auto lines = fileLines(csv);
    // The 14 readings plus one header line.
    ASSERT_EQ(lines.size(), 15u) << describe(r);
    // Starts past the header so that only reading lines are counted.
    const auto empty = std::count_if(lines.begin() + 1, lines.end(), [](const std::string& l) {
        return l.find(",,") != std::string::npos;
    });
    EXPECT_GE(empty, 1) << "a failed read is a line with empty cells";
    // The silence ends well before the run does, so the last reading has values again.
    EXPECT_EQ(lines.back().find(",,"), std::string::npos) << "the sensor answered again";
}

TEST(CliWatch, SaysSoAndEndsWhenThePortGoes) {
    // The simulator is held by pointer so that a step can destroy it mid-run with reset, which
    // makes its port vanish.
    auto sim = std::make_unique<SimChild>(std::vector<std::string>{"--family", "vk5"});
    ASSERT_TRUE(sim->started());
    // The path is copied now because the simulator is gone by the time the message is checked.
    const std::string port = sim->portPath();
    TempDir dir;
    const std::string csv = dir.path() + "/log.csv";
    const auto r = cliOn(*sim, {"watch", "--interval", "0.1", "--csv", csv},
                         {{linesOut(2), [&](pid_t) { sim.reset(); }}});
    EXPECT_EQ(r.exitCode, 1) << describe(r);
    EXPECT_NE(r.err.find("the port " + port + " went away"), std::string::npos) << r.err;
    // A port that vanishes must be reported as such and not as a read timeout.
    EXPECT_EQ(r.err.find("no answer"), std::string::npos) << r.err;
    const auto lines = fileLines(csv);
    // The header plus at least the two readings that came out before the reset.
    EXPECT_GE(lines.size(), 3u) << describe(r);
}

TEST(CliWatch, ASignalEndsItWithEveryLineWhole) {
    for (int signal : {SIGINT, SIGTERM}) {
        SimChild sim({"--family", "qx2", "--options", "0x30"});
        ASSERT_TRUE(sim.started());
        TempDir dir;
        const std::string csv = dir.path() + "/log.csv";
        // With --json, each stdout line is parsed below as one JSON object.
        const auto r = cliOn(sim, {"--json", "watch", "--interval", "0.1", "--csv", csv},
                             {{linesOut(3), sendSignal(signal)}});
        // Without --count a signal is how a watch ends: its log is complete.
        EXPECT_EQ(r.exitCode, 0) << describe(r);
        ASSERT_FALSE(r.out.empty());
        // A trailing newline shows that the signal did not cut the last line short.
        EXPECT_EQ(r.out.back(), '\n');
        size_t objects = 0;
        // Walks only newline-terminated lines, which is enough because the check above rules out a
        // partial last line.
        for (size_t at = 0, eol; (eol = r.out.find('\n', at)) != std::string::npos; at = eol + 1) {
            // With exceptions off, bad input yields a non-object value, so the check below fails
            // instead of throwing.
            const auto j = nlohmann::json::parse(r.out.substr(at, eol - at), nullptr, false);
            EXPECT_TRUE(j.is_object()) << r.out.substr(at, eol - at);
            ++objects;
        }
        const auto lines = fileLines(csv);
        // One extra line for the CSV header.
        EXPECT_EQ(lines.size(), objects + 1) << "one CSV line per reading, after the header";
    }
}

TEST(CliSignals, EndAWaitForAReplyAtOnce) {
    // The sensor is silent: each read would wait through three attempts.
    SimChild sim({"--family", "vk5", "--fault", "silent=60", "--log"});
    ASSERT_TRUE(sim.started());
    // 130 is 128 plus SIGINT's 2, and 143 is 128 plus SIGTERM's 15.
    for (const auto& [signal, code, name] :
         {std::tuple{SIGINT, 130, "SIGINT"}, std::tuple{SIGTERM, 143, "SIGTERM"}}) {
        // The signal comes once this run's first request is on the line.
        const size_t before = sim.errText().size();
        const auto asked = [&, before](const ProgramResult&) {
            return sim.errText().find("RX 01 03", before) != std::string::npos;
        };
        const auto r = cliOn(sim, {"get"}, {{asked, sendSignal(signal)}});
        EXPECT_EQ(r.exitCode, code) << describe(r);
        EXPECT_NE(r.err.find(std::string("stopped by ") + name), std::string::npos) << r.err;
        // The signal must cut the wait short, before any attempt times out.
        EXPECT_EQ(r.err.find("no answer"), std::string::npos) << r.err;
    }
}

TEST(CliSignals, ScanStoppedAfterAFindSucceeds) {
    // Two devices share the bus at different addresses.
    SimChild sim({"--bus", "wind@2,air@200"});
    ASSERT_TRUE(sim.started());
    const auto r = cliOn(sim, {"scan", "--reply-delay", "30", "--all", "--bauds", "19200,9600"},
                         {{linesOut(1), sendSignal(SIGINT)}});
    // Unlike get's 130, a scan that has already found a device ends with 0 on SIGINT.
    EXPECT_EQ(r.exitCode, 0) << describe(r);
    // The first output line is the find that triggers the signal.
    EXPECT_NE(r.out.find("address 2  19200 8N1  wind"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("scan stopped"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace dz::test
