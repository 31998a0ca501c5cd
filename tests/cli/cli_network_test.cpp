// dazaderi-cli through a network serial server: Debian's ser2net on 127.0.0.1 bridging to the
// simulator's pty gives the same answers as the pty itself.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ser2net_process.h"
#include "cli_program.h"
#include "sim_child.h"

namespace dz::test {
namespace {

using sim::test::ProgramResult;
using sim::test::runProgram;
using sim::test::SimChild;

ProgramResult info(const std::string& port) {
    return runProgram({cliPath(), "--port", port, "--json", "info"}, 20000, {});
}

// What must not depend on the way to the device: who it is and what it reports.
nlohmann::json identityOf(const ProgramResult& r) {
    const auto j = nlohmann::json::parse(r.out, nullptr, false);
    if (j.is_discarded()) return j;
    nlohmann::json names = nlohmann::json::array();
    for (const auto& reading : j["readings"]) names.push_back(reading["name"]);
    nlohmann::json status = nlohmann::json::array();
    for (const auto& s : j["status"]) status.push_back(s["name"]);
    return {{"serial", j["serial"]},     {"firmware", j["firmware"]}, {"family", j["family"]},
            {"readings", names},         {"status", status},          {"tx", j["counters"]["tx"]},
            {"errors", j["counters"]["errors"]}, {"timeouts", j["counters"]["timeouts"]}};
}

TEST(CliNetwork, InfoOverRfc2217IsTheSameAsOnThePty) {
    // Started at 57600 8N1, so that a client that left the server's line as it came (19200)
    // would hear nothing: the answers prove the bitrate was set over the network.
    SimChild sim({"--family", "qx2", "--options", "0x30", "--serial", "4243", "--baud", "57600"});
    ASSERT_TRUE(sim.started());
    const ProgramResult direct = info(sim.portPath());
    ASSERT_NE(direct.exitCode, 0) << "the simulator should not answer at 19200: " << direct.out;
    const ProgramResult onPty =
        runProgram({cliPath(), "--port", sim.portPath(), "--baud", "57600", "--json", "info"},
                   20000, {});
    ASSERT_EQ(onPty.exitCode, 0) << onPty.err;

    Ser2netProcess server(Ser2netProcess::Kind::Rfc2217, sim.portPath(), "19200n81");
    ASSERT_FALSE(server.url().empty()) << server.error();
    const ProgramResult remote =
        runProgram({cliPath(), "--port", server.url(), "--baud", "57600", "--json", "info"},
                   20000, {});
    ASSERT_EQ(remote.exitCode, 0) << remote.err;
    EXPECT_EQ(identityOf(remote), identityOf(onPty));
    EXPECT_EQ(identityOf(remote)["serial"], 4243);
}

TEST(CliNetwork, RefusedServerExitsOneNamingThePort) {
    const std::string url = "tcp://127.0.0.1:" + std::to_string(freeLoopbackPort());
    const ProgramResult r = info(url);
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.err.find(url.substr(6)), std::string::npos) << r.err;
}

}  // namespace
}  // namespace dz::test
