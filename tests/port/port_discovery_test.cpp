// Port discovery over a temporary tree that stands in for /dev and /sys/class/tty. Device
// nodes are links to /dev/null, a character device anyone can point at.
#include "port/posix/port_discovery.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using dz::serial::discoverPorts;
using dz::serial::PortRoots;

namespace {

// Each test builds a fresh tree under /tmp and points every root at it, so discovery never sees
// the host's own devices.
class PortTree : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/dz-ports-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        roots.dev = root + "/dev";
        roots.sysClassTty = root + "/sys";
        roots.simulatorPorts = root + "/run/dazaderi/ports";
        // The current uid is the expected owner, so the simulator directory made below passes the
        // owner check unless a test changes it.
        roots.owner = getuid();
        fs::create_directories(roots.dev + "/serial/by-id");
        fs::create_directories(roots.sysClassTty);
        fs::create_directories(roots.simulatorPorts);
    }
    // remove_all deletes the links themselves, never /dev/null behind them.
    void TearDown() override { fs::remove_all(root); }

    void device(const std::string& name) {
        fs::create_symlink("/dev/null", roots.dev + "/" + name);
    }
    // The sysfs entry's type file holds the driver's numeric UART type; withDevice false leaves
    // out the device subdirectory.
    void uart(const std::string& name, int type, bool withDevice = true) {
        device(name);
        const std::string dir = roots.sysClassTty + "/" + name;
        fs::create_directories(dir);
        if (withDevice) fs::create_directories(dir + "/device");
        std::ofstream(dir + "/type") << type << "\n";
    }
    // Only the paths are compared here; display strings are checked in the tests that need them.
    std::vector<std::string> paths() const {
        std::vector<std::string> out;
        for (const auto& e : discoverPorts(roots)) out.push_back(e.path);
        return out;
    }

    std::string root;
    PortRoots roots;
};

// Kinds come in a fixed order (USB, then ACM, then AMA), not alphabetically, with natural order
// inside a kind. Names with no number, with letters after the kind, other tty names and the plain
// file ttyUSB3 are all left out.
TEST_F(PortTree, ListsEachKindInNaturalOrderAndSkipsOtherTtys) {
    for (const char* name : {"ttyUSB10", "ttyUSB2", "ttyACM0", "ttyAMA0", "tty1", "ttyUSB",
                             "ttyUSBx", "console", "ttyprintk"})
        device(name);
    // Written where the adapter was unplugged: a plain file, no port.
    std::ofstream(roots.dev + "/ttyUSB3") << "junk";
    const std::vector<std::string> expected{roots.dev + "/ttyUSB2", roots.dev + "/ttyUSB10",
                                            roots.dev + "/ttyACM0", roots.dev + "/ttyAMA0"};
    EXPECT_EQ(paths(), expected);
}

// A ttyS port is listed only with a nonzero type and a device directory.
TEST_F(PortTree, ListsTtySOnlyWithAUartBehindIt) {
    uart("ttyS0", 4);  // a 16550A
    uart("ttyS1", 0);  // placeholder of the 8250 driver
    uart("ttyS2", 4, /*withDevice=*/false);
    device("ttyS3");  // nothing in sysfs at all
    EXPECT_EQ(paths(), std::vector<std::string>{roots.dev + "/ttyS0"});
}

// A by-id link resolves relative to its own directory, so ../../ttyUSB1 reaches dev/ttyUSB1. The
// dangling link to ttyUSB9 is dropped, and ttyUSB1 is not listed a second time.
TEST_F(PortTree, ByIdLinksComeFirstWithTheirTargetAndHideTheirDevice) {
    device("ttyUSB0");
    device("ttyUSB1");
    fs::create_symlink("../../ttyUSB1", roots.dev + "/serial/by-id/usb-FTDI_A50285BI-if00-port0");
    fs::create_symlink("../../ttyUSB9", roots.dev + "/serial/by-id/usb-gone-if00-port0");
    const auto ports = discoverPorts(roots);
    ASSERT_EQ(ports.size(), 2u);
    EXPECT_EQ(ports[0].path, roots.dev + "/serial/by-id/usb-FTDI_A50285BI-if00-port0");
    EXPECT_EQ(ports[0].display, roots.dev + "/ttyUSB1 (by-id/usb-FTDI_A50285BI-if00-port0)");
    EXPECT_EQ(ports[1].path, roots.dev + "/ttyUSB0");
    EXPECT_EQ(ports[1].display, roots.dev + "/ttyUSB0");
}

// Simulator entries count only as links that resolve to something that exists. The plain file and
// the dangling link are dropped, and the display shows the resolved target with the link name.
// These entries come after the device ports.
TEST_F(PortTree, SimulatorLinksThatStillLeadToADevice) {
    device("ttyACM0");
    fs::create_symlink("/dev/null", roots.simulatorPorts + "/sim-qx2rev5-4242");
    fs::create_symlink(root + "/nowhere", roots.simulatorPorts + "/sim-wind-4243");
    std::ofstream(roots.simulatorPorts + "/notes.txt") << "not a link";
    const auto ports = discoverPorts(roots);
    ASSERT_EQ(ports.size(), 2u);
    EXPECT_EQ(ports[0].path, roots.dev + "/ttyACM0");
    EXPECT_EQ(ports[1].path, roots.simulatorPorts + "/sim-qx2rev5-4242");
    EXPECT_EQ(ports[1].display, "/dev/null (sim-qx2rev5-4242)");
}

TEST_F(PortTree, SimulatorDirectoryOfAnotherUserIsIgnored) {
    fs::create_symlink("/dev/null", roots.simulatorPorts + "/sim-qx2rev5-4242");
    // Owner uid+1 no longer matches the directory's real owner, so its links are not trusted.
    roots.owner = getuid() + 1;
    EXPECT_TRUE(paths().empty());
}

// Missing roots give an empty list rather than an error.
TEST_F(PortTree, MissingRootsGiveAnEmptyList) {
    roots.dev = root + "/absent";
    roots.sysClassTty = root + "/absent";
    roots.simulatorPorts = root + "/absent";
    EXPECT_TRUE(paths().empty());
}

// "dazaderi/ports" goes under the runtime directory; an empty or null runtime directory falls back
// to /tmp/dazaderi-<uid>/ports.
TEST(SimulatorPortsDirectory, FollowsTheRuntimeDirectoryOrFallsBackToTmp) {
    EXPECT_EQ(dz::serial::simulatorPortsDirectory("/run/user/1000", 1000),
              "/run/user/1000/dazaderi/ports");
    EXPECT_EQ(dz::serial::simulatorPortsDirectory("", 1000), "/tmp/dazaderi-1000/ports");
    EXPECT_EQ(dz::serial::simulatorPortsDirectory(nullptr, 7), "/tmp/dazaderi-7/ports");
}

// Digit runs compare by value (2 < 10, and "01" counts as 1 < 2), a shorter prefix sorts first,
// and equal names are not less.
TEST(NaturalOrder, CountsDigitRunsAsNumbers) {
    using dz::serial::naturalLess;
    EXPECT_TRUE(naturalLess("ttyUSB2", "ttyUSB10"));
    EXPECT_FALSE(naturalLess("ttyUSB10", "ttyUSB2"));
    EXPECT_TRUE(naturalLess("ttyACM0", "ttyUSB0"));
    EXPECT_TRUE(naturalLess("ttyS", "ttyS0"));
    EXPECT_FALSE(naturalLess("ttyS1", "ttyS1"));
    EXPECT_TRUE(naturalLess("ttyS01", "ttyS2"));
}

}  // namespace
