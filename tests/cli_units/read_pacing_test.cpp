// Reads on the clock, with a clock that moves only when a read takes time or a wait ends.
#include <gtest/gtest.h>

#include <vector>

#include "cli/read_pacing.h"

namespace {

using dz::cli::Pacing;
using dz::cli::readOnTheClock;

// A fake clock: each read costs what `readMs` says for it; a wait jumps to its end.
struct FakeLine {
    int64_t now = 5000;  // any start: only differences count
    std::vector<int64_t> readAt;
    std::vector<int64_t> readMs;
    int stopAfterWaits = -1;
    int waits = 0;

    Pacing pacing() {
        return {[this] { return now; },
                [this](int64_t until) {
                    if (stopAfterWaits >= 0 && waits++ >= stopAfterWaits) return false;
                    now = std::max(now, until);
                    return true;
                }};
    }
    std::function<bool()> read() {
        return [this] {
            readAt.push_back(now - 5000);
            const size_t i = readAt.size() - 1;
            now += i < readMs.size() ? readMs[i] : 10;
            return true;
        };
    }
};

TEST(ReadPacing, ReadsKeepToTheClockWhateverEachTakes) {
    FakeLine line;
    line.readMs = std::vector<int64_t>(20, 10);
    const auto run = readOnTheClock(line.pacing(), 1000, 20, line.read());
    ASSERT_EQ(run.reads, 20);
    for (int k = 0; k < 20; ++k) EXPECT_EQ(line.readAt[k], k * 1000) << k;
    // Twenty reads, the last one's own time included: 19.01 s, not 20 × 1.01 s.
    EXPECT_EQ(line.now - 5000, 19010);
    EXPECT_EQ(run.skipped, 0);
}

TEST(ReadPacing, OverrunSlotsAreSkippedNotBunched) {
    FakeLine line;
    // The second read hangs for 2.5 s (three failed attempts), then all is quick again.
    line.readMs = {10, 2500, 10, 10, 1200};
    const auto run = readOnTheClock(line.pacing(), 1000, 6, line.read());
    EXPECT_EQ(line.readAt, (std::vector<int64_t>{0, 1000, 4000, 5000, 6000, 8000}));
    EXPECT_EQ(run.skipped, 3);  // 2000 and 3000 passed during the long read, 7000 during the last
}

TEST(ReadPacing, EndsOnAStopOrWhenAReadSaysSo) {
    FakeLine line;
    line.stopAfterWaits = 2;
    auto run = readOnTheClock(line.pacing(), 500, 0, line.read());
    EXPECT_TRUE(run.stopped);
    EXPECT_EQ(run.reads, 3);

    FakeLine other;
    int reads = 0;
    run = readOnTheClock(other.pacing(), 500, 0, [&] { return ++reads < 4; });
    EXPECT_FALSE(run.stopped);
    EXPECT_EQ(run.reads, 4);
}

}  // namespace
