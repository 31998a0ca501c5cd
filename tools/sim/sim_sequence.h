#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sim/sim_bus.h"
#include "tools/sim/sim_engine.h"

namespace dz::sim {

// New sensors handed in one after the other, as on a commissioning bench: the sensors of a bus,
// only one of them on the line at a time. The console's `unplug` takes the present one off the
// line, `plug` puts the next one on (the present one leaving first), `plug all` every one at
// once (as when the commissioned sensors are installed together). With an automatic unplug,
// a sensor leaves by itself some time after a save that changed its address or line settings,
// and the next comes.
class Sequence {
  public:
    // `bus` holds the sequence's sensors in their order; the first is on the line from now.
    // `autoUnplugMs` < 0: only the console moves sensors. `notice` hears each change.
    Sequence(Bus& bus, std::vector<DeviceConfig> sensors, int64_t autoUnplugMs,
             Engine::Sink notice);

    // plug, plug all, unplug; the other console lines go to the present sensor ("status",
    // "on", "off", "help" and "quit" to the line).
    std::string command(std::string_view line, int64_t nowMs, bool& quit);
    // The automatic unplug, when its time has come.
    void service(int64_t nowMs);
    // When service must run again without new input, or -1.
    int64_t nextDeadline() const { return m_leaveAtMs; }

    // The place of the sensor on the line in the sequence; nothing when none or all are.
    std::optional<size_t> present() const { return m_present; }

  private:
    std::string plug();
    std::string plugAll();
    std::string unplug();
    void takeOff();
    std::string who(size_t i) const;

    Bus& m_bus;
    std::vector<DeviceConfig> m_sensors;
    int64_t m_autoUnplugMs;
    Engine::Sink m_notice;
    std::optional<size_t> m_present;
    size_t m_next = 0;
    // The present sensor as it came: a save that moved it from there starts its leave.
    uint32_t m_savesAtPlug = 0;
    uint8_t m_addressAtPlug = 0;
    LineSettings m_lineAtPlug;
    int64_t m_leaveAtMs = -1;
};

}  // namespace dz::sim
