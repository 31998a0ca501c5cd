// Commissioning through the engine with a scripted port and a receive timer ticked by hand:
// the exact requests on the wire, their order, and what a silent or stubborn device gives.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "device/commissioning.h"
#include "model_fixture.h"

namespace dz::test {
namespace {

using namespace dz::device;

// A register file behind the scripted port; it answers each new request once, and can be
// told to keep silent or to keep a register from changing.
struct Bench {
    ScriptedPort port;
    ManualTimer rxTimer;
    std::map<uint16_t, uint16_t> regs;
    uint8_t address = 1;
    bool silent = false;
    uint16_t stubborn = 0;  // a register whose writes are acknowledged but not kept
    uint16_t refused = 0;   // a register whose reads get exception 2
    size_t answered = 0;
    int ticks = 0;
    DeviceLink link{port, rxTimer, [this](const std::function<bool()>& done, int limitMs) {
                        for (int t = 0; t < limitMs / 5; ++t) {
                            if (done()) return true;
                            serve();
                            ++ticks;
                            link.TimerRXTimer();
                        }
                        return done();
                    }};

    explicit Bench(uint32_t fw) {
        regs[0x8000] = 12345;
        regs[0x8002] = static_cast<uint16_t>(fw >> 16);
        regs[0x8003] = static_cast<uint16_t>(fw);
        for (uint16_t r = 0x8004; r <= 0x800B; ++r) regs[r] = 0;
        regs[0x8004] = 1;
        regs[0x8005] = 1;
        regs[0x8030] = 1024;
    }

    void serve() {
        if (port.written.size() == answered) return;
        const std::vector<uint8_t> req = port.written[answered++];
        if (silent || req[0] != address) return;
        const uint16_t start = static_cast<uint16_t>(req[2] << 8 | req[3]);
        const uint16_t second = static_cast<uint16_t>(req[4] << 8 | req[5]);
        if (req[1] == 3 && refused >= start && refused < start + second) {
            port.feed(exceptionReply(address, 3, 2));
            return;
        }
        if (req[1] == 3) {
            std::vector<uint16_t> values;
            for (uint16_t k = 0; k < second; ++k) values.push_back(regs[start + k]);
            port.feed(readReply(address, values));
            return;
        }
        port.feed(writeSingleEcho(address, start, second));
        if (start != stubborn) regs[start] = second;
        if (start == 0x8004) address = static_cast<uint8_t>(second);
    }

    // The requests sent, as "addr fn reg [value|count]" lines.
    std::vector<std::string> wire() const {
        std::vector<std::string> out;
        for (const auto& f : port.written) {
            char buf[40];
            std::snprintf(buf, sizeof buf, "%u %u %04X %u", f[0], f[1], f[2] << 8 | f[3],
                          f[4] << 8 | f[5]);
            out.push_back(buf);
        }
        return out;
    }

    void open() {
        ASSERT_TRUE(link.open({"/dev/ttyTEST", 19200, 0, 1}));
    }
};

Change change(const char* key, uint16_t value) {
    return {settingByKey(key), value};
}

TEST(Commissioning, LineSettingsGoLastAndAreProvedWhereTheDeviceNowListens) {
    Bench b(0x96000100);
    b.open();
    const auto report = applyChanges(
        b.link, {change("bitrate", 3), change("address", 7), change("serial-delay", 12)}, true);
    ASSERT_TRUE(report.outcome) << report.outcome.message;
    EXPECT_EQ(b.wire(), (std::vector<std::string>{
                            "1 6 8007 12", "1 3 8007 1",    // written, read back
                            "1 6 8004 7", "7 3 8004 1",     // read back at the new address
                            "7 6 8005 3", "7 3 8004 3",     // proved at the new bitrate
                            "7 6 8100 1",                   // saved
                        }));
    // The port was reopened at 57600 after the bitrate was acknowledged at 19200.
    ASSERT_EQ(b.port.openedWith.size(), 2u);
    EXPECT_EQ(b.port.openedWith[1].baudRate, 57600u);
    EXPECT_EQ(b.link.line().describe(), "address 7 at 57600 8N1 on /dev/ttyTEST");
    EXPECT_EQ(report.written, (std::vector<std::string>{"serial-delay=12", "address=7",
                                                        "bitrate=57.6", "save"}));
}

TEST(Commissioning, AValueNotKeptStopsTheRestAndSaysWhatWasWritten) {
    Bench b(0x96000100);
    b.stubborn = 0x800A;
    b.open();
    const auto report = applyChanges(
        b.link, {change("serial-delay", 5), change("pt100", 1), change("framing", 1)}, true);
    EXPECT_EQ(report.outcome.failure, Failure::Verify);
    EXPECT_EQ(report.outcome.message,
              "pt100 reads back off after writing on at address 1 at 19200 8N1 on /dev/ttyTEST; "
              "the device may not take this value");
    EXPECT_EQ(report.written, (std::vector<std::string>{"serial-delay=5"}));
    EXPECT_EQ(report.failed, "pt100=on");
    EXPECT_EQ(report.notWritten, (std::vector<std::string>{"framing=8E1", "save"}));
}

TEST(Commissioning, SilentDeviceIsThreeAttemptsAndAMessage) {
    Bench b(0x96000100);
    b.silent = true;
    b.open();
    Identity id;
    const Outcome o = readIdentity(b.link, id);
    EXPECT_EQ(o.failure, Failure::NoAnswer);
    EXPECT_EQ(o.message,
              "no answer to a read of 0x8000..0x8003 from address 1 at 19200 8N1 on "
              "/dev/ttyTEST after 3 attempts; check the wiring and the line settings");
    EXPECT_EQ(b.link.engine().TxCount, 3u);
    EXPECT_EQ(b.link.engine().TimeoutCount, 3u);
    // Each attempt waits out the engine's 60 ms of silence in 5 ms ticks.
    EXPECT_EQ(b.ticks, 36);
}

TEST(Commissioning, ProbeAndOptionsCompleteTheFamily) {
    Bench anemometer(0x80010000);  // refuses the statistics probe with exception 2
    anemometer.refused = 0x108;
    anemometer.open();
    Identity id;
    ASSERT_TRUE(readIdentity(anemometer.link, id));
    EXPECT_TRUE(id.features.hasWind);
    EXPECT_FALSE(id.features.hasStats);
    EXPECT_EQ(anemometer.link.engine().NakCount, 0u);

    Bench stats(0x80010000);
    stats.open();
    ASSERT_TRUE(readIdentity(stats.link, id));
    EXPECT_TRUE(id.features.hasStats);
    EXPECT_FALSE(id.features.hasWind);

    Bench qx2(0x90040000);
    qx2.regs[0x9003] = 0x30;
    qx2.open();
    ASSERT_TRUE(readIdentity(qx2.link, id));
    EXPECT_TRUE(id.features.hasStats && id.features.hasWind);
    EXPECT_EQ(qx2.wire(), (std::vector<std::string>{"1 3 8000 4", "1 3 9003 1"}));
    Configuration config;
    ASSERT_TRUE(readConfiguration(qx2.link, id.features, config));
    EXPECT_EQ(config["wind-k"], 1024);
    EXPECT_EQ(config["energy-threshold"], 0);
    EXPECT_EQ(config.count("analog-mode"), 0u);
}

TEST(Commissioning, DifferencesOnlyForSettingsTheDeviceHas) {
    const Features f = featuresOfFirmware(0x96000100);
    const Configuration device{{"address", 1}, {"serial-delay", 0}, {"pt100", 1}};
    const Configuration file{{"address", 1}, {"serial-delay", 9}, {"pt100", 1}, {"wind-k", 7}};
    const auto d = differences(f, device, file);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(changeText(d[0], device), "serial-delay: 0 -> 9");
}

}  // namespace
}  // namespace dz::test
