// Commissioning through the engine with a scripted port and a receive timer ticked by hand:
// the exact requests on the wire, their order, and what a silent or stubborn device gives.
#include "records/backup_file.h"
#include "session/commissioning.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "model_fixture.h"

namespace dz::test {
namespace {

using namespace dz::device;

// A register file behind the scripted port; it answers each new request once, and can be
// told to keep silent or to keep a register from changing.
struct Bench {
    ScriptedPort port;
    // Ticked only by the link's wait, so the engine's timeouts count in steps rather than in real
    // time.
    ManualTimer rxTimer;
    // Registers never set read as 0, because `operator[]` creates them.
    std::map<uint16_t, uint16_t> regs;
    // The address this bench answers at. A write to 0x8004 moves it even when that register is
    // stubborn.
    uint8_t address = 1;
    bool silent = false;
    uint16_t stubborn = 0;  // a register whose writes are acknowledged but not kept
    uint16_t refused = 0;   // a register whose reads get exception 2
    uint8_t neighbour = 0;  // another device's address: it answers reads with these registers
    // The index of the next request to answer. `serve` answers at most one request per call.
    size_t answered = 0;
    // Counts 5 ms wait steps; one unanswered attempt at the engine's 60 ms uses 12 of them.
    int ticks = 0;
    // The wait runs `limitMs / 5` steps. Each step checks `done`, serves at most one request,
    // counts a tick and ticks the receive timer, with no clock kept.
    DeviceLink link{port, rxTimer, [this](const std::function<bool()>& done, int limitMs) {
                        for (int t = 0; t < limitMs / 5; ++t) {
                            if (done()) return true;
                            serve();
                            ++ticks;
                            link.TimerRXTimer();
                        }
                        return done();
                    }};

    // Serial 12345 goes in 0x8000 while 0x8001 stays unset and so reads 0. The firmware is split
    // high word into 0x8002 and low word into 0x8003. 0x8004..0x800B start at 0, then the address
    // and the bitrate index are set to 1. 0x8030 holds 1024, which `readConfiguration` reports as
    // wind-k below.
    explicit Bench(uint32_t fw) {
        regs[0x8000] = 12345;
        regs[0x8002] = static_cast<uint16_t>(fw >> 16);
        regs[0x8003] = static_cast<uint16_t>(fw);
        for (uint16_t r = 0x8004; r <= 0x800B; ++r) regs[r] = 0;
        regs[0x8004] = 1;
        regs[0x8005] = 1;
        regs[0x8030] = 1024;
    }

    // The checks run in a fixed order. Neighbour reads come first, so another address can answer
    // while this one is silent. Then silence or a wrong address gets no reply, then a refused
    // register in the read range gets exception 2. After that a read is answered, and anything
    // else is taken as a single write.
    void serve() {
        if (port.written.size() == answered) return;
        const std::vector<uint8_t> req = port.written[answered++];
        const uint16_t start = static_cast<uint16_t>(req[2] << 8 | req[3]);
        const uint16_t second = static_cast<uint16_t>(req[4] << 8 | req[5]);
        // Only function 3 is answered at the neighbour's address, using this bench's own
        // registers, so the neighbour reports serial 12345 and the same firmware. The `!= address`
        // guard lets the bench's own address win once it moves there.
        if (neighbour != 0 && req[0] == neighbour && req[1] == 3 && req[0] != address) {
            std::vector<uint16_t> values;
            for (uint16_t k = 0; k < second; ++k) values.push_back(regs[start + k]);
            port.feed(readReply(neighbour, values));
            return;
        }
        if (silent || req[0] != address) return;
        // A read covers registers `start` to `start + second - 1`. With `refused` at 0x108, a
        // one-register read of 0x108 gets the exception.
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
        // A stubborn register is still echoed as written, so the write looks accepted and only the
        // read-back differs.
        if (start != stubborn) regs[start] = second;
        if (start == 0x8004) address = static_cast<uint8_t>(second);
    }

    // The requests sent, as "addr fn reg [value|count]" lines.
    std::vector<std::string> wire() const {
        std::vector<std::string> out;
        for (const auto& f : port.written) {
            char buf[40];
            // The register is printed as four hex digits and the last word in decimal. For
            // example, "7 3 8000 4" is address 7, function 3, register 0x8000, count 4.
            std::snprintf(buf, sizeof buf, "%u %u %04X %u", f[0], f[1], f[2] << 8 | f[3],
                          f[4] << 8 | f[5]);
            out.push_back(buf);
        }
        return out;
    }

    // The bench starts on the factory line, address 1 at 19200.
    void open() { ASSERT_TRUE(link.open({"/dev/ttyTEST", 19200, 0, 1})); }
};

Change change(const char* key, uint16_t value) {
    return {settingByKey(key), value};
}

TEST(Commissioning, LineSettingsGoLastAndAreProvedWhereTheDeviceNowListens) {
    Bench b(0x96000100);
    b.open();
    // The changes are passed out of order on purpose; the written list shows they go out as
    // serial-delay, address, bitrate, then save.
    const auto report = applyChanges(
        b.link, {change("bitrate", 3), change("address", 7), change("serial-delay", 12)}, true);
    ASSERT_TRUE(report.outcome) << report.outcome.message;
    EXPECT_EQ(b.wire(), (std::vector<std::string>{
                            // nothing answers at the new address: three attempts
                            "7 3 8000 4", "7 3 8000 4", "7 3 8000 4",
                            // answered sooner than the delay a sensor not yet read may have,
                            // right after requests that went unanswered: those bytes could be a
                            // late reply, so the write is awaited once more and sent again
                            "1 6 8007 12", "1 6 8007 12",
                            "1 3 8007 1",                // written, read back
                            "1 6 8004 7", "7 3 8004 1",  // read back at the new address
                            "7 6 8005 3", "7 3 8004 3",  // proved at the new bitrate
                            "7 6 8100 1",                // saved
                        }));
    // The engine reopened the port between the unanswered attempts at 7, still at 19200, and
    // the link reopened it at 57600 after the bitrate was acknowledged at 19200.
    ASSERT_EQ(b.port.openedWith.size(), 4u);
    EXPECT_EQ(b.port.openedWith[2].baudRate, 19200u);
    EXPECT_EQ(b.port.openedWith[3].baudRate, 57600u);
    // The link follows the device, so later requests go to address 7 at 57600.
    EXPECT_EQ(b.link.line().describe(), "address 7 at 57600 8N1 on /dev/ttyTEST");
    EXPECT_EQ(report.written,
              (std::vector<std::string>{"serial-delay=12", "address=7", "bitrate=57.6", "save"}));
    EXPECT_EQ(report.nowListens, "address 7 at 57600 8N1 on /dev/ttyTEST");
}

TEST(Commissioning, AnAddressAnotherDeviceAnswersAtIsRefusedBeforeAnyWrite) {
    Bench b(0x96000100);
    b.neighbour = 5;
    b.open();
    const std::vector<Change> changes{change("address", 5), change("serial-delay", 12)};
    auto report = applyChanges(b.link, changes, true);
    EXPECT_EQ(report.outcome.failure, Failure::AddressTaken);
    EXPECT_EQ(report.outcome.message,
              "address 5 is taken: a VK5 tilt device, serial number 12345, firmware 96.00-01.00, "
              "answers there at address 5 at 19200 8N1 on /dev/ttyTEST; nothing was written");
    // The only request sent is the identity read at 5, and it is answered by the neighbour.
    EXPECT_EQ(b.wire(), (std::vector<std::string>{"5 3 8000 4"}));
    EXPECT_TRUE(report.written.empty());
    // The not-written list follows the write order, with the address after the serial-delay and
    // the save last.
    EXPECT_EQ(report.notWritten,
              (std::vector<std::string>{"serial-delay=12", "address=5", "save"}));
    EXPECT_EQ(b.link.line().address, 1);
    EXPECT_TRUE(report.nowListens.empty());

    // Forced, the device is moved there and the report says where it listens.
    report = applyChanges(b.link, changes, false, true);
    ASSERT_TRUE(report.outcome) << report.outcome.message;
    EXPECT_EQ(b.wire().at(1), "1 6 8007 12");
    EXPECT_EQ(report.nowListens, "address 5 at 19200 8N1 on /dev/ttyTEST");

    // Writing the address the device already has asks nobody.
    const size_t sent = b.port.written.size();
    // The device already sits at 5, so the write goes out without asking anyone first.
    ASSERT_TRUE(applyChanges(b.link, {change("address", 5)}, false).outcome);
    EXPECT_EQ(b.wire().at(sent), "5 6 8004 5");
}

TEST(Commissioning, AMovedDeviceThatFailsItsReadBackStillSaysWhereItListens) {
    Bench b(0x96000100);
    // The bench moves to 9 when the write is acknowledged, while 0x8004 keeps 1.
    b.stubborn = 0x8004;  // acknowledged from 1 and listening at 9, but reads back 1
    b.open();
    const auto report = applyChanges(b.link, {change("address", 9), change("bitrate", 3)}, true);
    EXPECT_EQ(report.outcome.failure, Failure::Verify);
    EXPECT_EQ(report.failed, "address=9");
    // The read-back failed, but the write was acknowledged, so the report gives the new listening
    // place, address 9.
    EXPECT_EQ(report.nowListens, "address 9 at 19200 8N1 on /dev/ttyTEST");
    EXPECT_EQ(report.notWritten, (std::vector<std::string>{"bitrate=57.6", "save"}));
}

TEST(Commissioning, FileValuesAreHeldAgainstTheRegisterTable) {
    // Copied once, with only `hasStats` changed, so that energy-threshold is checked both where
    // the device has it and where it lacks it.
    Features qx2 = featuresOfFirmware(0x90040000);  // no statistics, no SL comp
    Features qx2Stats = qx2;
    qx2Stats.hasStats = true;
    const struct {
        const Features* f;
        const char* key;
        uint16_t value;
        const char* unfit;   // empty: taken
        const char* absent;  // empty: the device has it
    } cases[] = {
        {&qx2, "address", 0, "address=0 (register 0x8004; possible: 1..247)", ""},
        {&qx2, "address", 248, "address=248 (register 0x8004; possible: 1..247)", ""},
        {&qx2, "address", 65535, "address=65535 (register 0x8004; possible: 1..247)", ""},
        {&qx2, "address", 247, "", ""},
        {&qx2, "bitrate", 9, "bitrate=9 (register 0x8005; possible: 9.6|19.2|38.4|57.6|115.2)", ""},
        {&qx2, "bitrate", 4, "", ""},
        {&qx2, "framing", 7, "framing=7 (register 0x8006; possible: 8N1|8E1|8O1|8N2)", ""},
        {&qx2, "framing", 4, "framing=SL comp (register 0x8006; possible: 8N1|8E1|8O1|8N2)", ""},
        {&qx2, "serial-delay", 5000, "serial-delay=5000 (register 0x8007; possible: 0..100)", ""},
        {&qx2, "serial-delay", 100, "", ""},
        {&qx2Stats, "energy-threshold", 65000,
         "energy-threshold=65000 (register 0x800B; possible: 0..2000)", ""},
        {&qx2Stats, "energy-threshold", 2000, "", ""},
        {&qx2, "energy-threshold", 300, "",
         "energy-threshold=300 (this QX2 device has no energy-threshold)"},
        {&qx2, "analog-mode", 1, "", "analog-mode=0 ÷ 10 V (this QX2 device has no analog-mode)"},
    };
    // Each case checks one value alone; `unfit` covers a value outside the register's range and
    // `absent` a setting the device lacks. Framing 4 is named "SL comp" and refused because this
    // QX2 lacks it. Values are shown as text where the table has one, so analog-mode 1 reads "0 ÷
    // 10 V".
    for (const auto& c : cases) {
        const ValueCheck check = checkValues(*c.f, {{c.key, c.value}});
        const std::string unfit = check.unfit.empty() ? "" : check.unfit.at(0);
        const std::string absent = check.absent.empty() ? "" : check.absent.at(0);
        EXPECT_EQ(unfit, c.unfit) << c.key << "=" << c.value;
        EXPECT_EQ(absent, c.absent) << c.key << "=" << c.value;
        // A single value never gives more than one complaint.
        EXPECT_LE(check.unfit.size() + check.absent.size(), 1u);
    }
    // Each bad value of one file is named, in register order.
    const auto all = checkValues(qx2, {{"serial-delay", 5000}, {"address", 0}, {"bitrate", 2}});
    EXPECT_EQ(all.unfit, (std::vector<std::string>{"address=0 (register 0x8004; possible: 1..247)",
                                                   "serial-delay=5000 (register 0x8007; possible: "
                                                   "0..100)"}));
}

TEST(Commissioning, AValueNotKeptStopsTheRestAndSaysWhatWasWritten) {
    Bench b(0x96000100);
    // 0x800A is pt100, so its write is echoed but reads back as the old 1 ("off" after writing
    // "on" is the reverse shown as text).
    b.stubborn = 0x800A;
    b.open();
    const auto report = applyChanges(
        b.link, {change("serial-delay", 5), change("pt100", 1), change("framing", 1)}, true);
    EXPECT_EQ(report.outcome.failure, Failure::Verify);
    EXPECT_EQ(report.outcome.message,
              "pt100 reads back off after writing on at address 1 at 19200 8N1 on /dev/ttyTEST; "
              "the device may not take this value");
    // Writing stops at the first value not kept: framing and save are reported as not written.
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
    // Every attempt goes out and times out; none is counted as answered.
    EXPECT_EQ(b.link.engine().TxCount, 3u);
    EXPECT_EQ(b.link.engine().TimeoutCount, 3u);
    // Each attempt waits out the engine's 60 ms of silence in 5 ms ticks.
    EXPECT_EQ(b.ticks, 36);
}

TEST(Commissioning, ProbeAndOptionsCompleteTheFamily) {
    // With this firmware the probe decides between wind and statistics: a refused probe gives
    // wind, and an answered one gives statistics. The exception answer does not count in
    // `NakCount`.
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
    // On this QX2 the family comes from one read of 0x9003 after the identity read, and the value
    // set here gives both features.
    qx2.regs[0x9003] = 0x30;
    qx2.open();
    ASSERT_TRUE(readIdentity(qx2.link, id));
    EXPECT_TRUE(id.features.hasStats && id.features.hasWind);
    EXPECT_EQ(qx2.wire(), (std::vector<std::string>{"1 3 8000 4", "1 3 9003 1"}));
    Configuration config;
    ASSERT_TRUE(readConfiguration(qx2.link, id.features, config));
    // wind-k comes from the 1024 the bench holds in 0x8030; analog-mode is left out because this
    // device lacks it.
    EXPECT_EQ(config["wind-k"], 1024);
    EXPECT_EQ(config["energy-threshold"], 0);
    EXPECT_EQ(config.count("analog-mode"), 0u);
}

TEST(Commissioning, DifferencesOnlyForSettingsTheDeviceHas) {
    const Features f = featuresOfFirmware(0x96000100);
    const Configuration device{{"address", 1}, {"serial-delay", 0}, {"pt100", 1}};
    const Configuration file{{"address", 1}, {"serial-delay", 9}, {"pt100", 1}, {"wind-k", 7}};
    // Address and pt100 are equal on both sides, and wind-k is dropped because a VK5 lacks it, so
    // only serial-delay differs.
    const auto d = differences(f, device, file);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(changeText(d[0], device), "serial-delay: 0 -> 9");
}

TEST(ConfigurationFile, RoundTripAndRefusals) {
    Backup b;
    b.identity = {230517, 0x96000100, featuresOfFirmware(0x96000100)};
    b.configuration = {{"address", 5}, {"bitrate", 3}, {"pt100", 0}};
    b.calibration = NvImageWords{1, 2, 3};
    std::string error;
    const auto back = parseBackup(backupJson(b), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->identity.serial, 230517u);
    EXPECT_EQ(back->identity.firmware, 0x96000100u);
    EXPECT_EQ(back->configuration, b.configuration);
    EXPECT_EQ(back->calibration, b.calibration);

    // A valid start up to the registers, so that each refusal below fails only on the member it
    // adds.
    const std::string head =
        R"({"format":"dazaderi-configuration","version":1,)"
        R"("device":{"serial":1,"firmware_registers":"0x96000100"},)";
    const struct {
        std::string text;
        const char* error;
    } refusals[] = {
        {"[1,2]", "no JSON object"},
        {R"({"format":"dazaderi-configuration","version":2})", "version not supported"},
        {R"({"format":"dazaderi-configuration","version":1})", "without the device's firmware"},
        {head + R"("registers":{"0x0100":1}})", "not a configuration register"},
        {head + R"("registers":{"0x8004":70000}})", "16-bit value"},
        {head + R"("registers":{},"calibration":[1,2]})", "sixteen words"},
    };
    // Each text must be refused with a message that contains the expected phrase.
    for (const auto& r : refusals) {
        EXPECT_FALSE(parseBackup(r.text, error)) << r.text;
        EXPECT_NE(error.find(r.error), std::string::npos) << r.text << ": " << error;
    }

    // A member of the wrong type is a refusal with a reason, never an exception.
    const std::string top = R"({"format":"dazaderi-configuration","version":1,)";
    const struct {
        std::string text;
        const char* error;
    } malformed[] = {
        {top + R"("device":5})", "without the device's firmware"},
        {top + R"("device":null})", "without the device's firmware"},
        {top + R"("device":[]})", "without the device's firmware"},
        {top + R"("device":"x"})", "without the device's firmware"},
        {top + R"("device":{"serial":{},"firmware_registers":[1]}})",
         "without the device's firmware"},
        {top + R"("device":{"serial":-1,"firmware_registers":"0x96000100"}})",
         "without the device's firmware"},
        {top + R"("device":{"serial":1099511627776,"firmware_registers":"0x96000100"}})",
         "without the device's firmware"},
        {top + R"("device":{"serial":1,"firmware_registers":"0x96000100 "}})",
         "without the device's firmware"},
        {R"({"format":5,"version":1})", "not a configuration file"},
        {R"({"format":"dazaderi-configuration","version":{}})", "version not supported"},
        {R"({"format":"dazaderi-configuration","version":null})", "version not supported"},
        {head + R"("registers":[]})", "\"registers\" is not an object"},
        {head + R"("registers":null})", "\"registers\" is not an object"},
        {head + R"("registers":{"0x8004":"-1"}})", "16-bit value"},
        {head + R"("registers":{"0x8004":1.5}})", "16-bit value"},
        {head + R"("registers":{"0x8004":null}})", "16-bit value"},
        {head + R"("registers":{"0x8004":1,"32772":2}})", "0x8004 appears twice"},
        {head + R"("settings":[],"registers":{}})", "\"settings\" is not an object"},
        {head + R"("registers":{},"calibration":null})", "sixteen words"},
        {head + R"("registers":{},"calibration":{"0":1}})", "sixteen words"},
        {head + R"("registers":{},"calibration":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,[]]})",
         "calibration word 15"},
        {std::string(kBackupMaxBytes + 1, ' '), "a configuration file is at most"},
    };
    // `error` is cleared first, so that an old message cannot satisfy the check.
    for (const auto& r : malformed) {
        error.clear();
        EXPECT_FALSE(parseBackup(r.text, error)) << r.text.substr(0, 200);
        EXPECT_NE(error.find(r.error), std::string::npos) << r.text.substr(0, 200) << ": " << error;
    }

    // 0x8008 is the LED time on a QX2 rev. 5 and the analog output mode elsewhere.
    const auto leds = parseBackup(
        R"({"format":"dazaderi-configuration","version":1,"device":{"serial":1,)"
        R"("firmware_registers":"0x90050102"},"registers":{"0x8008":4}})",
        error);
    // The firmware decides the setting's name, so the same register is read as leds here.
    ASSERT_TRUE(leds) << error;
    EXPECT_EQ(leds->configuration.count("leds"), 1u);
    EXPECT_EQ(leds->configuration.count("analog-mode"), 0u);
}

TEST(ConfigurationFile, SettingsThatSayOtherThanTheRegistersAreNamed) {
    std::string error;
    const auto b = parseBackup(
        R"({"format":"dazaderi-configuration","version":1,)"
        R"("device":{"serial":1,"firmware_registers":"0x96000100"},)"
        R"("settings":{"address":"1","bitrate":"57600","serial-delay":"20","pt100":"off",)"
        R"("colour":"blue"},)"
        R"("registers":{"0x8004":1,"0x8005":3,"0x8007":0}})",
        error);
    ASSERT_TRUE(b) << error;
    // The registers are what counts; "57600" is another way of writing 57.6.
    EXPECT_EQ(b->configuration,
              (Configuration{{"address", 1}, {"bitrate", 3}, {"serial-delay", 0}}));
    // Each disagreement names what "settings" says, what "registers" has and what restore does, in
    // the order the settings were given.
    EXPECT_EQ(b->disagreements,
              (std::vector<std::string>{
                  R"("settings" has serial-delay=20 but "registers" has 0x8007=0 )"
                  R"((serial-delay=0); restore uses "registers")",
                  R"("settings" has pt100=off but "registers" has no 0x800A for it; restore )"
                  R"(uses "registers" and leaves pt100 as the device has it)",
                  R"("settings" has colour=blue, which is no setting; restore uses "registers")",
              }));
}

}  // namespace
}  // namespace dz::test
