#pragma once

// Reads at fixed points of a clock: the k-th read is due at start + k × interval, however long
// each read takes, so a log's lines keep their spacing for a night. The clock and the wait are
// seams: the steady clock in the program, a number moved by hand in tests.
#include <cstdint>
#include <functional>

namespace dz::cli {

struct Pacing {
    std::function<int64_t()> nowMs;
    // Waits until `untilMs` of that clock; false when the wait was ended by a stop.
    std::function<bool(int64_t untilMs)> waitUntil;
};

struct PacedRun {
    int reads = 0;
    int skipped = 0;       // slots that passed while a read ran, left out
    bool stopped = false;  // a wait was ended by a stop
};

// Calls `read` at start + k × interval for k = 0, 1, 2, ... until it has done so `count` times
// (0: without end), `read` returns false or a wait is stopped. Slots that a long read overran
// are skipped, not made up in a burst: the next read waits for the next slot still ahead.
PacedRun readOnTheClock(const Pacing& pacing, int64_t intervalMs, int count,
                        const std::function<bool()>& read);

}  // namespace dz::cli
