/*
 * Writes the commissioning record CSV and keeps the bus file beside it in step. open reads an
 * earlier record into m_done (serials already done) and an earlier bus file into m_bus, then opens
 * the CSV for appending. add needs a successful open: it appends one line for each sensor, and for
 * a sensor done with a new address it updates m_bus and saves the whole bus file. csvCells reads
 * back what csvCell wrote, so readEarlier can pick results and serials out of earlier lines.
 */
#include "records/commission_record.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "records/csv_line.h"
#include "sensor/register_meanings.h"

namespace dz::device {

namespace {

namespace fs = std::filesystem;

// Positions in commissionRecordHeader: "result" is cell 1 and "serial" cell 2; readEarlier depends
// on both.
constexpr size_t kResultCell = 1;
constexpr size_t kSerialCell = 2;

// Any value other than Done or Skipped reads "not done".
const char* resultText(CommissionResult r) {
    switch (r) {
        case CommissionResult::Done:
            return "done";
        case CommissionResult::Skipped:
            return "skipped";
        case CommissionResult::NotDone:
            break;
    }
    return "not done";
}

// A cell is one line of the file: a message never breaks the record's lines apart.
std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
    return text;
}

// The header as putCsvLine writes it, without the line break, to compare with an earlier file's
// first line.
std::string joinedHeader() {
    std::string out;
    for (const auto& c : commissionRecordHeader()) out += (out.empty() ? "" : ",") + csvCell(c);
    return out;
}

}  // namespace

const std::vector<std::string>& commissionRecordHeader() {
    static const std::vector<std::string> header{
        "time",        "result",       "serial",           "family",   "firmware",
        "old address", "old settings", "new address",      "new settings",
        "settings written", "verified", "message"};
    return header;
}

// "line3.csv" gives "line3.json"; the size must be greater than four, so a bare ".csv" becomes
// ".csv.json", and the test is case-sensitive, so "line3.CSV" becomes "line3.CSV.json".
std::string busFileBeside(const std::string& recordPath) {
    const std::string csv = ".csv";
    if (recordPath.size() > csv.size() &&
        recordPath.compare(recordPath.size() - csv.size(), csv.size(), csv) == 0)
        return recordPath.substr(0, recordPath.size() - csv.size()) + ".json";
    return recordPath + ".json";
}

// Starts with one empty cell, so an empty line gives one cell and "a,,b" gives three. Inside
// quotes a doubled quote becomes one quote; a CR outside quotes is dropped, so a CRLF ending
// leaves nothing. `"x,""y""",z` gives `x,"y"` and `z`.
std::vector<std::string> csvCells(const std::string& line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            cells.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.emplace_back();
        } else if (c != '\r' || quoted) {
            cells.back() += c;
        }
    }
    return cells;
}

std::vector<std::string> commissionRecordCells(const SensorOutcome& s, const std::string& time) {
    std::string written;
    for (const auto& w : s.written) written += (written.empty() ? "" : " ") + w;
    // A skipped sensor, or one without new settings, leaves the new address and new settings cells
    // empty.
    const bool moved = s.result != CommissionResult::Skipped && s.after.has_value();
    return {time,
            resultText(s.result),
            std::to_string(s.identity.serial),
            familyName(s.identity.features),
            firmwareText(s.identity.firmware),
            addressText(s.before),
            lineText(s.before),
            moved ? addressText(*s.after) : std::string(),
            moved ? lineText(*s.after) : std::string(),
            written,
            s.verified ? "yes" : "no",
            oneLine(s.message)};
}

CommissionRecord::CommissionRecord(std::string recordPath, Clock clock)
    : m_path(std::move(recordPath)), m_busPath(busFileBeside(m_path)), m_clock(std::move(clock)) {}

std::string CommissionRecord::readEarlier() {
    std::error_code ec;
    const fs::file_status st = fs::status(m_path, ec);
    if (!fs::exists(st)) return {};
    if (!fs::is_regular_file(st)) return m_path + " is not a regular file";
    std::ifstream in(m_path, std::ios::binary);
    if (!in) return "cannot read " + m_path;
    std::string line;
    // An empty file holds no earlier record, so it is taken without the header check.
    if (!std::getline(in, line)) return {};
    // Lets a file saved with CRLF line endings still match the header.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line != joinedHeader())
        return m_path + " is not a commissioning record (its first line is not the record's "
                        "header); name a new file or an earlier record";
    while (std::getline(in, line)) {
        const auto cells = csvCells(line);
        // Only "done" lines count; a sensor not done or skipped is offered again. Lines with fewer
        // than three cells are passed over.
        if (cells.size() <= kSerialCell || cells[kResultCell] != "done") continue;
        try {
            m_done.insert(static_cast<uint32_t>(std::stoul(cells[kSerialCell])));
        } catch (...) {
            // A line edited by hand that holds no serial number vouches for no sensor.
        }
    }
    return {};
}

std::string CommissionRecord::open(const BusFile& line) {
    // The record is checked first, so a file of another kind stops the session before the bus file
    // is read.
    if (std::string why = readEarlier(); !why.empty()) return why;
    // Port and line settings come from `line`; sensors, reference and minimum cycle come only from
    // an earlier bus file, if there is one.
    m_bus = line;
    m_bus.sensors.clear();
    m_bus.reference.reset();
    std::error_code ec;
    if (fs::exists(m_busPath, ec)) {
        BusFile earlier;
        if (std::string why = loadBusFile(m_busPath, earlier); !why.empty())
            return why + "; name a new record";
        // Only baud and framing must match; a different port is taken as given.
        if (earlier.baud != line.baud || earlier.framing != line.framing)
            return m_busPath + " describes a line at " + std::to_string(earlier.baud) + " " +
                   std::string(framingName(static_cast<Framing>(earlier.framing))) +
                   "; commission at those settings or name a new record";
        m_bus.sensors = earlier.sensors;
        m_bus.reference = earlier.reference;
        m_bus.minimumCycleMs = earlier.minimumCycleMs;
        // A serial held in the bus file counts as done even where the CSV has no line for it.
        for (const BusFileSensor& s : earlier.sensors)
            if (s.serial) m_done.insert(*s.serial);
    }
    // Measured before opening, since opening in append mode creates the file; a size that cannot
    // be read, as for a file not there yet, also counts as fresh.
    const bool fresh = fs::file_size(m_path, ec) == 0 || ec;
    m_out.open(m_path, std::ios::out | std::ios::app | std::ios::binary);
    if (!m_out) return "cannot write " + m_path + "; check the folder and its permissions";
    // Only a fresh file gets the header; an earlier record already has one, as readEarlier
    // checked.
    if (fresh && !putCsvLine(m_out, commissionRecordHeader(), m_error))
        return "cannot write " + m_path + (m_error.empty() ? "" : ": " + m_error);
    return {};
}

std::set<int> CommissionRecord::heldAddresses() const {
    std::set<int> held;
    for (const BusFileSensor& s : m_bus.sensors) held.insert(s.address);
    return held;
}

bool CommissionRecord::add(const SensorOutcome& s) {
    std::string why;
    if (!putCsvLine(m_out, commissionRecordCells(s, iso8601(m_clock())), why)) {
        m_error = "cannot write " + m_path + (why.empty() ? "" : ": " + why);
        return false;
    }
    // Every outcome gets its CSV line, but only a sensor done with new settings changes the bus
    // file.
    if (s.result != CommissionResult::Done || !s.after) return true;
    m_done.insert(s.identity.serial);
    auto& sensors = m_bus.sensors;
    // A sensor commissioned again holds its new address only.
    sensors.erase(std::remove_if(sensors.begin(), sensors.end(),
                                 [&](const BusFileSensor& b) {
                                     // Removes any entry with this serial and any at the new
                                     // address: serial 1234 moved from 5 to 7 while another entry
                                     // held 7 leaves just one entry, 1234 at 7.
                                     return b.serial == s.identity.serial ||
                                            b.address == s.after->address;
                                 }),
                  sensors.end());
    // The reference named the address this sensor now takes, so it no longer points at the sensor
    // it meant.
    if (m_bus.reference && m_bus.reference == s.after->address) m_bus.reference.reset();
    // No label yet; the family and serial are kept so a later session finds the sensor already
    // done.
    sensors.push_back({s.after->address, "", familyName(s.identity.features), s.identity.serial});
    // The CSV line is already written when saving the bus file fails; the failure is reported
    // through error().
    if (std::string failed = saveBusFile(m_busPath, m_bus); !failed.empty()) {
        m_error = failed;
        return false;
    }
    return true;
}

}  // namespace dz::device
