/*
 * Keeps the monitor's link lines in a fixed ring buffer. `linkEvent` describes each event, naming
 * registers only when `features` is set, and `append` stores the line, overwriting the oldest once
 * full.
 */
#include "records/traffic_log.h"

#include <utility>

namespace dz::device {

// A capacity of zero becomes one, so the modulo in `append` and `at` never divides by zero.
TrafficLog::TrafficLog(size_t capacity) : m_lines(capacity == 0 ? 1 : capacity) {}

void TrafficLog::linkEvent(const modbus::LinkEvent& event) {
    if (features) {
        const Features f = features();
        append(DescribeLinkEvent(event, &f));
    } else {
        append(DescribeLinkEvent(event));
    }
}

void TrafficLog::append(LinkLine line) {
    const size_t n = m_lines.size();
    LinkLine* slot;
    if (m_size < n) {
        slot = &m_lines[(m_first + m_size) % n];
        ++m_size;
    } else {
        // Full: the oldest slot is reused and the start moves on. With capacity 3, the fourth line
        // goes to slot 0 and `m_first` becomes 1.
        slot = &m_lines[m_first];
        m_first = (m_first + 1) % n;
    }
    *slot = std::move(line);
    ++m_appended;
    if (onAppend) onAppend(*slot);
}

const LinkLine& TrafficLog::at(size_t i) const {
    return m_lines[(m_first + i) % m_lines.size()];
}

void TrafficLog::clear() {
    m_first = 0;
    m_size = 0;
    for (LinkLine& line : m_lines) line = LinkLine{};
}

}  // namespace dz::device
