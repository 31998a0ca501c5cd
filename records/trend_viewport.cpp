#include "records/trend_viewport.h"

#include <algorithm>

namespace dz::device {

void TrendViewport::setSpan(int64_t spanMs) {
    m_spanMs = std::max<int64_t>(spanMs, 1);
}

std::optional<TrendViewport::Frame> TrendViewport::frame(const TrendHistory& h) {
    const auto newest = h.newest();
    if (!newest) return std::nullopt;
    if (m_following) {
        // The newest value stays in the axis's last tenth.
        const int64_t step = std::max<int64_t>(m_spanMs / 10, 1);
        if (*newest > m_axisEnd || m_axisEnd - *newest > step)
            m_axisEnd = (*newest / step + 1) * step;
    }
    if (m_following) m_to = std::min(*newest, m_axisEnd);
    return Frame{m_axisEnd - m_spanMs, std::min(*newest, m_to), m_axisEnd};
}

int TrendViewport::scrollMaximum(const TrendHistory& h) const {
    const auto oldest = h.oldest();
    const auto newest = h.newest();
    if (!oldest || !newest) return 0;
    // A paused axis may end past the newest row (its step ahead): the bar reaches it too.
    const int64_t end = m_following ? *newest : std::max(*newest, m_axisEnd);
    return int(std::max<int64_t>(0, end - *oldest - m_spanMs) / 1000);
}

int TrendViewport::scrollValue(const TrendHistory& h) const {
    const int maximum = scrollMaximum(h);
    const auto oldest = h.oldest();
    if (m_following || !oldest) return maximum;
    const int64_t seconds = (m_axisEnd - m_spanMs - *oldest) / 1000;
    return int(std::clamp<int64_t>(seconds, 0, maximum));
}

void TrendViewport::scrollTo(const TrendHistory& h, int value) {
    const auto oldest = h.oldest();
    if (m_following || !oldest) return;
    // The position the bar shows now stands for the axis as it is: no move for it.
    if (value == scrollValue(h)) return;
    m_axisEnd = *oldest + m_spanMs + int64_t(value) * 1000;
    m_to = m_axisEnd;
}

}  // namespace dz::device
