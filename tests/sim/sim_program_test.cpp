// The built program as a master sees it: raw frames on its pty, the console on its standard
// input, its exit on signals, its arguments.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "pty_master.h"
#include "sim_child.h"
#include "sim_test_frames.h"
#include "tools/sim/sim_wire.h"

using namespace dz::sim::test;

namespace {

// --serial 0x00030405 on an irradiance sensor: the identity read and its exact reply.
const Bytes kIdentityRead = readRequest(1, 0x8000, 4);
// Function 3 with eight data bytes: the serial's low word 0x0405, its high word 0x0003, then the
// two firmware words. rawFrame adds the CRC, which the wrong-address case relies on when it drops
// the last two bytes and rebuilds the frame.
const Bytes kIdentityReply = rawFrame({1, 3, 8, 0x04, 0x05, 0x00, 0x03, 0x80, 0x05, 0x0D, 0x00});

// Reads one named number out of a status line or an exit summary.
int64_t counter(const std::string& status, const std::string& name) {
    return statusValue(status, name);
}

// Starts a simulator child and opens the master end of its pty. opened is false if either step
// fails, and each test asserts it before any exchange.
struct Rig {
    explicit Rig(std::vector<std::string> args = {}) : sim(withSerial(std::move(args))) {
        opened = sim.started() && master.open(sim.portPath());
    }
    // Appends the fixed serial after the caller's arguments, so the identity read is answered with
    // kIdentityReply.
    static std::vector<std::string> withSerial(std::vector<std::string> args) {
        args.insert(args.end(), {"--serial", "0x00030405"});
        return args;
    }
    std::string status() { return sim.command("status"); }

    SimChild sim;
    PtyMaster master;
    bool opened = false;
};

// ---- fault switches, each seen from the master's side ----

struct FaultCase {
    const char* name;
    // The switch text that follows 'fault ', as the console takes it.
    const char* spec;
    std::function<void(Rig&)> observe;  // what the master sees while the fault is on
    const char* count;                  // the simulator's counter for it
    int64_t expected;                   // its value afterwards, -1 for "at least one"
};
// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class FaultSwitch : public ::testing::TestWithParam<FaultCase> {};

// A healthy exchange comes first, before the fault is switched on. After observe runs and the
// counter is checked, 'fault clear' must answer 'ok faults: none' and the same read must come back
// whole, which shows that each switch turns off.
TEST_P(FaultSwitch, SeenByTheMasterCountedAndSwitchedOff) {
    Rig rig;
    ASSERT_TRUE(rig.opened);
    ASSERT_EQ(rig.master.transact(kIdentityRead), kIdentityReply);
    const std::string answer = rig.sim.command(std::string("fault ") + GetParam().spec);
    // rfind at position 0 is a prefix test.
    ASSERT_EQ(answer.rfind("ok faults: ", 0), 0u) << answer;

    GetParam().observe(rig);

    const std::string status = rig.status();
    // A negative expected value marks a fault whose count depends on timing; for those, only a
    // non-zero count is required.
    if (GetParam().expected < 0) {
        EXPECT_GT(counter(status, GetParam().count), 0) << status;
    } else {
        EXPECT_EQ(counter(status, GetParam().count), GetParam().expected) << status;
    }
    EXPECT_EQ(rig.sim.command("fault clear"), "ok faults: none");
    EXPECT_EQ(rig.master.transact(kIdentityRead), kIdentityReply);
}

INSTANTIATE_TEST_SUITE_P(
    Program, FaultSwitch,
    ::testing::Values(
        FaultCase{"drop", "drop=2",
                  [](Rig& r) {
                      // With drop=2, the first request after the switch is answered and the second
                      // goes unanswered, with a short 300 ms wait. The third is answered again,
                      // and the counter ends at 1.
                      EXPECT_EQ(r.master.transact(kIdentityRead), kIdentityReply);
                      EXPECT_EQ(r.master.transact(kIdentityRead, 300), Bytes{});
                      EXPECT_EQ(r.master.transact(kIdentityRead), kIdentityReply);
                  },
                  "dropped", 1},
        FaultCase{"badcrc", "badcrc=1",
                  [](Rig& r) {
                      // The reply keeps its length and every byte before the CRC; only the CRC no
                      // longer checks.
                      const Bytes reply = r.master.transact(kIdentityRead);
                      ASSERT_EQ(reply.size(), kIdentityReply.size());
                      EXPECT_TRUE(
                          std::equal(reply.begin(), reply.end() - 2, kIdentityReply.begin()));
                      EXPECT_FALSE(crcOk(reply));
                  },
                  "badcrc", 1},
        FaultCase{"exception", "exception=0x8002:4",
                  [](Rig& r) {
                      // The identity read covers 0x8000 to 0x8003, so it touches 0x8002 and gets
                      // function 0x83 (3 with the top bit set) and code 4. The read of 0x100 does
                      // not touch it and is answered. The counter ends at 2, for this read and the
                      // write below.
                      EXPECT_EQ(r.master.transact(kIdentityRead), rawFrame({1, 0x83, 4}));
                      EXPECT_TRUE(readValues(r.master.transact(readRequest(1, 0x100, 2))));
                      // A write touching the register is refused and not carried out.
                      EXPECT_EQ(r.master.transact(writeManyRequest(1, 0x8002, {1})),
                                rawFrame({1, 0x90, 4}));
                  },
                  "exceptions", 2},
        FaultCase{"split", "split=4:100",
                  [](Rig& r) {
                      // 13 bytes in pieces of 4, 4, 4 and 1, each 100 ms after the one before.
                      const auto arrivals = r.master.exchange(kIdentityRead, 600, 250);
                      // At 100 ms a piece, the last single byte is due 300 ms after the first; the
                      // 290 ms bound leaves 10 ms of slack.
                      EXPECT_EQ(joined(arrivals), kIdentityReply);
                      EXPECT_GE(arrivals.size(), 3u);  // 4 unless the machine stalls
                      ASSERT_FALSE(arrivals.empty());
                      EXPECT_GE(arrivals.back().atMs, 290);
                      EXPECT_EQ(arrivals.back().bytes.size(), 1u);
                  },
                  "split", 1},
        FaultCase{"wrong address", "wrongaddr",
                  [](Rig& r) {
                      // The same body with address 2 and a fresh CRC, so the frame checks but
                      // comes from the wrong node.
                      Bytes other = kIdentityReply;
                      other[0] = 2;
                      other.resize(other.size() - 2);
                      EXPECT_EQ(r.master.transact(kIdentityRead), rawFrame(other));
                  },
                  "wrongaddr", 1},
        FaultCase{"garbage", "garbage=5",
                  [](Rig& r) {
                      // Five extra bytes arrive before the intact reply; only their number is
                      // checked.
                      const Bytes reply = r.master.transact(kIdentityRead);
                      ASSERT_EQ(reply.size(), kIdentityReply.size() + 5);
                      EXPECT_EQ(Bytes(reply.begin() + 5, reply.end()), kIdentityReply);
                  },
                  "garbage", 1},
        FaultCase{"delay", "delay=200",
                  [](Rig& r) {
                      // The first byte may arrive no sooner than 190 ms, which is 10 ms short of
                      // the delay as slack.
                      const auto arrivals = r.master.exchange(kIdentityRead, 1500);
                      EXPECT_EQ(joined(arrivals), kIdentityReply);
                      ASSERT_FALSE(arrivals.empty());
                      EXPECT_GE(arrivals[0].atMs, 190);
                  },
                  "delayed", 1},
        FaultCase{"silence", "silent=0.5",
                  [](Rig& r) {
                      using Clock = std::chrono::steady_clock;
                      // The first request falls within the half second and goes unanswered. The
                      // loop then keeps asking every 200 ms, for up to 3 s, until the silence
                      // ends, and that must be at least 450 ms after the start.
                      const auto start = Clock::now();
                      EXPECT_EQ(r.master.transact(kIdentityRead, 200), Bytes{});
                      // It ends by itself.
                      Bytes reply;
                      while (reply.empty() && Clock::now() - start < std::chrono::seconds(3)) {
                          reply = r.master.transact(kIdentityRead, 200);
                      }
                      EXPECT_EQ(reply, kIdentityReply);
                      EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(450));
                  },
                  "silenced", -1},
        FaultCase{"invert", "invert",
                  [](Rig& r) {
                      // Each byte of the reply with all its bits flipped.
                      Bytes inverted = kIdentityReply;
                      for (auto& b : inverted) b = static_cast<uint8_t>(~b);
                      EXPECT_EQ(r.master.transact(kIdentityRead), inverted);
                  },
                  "inverted", 1},
        FaultCase{"uart", "uart=9600",
                  [](Rig& r) {
                      // The reply is sent at 9600 while the port reads at 19200; asSeenAt gives
                      // the bytes that such a mismatch yields.
                      EXPECT_EQ(r.master.transact(kIdentityRead),
                                dz::sim::asSeenAt(kIdentityReply, 9600, {19200, 'N', 1}));
                  },
                  "resampled", 1},
        FaultCase{"slow", "slow=150",
                  [](Rig& r) {
                      // slow=150 holds the reply 150 ms; the 140 ms bound leaves 10 ms of slack.
                      const auto arrivals = r.master.exchange(kIdentityRead, 1500);
                      EXPECT_EQ(joined(arrivals), kIdentityReply);
                      ASSERT_FALSE(arrivals.empty());
                      EXPECT_GE(arrivals[0].atMs, 140);
                  },
                  "delayed", 1},
        FaultCase{"noise", "noise=20",
                  [](Rig& r) {
                      // About one byte every 50 ms on a line quiet for 20 ms: the reply comes
                      // whole, and a request nobody answers hears the noise after it.
                      const Bytes reply = r.master.transact(kIdentityRead);
                      // Noise may trail the reply, so only its start is compared. Node 99 has no
                      // sensor, so whatever arrives in the 500 ms after that request is noise.
                      ASSERT_GE(reply.size(), kIdentityReply.size());
                      EXPECT_TRUE(
                          std::equal(kIdentityReply.begin(), kIdentityReply.end(), reply.begin()));
                      EXPECT_FALSE(r.master.transact(readRequest(99, 0x8000, 4), 500, 1).empty());
                  },
                  "noise-bytes", -1}),
    [](const auto& info) {
        // Spaces become underscores, since gtest allows only letters, digits and underscores in
        // test names.
        std::string name = info.param.name;
        for (char& c : name) c = c == ' ' ? '_' : c;
        return name;
    });

// A refused line leaves the switches as they were. The line with drop=x is refused whole, so its
// delay=5 is not taken. drop=1 stays on, so the next request goes unanswered, and status still
// lists drop=1.
TEST(FaultConsole, RefusesABadSwitchAndKeepsTheOthers) {
    Rig rig;
    ASSERT_TRUE(rig.opened);
    EXPECT_EQ(rig.sim.command("fault drop=1"), "ok faults: drop=1");
    EXPECT_EQ(rig.sim.command("fault delay=5 drop=x").rfind("error: bad fault 'drop=x'", 0), 0u);
    EXPECT_EQ(rig.sim.command("fault jitter").rfind("error: unknown fault", 0), 0u);
    EXPECT_EQ(rig.sim.command("frobnicate").rfind("error: unknown command", 0), 0u);
    EXPECT_EQ(rig.master.transact(kIdentityRead, 300), Bytes{});
    EXPECT_NE(rig.status().find("active: drop=1"), std::string::npos);
}

// ---- changes acknowledged first, applied afterwards ----

TEST(SettingChanges, NewNodeAddressAfterTheAcknowledgement) {
    // Register 0x8004 holds the node address. The echo still comes from node 1. After it, node 1
    // gets no answer and that request is counted as foreign, while node 9 answers with 9.
    Rig rig;
    ASSERT_TRUE(rig.opened);
    const Bytes write = writeRequest(1, 0x8004, 9);
    EXPECT_EQ(rig.master.transact(write), write);  // acknowledged by node 1
    EXPECT_EQ(rig.master.transact(kIdentityRead, 300), Bytes{});
    EXPECT_EQ(readValues(rig.master.transact(readRequest(9, 0x8004, 1))), std::vector<uint16_t>{9});
    const std::string status = rig.status();
    EXPECT_EQ(counter(status, "address"), 9) << status;
    EXPECT_EQ(counter(status, "foreign"), 1) << status;
}

// A write that changes the line, and the port settings the master must then take to be answered
// again.
struct LineCase {
    const char* name;
    uint16_t reg;
    uint16_t value;
    const char* expects;  // what the simulator says it now listens at
    uint32_t baud;
    char parity;
    int stopBits;
};
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class LineChange : public ::testing::TestWithParam<LineCase> {};

// The acknowledgement comes at the old settings; from then on the device answers only a port
// set like itself, and says so on stderr and in its status while the master lags behind.
TEST_P(LineChange, AcknowledgedAtTheOldSettingsThenListensAtTheNew) {
    const LineCase& c = GetParam();
    Rig rig;
    ASSERT_TRUE(rig.opened);
    const Bytes write = writeRequest(1, c.reg, c.value);
    EXPECT_EQ(rig.master.transact(write), write);

    // This read, still sent at 19200 8N1, is not answered and is counted once as mismatched;
    // stderr names both settings.
    EXPECT_EQ(rig.master.transact(kIdentityRead, 300), Bytes{});
    std::string expects = c.expects;
    EXPECT_TRUE(rig.sim.waitForErr(
        "line settings mismatch: device expects " + expects + ", port is 19200 8N1", 2000))
        << rig.sim.errText();
    // status writes the settings with dashes, as '57600-8N1'.
    std::replace(expects.begin(), expects.end(), ' ', '-');
    const std::string status = rig.status();
    EXPECT_NE(status.find(" line=" + expects + " "), std::string::npos) << status;
    EXPECT_EQ(counter(status, "mismatched"), 1) << status;

    // The identity read comes back only once the master's port matches.
    ASSERT_TRUE(rig.master.setLine(c.baud, c.parity, c.stopBits));
    EXPECT_EQ(rig.master.transact(kIdentityRead), kIdentityReply);
}

// 0x8005 is the bitrate index, where 3 gives 57600. 0x8006 is the framing index, where 2 gives 8O1
// and 3 gives 8N2.
INSTANTIATE_TEST_SUITE_P(
    Program, LineChange,
    ::testing::Values(LineCase{"bitrate", 0x8005, 3, "57600 8N1", 57600, 'N', 1},
                      LineCase{"odd_parity", 0x8006, 2, "19200 8O1", 19200, 'O', 1},
                      LineCase{"two_stop_bits", 0x8006, 3, "19200 8N2", 19200, 'N', 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Writes 7 to 0x8007, then 1 to 0x8101, which restarts the sensor with a 300 ms reset. The first
// read after that falls in the silence, and up to ten more 150 ms tries wait it out. 0x8007 then
// reads 0, because the 7 was never saved.
TEST(SettingChanges, ResetIsSilentThenForgetsUnsavedSettings) {
    Rig rig({"--reset-ms", "300"});
    ASSERT_TRUE(rig.opened);
    EXPECT_EQ(rig.master.transact(writeRequest(1, 0x8007, 7)), writeRequest(1, 0x8007, 7));
    EXPECT_EQ(rig.master.transact(writeRequest(1, 0x8101, 1)), writeRequest(1, 0x8101, 1));
    EXPECT_EQ(rig.master.transact(kIdentityRead, 150), Bytes{});
    Bytes reply;
    for (int i = 0; i < 10 && reply.empty(); ++i) reply = rig.master.transact(kIdentityRead, 150);
    EXPECT_EQ(reply, kIdentityReply);
    EXPECT_EQ(readValues(rig.master.transact(readRequest(1, 0x8007, 1))), std::vector<uint16_t>{0});
    EXPECT_GT(counter(rig.status(), "rebooting"), 0);
}

// ---- a bus of several sensors on the one pty ----

TEST(BusProgram, EachSensorAtItsAddressAndLineAndCollisionsGarbled) {
    // Four sensors share one pty. Node 9 listens at 57600 8O1 while the port starts at 19200 8N1.
    // air and dualtemp both sit at address 12, so both answer the same read.
    SimChild sim({"--bus", "qx2rev5@5,wind@9:57600:8O1,air@12,dualtemp@12"});
    PtyMaster master;
    ASSERT_TRUE(sim.started() && master.open(sim.portPath()));
    EXPECT_TRUE(std::filesystem::is_symlink(sim.portsDir() + "/sim-bus-" +
                                            std::to_string(sim.pid())));
    // The third value, register 0x8002, is the firmware word that tells the families apart; the
    // lambda gives -1 when no valid reply comes within 300 ms.
    auto familyWord = [&](uint8_t address) {
        const auto values = readValues(master.transact(readRequest(address, 0x8000, 4), 300));
        return values ? int{(*values)[2]} : -1;
    };
    EXPECT_EQ(familyWord(5), 0x9005);
    EXPECT_EQ(familyWord(9), -1);
    // The two replies at address 12 overlap, so what arrives fails its CRC.
    const Bytes collision = master.transact(readRequest(12, 0x8000, 4), 300);
    EXPECT_FALSE(collision.empty());
    EXPECT_FALSE(crcOk(collision));

    // Once the port matches node 9, that node answers and node 5, at the default line, falls
    // silent.
    ASSERT_TRUE(master.setLine(57600, 'O', 1));
    EXPECT_EQ(familyWord(9), 0x9100);
    EXPECT_EQ(familyWord(5), -1);
    const std::string status = sim.command("status");
    EXPECT_NE(status.find("collisions=1"), std::string::npos) << status;
}

// ---- the program's life: the announced port, its end, its arguments ----

class Ending : public ::testing::TestWithParam<int> {};

// 0 stands for "quit" on the console.
TEST_P(Ending, RemovesTheLinkAndPrintsTheCounts) {
    // drop=2 is on from the start, so the first of the two reads below is answered and the second
    // is dropped. The exit summary then counts 2 requests, 1 reply and 1 dropped.
    Rig rig({"--family", "wind", "--fault", "drop=2"});
    ASSERT_TRUE(rig.opened);
    // The announced link is named after the family and the child's pid, and it points at the pty.
    const std::filesystem::path link =
        rig.sim.portsDir() + "/sim-wind-" + std::to_string(rig.sim.pid());
    ASSERT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::read_symlink(link).string(), rig.sim.portPath());

    EXPECT_FALSE(rig.master.transact(readRequest(1, 0x100, 2)).empty());
    EXPECT_TRUE(rig.master.transact(readRequest(1, 0x100, 2), 300).empty());

    // Every ending, by signal or by quit, must exit with status 0.
    EXPECT_EQ(rig.sim.stop(GetParam()), 0);
    // symlink_status looks at the link itself, so a dangling link would still count as existing.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(link)));
    const std::string err = rig.sim.errText();
    // The summary is the text from the exit line onwards.
    const size_t exitLine = err.find("dazaderi-sim: exit: ");
    ASSERT_NE(exitLine, std::string::npos) << err;
    const std::string summary = err.substr(exitLine);
    EXPECT_EQ(counter(summary, "requests"), 2) << summary;
    EXPECT_EQ(counter(summary, "replies"), 1) << summary;
    EXPECT_EQ(counter(summary, "dropped"), 1) << summary;
    EXPECT_NE(summary.find("active: drop=2"), std::string::npos) << summary;
}

INSTANTIATE_TEST_SUITE_P(Program, Ending, ::testing::Values(SIGINT, SIGTERM, 0),
                         [](const auto& info) {
                             // Names the cases after the ending instead of gtest's numbers.
                             return info.param == SIGINT    ? std::string("sigint")
                                    : info.param == SIGTERM ? std::string("sigterm")
                                                            : std::string("quit");
                         });

TEST(Arguments, VersionIsTheProjects) {
    const ProgramResult r = runProgram({simulatorPath(), "--version"}, 5000);
    EXPECT_EQ(r.exitCode, 0);
    // DAZADERI_VERSION is joined to the literal at compile time, so the output must be the program
    // name, the project's version and a newline.
    EXPECT_EQ(r.out, "dazaderi-sim " DAZADERI_VERSION "\n");
    EXPECT_EQ(r.err, "");
}

// Runs the built binary; help goes to standard output, with status 0 and nothing on stderr.
TEST(Arguments, HelpNamesEveryOptionFamilyFaultAndCommand) {
    const ProgramResult r = runProgram({simulatorPath(), "--help"}, 5000);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    for (const char* word : {"--family",
                             "--address",
                             "--serial",
                             "--options",
                             "--baud",
                             "--framing",
                             "--reset-ms",
                             "--fault",
                             "--bus",
                             "--log",
                             "--help",
                             "irradiance",
                             "slcomp",
                             "tilt-legacy",
                             "wind-legacy",
                             "stats",
                             "anemometer",
                             "qx2",
                             "qx2rev5",
                             "vk5",
                             "wind",
                             "air",
                             "string",
                             "dualtemp",
                             "drop=N",
                             "badcrc=N",
                             "exception=REG:CODE",
                             "split=CHUNK:MS",
                             "wrongaddr",
                             "garbage=N",
                             "delay=MS",
                             "silent=S",
                             "fault clear",
                             "get REG [COUNT]",
                             "status",
                             "quit",
                             "Exit status",
                             "/dazaderi/ports"}) {
        EXPECT_NE(r.out.find(word), std::string::npos) << word;
    }
}

// Arguments that must be refused, and a piece of the message that must say why.
struct BadArgs {
    std::vector<std::string> args;
    const char* complaint;
};
void PrintTo(const BadArgs& c, std::ostream* os) {
    *os << c.complaint;
}

class BadArgument : public ::testing::TestWithParam<BadArgs> {};

TEST_P(BadArgument, ExitsWithStatus2AndSaysWhy) {
    // Each case gets its own empty runtime directory, so the last check can tell whether the
    // program announced a port before failing.
    TempDir runtime;
    std::vector<std::string> argv{simulatorPath()};
    argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
    const ProgramResult r = runProgram(argv, 5000, {"XDG_RUNTIME_DIR=" + runtime.path()});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("dazaderi-sim: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(GetParam().complaint), std::string::npos) << r.err;
    // The message must point the user at --help.
    EXPECT_NE(r.err.find("--help"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(runtime.path() + "/dazaderi"));  // no port announced
}

// Without a name generator, gtest numbers these cases; PrintTo shows the complaint in failures.
INSTANTIATE_TEST_SUITE_P(
    Program, BadArgument,
    ::testing::Values(BadArgs{{"--family", "toaster"}, "unknown family 'toaster'"},
                      BadArgs{{"--address", "0"}, "invalid value '0' for --address"},
                      BadArgs{{"--address=248"}, "invalid value '248' for --address"},
                      BadArgs{{"--baud", "1234"}, "invalid value '1234' for --baud"},
                      BadArgs{{"--framing", "7N1"}, "invalid value '7N1' for --framing"},
                      BadArgs{{"--options", "0x10000"}, "invalid value '0x10000' for --options"},
                      BadArgs{{"--fault", "drop=x"}, "bad fault 'drop=x'"},
                      BadArgs{{"--fault", "jitter"}, "unknown fault 'jitter'"},
                      BadArgs{{"--serial"}, "option '--serial' needs a value"},
                      BadArgs{{"--verbose"}, "unknown option '--verbose'"},
                      BadArgs{{"/dev/ttyUSB0"}, "unexpected argument '/dev/ttyUSB0'"},
                      BadArgs{{"--bus", "/nonexistent/bus.json"},
                              "bus file '/nonexistent/bus.json': does not exist"},
                      BadArgs{{"--bus", "0"}, "a bus needs 1 to 247 sensors"},
                      BadArgs{{"--fault", "uart=100"}, "bad fault 'uart=100'"}));

}  // namespace
