#pragma once

#include <QColor>
#include <QDate>
#include <QString>
#include <vector>

#include "app/commission_worker.h"

namespace dz::app {

// What the printed report of a commissioning session shows.
struct CommissionReport {
    QString plant;  // plant or line name, as typed
    QDate date;
    QString line;    // "/dev/ttyUSB0, 57600 8E1"
    QString record;  // the record file
    std::vector<CommissionRow> rows;
};

// The result of one sensor as the window's table and the report show it ("verified", "not
// done", ...), and the colour behind it: green for verified, red for not done or not verified,
// none (invalid) for skipped.
QString commissionResultText(const device::SensorOutcome& o);
QColor commissionResultColour(const device::SensorOutcome& o);

// Writes the report as a PDF (A4 landscape, pages as the table needs them): a heading with
// the plant, date and line, then one row per sensor with its serial number, family, old and
// new address and settings, the settings written and the result. False with the reason.
bool writeCommissionReport(const QString& path, const CommissionReport& report, QString* why);

}  // namespace dz::app
