// The bus table's cells from one row each: which of the status cell's states wins, its text
// and colour, the readings with names and units, and the age of the last answer.
#include "app/bus_cells.h"

#include <gtest/gtest.h>

#include "session/sensor_readings.h"

namespace dz::test {
namespace {

using app::BusRow;
using device::Color;

// An irradiance sensor (firmware 80.00-03.00) that answered with 815 W/m2, 25.0 °C and the
// status word given, seen in a snapshot taken at 10:42:20 local time.
constexpr int64_t kSeenAtMs = 500000;
constexpr int64_t kSeenAtWallMs = 1000000;

BusRow answered(uint16_t status) {
    BusRow row;
    row.address = 5;
    app::SensorSnapshot s;
    s.address = 5;
    device::Identity id;
    id.serial = 1001;
    id.firmware = 0x80000300;
    id.features = device::featuresOfFirmware(id.firmware);
    s.identity = id;
    const device::RegisterValues values{{0x100, 815}, {0x101, 100}, {0x102, status}};
    s.readings = device::readingsFrom(id.features, values);
    s.status = device::statusFrom(id.features, values);
    s.state.expectedSerial = 1001;
    s.statistics.lastAnswerMs = kSeenAtMs;
    row.seen = s;
    row.seenAtMs = kSeenAtMs;
    row.seenAtWallMs = kSeenAtWallMs;
    return row;
}

QString wallClock(int64_t wallMs) {
    // 10:42:20 at kSeenAtWallMs, counted in whole seconds.
    const int64_t s = 10 * 3600 + 42 * 60 + 20 + (wallMs - kSeenAtWallMs) / 1000;
    return QString("%1:%2:%3")
        .arg(s / 3600, 2, 10, QChar('0'))
        .arg(s / 60 % 60, 2, 10, QChar('0'))
        .arg(s % 60, 2, 10, QChar('0'));
}

TEST(BusCells, TheStatusCellSaysTheMostPressingStateInItsColour) {
    constexpr uint16_t kAllWell = 0x005B;  // every bit in its good state (the watchdog's is clear)
    struct Case {
        const char* name;
        std::function<void(BusRow&)> make;
        const char* text;
        std::optional<Color> colour;
    };
    const Case cases[] = {
        {"all well", [](BusRow&) {}, "OK", Color::Green},
        {"calibration failed", [](BusRow& r) { *r.seen = answered(kAllWell & ~1u).seen.value(); },
         "Cal. FAIL", Color::Red},
        {"silent for 7 s",
         [](BusRow& r) {
             r.seen->state.silentTurns = 2;
             r.seen->state.silentSinceMs = kSeenAtMs - 7000;
         },
         "not answering since 10:42:13", Color::Red},
        {"another serial", [](BusRow& r) { r.seen->state.foreignSerial = 4100; },
         "another device: serial 4100, expected 1001", Color::Yellow},
        {"another family",
         [](BusRow& r) {
             r.seen->state.expectedFamily = "wind";
             r.seen->state.foreignFamily = "irradiance";
         },
         "another device: irradiance, expected wind", Color::Yellow},
        {"silence wins over another device",
         [](BusRow& r) {
             r.seen->state.foreignSerial = 4100;
             r.seen->state.silentTurns = 1;
             r.seen->state.silentSinceMs = kSeenAtMs;
         },
         "not answering since 10:42:20", Color::Red},
        {"held for its own line",
         [](BusRow& r) {
             r.held = true;
             r.heldAt = "9600 8E1";
         },
         "at 9600 8E1: not polled", Color::Yellow},
        {"nothing seen yet", [](BusRow& r) { r.seen.reset(); }, "waiting", std::nullopt},
    };
    for (const Case& c : cases) {
        BusRow row = answered(kAllWell);
        c.make(row);
        const app::StatusCell cell = app::statusCell(row, wallClock);
        EXPECT_EQ(cell.text.toStdString(), c.text) << c.name;
        EXPECT_EQ(cell.colour, c.colour) << c.name;
    }
}

TEST(BusCells, ReadingsWithNamesAndUnitsAndTheAgeOfTheLastAnswer) {
    const BusRow row = answered(0x005B);
    EXPECT_EQ(app::readingsCell(row).toStdString(), "Irrad 815 W/m2, PT100 t 25.00 °C");
    EXPECT_EQ(app::familyCell(row), "irradiance");
    EXPECT_EQ(app::serialCell(row), "1001");
    EXPECT_EQ(app::firmwareCell(row), "80.00-03.00");
    const std::pair<int64_t, const char*> ages[] = {{0, "0.0 s ago"},      {400, "0.4 s ago"},
                                                    {9960, "10.0 s ago"},  {12500, "12 s ago"},
                                                    {185000, "3 min ago"}, {7300000, "2 h ago"}};
    for (const auto& [age, text] : ages)
        EXPECT_EQ(app::lastAnswerCell(row, kSeenAtMs + age).toStdString(), text) << age;
    BusRow never;
    EXPECT_EQ(app::lastAnswerCell(never, kSeenAtMs), "");
    EXPECT_EQ(app::readingsCell(never), "");
    // Before it answers, what is expected of it.
    never.expectedSerial = 77;
    never.expectedFamily = "air";
    EXPECT_EQ(app::serialCell(never), "77");
    EXPECT_EQ(app::familyCell(never), "air");
}

}  // namespace
}  // namespace dz::test
