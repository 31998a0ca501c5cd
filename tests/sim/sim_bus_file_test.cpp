// The tool's bus file: the sensors it puts on the simulated line, the files it refuses, and
// the file the simulator writes about its own line.
#include "tools/sim/sim_bus_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tools/sim/sim_options.h"

using namespace dz::sim;

namespace {

// These defaults stand in for --family and --serial; a sensor without a serial gets 1000 plus its
// position in the list.
DeviceConfig defaults() {
    DeviceConfig d;
    d.family = findFamily("irradiance");
    d.serial = 1000;
    return d;
}

// Parses text as a bus file into out and returns the reason for refusing it, or an empty string
// when the file is accepted.
std::string read(const std::string& text, std::vector<DeviceConfig>& out) {
    std::istringstream in(text);
    return sensorsFromBusFile(in, defaults(), out);
}

// A bus file with these sensors and line settings.
std::string busWith(const std::string& sensors,
                    const std::string& line = R"("bitrate": 19200, "framing": "8N1")") {
    // Builds a valid version 1 bus file. Passing another line text swaps out the bitrate and
    // framing keys, which the refusal cases use to give one key alone or a bad value.
    return R"({"format": "dazaderi-bus", "version": 1, "port": "/dev/ttyUSB0", )" + line +
           R"(, "minimum_cycle_ms": 1000, "reference": 5, "sensors": )" + sensors + "}";
}

// Family names match the tool's names without regard to case ("vk5 TILT" is VK5 tilt) and may also
// be the simulator's own ("stats"). An empty or missing family takes the defaults' irradiance, and
// an empty label or a null serial is accepted. {3, 1} is how LineSettings holds the file's 57600
// 8E1.
TEST(BusFile, EachSensorAtItsAddressFamilyAndSerialOnTheFilesLine) {
    std::vector<DeviceConfig> out;
    ASSERT_EQ(
        read(busWith(
                 R"([{"address": 5, "label": "POA east", "family": "irradiance", "serial": 123456},
                              {"address": 9, "family": "QX2 rev5"},
                              {"address": 12, "family": "dual temperature", "label": ""},
                              {"address": 17, "family": "vk5 TILT"},
                              {"address": 20, "family": "stats"},
                              {"address": 21, "family": ""},
                              {"address": 22, "serial": null}])",
                 R"("bitrate": 57600, "framing": "8E1")"),
             out),
        "");
    ASSERT_EQ(out.size(), 7u);
    const std::pair<int, const char*> expected[] = {
        {5, "irradiance"}, {9, "qx2rev5"},     {12, "dualtemp"},  {17, "vk5"},
        {20, "stats"},     {21, "irradiance"}, {22, "irradiance"}};
    for (size_t i = 0; i < out.size(); ++i) {
        EXPECT_EQ(out[i].address, expected[i].first);
        EXPECT_EQ(out[i].family->name, expected[i].second);
        EXPECT_EQ(out[i].line, (LineSettings{3, 1})) << "57600 8E1 for every sensor";
    }
    EXPECT_EQ(out[0].serial, 123456u);
    EXPECT_EQ(out[1].serial, 1001u) << "without one, the defaults' serial + its position";

    // Without line settings the sensors keep the defaults' (--baud, --framing).
    ASSERT_EQ(read(R"({"format": "dazaderi-bus", "version": 1, "sensors": [{"address": 3}]})", out),
              "");
    EXPECT_EQ(out[0].line, LineSettings{});
}

// A case passes when its reason appears anywhere in the error. Addresses must be whole JSON
// numbers from 1 to 247, so 4.5 and "5" are refused. Serials must be whole numbers from 0 to
// 4294967295, so -1, 4294967296 and the exponent form 1e3 are refused. Messages count sensors from
// 1.
TEST(BusFile, RefusedWithTheReason) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "not JSON: "},
        {R"({"format": "dazaderi-bus", )", "not JSON: "},
        {"[1, 2]", "a JSON object was expected"},
        {R"({"format": "dazaderi-config", "version": 1, "sensors": [{"address": 1}]})",
         "\"format\" must be \"dazaderi-bus\""},
        {R"({"version": 1, "sensors": [{"address": 1}]})", "\"format\" must be"},
        {R"({"format": "dazaderi-bus", "version": 2, "sensors": [{"address": 1}]})",
         "version 2 cannot be read: this simulator reads version 1"},
        {R"({"format": "dazaderi-bus", "sensors": [{"address": 1}]})", "version missing"},
        {busWith(R"([{"address": 1}])", R"("bitrate": 14400)"), "\"bitrate\" must be 9600"},
        {busWith(R"([{"address": 1}])", R"("bitrate": "19200")"), "\"bitrate\" must be"},
        {busWith(R"([{"address": 1}])", R"("framing": "7N1")"), "\"framing\" must be"},
        {busWith(R"([{"address": 1}])", R"("framing": 1)"), "\"framing\" must be"},
        {busWith("[]"), "\"sensors\" must be a list of at least one sensor"},
        {busWith(R"({"address": 1})"), "\"sensors\" must be a list"},
        {busWith("[5]"), "sensor 1 is not an object"},
        {busWith(R"([{"address": 1}, {"label": "no address"}])"),
         "sensor 2 needs an \"address\" from 1 to 247"},
        {busWith(R"([{"address": 0}])"), "sensor 1 needs an \"address\""},
        {busWith(R"([{"address": 248}])"), "sensor 1 needs an \"address\""},
        {busWith(R"([{"address": 4.5}])"), "sensor 1 needs an \"address\""},
        {busWith(R"([{"address": "5"}])"), "sensor 1 needs an \"address\""},
        {busWith(R"([{"address": 5, "family": "toaster"}])"),
         "sensor 1 has an unknown family 'toaster' (known: 'irradiance', 'irradiance tilt'"},
        {busWith(R"([{"address": 5, "family": 7}])"),
         "sensor 1 has a \"family\" that is not a text"},
        {busWith(R"([{"address": 5, "serial": -1}])"), "sensor 1 has a \"serial\" that is not"},
        {busWith(R"([{"address": 5, "serial": 4294967296}])"), "sensor 1 has a \"serial\""},
        {busWith(R"([{"address": 5, "serial": 1e3}])"), "sensor 1 has a \"serial\""},
    };
    for (const auto& [text, reason] : cases) {
        std::vector<DeviceConfig> out;
        const std::string error = read(text, out);
        EXPECT_NE(error.find(reason), std::string::npos) << text << "\n-> " << error;
    }

    // There are 248 entries, each valid alone, so only the count limit can refuse the file.
    std::string many = "[";
    for (int i = 0; i < 248; ++i) many += std::string(i ? "," : "") + R"({"address": 1})";
    std::vector<DeviceConfig> out;
    EXPECT_EQ(read(busWith(many + "]"), out), "more than 247 sensors");
}

// readBusFile puts the path before the reason. namesBusFile takes a path, or a bare name ending in
// .json in any case, as a file, but not a family@address list. parseBusArgument then reads that
// file and passes its error on.
TEST(BusFile, APathIsNamedInTheComplaint) {
    std::vector<DeviceConfig> out;
    EXPECT_EQ(readBusFile("/nonexistent/bus.json", defaults(), out),
              "bus file '/nonexistent/bus.json': does not exist");
    EXPECT_TRUE(namesBusFile("/nonexistent/bus.json"));
    EXPECT_TRUE(namesBusFile("BUS.JSON"));
    EXPECT_FALSE(namesBusFile("wind@9,air@12"));
    EXPECT_NE(parseBusArgument("/nonexistent/bus.json", defaults(), out).find("does not exist"),
              std::string::npos);
}

// The round trip only checks that the tool name survives, because several simulator families share
// one tool name. The table shows that stats and slcomp are irradiance sensors to the tool and that
// tilt-legacy is an irradiance tilt.
TEST(BusFile, EveryFamilyHasTheToolsNameAndComesBackAsOneOfThatName) {
    for (const Family& f : families()) {
        const std::string_view tool = toolFamilyName(f);
        const Family* back = familyFromToolName(tool);
        ASSERT_NE(back, nullptr) << f.name;
        EXPECT_EQ(toolFamilyName(*back), tool) << f.name;
    }
    const std::pair<const char*, const char*> names[] = {{"irradiance", "irradiance"},
                                                         {"qx2", "QX2"},
                                                         {"qx2rev5", "QX2 rev5"},
                                                         {"vk5", "VK5 tilt"},
                                                         {"wind", "wind"},
                                                         {"air", "air"},
                                                         {"string", "string"},
                                                         {"dualtemp", "dual temperature"},
                                                         {"stats", "irradiance"},
                                                         {"tilt-legacy", "irradiance tilt"},
                                                         {"slcomp", "irradiance"}};
    for (const auto& [sim, tool] : names) {
        ASSERT_NE(findFamily(sim), nullptr) << sim;
        EXPECT_EQ(toolFamilyName(*findFamily(sim)), tool) << sim;
    }
}

// The list gives only the first sensor a line, and the file carries one line for the whole bus,
// taken from that sensor. Labels are written as "sim <family> <address>".
TEST(BusFile, WrittenForALineAndReadBack) {
    std::vector<DeviceConfig> sensors;
    DeviceConfig d = defaults();
    ASSERT_EQ(parseBusArgument("qx2rev5@5:38400:8O1,wind@9,air@9,stats@200", d, sensors), "");
    const std::string text = busFileText("/run/user/1/dazaderi/ports/sim-bus-7", sensors);
    EXPECT_NE(text.find("\"label\": \"sim qx2rev5 5\""), std::string::npos) << text;
    EXPECT_LT(text.find("\"format\""), text.find("\"sensors\"")) << "a stable order of keys";

    std::vector<DeviceConfig> back;
    ASSERT_EQ(read(text, back), "");
    ASSERT_EQ(back.size(), 3u) << "the two sensors at 9 are one address to a master";
    // Wind and air share address 9, and only wind, the first, comes back. stats@200 keeps serial
    // 1003 from its fourth place in the list, so serials follow list positions, not positions in
    // the file.
    const std::tuple<int, const char*, uint32_t> expected[] = {
        {5, "qx2rev5", 1000}, {9, "wind", 1001}, {200, "irradiance", 1003}};
    for (size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].address, std::get<0>(expected[i]));
        EXPECT_EQ(back[i].family->name, std::get<1>(expected[i]))
            << "read back as the tool names it: stats is an irradiance sensor";
        EXPECT_EQ(back[i].serial, std::get<2>(expected[i]));
        EXPECT_EQ(back[i].line, (LineSettings{2, 2})) << "the first sensor's 38400 8O1";
    }
}

// The argument "3" means three sensors. A successful write leaves no .part file next to the
// target, and a directory that does not exist gives an error naming the path.
TEST(BusFile, WrittenWholeOrNotAtAll) {
    std::vector<DeviceConfig> sensors;
    ASSERT_EQ(parseBusArgument("3", defaults(), sensors), "");
    const std::string dir = ::testing::TempDir();
    const std::string path = dir + "/sim-bus-file-test.json";
    ASSERT_EQ(writeBusFile(path, "/dev/pts/9", sensors), "");
    std::vector<DeviceConfig> back;
    EXPECT_EQ(readBusFile(path, defaults(), back), "");
    EXPECT_EQ(back.size(), 3u);
    std::ifstream part(path + ".part");
    EXPECT_FALSE(part.good()) << "no temporary file left";
    std::remove(path.c_str());

    EXPECT_NE(writeBusFile("/nonexistent/dir/bus.json", "/dev/pts/9", sensors)
                  .find("cannot write bus file '/nonexistent/dir/bus.json'"),
              std::string::npos);
}

// A count N puts sensors at addresses 1 to N. Their families cycle through families() in its order
// and their serials count up from the defaults' 1000. 247 is the largest count accepted, and 0 and
// 248 are refused with different messages.
TEST(BusArgument, ACountOfSensorsTakesEveryFamilyInTurn) {
    std::vector<DeviceConfig> out;
    ASSERT_EQ(parseBusArgument("40", defaults(), out), "");
    ASSERT_EQ(out.size(), 40u);
    const auto all = families();
    for (size_t i = 0; i < out.size(); ++i) {
        EXPECT_EQ(out[i].address, i + 1);
        EXPECT_EQ(out[i].family, &all[i % all.size()]);
        EXPECT_EQ(out[i].serial, 1000 + i);
    }
    ASSERT_EQ(parseBusArgument("247", defaults(), out), "");
    EXPECT_EQ(out.back().address, 247);
    EXPECT_NE(parseBusArgument("0", defaults(), out).find("1 to 247 sensors"), std::string::npos);
    EXPECT_NE(parseBusArgument("248", defaults(), out).find("at most 247"), std::string::npos);
}

}  // namespace
