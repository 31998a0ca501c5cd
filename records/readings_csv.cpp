/*
 * Writes a CSV log of polled register values. The constructor fixes the columns once: the readings
 * given (or those `readingsOf(features)` yields), then each status bit whose `applies(features)`
 * holds. `headerCells` and `writeHeader` name those columns, and `writeLine` turns one
 * `RegisterValues` map into a timestamped row in the same order. Every row goes through `put`,
 * which keeps the first failure in `m_error` and refuses all later rows.
 */
#include "records/readings_csv.h"

#include <cstdio>
#include <cstdlib>

#include "session/sensor_readings.h"

namespace dz::device {

// The sign is printed apart from the absolute offset, so -330 minutes gives "-05:30" rather than a
// negative hour.
std::string iso8601(const LocalTimestamp& t) {
    const int offset = std::abs(t.utcOffsetMinutes);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d%c%02d:%02d", t.year, t.month,
                  t.day, t.hour, t.minute, t.second, t.millisecond,
                  t.utcOffsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
    return buf;
}

std::string readingHeaderCell(const ReadingMeaning& m) {
    // A unit whose first character is the terminator gives the bare name, with no empty brackets.
    return *m.unit ? std::string(m.name) + " [" + m.unit + "]" : std::string(m.name);
}

std::string readingCell(const ReadingMeaning& m, const RegisterValues& values) {
    const auto raw = rawReading(m, values);
    // `rawReading` gives nothing when a needed register is absent, and that cell stays empty.
    return raw ? readingText(m, *raw) : std::string();
}

ReadingsCsv::ReadingsCsv(std::ostream& out, const Features& features, Clock clock)
    : ReadingsCsv(out, readingsOf(features), features, std::move(clock)) {}

ReadingsCsv::ReadingsCsv(std::ostream& out, std::vector<const ReadingMeaning*> readings,
                         const Features& features, Clock clock)
    : m_out(out), m_readings(std::move(readings)), m_clock(std::move(clock)) {
    for (const StatusBitMeaning& s : statusBitMeanings())
        if (s.applies(features)) m_status.push_back(&s);
}

std::vector<std::string> ReadingsCsv::headerCells() const {
    std::vector<std::string> cells{"time"};
    for (const ReadingMeaning* m : m_readings) cells.push_back(readingHeaderCell(*m));
    for (const StatusBitMeaning* s : m_status) cells.push_back(s->name);
    return cells;
}

bool ReadingsCsv::writeHeader() {
    return put(headerCells());
}

bool ReadingsCsv::writeLine(const RegisterValues& values) {
    std::vector<std::string> cells{iso8601(m_clock())};
    for (const ReadingMeaning* m : m_readings) cells.push_back(readingCell(*m, values));
    // The status register is looked up once per line; when it is absent, every status column is
    // left empty.
    const auto status = values.find(kStatusRegister);
    for (const StatusBitMeaning* s : m_status)
        cells.push_back(status == values.end() ? std::string() : statusText(*s, status->second));
    return put(cells);
}

bool ReadingsCsv::put(const std::vector<std::string>& cells) {
    // After one failed write, each later call returns false without touching the stream.
    if (!m_error.empty()) return false;
    std::string why;
    if (putCsvLine(m_out, cells, why)) return true;
    m_error = "could not write the readings log" + (why.empty() ? std::string() : ": " + why);
    return false;
}

}  // namespace dz::device
