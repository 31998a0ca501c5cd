#include "port/windows_ports.h"

#include <gtest/gtest.h>

namespace dz::device {
namespace {

TEST(WindowsPortList, RegistryValuesGiveNumberItemsInTheirOrder) {
    const std::vector<RegistryPortValue> values{
        {"COM3", true},  {"COM12", true}, {"COM1234", true}, {"LPT1", true},
        {"COM7", false}, {"com5", true},  {"XCOM9", true},   {"COM0", true},
        {"COMX", true},  {"COM", true},   {"COM3", true},    {"\\Device\\COM4", true},
        {"COM 8", true},
    };
    // "XCOM9" takes the three characters from the fourth on ("M9"), which are no number;
    // "\Device\COM4" likewise gives "ice". Duplicates stay; nothing is sorted.
    const std::vector<std::string> expected{"3", "12", "123", "5", "3", " 8"};
    EXPECT_EQ(portItemsFromRegistry(values), expected);
}

TEST(WindowsPortList, NoValuesNoItems) {
    EXPECT_TRUE(portItemsFromRegistry({}).empty());
}

TEST(WindowsPortName, ShortNameBelowTenDevicePathFromTen) {
    const struct {
        int number;
        const char* name;
    } cases[] = {
        {1, "COM1"}, {9, "COM9"}, {10, "\\\\.\\COM10"}, {10000, "\\\\.\\COM10000"}, {0, "COM0"}};
    for (const auto& c : cases) EXPECT_EQ(windowsPortName(c.number), c.name) << c.number;
}

TEST(WindowsPortPath, NumbersAndComNamesTakeTheirOpenableFormOthersStand) {
    const struct {
        const char* chosen;
        int number;
        const char* path;
    } cases[] = {
        {"", 0, "COM0"},               // nothing picked yet: fails to open
        {"", 12, "\\\\.\\COM12"},      // the last number picked
        {"COM5", 12, "COM5"},          // the list's entry wins over an older number
        {"com12", 0, "\\\\.\\COM12"},  // typed without the device prefix
        {"12", 0, "\\\\.\\COM12"},
        {"\\\\.\\COM10", 0, "\\\\.\\COM10"},  // already a device path
        {"COM0", 7, "COM0"},                  // no port 0: tried as typed, and fails
        {"COMX", 7, "COMX"},
        {"COM123456", 7, "COM123456"},  // beyond any port number
    };
    for (const auto& c : cases)
        EXPECT_EQ(windowsPortPath(c.chosen, c.number), c.path) << c.chosen << " " << c.number;
}

TEST(WindowsPortEntries, OpenedByNameShownWithTheFriendlyNameBeside) {
    const std::map<std::string, std::string> friendly{
        {"COM5", "USB Serial Port (COM5)"},
        {"COM12", "Prolific USB-to-Serial Comm Port (COM12)"},
        {"COM3", "Communications Port"},  // no "(COM3)" at its end: shown whole
        {"COM7", "COM7"},                 // nothing beyond the name
        {"COM8", "USB Serial Port (COM5)"},
    };
    const std::vector<PortEntry> entries =
        portEntries({"5", "12", "3", "7", "8", "9", "5"}, friendly);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"COM5", "COM5 (USB Serial Port)"},
        {"\\\\.\\COM12", "COM12 (Prolific USB-to-Serial Comm Port)"},
        {"COM3", "COM3 (Communications Port)"},
        {"COM7", "COM7"},
        {"COM8", "COM8 (USB Serial Port (COM5))"},  // another port's suffix is part of the name
        {"COM9", "COM9"},                           // no friendly name
        {"COM5", "COM5 (USB Serial Port)"},         // duplicates stay, as the list has them
    };
    ASSERT_EQ(entries.size(), expected.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].path, expected[i].first) << i;
        EXPECT_EQ(entries[i].display, expected[i].second) << i;
    }
}

}  // namespace
}  // namespace dz::device
