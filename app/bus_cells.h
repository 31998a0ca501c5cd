#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "app/bus_row.h"
#include "sensor/colour.h"

// The texts of the bus table's cells, in the language the window shows: one function a column.
namespace dz::app {

struct StatusCell {
    QString text;
    std::optional<device::Color> colour;  // nothing: the table's own background
};

// Local time of day "10:42:13" for a moment in milliseconds since the epoch.
using LocalTimeText = std::function<QString(int64_t wallMs)>;

QString familyCell(const BusRow& row);
QString serialCell(const BusRow& row);
QString firmwareCell(const BusRow& row);
// "Irrad 815 W/m2, PT100 t 25.0 °C": each reading with its name and unit.
QString readingsCell(const BusRow& row);
// In order: being moved to the bus's line settings, its own line settings while held for them
// (red after a failed move), not answering (red), another device
// (yellow), the first fault (red), all well (green).
StatusCell statusCell(const BusRow& row, const LocalTimeText& localTime);
// Each compared reading's deviation from the reference's ("Irrad +2.5 %, PT100 t -0.40 K");
// "reference" in the reference's own row; empty without a reference or a reading to compare.
QString referenceCell(const BusRow& row, const BusRow* reference);
// "120 requests, 1 error, 6 time-outs".
QString linkCell(const BusRow& row);
// Each counter of the link on a line of its own.
QString linkDetails(const BusRow& row);
// "0.4 s ago", "12 s ago", "3 min ago"; empty before the first answer.
QString lastAnswerCell(const BusRow& row, int64_t nowMs);
// The age of the last answer in milliseconds, for sorting; nothing before the first.
std::optional<int64_t> lastAnswerAge(const BusRow& row, int64_t nowMs);
// "9600 8E1".
QString lineSettingText(const device::LineSetting& setting);

}  // namespace dz::app
