#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "records/readings_csv.h"
#include "model/shown_readings.h"
#include "modbus/link_tap.h"

namespace dz::device {

class FormMainModel;

// The window's readings log: one line of the readings CSV per polling cycle, with the values
// of the live read as the device sent them, and empty cells for what did not come. It listens
// at the tap, so it costs nothing while no log is kept. The columns are the readings the
// window reads in the first cycle logged: its live read, and the internal temperature where
// that cycle read it.
class ReadingsLog final : public modbus::LinkListener {
  public:
    ReadingsLog(const FormMainModel& model, std::ostream& out, ReadingsCsv::Clock clock);

    void linkEvent(const modbus::LinkEvent& event) override;
    // The disconnect path: a cycle still waiting for its last read is written now.
    void finish();

    // Asked after every line: why the file can no longer be written although the stream took
    // the line (its directory removed, say); empty while all is well.
    std::function<std::string()> fileProblem;
    // Called once, when a line could not be written; nothing is written after that.
    std::function<void(const std::string& why)> onFailure;

    bool failed() const { return m_failed; }
    const std::string& error() const { return m_error; }
    uint64_t lines() const { return m_lines; }

  private:
    void collect(const modbus::LinkEvent& event);
    void writeCycle(bool internalTempRead);
    void fail(const std::string& why);

    const FormMainModel& m_model;
    std::ostream& m_out;
    ReadingsCsv::Clock m_clock;
    std::optional<ReadingsCsv> m_csv;
    ReadingCycleWatch m_watch;
    RegisterValues m_values;
    bool m_failed = false;
    std::string m_error;
    uint64_t m_lines = 0;
};

}  // namespace dz::device
