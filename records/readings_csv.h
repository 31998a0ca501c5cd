#pragma once

// Layer records/: what the tool writes down and reads back — the readings CSV, the trend's
// history, the traffic monitor's lines and configuration files. Fed by register values and
// their meanings, never by text a window shows; no controls, no widgets.

// The readings log: one line per poll, a local timestamp with its offset, one column per reading
// the device shows (name and unit in the header) and one per status bit (its text). Shared by
// the command line's `watch --csv` and the window's readings log.
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "records/csv_line.h"
#include "sensor/register_meanings.h"
#include "sensor/register_values.h"

namespace dz::device {

// A moment of local time with the offset from UTC that held then, as a clock seam gives it.
struct LocalTimestamp {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int utcOffsetMinutes = 0;
};

// "2026-12-13T05:07:09.250+01:00"
std::string iso8601(const LocalTimestamp& t);

class ReadingsCsv {
  public:
    using Clock = std::function<LocalTimestamp()>;

    // Writes to `out`, which the caller keeps open; the columns are fixed by `features`.
    ReadingsCsv(std::ostream& out, const Features& features, Clock clock);
    // The same with a column only for the readings given (those its caller polls).
    ReadingsCsv(std::ostream& out, std::vector<const ReadingMeaning*> readings,
                const Features& features, Clock clock);

    // The header line; false (and error() says why) when it could not be written.
    bool writeHeader();
    // One line for one poll, flushed at once. A reading whose register (or either word of a
    // pair) is absent leaves its cell empty. Never throws; false after a failed write.
    bool writeLine(const RegisterValues& values);

    const std::string& error() const { return m_error; }
    // The header cells, for whoever shows the same columns.
    std::vector<std::string> headerCells() const;

  private:
    bool put(const std::vector<std::string>& cells);

    std::ostream& m_out;
    std::vector<const ReadingMeaning*> m_readings;
    std::vector<const StatusBitMeaning*> m_status;
    Clock m_clock;
    std::string m_error;
};

// A reading's header cell, "Irrad [W/m2]" (a count has no unit: "Power on events"). Every
// log that has a column for a reading names it so.
std::string readingHeaderCell(const ReadingMeaning& m);
// A reading's cell on one line: its text, or empty when its register (or either word of a
// pair) is absent from `values`.
std::string readingCell(const ReadingMeaning& m, const RegisterValues& values);

}  // namespace dz::device
