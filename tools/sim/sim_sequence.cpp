/*
 * Puts the sensors of a bus on the line one at a time, as on a bench. The constructor takes every
 * sensor off and plugs the first, and m_next remembers which one comes next. command() handles
 * plug, plug all and unplug itself, passes bus-wide commands to the bus and sends the rest to the
 * present sensor. service(), called with the current time, watches the present sensor for a save
 * that changed its saved address or line. It then unplugs that sensor m_autoUnplugMs later, plugs
 * the next one and reports both through the notice sink.
 */
#include "tools/sim/sim_sequence.h"

namespace dz::sim {

Sequence::Sequence(Bus& bus, std::vector<DeviceConfig> sensors, int64_t autoUnplugMs,
                   Engine::Sink notice)
    : m_bus(bus),
      m_sensors(std::move(sensors)),
      m_autoUnplugMs(autoUnplugMs),
      m_notice(std::move(notice)) {
    for (size_t i = 0; i < m_bus.size(); ++i) m_bus.setOnLine(i, false);
    plug();
}

// The serial comes from the configured list, and the address and line from the live device, so the
// text shows settings changed since start. The list and the bus are indexed alike.
std::string Sequence::who(size_t i) const {
    const Device& d = m_bus.device(i);
    return std::string(d.family().name) + " serial " + std::to_string(m_sensors[i].serial) +
           " at node " + std::to_string(d.address()) + ", " + wireText(wireFor(d.line())) + " (" +
           std::to_string(i + 1) + " of " + std::to_string(m_bus.size()) + ")";
}

void Sequence::takeOff() {
    for (size_t i = 0; i < m_bus.size(); ++i) m_bus.setOnLine(i, false);
    m_present.reset();
    m_leaveAtMs = -1;
}

std::string Sequence::plug() {
    takeOff();
    // Once every sensor has had its turn, nothing stays on the line. The constructor ignores this
    // text.
    if (m_next >= m_bus.size())
        return "error: the sequence's " + std::to_string(m_bus.size()) +
               " sensors have all been on the line; nothing is on it now";
    const size_t i = m_next++;
    m_bus.setOnLine(i, true);
    m_present = i;
    const Device& d = m_bus.device(i);
    // These snapshots are what service compares against to detect a save that moved the sensor.
    m_savesAtPlug = d.saves();
    m_addressAtPlug = d.address();
    m_lineAtPlug = d.line();
    return "plugged " + who(i);
}

std::string Sequence::plugAll() {
    takeOff();
    for (size_t i = 0; i < m_bus.size(); ++i) m_bus.setOnLine(i, true);
    // After plug all, no single sensor is present, so per-sensor commands and auto-unplug are off,
    // and a later plug reports that the sequence is used up.
    m_next = m_bus.size();
    return "plugged all " + std::to_string(m_bus.size()) + " sensors";
}

std::string Sequence::unplug() {
    if (!m_present) return "error: no single sensor of the sequence is on the line";
    const std::string text = "unplugged " + who(*m_present) + "; nothing is on the line";
    takeOff();
    return text;
}

std::string Sequence::command(std::string_view line, int64_t nowMs, bool& quit) {
    const std::string_view word = line.substr(0, line.find(' '));
    // Whole-line matches come first so that "plug all" is not taken as "plug".
    if (line == "plug all") return plugAll();
    if (line == "plug") return plug();
    if (line == "unplug") return unplug();
    // Bus-wide commands go to the bus even while no sensor is present; help gets the sequence's
    // commands appended.
    if (word == "status" || word == "on" || word == "off" || word == "help" || word == "quit" ||
        word == "exit")
        return m_bus.command(line, nowMs, quit) +
               (word == "help" ? " | plug | plug all | unplug" : "");
    if (!m_present) return "error: no single sensor of the sequence is on the line; 'plug' brings the next";
    return m_bus.commandFor(*m_present, line, nowMs, quit);
}

void Sequence::service(int64_t nowMs) {
    if (!m_present || m_autoUnplugMs < 0) return;
    if (m_leaveAtMs < 0) {
        const Device& d = m_bus.device(*m_present);
        // Changes that are not saved, or a save that leaves the saved address and line as they
        // were at plug, do not count.
        const bool moved = d.savedAddress() != m_addressAtPlug || !(d.savedLine() == m_lineAtPlug);
        // The deadline counts from the first service call that sees the save: with 500 ms, a save
        // seen at 1000 ms unplugs at 1500 ms.
        if (d.saves() != m_savesAtPlug && moved) m_leaveAtMs = nowMs + m_autoUnplugMs;
        return;
    }
    if (nowMs < m_leaveAtMs) return;
    const std::string gone = "unplugged " + who(*m_present);
    // If the sequence is used up, plug returns its error text, and the notice carries that in
    // place of a new sensor.
    const std::string next = plug();
    if (m_notice) m_notice(gone + "; " + next);
}

}  // namespace dz::sim
