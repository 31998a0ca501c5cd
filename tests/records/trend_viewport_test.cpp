// The plot's time axis: following in steps of a tenth of the span, held still while paused
// whatever comes in or ages out, and moved only by the look-back scroll bar.
#include "records/trend_viewport.h"

#include <gtest/gtest.h>

using namespace dz::device;

namespace {

using Values = std::vector<std::optional<double>>;

void addSeconds(TrendHistory& h, int64_t from, int64_t to) {
    for (int64_t t = from; t <= to; t += 1000) h.add(t, Values{1.0});
}

TEST(TrendViewport, FollowingMovesTheAxisInTenthsOfTheSpan) {
    TrendHistory h;
    h.setChannels({{"Irrad", "W/m2"}});
    TrendViewport v;
    v.setSpan(60'000);
    EXPECT_FALSE(v.frame(h));
    addSeconds(h, 0, 119'000);
    auto f = v.frame(h);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->axisEnd, 120'000);
    EXPECT_EQ(f->from, 60'000);
    EXPECT_EQ(f->to, 119'000);
    addSeconds(h, 120'000, 125'000);
    EXPECT_EQ(v.frame(h)->axisEnd, 126'000);
    EXPECT_EQ(v.scrollValue(h), v.scrollMaximum(h));
}

TEST(TrendViewport, PausedTheAxisStaysWhateverComesOrGoes) {
    // A history that keeps two minutes, so that rows age out while paused.
    TrendHistory h(120'000);
    h.setChannels({{"Irrad", "W/m2"}});
    TrendViewport v;
    v.setSpan(60'000);
    addSeconds(h, 0, 100'000);
    const auto before = *v.frame(h);
    v.pause();
    const int position = v.scrollValue(h);
    addSeconds(h, 101'000, 160'000);  // a minute more; the first 40 s age out
    const auto after = *v.frame(h);
    EXPECT_EQ(after.axisEnd, before.axisEnd);
    EXPECT_EQ(after.from, before.from);
    EXPECT_EQ(after.to, before.to);
    // The bar counts from the oldest row, which moved: its position follows, the view not.
    EXPECT_EQ(v.scrollValue(h), position - 40);
    v.scrollTo(h, v.scrollValue(h));
    EXPECT_EQ(v.frame(h)->axisEnd, before.axisEnd);

    // The user scrolls ten seconds on; following again jumps to the newest.
    v.scrollTo(h, v.scrollValue(h) + 10);
    EXPECT_EQ(v.frame(h)->axisEnd, before.axisEnd + 10'000);
    v.follow();
    EXPECT_EQ(v.frame(h)->axisEnd, 162'000);
}

TEST(TrendViewport, PausedBeforeTheSpanIsFullStaysToo) {
    TrendHistory h;
    h.setChannels({{"Irrad", "W/m2"}});
    TrendViewport v;
    v.setSpan(600'000);
    addSeconds(h, 0, 20'000);
    const auto before = *v.frame(h);
    v.pause();
    addSeconds(h, 21'000, 30'000);
    EXPECT_EQ(v.frame(h)->axisEnd, before.axisEnd);
    EXPECT_EQ(v.frame(h)->to, before.to);
    EXPECT_EQ(v.scrollMaximum(h), 0);
}

}  // namespace
