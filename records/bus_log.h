#pragma once

// The bus log: one CSV for a whole bus, one line per cycle, with the readings log's time stamps
// and reading columns for every sensor side by side, each prefixed with who it is
// ("POA east (5): Irrad [W/m2]", or "5: ..." for a sensor without a label), and each sensor's
// raw status word. The columns are fixed when the log starts, so a sensor that drops out
// leaves empty cells rather than shifting the others.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "records/readings_csv.h"
#include "sensor/register_meanings.h"
#include "sensor/register_values.h"

namespace dz::device {

struct BusLogSensor {
    int address = 1;
    std::string label;
    Features features;  // of the sensor as identified
};

class BusLog {
  public:
    using Clock = std::function<LocalTimestamp()>;

    // Writes to `out`, which the caller keeps open.
    BusLog(std::ostream& out, std::vector<BusLogSensor> sensors, Clock clock);

    // The header line; false (and error() says why) when it could not be written.
    bool writeHeader();
    // One line for one cycle, flushed at once. values[i] belongs to sensors[i]; a null or
    // missing entry (the sensor did not answer) and an absent register leave empty cells.
    // Never throws; false after a failed write, and every line after it is refused too.
    bool writeLine(const std::vector<const RegisterValues*>& values);

    const std::string& error() const { return m_error; }
    // The header cells, for whoever shows the same columns.
    std::vector<std::string> headerCells() const;

  private:
    struct Columns {
        std::string prefix;  // "POA east (5): "
        std::vector<const ReadingMeaning*> readings;
    };

    bool put(const std::vector<std::string>& cells);

    std::ostream& m_out;
    std::vector<Columns> m_sensors;
    Clock m_clock;
    std::string m_error;
};

// "0x0102": the raw status word as the bus log writes it.
std::string statusWordCell(uint16_t status);

}  // namespace dz::device
