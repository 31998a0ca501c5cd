// The bus table's cells from one row each: which of the status cell's states wins, its text
// and colour, the readings with names and units, and the age of the last answer.
#include "app/bus_cells.h"
#include "app/bus_table_model.h"

#include <gtest/gtest.h>

#include "session/sensor_readings.h"

namespace dz::test {
namespace {

using app::BusRow;
using device::Color;

// An irradiance sensor (firmware 80.00-03.00) that answered with 815 W/m2, 25.0 °C and the
// status word given, seen in a snapshot taken at 10:42:20 local time.
constexpr int64_t kSeenAtMs = 500000;
// The wall time that wallClock prints as 10:42:20; other wall times are placed relative to it.
constexpr int64_t kSeenAtWallMs = 1000000;

// Decodes the registers with the real decoders, so the cells see what a poll would give. The
// expected serial matches the seen one, and the last answer falls at kSeenAtMs.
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
    // Irradiance, PT100 and status words; the readings test expects 815 W/m2 and 25.00 °C from the
    // first two.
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

// Whole seconds from 10:42:20: a wall time 7000 ms before kSeenAtWallMs gives 10:42:13. The
// division truncates toward zero, so 7500 ms before it also gives 10:42:13.
QString wallClock(int64_t wallMs) {
    // 10:42:20 at kSeenAtWallMs, counted in whole seconds.
    const int64_t s = 10 * 3600 + 42 * 60 + 20 + (wallMs - kSeenAtWallMs) / 1000;
    return QString("%1:%2:%3")
        .arg(s / 3600, 2, 10, QChar('0'))
        .arg(s / 60 % 60, 2, 10, QChar('0'))
        .arg(s % 60, 2, 10, QChar('0'));
}

TEST(BusCells, TheStatusCellSaysTheMostPressingStateInItsColour) {
    // Bits 0, 1, 3, 4 and 6 are set.
    constexpr uint16_t kAllWell = 0x005B;  // every bit in its good state (the watchdog's is clear)
    struct Case {
        const char* name;
        std::function<void(BusRow&)> make;
        const char* text;
        std::optional<Color> colour;
    };
    // Each case alters a fresh all-well row. The calibration case rebuilds the snapshot from
    // 0x005B & ~1 = 0x005A, which clears bit 0.
    const Case cases[] = {
        {"all well", [](BusRow&) {}, "OK", Color::Green},
        {"calibration failed", [](BusRow& r) { *r.seen = answered(kAllWell & ~1u).seen.value(); },
         "Cal. FAIL", Color::Red},
        {"silent for 7 s",
         [](BusRow& r) {
             // Silence that began 7 s before the last answer is expected to read as 10:42:13 on
             // the wall clock.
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
             // A foreign serial together with silence: the silence is expected, in red, so it
             // outranks another device.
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
    // Every case starts from a new row, so none leaks into the next; the name marks which case
    // failed.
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
    // The expected ages show three forms. Below about 10 s there is one decimal, and 9960 ms gives
    // 10.0 s. Beyond that come whole seconds, then minutes (185000 ms, 3.08 min, gives 3 min),
    // then hours (7300000 ms gives 2 h).
    const std::pair<int64_t, const char*> ages[] = {{0, "0.0 s ago"},      {400, "0.4 s ago"},
                                                    {9960, "10.0 s ago"},  {12500, "12 s ago"},
                                                    {185000, "3 min ago"}, {7300000, "2 h ago"}};
    for (const auto& [age, text] : ages)
        EXPECT_EQ(app::lastAnswerCell(row, kSeenAtMs + age).toStdString(), text) << age;
    // A row with no snapshot has empty last-answer and readings cells.
    BusRow never;
    EXPECT_EQ(app::lastAnswerCell(never, kSeenAtMs), "");
    EXPECT_EQ(app::readingsCell(never), "");
    // Before it answers, what is expected of it.
    never.expectedSerial = 77;
    never.expectedFamily = "air";
    EXPECT_EQ(app::serialCell(never), "77");
    EXPECT_EQ(app::familyCell(never), "air");
}

// Readings as the poller hands them, by kind and value.
device::SensorReading reading(device::Quantity q, double value) {
    // Takes the first table meaning of the quantity, so key and unit are the ones the model
    // prints. raw is 0 because only value is compared here.
    for (const device::ReadingMeaning& m : device::readingMeanings())
        if (m.quantity == q) return {q, m.key, m.unit, value, 0, &m};
    ADD_FAILURE() << "no meaning for quantity " << int(q);
    return {};
}

app::SensorSnapshot seen(int address, std::vector<device::SensorReading> readings) {
    app::SensorSnapshot s;
    s.address = address;
    s.readings = std::move(readings);
    return s;
}

TEST(BusCells, TheReferenceColumnComparesEachSensorWithTheReference) {
    using Q = device::Quantity;
    // The clock is fixed at 0, since these columns do not depend on age.
    app::BusTableModel table([] { return int64_t(0); }, wallClock);
    // shown() joins the column for 3, 5, 9 and 7 in that order, so each segment of an expected
    // text belongs to one address.
    for (int address : {3, 5, 9, 7}) {
        BusRow row;
        row.address = address;
        table.add(row);
    }
    auto column = [&](int address) {
        return table.cellText(*table.find(address), app::BusTableModel::VsReference);
    };
    auto shown = [&] {
        return QStringList{column(3), column(5), column(9), column(7)}.join(" | ");
    };
    app::BusSnapshot snapshot;
    snapshot.sensors = {seen(3, {reading(Q::Irradiance, 800), reading(Q::Pt100, 25.0)}),
                        seen(5, {reading(Q::Irradiance, 820), reading(Q::Pt100, 24.5)}),
                        seen(9, {reading(Q::AirTemp, 21.0), reading(Q::AirHumidity, 40.0)})};
    table.update(snapshot);  // 7 has not answered yet

    EXPECT_EQ(shown(), " |  |  | ") << "no reference: nothing compared";
    table.setReference(3);
    // (820 - 800) / 800 = +2.5 %, and 24.5 - 25.0 = -0.50 K. Address 9 is of the air family, and 7
    // has sent nothing.
    EXPECT_EQ(shown(), "reference | Irrad +2.5 %, PT100 t -0.50 K |  | ")
        << "another family shares no kind with it; one not heard from has nothing to compare";
    table.setReference(7);
    EXPECT_EQ(shown(), " |  |  | reference") << "a reference not heard from";

    // A dark reference: no share of it, its temperature still compares; equal is no sign.
    snapshot.sensors[0] = seen(3, {reading(Q::Irradiance, 0), reading(Q::Pt100, 24.5)});
    table.update(snapshot);
    table.setReference(3);
    EXPECT_EQ(column(5), "PT100 t 0.00 K");
    EXPECT_EQ(column(3), "reference");

    // An address with no row sets no reference.
    table.setReference(42);
    EXPECT_EQ(table.reference(), std::nullopt) << "not a sensor of the bus";
    table.setReference(3);
    // Removing the reference's row clears the reference, so the other rows compare with nothing.
    table.remove(3);
    EXPECT_EQ(table.reference(), std::nullopt) << "removed with its row";
    EXPECT_EQ(column(5), "");
}

// The held text changes while a move is under way, and a failed move adds its problem and turns
// the cell red.
TEST(BusCells, AMoveToTheBusSettingsShowsInTheStatusCell) {
    BusRow row;
    row.address = 9;
    row.held = true;
    row.heldAt = "9600 8N1";
    EXPECT_EQ(app::statusCell(row, wallClock).text, "at 9600 8N1: not polled");
    row.moving = true;
    EXPECT_EQ(app::statusCell(row, wallClock).text, "moving to the bus's line settings...");
    row.moving = false;
    row.moveProblem = "no answer";
    // The move has ended and left a problem behind.
    const app::StatusCell failed = app::statusCell(row, wallClock);
    EXPECT_EQ(failed.text, "at 9600 8N1: not polled; the move failed: no answer");
    EXPECT_EQ(failed.colour, device::Color::Red);
}

}  // namespace
}  // namespace dz::test
