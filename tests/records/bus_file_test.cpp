// The bus file: what is written reads back the same, what is wrong is refused with a reason a
// person can act on, and a save that fails leaves no file behind.
#include "records/bus_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "full_disk.h"

namespace dz::device {
namespace {

namespace fs = std::filesystem;

// A bus that covers the edges the file must keep: a label with quotes and a comma, a sensor with
// empty texts and no serial, a label outside ASCII, the top address 247 and the top serial
// 4294967295, and a serial of 0, which must stay apart from no serial at all. The reference 12 is
// the address of the second sensor.
BusFile twoSensors() {
    BusFile bus;
    bus.port = "/dev/ttyUSB0";
    bus.baud = 38400;
    bus.framing = 1;  // 8E1
    bus.minimumCycleMs = 2500;
    bus.reference = 12;
    bus.sensors = {{5, "POA \"east\", row 3", "irradiance", 123456},
                   {12, "", "", std::nullopt},
                   {247, "Mât ☀", "wind", 4294967295u},
                   {1, "zero serial", "QX2 rev5", 0}};
    return bus;
}

// Parses the text into a fresh BusFile and passes the reason back through the out-parameter; an
// empty reason means the text was accepted. The bus is returned even on refusal, so a caller must
// look at reason before trusting it.
BusFile read(const std::string& text, std::string& reason) {
    BusFile bus;
    std::istringstream in(text);
    reason = readBusFile(in, bus);
    return bus;
}

// Serialises the bus and fails the calling test if writeBusFile gives any reason, so every round
// trip that goes through this helper also checks that the write itself succeeded.
std::string written(const BusFile& bus) {
    std::ostringstream out;
    EXPECT_EQ(writeBusFile(out, bus), "");
    return out.str();
}

// Three buses go through write and read: the four-sensor bus, one with no sensors and a zero cycle
// on a TCP-style port, and one at kBusMaxCycleMs with no reference. Together they cover the empty
// list, both ends of the cycle range and an absent reference.
TEST(BusFile, WriteThenReadGivesTheSameBus) {
    BusFile empty;
    empty.port = "tcp://10.0.0.7:4001";
    empty.baud = 115200;
    empty.framing = 3;
    empty.minimumCycleMs = 0;
    BusFile longest = twoSensors();
    longest.minimumCycleMs = kBusMaxCycleMs;
    longest.reference.reset();
    for (const BusFile& bus : {twoSensors(), empty, longest}) {
        std::string reason;
        const BusFile back = read(written(bus), reason);
        EXPECT_EQ(reason, "");
        // On a mismatch the written text is printed, so the file can be read against what came
        // back.
        EXPECT_TRUE(back == bus) << written(bus);
    }
}

// Pins the exact text: keys in a fixed order, two-space indent and a closing newline. Fields left
// at their defaults are still written (bitrate 19200, framing 8N1, cycle 1000 ms). A sensor
// without a serial writes no serial key at all, rather than null.
TEST(BusFile, WrittenWithAStableKeyOrder) {
    BusFile bus;
    bus.port = "/dev/ttyUSB0";
    bus.reference = 5;
    bus.sensors = {{5, "POA east", "irradiance", 123456}, {7, "", "", std::nullopt}};
    EXPECT_EQ(written(bus), R"({
  "format": "dazaderi-bus",
  "version": 1,
  "port": "/dev/ttyUSB0",
  "bitrate": 19200,
  "framing": "8N1",
  "minimum_cycle_ms": 1000,
  "reference": 5,
  "sensors": [
    {
      "address": 5,
      "label": "POA east",
      "family": "irradiance",
      "serial": 123456
    },
    {
      "address": 7,
      "label": "",
      "family": ""
    }
  ]
}
)");
}

// Reading is lenient where a person or a newer writer may differ. Key order is free, and unknown
// keys such as written_by and colour are ignored. The framing text is trimmed and case-folded, so
// " 8o1 " gives index 2. A missing minimum_cycle_ms gives 1000, and null counts as absent for
// label, family, serial and reference.
TEST(BusFile, ReadsWhatAPersonOrANewerWriterMayWrite) {
    std::string reason;
    const BusFile bus = read(R"({"version": 1, "format": "dazaderi-bus", "written_by": "v2.1",
        "port": "COM3", "bitrate": 9600, "framing": " 8o1 ",
        "sensors": [ {"address": 3, "colour": "red"},
                     {"address": 4, "label": null, "family": null, "serial": null} ],
        "reference": null})",
                             reason);
    ASSERT_EQ(reason, "");
    EXPECT_EQ(bus.port, "COM3");
    EXPECT_EQ(bus.baud, 9600u);
    EXPECT_EQ(bus.framing, 2);  // 8O1
    EXPECT_EQ(bus.minimumCycleMs, 1000);
    EXPECT_FALSE(bus.reference);
    ASSERT_EQ(bus.sensors.size(), 2u);
    EXPECT_TRUE((bus.sensors[0] == BusFileSensor{3, "", "", std::nullopt}));
    EXPECT_TRUE((bus.sensors[1] == BusFileSensor{4, "", "", std::nullopt}));
}

// A good file with one key set to `value` (JSON text), or taken out when `value` is null.
std::string withKey(const char* key, const char* value) {
    // Starts from a good file as the writer makes it. ordered_json keeps the key order, so only
    // the named key changes: setting replaces its value in place, and erasing removes it.
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(written(twoSensors()));
    if (value)
        j[key] = nlohmann::ordered_json::parse(value);
    else
        j.erase(key);
    return j.dump(2);
}

// The same with a key of the second sensor.
std::string withSensorKey(const char* key, const char* value) {
    // Unlike withKey, value is parsed as JSON text and there is no removal. Index 1 is the sensor
    // at address 12, so setting its address to 5 makes it collide with sensor 1.
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(written(twoSensors()));
    j["sensors"][1][key] = nlohmann::ordered_json::parse(value);
    return j.dump(2);
}

// Each case lists words that must appear somewhere in the reason, not the whole reason. Positions
// are given as line and column from 1, and sensors are counted from 1, so index 1 in withSensorKey
// is "sensor 2". The cases walk each range's edges: address 1..247 (0, 248 and a 64-bit maximum),
// serial 0 to 4294967295, cycle 0..3600000 ms, and wrong JSON types for every field.
TEST(BusFile, RefusesWhatIsNotAGoodBusFile) {
    const struct {
        std::string text;
        std::vector<const char*> words;  // each must be in the reason
    } cases[] = {
        {"", {"line 1, column 1", "not valid JSON"}},
        {"{\n  \"format\": \"dazaderi-bus\",\n  \"version\": 1,\n  \"port\": x\n}",
         {"line 4, column", "not valid JSON"}},
        {"[1, 2]", {"not a bus file", "not an object"}},
        {withKey("format", R"("dazaderi-configuration")"),
         {"not a bus file", "dazaderi-configuration"}},
        {withKey("format", nullptr), {"not a bus file", "format"}},
        {withKey("version", "2"), {"version 2", "not supported", "reads version 1"}},
        {withKey("version", nullptr), {"version", "reads version 1"}},
        {withKey("version", R"("1")"), {"version", "reads version 1"}},
        {withKey("port", nullptr), {"\"port\"", "missing"}},
        {withKey("port", "3"), {"\"port\"", "must be text"}},
        {withKey("bitrate", "12345"), {"bitrate 12345", "9600, 19200, 38400, 57600, 115200"}},
        {withKey("bitrate", "-9600"), {"bitrate -9600", "not one of"}},
        {withKey("bitrate", "19200.5"), {"\"bitrate\"", "whole number"}},
        {withKey("bitrate", nullptr), {"\"bitrate\"", "missing"}},
        {withKey("framing", R"("7E1")"), {"framing \"7E1\"", "8N1, 8E1, 8O1, 8N2"}},
        {withKey("framing", "1"), {"framing 1", "not one of"}},
        {withKey("minimum_cycle_ms", "3600001"), {"minimum cycle 3600001 ms", "0..3600000"}},
        {withKey("minimum_cycle_ms", "-1"), {"minimum cycle -1 ms", "0..3600000"}},
        {withKey("sensors", nullptr), {"\"sensors\"", "missing"}},
        {withKey("sensors", R"({"address": 5})"), {"\"sensors\"", "list"}},
        {withKey("sensors", "[5]"), {"sensor 1", "not an object"}},
        {withKey("sensors", R"([{"label": "no address"}])"),
         {"sensor 1", "\"address\"", "missing"}},
        {withSensorKey("address", "0"), {"sensor 2", "address 0", "1..247"}},
        {withSensorKey("address", "248"), {"sensor 2", "address 248", "1..247"}},
        {withSensorKey("address", "18446744073709551615"),
         {"sensor 2", "address 18446744073709551615", "1..247"}},
        {withSensorKey("address", R"("12")"), {"sensor 2", "\"address\"", "whole number"}},
        {withSensorKey("address", "5"), {"sensor 2", "address 5", "also sensor 1"}},
        {withSensorKey("label", "42"), {"sensor 2", "\"label\"", "text"}},
        {withSensorKey("family", "true"), {"sensor 2", "\"family\"", "text"}},
        {withSensorKey("serial", "-1"), {"sensor 2", "serial number -1", "0 to 4294967295"}},
        {withSensorKey("serial", "4294967296"), {"sensor 2", "4294967296", "0 to 4294967295"}},
        {withSensorKey("serial", "12.5"), {"sensor 2", "serial number 12.5", "whole number"}},
        {withSensorKey("serial", R"("123456")"), {"sensor 2", "serial number", "whole number"}},
        {withKey("reference", "9"), {"reference 9", "not the address of any sensor"}},
        {withKey("reference", "4294967296"), {"reference 4294967296", "not the address"}},
        {withKey("reference", R"("POA east")"), {"\"reference\"", "address"}},
        {std::string(kBusFileMaxBytes + 1, ' '), {"more than", "bytes"}},
    };
    for (const auto& c : cases) {
        // Each read starts from a filled bus with a marker port. A refused read must leave the
        // marker, so readBusFile may assign into bus only once the whole file has passed its
        // checks.
        BusFile bus = twoSensors();
        bus.port = "untouched";
        std::istringstream in(c.text);
        const std::string reason = readBusFile(in, bus);
        // Failure messages show at most 300 characters, because the last case is longer than
        // kBusFileMaxBytes.
        const std::string shown = c.text.substr(0, 300);
        EXPECT_FALSE(reason.empty()) << shown;
        for (const char* word : c.words)
            EXPECT_NE(reason.find(word), std::string::npos)
                << "\"" << word << "\" not in: " << reason << "\nfor: " << shown;
        EXPECT_EQ(bus.port, "untouched") << "a refused file changed the bus: " << shown;
    }
}

// Each case spoils one field of a good bus. writeBusFile must then refuse with a reason that names
// the field and put nothing on the stream. busFileProblem must find the same fault without
// writing, except bad UTF-8, which only the JSON encoding detects.
TEST(BusFile, WritesNoBusItWouldRefuseToRead) {
    const struct {
        void (*spoil)(BusFile&);
        const char* word;
    } cases[] = {
        {[](BusFile& b) { b.baud = 4800; }, "bitrate 4800"},
        {[](BusFile& b) { b.framing = 4; }, "framing index 4"},  // "SL comp" is no line framing
        {[](BusFile& b) { b.minimumCycleMs = -5; }, "minimum cycle -5"},
        {[](BusFile& b) { b.sensors[2].address = 0; }, "sensor 3: address 0"},
        {[](BusFile& b) { b.sensors[3].address = 5; }, "sensor 4: address 5 is also sensor 1"},
        {[](BusFile& b) { b.reference = 6; }, "reference 6"},
        {[](BusFile& b) { b.sensors[1].label = "\xff\xfe"; }, "UTF-8"},
    };
    for (const auto& c : cases) {
        BusFile bus = twoSensors();
        c.spoil(bus);
        std::ostringstream out;
        const std::string reason = writeBusFile(out, bus);
        EXPECT_NE(reason.find(c.word), std::string::npos) << reason;
        // Not one byte reaches the stream on refusal, so the checks must all come before any
        // output.
        EXPECT_EQ(out.str(), "") << c.word;
        // Text that is not UTF-8 is a fault of the JSON, not of the bus.
        if (std::string(c.word) != "UTF-8") {
            EXPECT_NE(busFileProblem(bus).find(c.word), std::string::npos) << c.word;
        }
    }
}

// FullDisk(40) takes only 40 bytes, fewer than this bus needs, so the write fails part-way. In one
// pass the stream just sets its flags; in the other it throws. writeBusFile must return "could not
// write" in both and throw nothing.
TEST(BusFile, FailedStreamIsReportedNotThrown) {
    for (bool throwing : {false, true}) {
        FullDisk disk(40);
        std::ostream out(&disk);
        if (throwing) out.exceptions(std::ios::badbit | std::ios::failbit);
        EXPECT_NE(writeBusFile(out, twoSensors()).find("could not write"), std::string::npos);
    }
}

// A fresh directory for each test, removed after it.
class BusFileOnDisk : public ::testing::Test {
  protected:
    // The directory is named after the test, so tests never share one. Anything left from an
    // earlier run is removed before it is made again.
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::temp_directory_path() / ("dz-bus-file-" + std::string(test->name()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string at(const std::string& name) const { return (m_dir / name).string(); }
    // What the directory holds, by name.
    std::vector<std::string> listing() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(m_dir)) names.push_back(e.path().filename().string());
        // Sorted so that comparisons do not depend on the order the directory returns its entries.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_dir;
};

// A second save over the same path must replace the contents, leave no other file beside it, and
// keep the permissions the old file had.
TEST_F(BusFileOnDisk, SavedFileLoadsTheSameAndReplacesTheOld) {
    const std::string path = at("roof.json");
    ASSERT_EQ(saveBusFile(path, twoSensors()), "");
    // Narrowing to owner read and write makes kept permissions distinguishable from whatever a
    // newly created file would get.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    BusFile changed = twoSensors();
    changed.sensors.pop_back();
    changed.port = "/dev/ttyUSB1";
    ASSERT_EQ(saveBusFile(path, changed), "");

    BusFile back;
    ASSERT_EQ(loadBusFile(path, back), "");
    EXPECT_TRUE(back == changed);
    EXPECT_EQ(listing(), std::vector<std::string>{"roof.json"});  // nothing left beside it
#ifndef _WIN32
    // Windows keeps no owner and group bits to carry over.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
#endif
}

// Saving through a symbolic link must change the file it points to and leave the link a link.
// Replacing the link with a plain file would fail both checks below.
TEST_F(BusFileOnDisk, SaveThroughALinkReplacesTheFileItPointsTo) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need a privilege on Windows";
#endif
    ASSERT_EQ(saveBusFile(at("real.json"), twoSensors()), "");
    fs::create_symlink(at("real.json"), at("link.json"));
    BusFile changed = twoSensors();
    changed.port = "COM7";
    ASSERT_EQ(saveBusFile(at("link.json"), changed), "");
    EXPECT_TRUE(fs::is_symlink(at("link.json")));
    BusFile back;
    ASSERT_EQ(loadBusFile(at("real.json"), back), "");
    EXPECT_EQ(back.port, "COM7");
}

// Three ways to fail: a parent that does not exist, a parent that is a plain file, and a name held
// by a directory. Each reason must begin with "cannot save" and the path, and carry the system's
// own words. The listing proves no temporary or partial file was left behind.
TEST_F(BusFileOnDisk, FailedSaveSaysWhyAndLeavesNoFile) {
    std::ofstream(at("plain-file")) << "not a directory\n";
    fs::create_directory(at("taken.json"));  // the name is a directory's
    const struct {
        std::string path;
        const char* word;
    } cases[] = {
        {at("missing-dir/bus.json"), "No such file"},
#ifndef _WIN32
        // Windows says "No such file" here too.
        {at("plain-file/bus.json"), "Not a directory"},
#endif
        {at("taken.json"), "cannot save"},
    };
    for (const auto& c : cases) {
        const std::string reason = saveBusFile(c.path, twoSensors());
        EXPECT_NE(reason.find("cannot save " + c.path), std::string::npos) << reason;
        EXPECT_NE(reason.find(c.word), std::string::npos) << reason;
        EXPECT_EQ(listing(), (std::vector<std::string>{"plain-file", "taken.json"})) << c.path;
    }
    // The directory that held the name is still empty, so nothing was written into it.
    EXPECT_TRUE(fs::is_empty(at("taken.json")));
}

// A bus with a duplicate address is refused before the file on disk is touched. The old file
// therefore loads back equal to the first save, with nothing beside it.
TEST_F(BusFileOnDisk, RefusedBusIsNotSavedOverTheOld) {
    const std::string path = at("roof.json");
    ASSERT_EQ(saveBusFile(path, twoSensors()), "");
    BusFile bad = twoSensors();
    bad.sensors[1].address = 5;
    EXPECT_NE(saveBusFile(path, bad).find("not saved"), std::string::npos);
    BusFile back;
    ASSERT_EQ(loadBusFile(path, back), "");
    EXPECT_TRUE(back == twoSensors());
    EXPECT_EQ(listing(), std::vector<std::string>{"roof.json"});
}

// Every load reason names the file: one that does not exist, a directory, a device file that never
// ends, and a file that is not JSON. For that last file the line and column follow the path.
TEST_F(BusFileOnDisk, LoadSaysWhichFileAndWhy) {
    std::ofstream(at("broken.json")) << "{\n  \"format\": \"dazaderi-bus\",\n  oops\n}\n";
    const struct {
        std::string path;
        std::vector<std::string> words;
    } cases[] = {
        {at("absent.json"), {"cannot read " + at("absent.json"), "No such file"}},
        {m_dir.string(), {m_dir.string() + " is not a regular file"}},
#ifndef _WIN32
        {"/dev/zero", {"/dev/zero is not a regular file"}},
#endif
        {at("broken.json"), {at("broken.json") + ": line 3, column 3", "not valid JSON"}},
    };
    for (const auto& c : cases) {
        BusFile bus;
        const std::string reason = loadBusFile(c.path, bus);
        for (const std::string& word : c.words)
            EXPECT_NE(reason.find(word), std::string::npos) << reason;
    }
}

}  // namespace
}  // namespace dz::device
