/*
 * Turns a bus's sensors into fixed CSV columns once, when the log is built, then writes one line
 * per cycle through the shared CSV writer. The constructor works out each sensor's prefix and
 * reading list, and headerCells and writeLine walk that list in the same order, so header and data
 * cells stay aligned. Every write goes through put, which keeps the first failure in m_error and
 * refuses every line after it.
 */
#include "records/bus_log.h"

#include <cstdio>

#include "records/csv_line.h"

namespace dz::device {

namespace {

// Address 5 labelled "POA east" gives "POA east (5): "; the same sensor without a label gives "5:
// ".
std::string prefixOf(const BusLogSensor& s) {
    const std::string address = std::to_string(s.address);
    return (s.label.empty() ? address : s.label + " (" + address + ")") + ": ";
}

}  // namespace

// The cast and %04X give four upper-case hex digits for any uint16_t, so 0x0102 becomes "0x0102";
// six characters and the terminator fit in buf.
std::string statusWordCell(uint16_t status) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%04X", static_cast<unsigned>(status));
    return buf;
}

BusLog::BusLog(std::ostream& out, std::vector<BusLogSensor> sensors, Clock clock)
    : m_out(out), m_clock(std::move(clock)) {
    for (const BusLogSensor& s : sensors)
        m_sensors.push_back({prefixOf(s), readingsOf(s.features)});
}

std::vector<std::string> BusLog::headerCells() const {
    std::vector<std::string> cells{"time"};
    for (const Columns& s : m_sensors) {
        for (const ReadingMeaning* m : s.readings)
            cells.push_back(s.prefix + readingHeaderCell(*m));
        cells.push_back(s.prefix + "status");
    }
    return cells;
}

bool BusLog::writeHeader() {
    return put(headerCells());
}

bool BusLog::writeLine(const std::vector<const RegisterValues*>& values) {
    std::vector<std::string> cells{iso8601(m_clock())};
    const RegisterValues none;
    for (size_t i = 0; i < m_sensors.size(); ++i) {
        // A null or missing entry reads from the empty `none`, so its readings and status come out
        // as empty cells and the column count still matches the header.
        const RegisterValues& v = i < values.size() && values[i] ? *values[i] : none;
        for (const ReadingMeaning* m : m_sensors[i].readings) cells.push_back(readingCell(*m, v));
        const auto status = v.find(kStatusRegister);
        cells.push_back(status == v.end() ? std::string() : statusWordCell(status->second));
    }
    return put(cells);
}

bool BusLog::put(const std::vector<std::string>& cells) {
    // Once a write has failed, nothing more is written, so the file never holds lines after a gap.
    if (!m_error.empty()) return false;
    std::string why;
    if (putCsvLine(m_out, cells, why)) return true;
    m_error = "could not write the bus log" + (why.empty() ? std::string() : ": " + why);
    return false;
}

}  // namespace dz::device
