#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "records/link_lines.h"
#include "modbus/link_tap.h"

namespace dz::device {

// The traffic monitor's memory: the last `capacity` lines of the link, oldest first. When it
// is full each new line takes the place of the oldest, so a monitor left open for days holds
// the same memory as after its first minutes.
class TrafficLog final : public modbus::LinkListener {
  public:
    // Some two and a half hours of quiet polling (a live read and its reply a second, the
    // identity read every ninth: about 2.2 lines a second), at a few hundred bytes a line.
    static constexpr size_t kDefaultCapacity = 20000;

    explicit TrafficLog(size_t capacity = kDefaultCapacity);

    void linkEvent(const modbus::LinkEvent& event) override;
    void append(LinkLine line);

    size_t size() const { return m_size; }
    size_t capacity() const { return m_lines.size(); }
    // Line i, 0 the oldest kept.
    const LinkLine& at(size_t i) const;
    // Lines appended since the log was made, the dropped ones included.
    uint64_t appended() const { return m_appended; }
    void clear();

    // Called after each line is appended (the window's view follows through it).
    std::function<void(const LinkLine&)> onAppend;
    // The connected device's features, so that lines name registers; none: addresses only.
    std::function<Features()> features;

  private:
    std::vector<LinkLine> m_lines;
    size_t m_first = 0;
    size_t m_size = 0;
    uint64_t m_appended = 0;
};

}  // namespace dz::device
