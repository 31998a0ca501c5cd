// dazaderi-cli scan against the simulator's sensors on a pty: lines and JSON, the order it
// tries, what it exits with.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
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

// Builds the same path as cliPath(). "scan --reply-delay 30" goes before the caller's arguments,
// so a caller's own --reply-delay comes after the fixed 30.
ProgramResult scan(const SimChild& sim, std::vector<std::string> args) {
    const char* dir = std::getenv("DAZADERI_BIN");
    args.insert(args.begin(), {std::string(dir ? dir : ".") + "/dazaderi-cli", "--port",
                               sim.portPath(), "scan", "--reply-delay", "30"});
    return runProgram(args, 30000);
}

// The sensor is at address 4 and 38400. Without --all, the scan stops at the first sensor it
// finds, so stdout holds exactly one line.
TEST(CliScan, OneLinePerFindAndTheFirstEndsIt) {
    SimChild sim({"--family", "wind", "--address", "4", "--baud", "38400"});
    ASSERT_TRUE(sim.started());
    const auto r = scan(sim, {"--addresses", "1-6", "--bauds", "19200,38400", "--framings", "8N1"});
    EXPECT_EQ(r.exitCode, 0) << describe(r);
    EXPECT_EQ(r.out, "address 4  38400 8N1  wind  firmware 91.00-01.00  serial 230517\n");
    // runProgram captures stderr, so it is not a terminal and the scan must print no progress
    // there.
    EXPECT_EQ(r.err, "") << "no progress when standard error is not a terminal";
}

// Three sensors on one bus; the one at 9 uses 57600 8O1. "--log" makes the simulator log each
// received frame to its stderr, which the test reads at the end.
TEST(CliScan, WholeBusAsJson) {
    SimChild sim({"--bus", "qx2rev5@5,wind@9:57600:8O1,stats@17", "--log"});
    ASSERT_TRUE(sim.started());
    const auto r = scan(sim, {"--addresses", "5,9,17", "--bauds", "19200,57600", "--framings",
                              "8N1,8O1", "--all", "--json"});
    ASSERT_EQ(r.exitCode, 0) << describe(r);
    const auto list = nlohmann::json::parse(r.out, nullptr, false);
    ASSERT_TRUE(list.is_array()) << r.out;
    ASSERT_EQ(list.size(), 3u) << r.out;
    EXPECT_EQ(list[0], (nlohmann::json{{"address", 5},
                                       {"baud", 19200},
                                       {"framing", "8N1"},
                                       {"family", "QX2 rev5"},
                                       {"firmware", "90.05-01.02"},
                                       {"serial", 230517}}));
    // The list is in the order sensors were found: both sensors at 19200 8N1 (5 and 17) come
    // before the one at 57600 8O1 (9).
    EXPECT_EQ(list[1]["address"], 17);
    EXPECT_EQ(list[1]["family"], "irradiance (statistics)");
    EXPECT_EQ(list[2]["address"], 9);
    EXPECT_EQ(list[2]["baud"], 57600);
    EXPECT_EQ(list[2]["framing"], "8O1");
    EXPECT_EQ(list[2]["family"], "wind");
    // The factory setting first: the first request on the line is a probe of address 5 at
    // 19200 8N1.
    const std::string log = sim.errText();
    // As a Modbus RTU frame this is address 05, function 03 (read holding registers), start
    // 0x8000, four registers.
    EXPECT_NE(log.find("RX 05 03 80 00 00 04"), std::string::npos) << log;
}

// Two sensors share address 7, so their replies collide. The scan hears traffic but no valid
// frame, and it finds nothing.
TEST(CliScan, NothingFoundCollisionsNotedBadOptionsAndBusyPort) {
    SimChild sim({"--bus", "wind@7,air@7"});
    ASSERT_TRUE(sim.started());
    auto r = scan(sim, {"--addresses", "6-8", "--bauds", "19200", "--framings", "8N1"});
    EXPECT_EQ(r.exitCode, 1) << describe(r);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("traffic at 19200 8N1, no valid frame"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("no sensor answered"), std::string::npos) << r.err;

    // With --json, "found nothing" is still one parseable document, an empty array, with exit
    // status 1.
    r = scan(sim, {"--addresses", "6-8", "--bauds", "19200", "--framings", "8N1", "--json"});
    EXPECT_EQ(r.exitCode, 1) << describe(r);
    EXPECT_EQ(nlohmann::json::parse(r.out, nullptr, false), nlohmann::json::array());

    // Each invalid address range, bitrate, framing or delay must exit 2. The last one adds a
    // second --reply-delay after the fixed 30 that scan() puts in.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--addresses", "0-5"},
                                                {"--bauds", "14400"},
                                                {"--framings", "7N1"},
                                                {"--reply-delay", "101"}}) {
        r = scan(sim, bad);
        EXPECT_EQ(r.exitCode, 2) << bad[0] << "\n" << describe(r);
    }

    // `holder` keeps the pty open until the end of the test, so the scan sees the port as in use.
    // That exits 1, not 2.
    serial::ZComm holder;
    holder.setPort(sim.portPath());
    ASSERT_TRUE(holder.OpenConnection());
    r = scan(sim, {"--addresses", "1"});
    EXPECT_EQ(r.exitCode, 1) << describe(r);
    EXPECT_NE(r.err.find("in use"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace dz::test
