#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "modbus/link_tap.h"
#include "sensor/register_meanings.h"
#include "sensor/register_values.h"

namespace dz::device {

class FormMainModel;

// One reading the window shows, as a number with its unit: the name, unit and scaling come
// from the register table and the value from the registers a cycle brought, never from a
// field's text or label, so another language or number format on screen changes nothing here.
struct ShownReading {
    Quantity quantity;
    std::string name;  // "Irrad", as the table names it
    std::string unit;  // "W/m2"
    // As the field shows it (rounded to the reading's decimals); none when its register did
    // not come.
    std::optional<double> value;
};

// The readings of the visible reading fields, in field order, with the values of `values`.
std::vector<ShownReading> ShownReadings(const FormMainModel& model, const RegisterValues& values);

// What one polling cycle brought.
struct ReadingCycle {
    int64_t timeMs;                // when its live read ended
    const RegisterValues& values;  // the registers of its live and internal temperature reads
    bool internalTempRead;         // the internal temperature was read in it (or due)
};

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
    std::function<void(const ReadingCycle& cycle)> onCycle;

  private:
    void collect(const modbus::LinkEvent& e);
    void end(bool internalTempRead);

    const FormMainModel& m_model;
    bool m_waitingForExtra = false;
    int64_t m_liveReadEnd = 0;
    RegisterValues m_values;
};

}  // namespace dz::device
