#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "modbus/link_tap.h"

namespace dz::device {

class FormMainModel;

// One reading as the window shows it after a live read.
struct ShownReading {
    std::string name;  // "Irrad"
    std::string unit;  // "W/m2"
    std::string text;  // "815"; empty when the value did not come
    std::optional<double> value;
};

// The readings of the visible reading fields, in field order. A field still yellow did not
// get its value from the last read: it has no value.
std::vector<ShownReading> ShownReadings(const FormMainModel& model);

// "Irrad [W/m2]" → name "Irrad", unit "W/m2"; a label without brackets has no unit.
void SplitReadingLabel(const std::string& label, std::string& name, std::string& unit);

// Tells when the readings of one polling cycle are complete: after the live read has ended
// (answered or given up), and after the internal temperature read that follows it when the
// window shows that reading. Listens at the tap, so it costs nothing unless a view that
// needs readings is open.
class ReadingCycleWatch final : public modbus::LinkListener {
  public:
    explicit ReadingCycleWatch(const FormMainModel& model) : m_model(model) {}
    void linkEvent(const modbus::LinkEvent& event) override;
    // A cycle still waiting for the read after its live read ends now (the disconnect path).
    void finish();
    // Called with the time of the live read's end.
    std::function<void(int64_t timeMs)> onCycle;

  private:
    const FormMainModel& m_model;
    bool m_waitingForExtra = false;
    int64_t m_liveReadEnd = 0;
};

}  // namespace dz::device
