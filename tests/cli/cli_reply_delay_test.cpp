// dazaderi-cli and a sensor that waits 100 ms before it answers, the longest reply delay the
// tool sets: read, written and read again, against dazaderi-sim on a pty.
#include <gtest/gtest.h>

#include <cstdlib>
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

ProgramResult cli(const SimChild& sim, std::vector<std::string> args) {
    args.insert(args.begin(), {cliPath(), "--port", sim.portPath()});
    return runProgram(args, 20000, {});
}

TEST(CliReplyDelay, InfoReadsASensorAt100MsWithoutATimeOut) {
    SimChild sim({"--family", "qx2", "--options", "0x30", "--reply-delay", "100"});
    ASSERT_TRUE(sim.started());
    const auto r = cli(sim, {"info", "--json"});
    ASSERT_EQ(r.exitCode, 0) << describe(r);
    const auto j = nlohmann::json::parse(r.out, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << r.out;
    EXPECT_EQ(j["family"], "QX2");
    // Identity, OPTIONS word, live block, internal temperature: one request each.
    EXPECT_EQ(j["counters"]["tx"], 4);
    EXPECT_EQ(j["counters"]["timeouts"], 0);
    EXPECT_EQ(j["counters"]["errors"], 0);
}

TEST(CliReplyDelay, TheLongestDelayCanBeSetAndTheSensorStaysReachable) {
    SimChild sim({"--family", "qx2", "--options", "0x30"});
    ASSERT_TRUE(sim.started());
    auto r = cli(sim, {"set", "serial-delay=100", "--save"});
    ASSERT_EQ(r.exitCode, 0) << describe(r);
    EXPECT_NE(r.out.find("serial-delay: 0 -> 100  verified"), std::string::npos) << r.out;
    EXPECT_EQ(sim.command("get 0x8007"), "registers 0x8007=100");

    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"info", "--json"}, {"get", "serial-delay"}}) {
        r = cli(sim, args);
        EXPECT_EQ(r.exitCode, 0) << args[0] << "\n" << describe(r);
    }
    EXPECT_EQ(r.out, "serial-delay=100\n");

    // The write that shortens it is acknowledged after the old delay, the next write after
    // the new one: neither is taken for the other.
    r = cli(sim, {"set", "serial-delay=0", "energy-threshold=300"});
    ASSERT_EQ(r.exitCode, 0) << describe(r);
    EXPECT_EQ(sim.command("get 0x8007"), "registers 0x8007=0");
    EXPECT_EQ(sim.command("get 0x800B"), "registers 0x800B=300");
}

TEST(CliReplyDelay, ADelayOutsideWhatTheToolSetsIsAUsageError) {
    SimChild sim({"--family", "qx2"});
    ASSERT_TRUE(sim.started());
    const auto r = cli(sim, {"--reply-delay", "101", "info"});
    EXPECT_EQ(r.exitCode, 2) << describe(r);
    EXPECT_NE(r.err.find("--reply-delay"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace dz::test
