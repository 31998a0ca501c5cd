// The bus log: a column per sensor and reading named after the sensor, empty cells for a
// sensor or register that did not answer, one flushed line per cycle, and a failed write
// reported once instead of thrown.
#include "records/bus_log.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

#include "full_disk.h"

namespace dz::device {
namespace {

LocalTimestamp fixedTime() {
    return {2026, 12, 13, 5, 7, 9, 250, 60};
}

// A wind sensor whose label needs quoting, and an air sensor without a label.
std::vector<BusLogSensor> windAndAir() {
    return {{5, "Mast, north", featuresOfFirmware(0x91000100)},
            {12, "", featuresOfFirmware(0x95000100)}};
}

const RegisterValues kWind{{0x100, 320}, {0x101, 270}, {0x102, 0x0023}, {0x8801, 100}};
const RegisterValues kAir{{0x100, 0xFFEC}, {0x101, 455}, {0x102, 0x0003}, {0x8801, 80}};

TEST(BusLog, HeaderNamesEachSensorAndItsReadings) {
    std::ostringstream out;
    BusLog log(out, windAndAir(), fixedTime);
    const std::vector<std::string> expected{
        "time",
        "Mast, north (5): Wind speed [m/s]",
        "Mast, north (5): Wind dir [°]",
        "Mast, north (5): Internal t [°C]",
        "Mast, north (5): status",
        "12: Air t [°C]",
        "12: Air HR [%]",
        "12: Internal t [°C]",
        "12: status",
    };
    EXPECT_EQ(log.headerCells(), expected);
    ASSERT_TRUE(log.writeHeader());
    EXPECT_EQ(out.str(),
              "time,\"Mast, north (5): Wind speed [m/s]\",\"Mast, north (5): Wind dir [°]\","
              "\"Mast, north (5): Internal t [°C]\",\"Mast, north (5): status\","
              "12: Air t [°C],12: Air HR [%],12: Internal t [°C],12: status\n");
}

TEST(BusLog, LinesLeaveEmptyCellsForWhatDidNotCome) {
    const RegisterValues windWithoutDirection{{0x100, 320}, {0x102, 0x0023}, {0x8801, 100}};
    const RegisterValues airWithoutStatus{{0x100, 0xFFEC}, {0x101, 455}, {0x8801, 80}};
    const struct {
        const char* what;
        std::vector<const RegisterValues*> values;
        const char* line;
    } cases[] = {
        {"both answered",
         {&kWind, &kAir},
         "2026-12-13T05:07:09.250+01:00,5.0,270,25.00,0x0023,-2.0,45.5,20.00,0x0003\n"},
        {"the air sensor did not answer",
         {&kWind, nullptr},
         "2026-12-13T05:07:09.250+01:00,5.0,270,25.00,0x0023,,,,\n"},
        {"fewer values than sensors",
         {&kWind},
         "2026-12-13T05:07:09.250+01:00,5.0,270,25.00,0x0023,,,,\n"},
        {"a register missing from each",
         {&windWithoutDirection, &airWithoutStatus},
         "2026-12-13T05:07:09.250+01:00,5.0,,25.00,0x0023,-2.0,45.5,20.00,\n"},
        {"nobody answered", {nullptr, nullptr}, "2026-12-13T05:07:09.250+01:00,,,,,,,,\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        BusLog log(out, windAndAir(), fixedTime);
        EXPECT_TRUE(log.writeLine(c.values)) << c.what;
        EXPECT_EQ(out.str(), c.line) << c.what;
    }
}

TEST(BusLog, StatusWordIsFourHexDigits) {
    EXPECT_EQ(statusWordCell(0), "0x0000");
    EXPECT_EQ(statusWordCell(0xBEEF), "0xBEEF");
}

// Holds what is written in a large buffer of its own and lets it out only when flushed, as a
// file does: what `shown` holds is what a reader of the file would see.
class HeldUntilFlushed : public std::streambuf {
  public:
    HeldUntilFlushed() { setp(m_buffer, m_buffer + sizeof m_buffer); }
    std::string shown;

  protected:
    int sync() override {
        shown.append(pbase(), pptr());
        setp(m_buffer, m_buffer + sizeof m_buffer);
        return 0;
    }

  private:
    char m_buffer[64 * 1024];
};

TEST(BusLog, EveryLineIsFlushed) {
    HeldUntilFlushed file;
    std::ostream out(&file);
    BusLog log(out, windAndAir(), fixedTime);
    ASSERT_TRUE(log.writeHeader());
    EXPECT_EQ(file.shown.substr(0, 5), "time,");
    EXPECT_EQ(file.shown.back(), '\n');
    for (int i = 1; i <= 3; ++i) {
        const size_t before = file.shown.size();
        ASSERT_TRUE(log.writeLine({&kWind, &kAir}));
        const std::string line = file.shown.substr(before);
        EXPECT_EQ(line,
                  "2026-12-13T05:07:09.250+01:00,5.0,270,25.00,0x0023,-2.0,45.5,20.00,0x0003\n")
            << "line " << i;
    }
}

TEST(BusLog, FailedWriteIsReportedOnceNotThrown) {
    for (bool throwing : {false, true}) {
        SCOPED_TRACE(throwing ? "stream throws" : "stream sets failbit");
        FullDisk disk(300);
        std::ostream out(&disk);
        if (throwing) out.exceptions(std::ios::badbit | std::ios::failbit);
        BusLog log(out, windAndAir(), fixedTime);
        EXPECT_TRUE(log.writeHeader());
        EXPECT_TRUE(log.error().empty());
        bool ok = true;
        for (int i = 0; i < 10 && ok; ++i) ok = log.writeLine({&kWind, &kAir});
        EXPECT_FALSE(ok);
        EXPECT_NE(log.error().find("could not write the bus log"), std::string::npos)
            << log.error();
        // Later lines are refused at once: nothing more reaches the file, the reason stays.
        const std::string reason = log.error();
        const size_t taken = disk.taken.size();
        out.clear();
        EXPECT_FALSE(log.writeLine({&kWind, &kAir}));
        EXPECT_FALSE(log.writeHeader());
        EXPECT_EQ(log.error(), reason);
        EXPECT_EQ(disk.taken.size(), taken);
    }
}

}  // namespace
}  // namespace dz::device
