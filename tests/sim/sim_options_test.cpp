// Command-line arguments and the per-user directory of announced ports.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "tools/sim/sim_options.h"
#include "tools/sim/sim_registry.h"

using namespace dz::sim;
namespace fs = std::filesystem;

namespace {

ParsedOptions parse(std::vector<std::string_view> args) { return parseOptions(args); }

TEST(Arguments, DefaultsAndEveryOptionInBothSpellings) {
    const ParsedOptions none = parse({});
    ASSERT_EQ(none.error, "");
    EXPECT_EQ(none.options.device.family->name, "irradiance");
    EXPECT_EQ(none.options.device.address, 1);
    EXPECT_EQ(none.options.device.line, (LineSettings{1, 0}));
    EXPECT_EQ(none.options.device.resetMs, 1000);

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
}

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

TEST(Arguments, HelpNamesEveryFamilyFaultAndCommand) {
    const std::string help = helpText();
    for (const auto& f : families()) EXPECT_NE(help.find(f.name), std::string::npos) << f.name;
    for (const char* word : {"drop=N", "badcrc=N", "exception=REG:CODE", "split=CHUNK:MS",
                             "wrongaddr", "garbage=N", "delay=MS", "silent=S", "fault clear",
                             "status", "quit", "--reset-ms", "--log", "XDG_RUNTIME_DIR"}) {
        EXPECT_NE(help.find(word), std::string::npos) << word;
    }
}

// A scratch directory removed at the end.
struct TempDir {
    TempDir() {
        char name[] = "/tmp/dz-sim-test-XXXXXX";
        path = ::mkdtemp(name);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string path;
};

TEST(Registry, DirectoryFromTheEnvironment) {
    EXPECT_EQ(portsDirectory("/run/user/1000", 1000), "/run/user/1000/dazaderi/ports");
    EXPECT_EQ(portsDirectory(nullptr, 1000), "/tmp/dazaderi-1000/ports");
    EXPECT_EQ(portsDirectory("", 7), "/tmp/dazaderi-7/ports");
}

TEST(Registry, DirectoriesArePrivateAndNotRedirected) {
    TempDir base;
    std::string error;
    const std::string dir = base.path + "/dazaderi/ports";
    ASSERT_TRUE(ensurePrivateDirectory(dir, error)) << error;
    for (const std::string& d : {base.path + "/dazaderi", dir}) {
        struct stat st{};
        ASSERT_EQ(::lstat(d.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << d;
    }
    ::chmod(dir.c_str(), 0755);
    EXPECT_TRUE(ensurePrivateDirectory(dir, error)) << error;  // made private again
    struct stat st{};
    ::lstat(dir.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // A link planted where our directory belongs is refused, not followed.
    fs::create_directory(base.path + "/elsewhere");
    fs::create_directory_symlink(base.path + "/elsewhere", base.path + "/dazaderi-9");
    EXPECT_FALSE(ensurePrivateDirectory(base.path + "/dazaderi-9/ports", error));
    EXPECT_NE(error.find("is not a directory of this user"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(base.path + "/elsewhere/ports"));
}

TEST(Registry, StaleLinksGoOthersStay) {
    TempDir dir;
    // A pid that surely is gone: a child that has been reaped.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const std::string live = std::to_string(::getpid());
    const std::string dead = std::to_string(child);
    fs::create_symlink("/dev/null", dir.path + "/sim-stats-" + dead);        // owner gone
    fs::create_symlink("/dev/no-such-pty", dir.path + "/sim-wind-" + live);  // target gone
    fs::create_symlink("/dev/null", dir.path + "/sim-air-" + live);          // alive
    fs::create_symlink("/dev/null", dir.path + "/ttyUSB-" + dead);           // not ours
    fs::create_symlink("/dev/null", dir.path + "/sim-x-12ab");               // not ours
    EXPECT_EQ(removeStaleLinks(dir.path), 2);
    EXPECT_FALSE(fs::is_symlink(dir.path + "/sim-stats-" + dead));
    EXPECT_FALSE(fs::is_symlink(dir.path + "/sim-wind-" + live));
    EXPECT_TRUE(fs::is_symlink(dir.path + "/sim-air-" + live));
    EXPECT_TRUE(fs::is_symlink(dir.path + "/ttyUSB-" + dead));
    EXPECT_TRUE(fs::is_symlink(dir.path + "/sim-x-12ab"));
}

TEST(Registry, LinkMadeAndRemovedButNotSomeoneElses) {
    TempDir dir;
    std::string error;
    {
        PortRegistration reg;
        ASSERT_TRUE(reg.create(dir.path, "sim-air-42", "/dev/null", error)) << error;
        EXPECT_EQ(fs::read_symlink(dir.path + "/sim-air-42"), "/dev/null");
    }
    EXPECT_FALSE(fs::is_symlink(dir.path + "/sim-air-42"));

    PortRegistration reg;
    ASSERT_TRUE(reg.create(dir.path, "sim-air-43", "/dev/null", error));
    fs::remove(dir.path + "/sim-air-43");
    fs::create_symlink("/dev/zero", dir.path + "/sim-air-43");  // replaced meanwhile
    reg.remove();
    EXPECT_TRUE(fs::is_symlink(dir.path + "/sim-air-43"));
}

}  // namespace
