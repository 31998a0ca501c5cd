#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace dz::device {

// One quantity over time: its name and unit, as the window labels it.
struct TrendChannel {
    std::string name;
    std::string unit;
    bool operator==(const TrendChannel&) const = default;
};

struct TrendPoint {
    int64_t timeMs;
    double value;
    bool operator==(const TrendPoint&) const = default;
};

// A stretch of a channel drawn as one line; the space between two runs is a gap.
using TrendRun = std::vector<TrendPoint>;

// The readings of the polling cycles, kept for the plot: one row per cycle, a value or none
// per channel. Rows older than the span kept are dropped, so a day of one-second cycles is
// the most it ever holds.
class TrendHistory {
  public:
    static constexpr int64_t kDayMs = 24LL * 3600 * 1000;
    // Two rows further apart than this have a gap between them: the tool was not polling
    // (disconnected, or the device was being written to for a long time).
    static constexpr int64_t kGapMs = 5000;

    explicit TrendHistory(int64_t keepMs = kDayMs) : m_keepMs(keepMs) {}

    // Another device (or the same after its layout changed) measures other things: a change
    // of channels starts the history afresh.
    void setChannels(std::vector<TrendChannel> channels);
    const std::vector<TrendChannel>& channels() const { return m_channels; }

    // A cycle's values, one per channel (missing ones empty), at `timeMs`; times must not go
    // back (a row earlier than the last is dropped).
    void add(int64_t timeMs, const std::vector<std::optional<double>>& values);

    size_t rows() const { return m_times.size(); }
    std::optional<int64_t> newest() const;
    std::optional<int64_t> oldest() const;

    // The lines of one channel between `fromMs` and `toMs` (inclusive), at most about
    // 2 x `buckets` points: where more rows than buckets fall in the span, each bucket gives
    // its lowest and highest value in the order they came. A row without the value breaks
    // the line when the bucket holds nothing else, and so does a pause of more than kGapMs.
    std::vector<TrendRun> runs(size_t channel, int64_t fromMs, int64_t toMs,
                               size_t buckets) const;

    // The lowest and highest value of a channel in the span, if any.
    std::optional<std::pair<double, double>> range(size_t channel, int64_t fromMs,
                                                   int64_t toMs) const;

  private:
    void dropOld();

    int64_t m_keepMs;
    std::vector<TrendChannel> m_channels;
    std::deque<int64_t> m_times;
    // Row-major: m_values[row * channels + channel]; NaN where the value did not come.
    std::deque<float> m_values;
};

}  // namespace dz::device
