// The readings log: header from the register meanings, one flushed line per poll, empty cells
// for what did not come, and a failed write reported instead of thrown.
#include "records/readings_csv.h"

#include <gtest/gtest.h>

#include <sstream>

#include "full_disk.h"

namespace dz::device {
namespace {

LocalTimestamp fixedTime() {
    return {2026, 12, 13, 5, 7, 9, 250, 60};
}

TEST(ReadingsCsv, TimestampIsIso8601WithOffset) {
    EXPECT_EQ(iso8601(fixedTime()), "2026-12-13T05:07:09.250+01:00");
    EXPECT_EQ(iso8601({2026, 1, 2, 23, 59, 59, 0, -210}), "2026-01-02T23:59:59.000-03:30");
    EXPECT_EQ(iso8601({2026, 7, 1, 0, 0, 0, 5, 0}), "2026-07-01T00:00:00.005+00:00");
}

TEST(ReadingsCsv, HeaderAndLinesFollowTheFamily) {
    std::ostringstream out;
    ReadingsCsv csv(out, featuresOfFirmware(0x96000100), fixedTime);  // tilt, accelerometer
    ASSERT_TRUE(csv.writeHeader());
    ASSERT_TRUE(csv.writeLine({{0x100, 812},
                               {0x101, 0xFFFC},
                               {0x102, 0x0B},
                               {0x103, 25},
                               {0x104, 0xFFF6},
                               {0x8801, 100}}));
    // Roll and the internal temperature did not come this time: empty cells.
    ASSERT_TRUE(csv.writeLine({{0x100, 0}, {0x101, 0}, {0x103, 0}}));
    EXPECT_EQ(out.str(),
              "time,Irrad [W/m2],PT100 t [°C],Pitch [°],Roll [°],Internal t [°C],Cal.,NV par.,"
              "PT100,Wdg.\n"
              "2026-12-13T05:07:09.250+01:00,812,-1.00,2.5,-1.0,25.00,OK,OK,OK,OK\n"
              "2026-12-13T05:07:09.250+01:00,0,0.00,0.0,,,,,,\n");
}

TEST(ReadingsCsv, PairNeedsBothWords) {
    Features f = featuresOfFirmware(0x80010000);
    applyStatsProbe(f, true);
    std::ostringstream out;
    ReadingsCsv csv(out, f, fixedTime);
    const auto header = csv.headerCells();
    ASSERT_EQ(header[4], "Energy [Wh/m2]");
    EXPECT_EQ(header[3], "Power on events");  // a count has no unit
    ASSERT_TRUE(csv.writeLine({{0x104, 0x0002}, {0x105, 0x0001}, {0x106, 7}}));
    std::string line = out.str();
    // 0x00010002 = 65538; the second pair lacks its high word.
    EXPECT_NE(line.find(",65538,,"), std::string::npos) << line;
}

TEST(ReadingsCsv, CellsWithSeparatorsAreQuoted) {
    EXPECT_EQ(csvCell("plain"), "plain");
    EXPECT_EQ(csvCell("a,b"), "\"a,b\"");
    EXPECT_EQ(csvCell("say \"hi\""), "\"say \"\"hi\"\"\"");
}

TEST(ReadingsCsv, FailedWriteIsReportedNotThrown) {
    for (bool throwing : {false, true}) {
        FullDisk disk(120);
        std::ostream out(&disk);
        if (throwing) out.exceptions(std::ios::badbit | std::ios::failbit);
        ReadingsCsv csv(out, featuresOfFirmware(0x95000100), fixedTime);
        EXPECT_TRUE(csv.writeHeader());
        EXPECT_TRUE(csv.error().empty());
        bool ok = true;
        for (int i = 0; i < 10 && ok; ++i) ok = csv.writeLine({{0x100, 200}, {0x101, 500}});
        EXPECT_FALSE(ok);
        EXPECT_NE(csv.error().find("could not write"), std::string::npos);
        // Later lines are refused at once, not half-written.
        EXPECT_FALSE(csv.writeLine({{0x100, 1}}));
    }
}

}  // namespace
}  // namespace dz::device
