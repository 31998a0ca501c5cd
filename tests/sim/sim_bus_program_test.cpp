// The built program with a bus: forty sensors on its pty, a bus file read, its own written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "pty_master.h"
#include "sim_child.h"
#include "sim_test_frames.h"
#include "tools/sim/sim_families.h"

using namespace dz::sim::test;

namespace {

// The firmware version's high word from the identity read at `address`, or -1 without a reply.
int familyWord(PtyMaster& master, uint8_t address) {
    // Asks for 4 registers at 0x8000 and waits at most 300 ms, so a silent address costs about
    // that long; the third value returned is the word compared.
    const auto values = readValues(master.transact(readRequest(address, 0x8000, 4), 300));
    return values ? int{(*values)[2]} : -1;
}

// Families cycle through families(), so address a answers with the word of families()[(a - 1) %
// size], and switching 23 off leaves 24 answering. Status expects 42 requests although 43 reads
// went out; the read at 23 while it was off is not among them.
TEST(BusProgram, FortySensorsAnswerEachAddressAndOneGoesOffAndOnAgain) {
    SimChild sim({"--bus", "40"});
    PtyMaster master;
    ASSERT_TRUE(sim.started() && master.open(sim.portPath()));
    const auto all = dz::sim::families();
    for (uint8_t address = 1; address <= 40; ++address)
        EXPECT_EQ(familyWord(master, address), all[(address - 1) % all.size()].fwHigh)
            << int{address};

    EXPECT_EQ(sim.command("off 23"), "off 23: 1 sensor");
    EXPECT_EQ(familyWord(master, 23), -1);
    EXPECT_EQ(familyWord(master, 24), all[23 % all.size()].fwHigh);
    EXPECT_EQ(sim.command("on 23"), "on 23: 1 sensor");
    EXPECT_EQ(familyWord(master, 23), all[22 % all.size()].fwHigh);

    const std::string status = sim.command("status");
    EXPECT_EQ(statusValue(status, "sensors"), 40) << status;
    EXPECT_EQ(statusValue(status, "requests"), 42) << status;
    EXPECT_EQ(statusValue(status, "collisions"), 0) << status;
}

// The test reads the file as soon as the child has started, so the file must be complete by then.
// Its "port" is the link sim-bus-<pid> in the ports directory, pointing at the pty, and serials
// count up from --serial in list order.
TEST(BusProgram, WritesItsLineAsABusFileThatReadsBackAsTheSameBus) {
    TempDir dir;
    const std::string file = dir.path() + "/line.json";
    SimChild writer(
        {"--bus", "qx2rev5@5,wind@9,dualtemp@200", "--serial", "7000", "--write-bus", file});
    ASSERT_TRUE(writer.started());
    std::ifstream in(file);
    const nlohmann::json bus = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(bus.is_object()) << "no bus file at " << file;
    EXPECT_EQ(bus["format"], "dazaderi-bus");
    EXPECT_EQ(bus["version"], 1);
    const std::string link = writer.portsDir() + "/sim-bus-" + std::to_string(writer.pid());
    EXPECT_EQ(bus["port"], link) << "the announced name, which outlives a vanished pty";
    EXPECT_EQ(std::filesystem::read_symlink(link).string(), writer.portPath());
    EXPECT_EQ(bus["bitrate"], 19200);
    EXPECT_EQ(bus["framing"], "8N1");
    const nlohmann::json expected = nlohmann::json::parse(R"([
        {"address": 5, "label": "sim qx2rev5 5", "family": "QX2 rev5", "serial": 7000},
        {"address": 9, "label": "sim wind 9", "family": "wind", "serial": 7001},
        {"address": 200, "label": "sim dualtemp 200", "family": "dual temperature", "serial": 7002}])");
    EXPECT_EQ(bus["sensors"], expected);

    // Another simulator puts the same sensors on its line from that file.
    SimChild reader({"--bus", file});
    PtyMaster master;
    ASSERT_TRUE(reader.started() && master.open(reader.portPath()));
    EXPECT_EQ(familyWord(master, 5), 0x9005);
    EXPECT_EQ(familyWord(master, 9), 0x9100);
    EXPECT_EQ(familyWord(master, 200), 0x9800);
    const auto serial = readValues(master.transact(readRequest(200, 0x8000, 2)));
    ASSERT_TRUE(serial);
    EXPECT_EQ((*serial)[0], 7002);
}

// XDG_RUNTIME_DIR points at the temporary directory so the ports directory is made there and can
// be checked empty afterwards. An unusable bus file exits with 2 and an unwritable one with 1;
// neither prints anything on standard output.
TEST(BusProgram, ABusFileItCannotUseOrCannotWriteEndsIt) {
    TempDir dir;
    const std::string file = dir.path() + "/bus.json";
    std::ofstream(file) << R"({"format": "dazaderi-bus", "version": 3, "sensors": []})";
    const std::vector<std::string> env{"XDG_RUNTIME_DIR=" + dir.path()};
    const ProgramResult refused = runProgram({simulatorPath(), "--bus", file}, 5000, env);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("bus file '" + file +
                               "': version 3 cannot be read: this simulator reads version 1"),
              std::string::npos)
        << refused.err;

    const ProgramResult unwritten =
        runProgram({simulatorPath(), "--write-bus", dir.path() + "/missing/bus.json"}, 5000, env);
    EXPECT_EQ(unwritten.exitCode, 1);
    EXPECT_EQ(unwritten.out, "") << "no port offered that nobody can find in a file";
    EXPECT_NE(unwritten.err.find("cannot write bus file"), std::string::npos) << unwritten.err;
    EXPECT_TRUE(std::filesystem::is_empty(dir.path() + "/dazaderi/ports")) << "link removed";
}

}  // namespace
