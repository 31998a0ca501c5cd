// The plot's series built headless: lines, gaps where values did not come or the tool was not
// polling, thinning of long spans, and the day kept.
#include <gtest/gtest.h>

#include "records/trend_history.h"

using namespace dz::device;

namespace {

using Values = std::vector<std::optional<double>>;

// Builds a history with a single channel, so every add() in the tests below takes a one-element
// Values list.
TrendHistory oneChannel() {
    TrendHistory h;
    h.setChannels({{"Irrad", "W/m2"}});
    return h;
}

// Five rows one second apart, none missing, give one run. With five points and 100 buckets nothing
// is thinned, so every row comes back unchanged and in time order.
TEST(TrendHistory, ContiguousValuesAreOneLine) {
    TrendHistory h = oneChannel();
    for (int s = 0; s < 5; ++s) h.add(s * 1000, Values{double(100 + s)});
    const auto runs = h.runs(0, 0, 4000, 100);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], (TrendRun{{0, 100}, {1000, 101}, {2000, 102}, {3000, 103}, {4000, 104}}));
}

// The missing value at 2000 leaves no point at that time. The rows on either side land in separate
// runs, so a plot draws no line through the hole.
TEST(TrendHistory, AValueThatDidNotComeIsAGapNotAZero) {
    TrendHistory h = oneChannel();
    h.add(0, Values{10.0});
    h.add(1000, Values{11.0});
    h.add(2000, Values{std::nullopt});
    h.add(3000, Values{13.0});
    const auto runs = h.runs(0, 0, 3000, 100);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], (TrendRun{{0, 10}, {1000, 11}}));
    EXPECT_EQ(runs[1], (TrendRun{{3000, 13}}));
}

// One millisecond past kGapMs is the smallest pause that must split the runs. The third row starts
// a run of its own.
TEST(TrendHistory, APauseInPollingIsAGapNotALineAcross) {
    TrendHistory h = oneChannel();
    h.add(0, Values{1.0});
    h.add(1000, Values{2.0});
    h.add(1000 + TrendHistory::kGapMs + 1, Values{3.0});
    const auto runs = h.runs(0, 0, 60000, 1000);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1], (TrendRun{{1000 + TrendHistory::kGapMs + 1, 3}}));
}

// The first argument of runs() picks the channel. Channel 1's missing value at 1000 splits only
// its own runs, while channel 0 stays one line over the same rows.
TEST(TrendHistory, ChannelsHaveTheirOwnGaps) {
    TrendHistory h;
    h.setChannels({{"Air t", "°C"}, {"Air HR", "%"}});
    h.add(0, Values{20.0, 50.0});
    h.add(1000, Values{21.0, std::nullopt});
    h.add(2000, Values{22.0, 52.0});
    EXPECT_EQ(h.runs(0, 0, 2000, 100).size(), 1u);
    EXPECT_EQ(h.runs(1, 0, 2000, 100).size(), 2u);
}

// There are 86400 rows and 500 buckets. Each bucket keeps at most its lowest and highest value, so
// about two points per bucket remain, and the bounds allow one bucket more or less at the edges.
TEST(TrendHistory, LongSpansAreThinnedToLowAndHighPerBucketInTimeOrder) {
    TrendHistory h = oneChannel();
    // A day of one-second values: a saw tooth 0..9.
    for (int s = 0; s < 86400; ++s) h.add(int64_t(s) * 1000, Values{double(s % 10)});
    const auto runs = h.runs(0, 0, 86399000, 500);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_LE(runs[0].size(), 2u * 501);
    EXPECT_GE(runs[0].size(), 2u * 499);
    // Times rise strictly, so within a bucket the low and high are put in the order they happened,
    // not the order of their values.
    for (size_t i = 1; i < runs[0].size(); ++i)
        EXPECT_LT(runs[0][i - 1].timeMs, runs[0][i].timeMs);
    // Every bucket still shows the full swing.
    EXPECT_EQ(runs[0][0].value, 0);
    // The first bucket starts at s = 0 with value 0 and reaches 9 at s = 9, so its low comes
    // before its high.
    EXPECT_EQ(runs[0][1].value, 9);
}

// A 100-second ramp is queried between 90 s and 95 s. Both ends are included, and range() gives
// the least and greatest value over the same span.
TEST(TrendHistory, OnlyTheSpanAskedFor) {
    TrendHistory h = oneChannel();
    for (int s = 0; s < 100; ++s) h.add(s * 1000, Values{double(s)});
    const auto runs = h.runs(0, 90000, 95000, 100);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].front(), (TrendPoint{90000, 90}));
    EXPECT_EQ(runs[0].back(), (TrendPoint{95000, 95}));
    EXPECT_EQ(h.range(0, 90000, 95000), (std::pair<double, double>{90, 95}));
    // No rows fall between 200 s and 300 s, so range() has no value rather than a made-up pair.
    EXPECT_FALSE(h.range(0, 200000, 300000).has_value());
}

// The constructor argument is the time kept in ms. With rows from 0 to 30 s and 10000 kept, the
// oldest is 30000 - 10000 = 20000. That gives 11 rows, so a row exactly at the limit stays.
TEST(TrendHistory, KeepsADayAndNoMore) {
    TrendHistory h(10000);
    h.setChannels({{"x", ""}});
    for (int s = 0; s <= 30; ++s) h.add(s * 1000, Values{double(s)});
    EXPECT_EQ(h.rows(), 11u);
    EXPECT_EQ(h.oldest(), 20000);
    EXPECT_EQ(h.newest(), 30000);
}

// Setting the same channel list again keeps the rows. A different list drops them all, since old
// values would not match the new channels.
TEST(TrendHistory, OtherChannelsStartAfreshTheSameKeepTheHistory) {
    TrendHistory h = oneChannel();
    h.add(0, Values{1.0});
    h.setChannels({{"Irrad", "W/m2"}});
    EXPECT_EQ(h.rows(), 1u);
    h.setChannels({{"Wind speed", "m/s"}});
    EXPECT_EQ(h.rows(), 0u);
}

// A row earlier than the newest one is refused, so the rows stay in time order.
TEST(TrendHistory, TimeGoingBackIsDropped) {
    TrendHistory h = oneChannel();
    h.add(5000, Values{1.0});
    h.add(4000, Values{2.0});
    EXPECT_EQ(h.rows(), 1u);
}

}  // namespace
