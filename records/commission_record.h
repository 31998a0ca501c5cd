#pragma once

// The record of a commissioning session: a CSV with one line per sensor seen (done, not done
// or skipped, what was written and whether it read back), and beside it the bus file of the
// sensors commissioned, for the bus view and `bus watch`. Both are whole after every sensor:
// each line is flushed as it is written, and the bus file replaced in one step, so a stop at
// any moment leaves a record that says all that happened up to it. A record already there
// is carried on: what it says was commissioned is not done twice, and the addresses its bus
// file holds are not given again.
#include <cstdint>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "records/bus_file.h"
#include "records/readings_csv.h"
#include "session/commission_loop.h"

namespace dz::device {

// The header cells, in order.
const std::vector<std::string>& commissionRecordHeader();

// "line3.csv" -> "line3.json": the bus file beside a record (a name without ".csv" gets
// ".json" added).
std::string busFileBeside(const std::string& recordPath);

// The cells of one CSV line as csvCell writes them (quoted cells with doubled quotes).
std::vector<std::string> csvCells(const std::string& line);

// The record's line for one sensor.
std::vector<std::string> commissionRecordCells(const SensorOutcome& s, const std::string& time);

class CommissionRecord {
  public:
    using Clock = std::function<LocalTimestamp()>;

    CommissionRecord(std::string recordPath, Clock clock);

    // Reads what an earlier session recorded there and opens the record to go on with it;
    // `line` is the port and line settings of the sensors commissioned (its sensors are
    // ignored). Empty on success, otherwise why not (not a record of this kind, a bus file
    // for other line settings, a file that cannot be written).
    std::string open(const BusFile& line);

    bool commissionedBefore(uint32_t serial) const { return m_done.count(serial) != 0; }
    // The addresses the bus file gives its sensors.
    std::set<int> heldAddresses() const;

    // One line, and for a sensor done the bus file with it. Never throws; false with error().
    bool add(const SensorOutcome& s);
    const std::string& error() const { return m_error; }
    const std::string& busPath() const { return m_busPath; }
    const BusFile& bus() const { return m_bus; }

  private:
    std::string readEarlier();

    std::string m_path;
    std::string m_busPath;
    Clock m_clock;
    std::ofstream m_out;
    BusFile m_bus;
    std::set<uint32_t> m_done;
    std::string m_error;
};

}  // namespace dz::device
