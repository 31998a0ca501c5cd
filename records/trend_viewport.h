#pragma once

#include <cstdint>
#include <optional>

#include "records/trend_history.h"

namespace dz::device {

// Which stretch of time the trend plot shows. Following, the time axis moves on with the
// newest values in steps of a tenth of the span (its labels are laid out once a step, not on
// every reading). Paused, the axis stays where it was, whatever comes in or ages out of the
// history, until the user scrolls; the look-back scroll bar counts seconds from the oldest row.
class TrendViewport {
  public:
    struct Frame {
        int64_t from;     // the axis's start: axisEnd - span
        int64_t to;       // the last time drawn: at most the newest row
        int64_t axisEnd;  // the axis's end
    };

    void setSpan(int64_t spanMs);
    int64_t span() const { return m_spanMs; }
    bool following() const { return m_following; }
    // Holds the axis, and the values drawn, as the last frame gave them.
    void pause() { m_following = false; }
    void follow() { m_following = true; }

    // What to draw of `h` now; nothing while it holds no row. Following, this moves the axis.
    std::optional<Frame> frame(const TrendHistory& h);

    // The scroll bar's range (0..maximum) and position while paused, and a position the user
    // chose; following, the position is the maximum and cannot be chosen.
    int scrollMaximum(const TrendHistory& h) const;
    int scrollValue(const TrendHistory& h) const;
    void scrollTo(const TrendHistory& h, int value);

  private:
    int64_t m_spanMs = 10 * 60 * 1000;
    bool m_following = true;
    int64_t m_axisEnd = 0;
    // The last time drawn: paused, rows after it are not drawn until the user scrolls.
    int64_t m_to = 0;
};

}  // namespace dz::device
