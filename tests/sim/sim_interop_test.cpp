// The built simulator against mbpoll, a Modbus master written elsewhere: if both agree on
// the frames, the simulator is not just consistent with our own reading of the protocol.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>

#include "modbus/crc16.h"
#include "sim_child.h"

using namespace dz::sim::test;

namespace {

using Values = std::map<uint32_t, uint32_t>;

struct Poll {
    ProgramResult run;
    Values values;  // register -> value, from the lines "[reg]: value"
};

// One mbpoll run against the simulator: 19200 8N1 (mbpoll's default parity is even), PDU
// register numbers, a single poll. `writes` are the values to write, none for a read.
Poll mbpoll(const SimChild& sim, std::vector<std::string> options,
            const std::vector<std::string>& writes = {}) {
    std::vector<std::string> argv{"mbpoll", "-m", "rtu", "-b", "19200", "-P",
                                  "none",   "-0", "-1",  "-o", "1"};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.push_back(sim.portPath());
    argv.insert(argv.end(), writes.begin(), writes.end());
    Poll poll{runProgram(argv, 10000), {}};
    static const std::regex line(R"(^\[(\d+)\]:\s+(\S+))");
    std::istringstream out(poll.run.out);
    for (std::string text; std::getline(out, text);) {
        std::smatch m;
        if (std::regex_search(text, m, line)) {
            poll.values[static_cast<uint32_t>(std::stoul(m[1]))] =
                static_cast<uint32_t>(std::stoul(m[2], nullptr, 0));
        }
    }
    return poll;
}

// Reads `count` registers from `start` in hex and returns them in order.
std::vector<uint32_t> readRegisters(const SimChild& sim, uint32_t start, int count,
                                    const char* node = "1") {
    const Poll p = mbpoll(
        sim, {"-a", node, "-t", "4:hex", "-r", std::to_string(start), "-c", std::to_string(count)});
    EXPECT_EQ(p.run.exitCode, 0) << p.run.out << p.run.err;
    std::vector<uint32_t> values;
    for (uint32_t r = start; r < start + static_cast<uint32_t>(count); ++r) {
        const auto it = p.values.find(r);
        values.push_back(it == p.values.end() ? 0xFFFFFFFFu : it->second);
    }
    return values;
}

void writeRegisters(const SimChild& sim, uint32_t start, const std::vector<uint32_t>& values) {
    std::vector<std::string> words;
    for (uint32_t v : values) words.push_back(std::to_string(v));
    const Poll p = mbpoll(sim, {"-a", "1", "-t", "4", "-r", std::to_string(start)}, words);
    EXPECT_EQ(p.run.exitCode, 0) << p.run.out << p.run.err;
    EXPECT_NE(p.run.out.find("Written " + std::to_string(values.size()) + " references"),
              std::string::npos)
        << p.run.out;
}

struct IdentityCase {
    const char* family;
    uint32_t fwHigh;
    uint32_t fwLow;
};
void PrintTo(const IdentityCase& c, std::ostream* os) {
    *os << c.family;
}

class MbpollIdentity : public ::testing::TestWithParam<IdentityCase> {};

// Serial number, firmware version and the configuration block as the device starts.
TEST_P(MbpollIdentity, ReadsTheIdentityAndConfigurationBlock) {
    SimChild sim({"--family", GetParam().family, "--serial", "0x12345678"});
    ASSERT_TRUE(sim.started());
    const auto v = readRegisters(sim, 0x8000, 11);
    EXPECT_EQ(v[0], 0x5678u);
    EXPECT_EQ(v[1], 0x1234u);
    EXPECT_EQ(v[2], GetParam().fwHigh);
    EXPECT_EQ(v[3], GetParam().fwLow);
    EXPECT_EQ(v[4], 1u);  // node address
    EXPECT_EQ(v[5], 1u);  // bitrate index: 19200
    EXPECT_EQ(v[6], 0u);  // framing index: 8N1
}

INSTANTIATE_TEST_SUITE_P(
    Families, MbpollIdentity,
    ::testing::Values(
        IdentityCase{"irradiance", 0x8005, 0x0D00}, IdentityCase{"slcomp", 0x8005, 0x0C00},
        IdentityCase{"tilt-legacy", 0x8012, 0x0600}, IdentityCase{"wind-legacy", 0x8020, 0x0500},
        IdentityCase{"stats", 0x8001, 0x0000}, IdentityCase{"qx2", 0x9004, 0x0000},
        IdentityCase{"qx2rev5", 0x9005, 0x0102}, IdentityCase{"vk5", 0x9600, 0x0100},
        IdentityCase{"wind", 0x9100, 0x0100}, IdentityCase{"air", 0x9500, 0x0100},
        IdentityCase{"string", 0x9700, 0x0100}, IdentityCase{"dualtemp", 0x9800, 0x0100}),
    [](const auto& info) {
        std::string name = info.param.family;
        for (char& c : name) c = c == '-' ? '_' : c;
        return name;
    });

// The statistics probe: one family answers the read of 0x108/0x109, the other refuses it with
// exception 2 although both carry the same firmware version.
TEST(MbpollInterop, StatisticsProbeAnsweredOrRefused) {
    SimChild stats({"--family", "stats"});
    SimChild anemometer({"--family", "anemometer"});
    ASSERT_TRUE(stats.started() && anemometer.started());
    const Poll answered = mbpoll(stats, {"-t", "4:hex", "-r", "0x108", "-c", "2"});
    EXPECT_EQ(answered.run.exitCode, 0) << answered.run.err;
    EXPECT_EQ(answered.values.size(), 2u);
    const Poll refused = mbpoll(anemometer, {"-t", "4:hex", "-r", "0x108", "-c", "2"});
    EXPECT_NE(refused.run.exitCode, 0);
    EXPECT_NE(refused.run.err.find("Illegal data address"), std::string::npos) << refused.run.err;
}

TEST(MbpollInterop, ForeignNodeAndMissingRegisters) {
    SimChild sim({"--family", "wind", "--address", "7"});
    ASSERT_TRUE(sim.started());
    EXPECT_EQ(readRegisters(sim, 0x8004, 1, "7"), std::vector<uint32_t>{7});
    // Another node address gets no answer at all.
    const Poll other = mbpoll(sim, {"-a", "1", "-o", "0.3", "-r", "0x100"});
    EXPECT_NE(other.run.err.find("timed out"), std::string::npos) << other.run.err;
    // A register the device does not have, and a read-only one written, get exception 2.
    const Poll missing = mbpoll(sim, {"-a", "7", "-r", "0x8010"});
    EXPECT_NE(missing.run.err.find("Illegal data address"), std::string::npos) << missing.run.err;
    const Poll readOnly = mbpoll(sim, {"-a", "7", "-r", "0x8002"}, {"5"});
    EXPECT_NE(readOnly.run.err.find("Illegal data address"), std::string::npos) << readOnly.run.err;
    EXPECT_EQ(readRegisters(sim, 0x8002, 1, "7"), std::vector<uint32_t>{0x9100});
}

// Function 6 on the configuration registers, and the "settings saved" status bit they clear
// and Save sets again.
TEST(MbpollInterop, ConfigurationWriteReadsBack) {
    SimChild sim({"--family", "qx2", "--log"});
    ASSERT_TRUE(sim.started());
    constexpr uint32_t kSavedBit = 1u << 1;
    EXPECT_EQ(readRegisters(sim, 0x102, 1)[0] & kSavedBit, kSavedBit);

    writeRegisters(sim, 0x8007, {25});
    writeRegisters(sim, 0x800B, {1500});
    writeRegisters(sim, 0x8030, {2048});
    EXPECT_TRUE(sim.waitForErr("RX 01 06 80 07 00 19", 2000)) << sim.errText();
    EXPECT_EQ(readRegisters(sim, 0x8007, 5), (std::vector<uint32_t>{25, 4, 0, 1, 1500}));
    EXPECT_EQ(readRegisters(sim, 0x8030, 1), std::vector<uint32_t>{2048});
    EXPECT_EQ(readRegisters(sim, 0x102, 1)[0] & kSavedBit, 0u);

    writeRegisters(sim, 0x8100, {1});
    EXPECT_EQ(readRegisters(sim, 0x102, 1)[0] & kSavedBit, kSavedBit);
    EXPECT_EQ(readRegisters(sim, 0x8007, 1), std::vector<uint32_t>{25});
}

// Function 16 on the whole non-volatile block, then the store command that writes its CRC.
TEST(MbpollInterop, NonVolatileBlockWrittenWithFunction16) {
    SimChild sim({"--family", "qx2rev5", "--options", "0xB0", "--log"});
    ASSERT_TRUE(sim.started());
    const std::vector<uint32_t> block{0x0000, 0x1111, 0x0002, 0x00B2, 0x0000, 0xBB80,
                                      0x0C80, 0x36E3, 0x001A, 0x2710, 0x6400, 0x2648,
                                      0x6380, 0xFFFF, 0x8000, 0x0001};
    writeRegisters(sim, 0x9000, block);
    // mbpoll chose function 16 for it: 16 registers, 32 bytes.
    EXPECT_TRUE(sim.waitForErr("RX 01 10 90 00 00 10 20", 2000)) << sim.errText();
    EXPECT_EQ(readRegisters(sim, 0x9000, 16), block);

    writeRegisters(sim, 0x97FF, {0xAA55});
    std::vector<uint8_t> bytes;
    for (size_t i = 1; i < block.size(); ++i) {
        bytes.push_back(static_cast<uint8_t>(block[i] >> 8));
        bytes.push_back(static_cast<uint8_t>(block[i] & 0xFF));
    }
    const uint16_t crc = dz::modbus::ComputeCrc16(0xFFFF, bytes.data(), bytes.size());
    auto stored = block;
    stored[0] = crc;
    EXPECT_EQ(readRegisters(sim, 0x9000, 16), stored);
}

}  // namespace
