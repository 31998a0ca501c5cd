#include "model/shown_readings.h"

#include <cstdlib>

#include "model/form_main_model.h"

namespace dz::device {

namespace {

constexpr uint16_t kLiveStart = 0x100;

std::optional<double> numberOf(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0') return std::nullopt;
    return v;
}

}  // namespace

void SplitReadingLabel(const std::string& label, std::string& name, std::string& unit) {
    const auto open = label.rfind('[');
    const auto close = label.rfind(']');
    if (open == std::string::npos || close == std::string::npos || close < open) {
        name = label;
        unit.clear();
        return;
    }
    unit = label.substr(open + 1, close - open - 1);
    name = label.substr(0, open);
    while (!name.empty() && name.back() == ' ') name.pop_back();
}

std::vector<ShownReading> ShownReadings(const FormMainModel& model) {
    std::vector<ShownReading> out;
    for (const Edit* field : model.c.ReadingSlots) {
        if (!field->visible()) continue;
        ShownReading r;
        SplitReadingLabel(field->label(), r.name, r.unit);
        if (field->color() != Color::Yellow) {
            r.text = field->text();
            r.value = numberOf(r.text);
        }
        out.push_back(std::move(r));
    }
    return out;
}

void ReadingCycleWatch::linkEvent(const modbus::LinkEvent& e) {
    const bool ended = e.final || e.kind == modbus::LinkEventKind::WatchdogDisconnect;
    if (!ended) return;
    if (m_waitingForExtra) {
        // Whatever ends next closes the cycle: the internal temperature read follows the live
        // read at once, and a disconnect ends the wait as well.
        m_waitingForExtra = false;
        if (onCycle) onCycle(m_liveReadEnd);
        return;
    }
    if (e.kind == modbus::LinkEventKind::WatchdogDisconnect) return;
    if (e.request.function != 3 || e.request.start != kLiveStart) return;
    m_liveReadEnd = e.timeMs;
    if (m_model.ExtraReadingDue) {
        m_waitingForExtra = true;
        return;
    }
    if (onCycle) onCycle(m_liveReadEnd);
}

void ReadingCycleWatch::finish() {
    if (!m_waitingForExtra) return;
    m_waitingForExtra = false;
    if (onCycle) onCycle(m_liveReadEnd);
}

}  // namespace dz::device
