// The plot's memory and its thinning. Values are kept as floats (a reading has at most five
// significant digits); a day of seven readings a second is some 3.4 MB.
#include "records/trend_history.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dz::device {

namespace {
// NaN marks a value that did not come; `runs` and `range` skip it with `isnan`.
constexpr float kMissing = std::numeric_limits<float>::quiet_NaN();
}

void TrendHistory::setChannels(std::vector<TrendChannel> channels) {
    // Equal channels keep the rows; any change drops them all, since the row width in `m_values`
    // may differ.
    if (channels == m_channels) return;
    m_channels = std::move(channels);
    m_times.clear();
    m_values.clear();
}

void TrendHistory::add(int64_t timeMs, const std::vector<std::optional<double>>& values) {
    // Rejecting earlier times keeps `m_times` sorted, which the binary searches in `runs` and
    // `range` rely on.
    if (!m_times.empty() && timeMs < m_times.back()) return;
    m_times.push_back(timeMs);
    for (size_t k = 0; k < m_channels.size(); ++k) {
        // Each row stores exactly one entry per channel. Values past the end of `values`, empty
        // ones and non-finite ones are all stored as NaN.
        const bool has = k < values.size() && values[k].has_value() && std::isfinite(*values[k]);
        m_values.push_back(has ? static_cast<float>(*values[k]) : kMissing);
    }
    dropOld();
}

void TrendHistory::dropOld() {
    // With a day kept and the newest row at 100000000 ms, rows before 13600000 go. Each dropped
    // time takes one row width off the front of `m_values`.
    const int64_t limit = m_times.back() - m_keepMs;
    while (!m_times.empty() && m_times.front() < limit) {
        m_times.pop_front();
        m_values.erase(m_values.begin(), m_values.begin() + static_cast<long>(m_channels.size()));
    }
}

std::optional<int64_t> TrendHistory::newest() const {
    if (m_times.empty()) return std::nullopt;
    return m_times.back();
}

std::optional<int64_t> TrendHistory::oldest() const {
    if (m_times.empty()) return std::nullopt;
    return m_times.front();
}

std::vector<TrendRun> TrendHistory::runs(size_t channel, int64_t fromMs, int64_t toMs,
                                         size_t buckets) const {
    std::vector<TrendRun> out;
    if (channel >= m_channels.size() || toMs < fromMs || buckets == 0) return out;
    const size_t width = m_channels.size();
    const auto begin = std::lower_bound(m_times.begin(), m_times.end(), fromMs);
    const auto end = std::upper_bound(begin, m_times.end(), toMs);
    // The +1 keeps the last index below `buckets`. From 0 to 9999 in 10 buckets, `bucketMs` is
    // 1000 and the indices run 0..9.
    const int64_t bucketMs = std::max<int64_t>(1, (toMs - fromMs) / int64_t(buckets) + 1);

    TrendRun run;
    auto endRun = [&] {
        if (!run.empty()) out.push_back(std::move(run));
        run.clear();
    };
    // The bucket being gathered: its lowest and highest value and whether a value came.
    int64_t bucket = -1;
    std::optional<TrendPoint> low, high;
    bool bucketMissing = false;
    int64_t lastTime = 0;
    auto flush = [&] {
        if (low) {
            // The lowest and highest points are pushed in the order they came, not by value.
            if (high->timeMs < low->timeMs) std::swap(low, high);
            run.push_back(*low);
            // A bucket with one value gives one point, not two equal ones.
            if (!(*high == *low)) run.push_back(*high);
        } else if (bucketMissing) {
            endRun();
        }
        low.reset();
        high.reset();
        bucketMissing = false;
    };
    for (auto it = begin; it != end; ++it) {
        const size_t row = static_cast<size_t>(it - m_times.begin());
        const int64_t t = *it;
        const float v = m_values[row * width + channel];
        // A pause longer than `kGapMs` ends the run even inside one bucket: rows at 1000 and 7000
        // ms are drawn apart. The check needs something gathered, so a gap before the first value
        // starts no empty run.
        if (run.size() + (low ? 1 : 0) > 0 && t - lastTime > kGapMs) {
            flush();
            endRun();
        }
        const int64_t b = (t - fromMs) / bucketMs;
        if (b != bucket) {
            flush();
            bucket = b;
        }
        lastTime = t;
        if (std::isnan(v)) {
            bucketMissing = true;
            continue;
        }
        const TrendPoint p{t, v};
        if (!low || p.value < low->value) low = p;
        if (!high || p.value > high->value) high = p;
    }
    // The last bucket and run are closed here, since the loop only closes them when a later row
    // arrives.
    flush();
    endRun();
    return out;
}

std::optional<std::pair<double, double>> TrendHistory::range(size_t channel, int64_t fromMs,
                                                             int64_t toMs) const {
    if (channel >= m_channels.size()) return std::nullopt;
    const size_t width = m_channels.size();
    // The same sorted search as in `runs`. Missing values are skipped, and nullopt means the span
    // held no value.
    const auto begin = std::lower_bound(m_times.begin(), m_times.end(), fromMs);
    const auto end = std::upper_bound(begin, m_times.end(), toMs);
    std::optional<std::pair<double, double>> r;
    for (auto it = begin; it != end; ++it) {
        const float v = m_values[static_cast<size_t>(it - m_times.begin()) * width + channel];
        if (std::isnan(v)) continue;
        if (!r)
            r = std::pair<double, double>{v, v};
        else
            r = std::pair<double, double>{std::min<double>(r->first, v),
                                          std::max<double>(r->second, v)};
    }
    return r;
}

}  // namespace dz::device
