// Command-line arguments.
#include "tools/sim/sim_options.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace dz::sim;

namespace {

// Takes the list by value so each test can pass a braced list of literals; the views point at
// string literals, which outlive the call.
ParsedOptions parse(std::vector<std::string_view> args) {
    return parseOptions(args);
}

// With no arguments the sensor is an irradiance one at address 1, with line settings {1, 0} (the
// bitrate and framing indexes that the interop test reads back as 19200 and 8N1) and a 1000 ms
// reset.
TEST(Arguments, DefaultsAndEveryOptionInBothSpellings) {
    const ParsedOptions none = parse({});
    ASSERT_EQ(none.error, "");
    EXPECT_EQ(none.options.device.family->name, "irradiance");
    EXPECT_EQ(none.options.device.address, 1);
    EXPECT_EQ(none.options.device.line, (LineSettings{1, 0}));
    EXPECT_EQ(none.options.device.resetMs, 1000);

    // Mixes the separate and the '=' spellings. --serial takes hex, 0x00BC614E being 12345678, and
    // --baud 57600 with --framing=sl become the indexes {3, 4}. The two --fault switches are kept
    // in the order given.
    const ParsedOptions all =
        parse({"--family", "qx2rev5", "--address=17", "--serial", "0x00BC614E", "--options=0xB0",
               "--baud", "57600", "--framing=sl", "--reset-ms", "250", "--fault", "drop=3",
               "--fault=delay=20", "--log"});
    ASSERT_EQ(all.error, "");
    const auto& d = all.options.device;
    EXPECT_EQ(d.family->name, "qx2rev5");
    EXPECT_EQ(d.address, 17);
    EXPECT_EQ(d.serial, 12345678u);
    EXPECT_EQ(d.options, 0xB0);
    EXPECT_EQ(d.line, (LineSettings{3, 4}));
    EXPECT_EQ(d.resetMs, 250);
    EXPECT_EQ(all.options.faults, (std::vector<std::string>{"drop=3", "delay=20"}));
    EXPECT_TRUE(all.options.log);
    EXPECT_TRUE(parse({"-h"}).options.help);
    EXPECT_FALSE(all.options.version);
    EXPECT_TRUE(parse({"--version"}).options.version);
}

// Only the start of each message is compared, so the tail, such as the list of known families, may
// grow. The cases cover both ends of the address range (0 and 248 refused), trailing characters, a
// serial one past 32 bits, options one past 16 bits, a negative time, a missing value and a stray
// positional word.
TEST(Arguments, BadValuesAreNamed) {
    const std::pair<std::vector<std::string_view>, std::string> cases[] = {
        {{"--family", "sun"}, "unknown family 'sun'; known: irradiance, slcomp,"},
        {{"--address", "0"}, "invalid value '0' for --address"},
        {{"--address", "248"}, "invalid value '248' for --address"},
        {{"--address", "1x"}, "invalid value '1x' for --address"},
        {{"--baud", "14400"}, "invalid value '14400' for --baud"},
        {{"--framing", "7N1"}, "invalid value '7N1' for --framing"},
        {{"--serial", "4294967296"}, "invalid value '4294967296' for --serial"},
        {{"--options", "0x10000"}, "invalid value '0x10000' for --options"},
        {{"--reset-ms", "-5"}, "invalid value '-5' for --reset-ms"},
        {{"--fault", "drop"}, "bad fault 'drop'"},
        {{"--fault", "wobble=2"}, "unknown fault 'wobble=2'"},
        {{"--address"}, "option '--address' needs a value"},
        {{"--speed", "9600"}, "unknown option '--speed'"},
        {{"stats"}, "unexpected argument 'stats'"},
    };
    for (const auto& [args, error] : cases) {
        const ParsedOptions p = parse(args);
        EXPECT_EQ(p.error.substr(0, error.size()), error) << args[0];
    }
}

// --spread sets the sensors of a bus apart as sensors in different places read: steps of -2 to
// +2 in turn; without it every sensor reads the line's values.
TEST(Arguments, SpreadSetsTheSensorsOfABusApart) {
    // Six sensors with spread 3 take the steps -2, -1, 0, +1, +2 and then -2 again. Each step adds
    // 0.03 to a gain of 1.0 and 0.2 to an offset of 0, so sensor 3 reads with gain 1.03 and offset
    // 0.2.
    const ParsedOptions p = parse({"--bus", "6", "--spread", "3"});
    ASSERT_EQ(p.error, "");
    ASSERT_EQ(p.options.sensors.size(), 6u);
    const double gains[] = {0.94, 0.97, 1.0, 1.03, 1.06, 0.94};
    const double offsets[] = {-0.4, -0.2, 0.0, 0.2, 0.4, -0.4};
    for (size_t n = 0; n < 6; ++n) {
        EXPECT_DOUBLE_EQ(p.options.sensors[n].siteGain, gains[n]) << n;
        EXPECT_DOUBLE_EQ(p.options.sensors[n].siteOffsetC, offsets[n]) << n;
    }
    for (const DeviceConfig& d : parse({"--bus", "3"}).options.sensors) {
        EXPECT_EQ(d.siteGain, 1.0);
        EXPECT_EQ(d.siteOffsetC, 0.0);
    }
    EXPECT_EQ(parse({"--spread", "21"}).error.substr(0, 29), "invalid value '21' for --spre");
}

// Checks the help against families() itself, so a family added without a help entry fails here.
TEST(Arguments, HelpNamesEveryFamilyFaultAndCommand) {
    const std::string help = helpText();
    for (const auto& f : families()) EXPECT_NE(help.find(f.name), std::string::npos) << f.name;
    for (const char* word : {"drop=N", "badcrc=N", "exception=REG:CODE", "split=CHUNK:MS",
                             "wrongaddr", "garbage=N", "delay=MS", "silent=S", "fault clear",
                             "status", "quit", "--reset-ms", "--log", "XDG_RUNTIME_DIR",
                             "slow=MS", "invert", "uart=BAUD", "noise=N", "echo=MODE",
                             "--bus N", "--bus FILE", "--write-bus FILE", "status ADDRESS"}) {
        EXPECT_NE(help.find(word), std::string::npos) << word;
    }
}

}  // namespace
