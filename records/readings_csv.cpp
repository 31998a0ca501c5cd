#include "records/readings_csv.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace dz::device {

std::string iso8601(const LocalTimestamp& t) {
    const int offset = std::abs(t.utcOffsetMinutes);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d%c%02d:%02d", t.year, t.month,
                  t.day, t.hour, t.minute, t.second, t.millisecond,
                  t.utcOffsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
    return buf;
}

std::string csvCell(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char ch : text) {
        if (ch == '"') out += '"';
        out += ch;
    }
    return out + "\"";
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
    for (const ReadingMeaning* m : m_readings)
        cells.push_back(*m->unit ? std::string(m->name) + " [" + m->unit + "]" : m->name);
    for (const StatusBitMeaning* s : m_status) cells.push_back(s->name);
    return cells;
}

bool ReadingsCsv::writeHeader() {
    return put(headerCells());
}

bool ReadingsCsv::writeLine(const RegisterValues& values) {
    std::vector<std::string> cells{iso8601(m_clock())};
    for (const ReadingMeaning* m : m_readings) {
        const auto low = values.find(m->reg);
        if (low == values.end()) {
            cells.emplace_back();
            continue;
        }
        uint32_t raw = low->second;
        if (m->words == 2) {
            const auto high = values.find(static_cast<uint16_t>(m->reg + 1));
            if (high == values.end()) {
                cells.emplace_back();
                continue;
            }
            raw |= static_cast<uint32_t>(high->second) << 16;
        }
        cells.push_back(readingText(*m, raw));
    }
    const auto status = values.find(kStatusRegister);
    for (const StatusBitMeaning* s : m_status)
        cells.push_back(status == values.end() ? std::string() : statusText(*s, status->second));
    return put(cells);
}

bool ReadingsCsv::put(const std::vector<std::string>& cells) {
    if (!m_error.empty()) return false;
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) line += (i ? "," : "") + csvCell(cells[i]);
    line += "\n";
    errno = 0;
    bool written = false;
    try {
        m_out.write(line.data(), static_cast<std::streamsize>(line.size()));
        m_out.flush();
        written = !m_out.fail();
    } catch (...) {
        // A stream set to throw fails like any other: reported, not thrown on.
    }
    if (written) return true;
    m_error = std::string("could not write the readings log") +
              (errno ? std::string(": ") + std::strerror(errno) : std::string());
    return false;
}

}  // namespace dz::device
