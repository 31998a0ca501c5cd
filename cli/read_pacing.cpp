#include "cli/read_pacing.h"

namespace dz::cli {

PacedRun readOnTheClock(const Pacing& pacing, int64_t intervalMs, int count,
                        const std::function<bool()>& read) {
    PacedRun run;
    const int64_t start = pacing.nowMs();
    int64_t slot = 0;
    for (;;) {
        ++run.reads;
        if (!read() || (count > 0 && run.reads >= count)) return run;
        // The first slot not yet passed; one that is due this very moment still counts.
        const int64_t late = pacing.nowMs() - start;
        int64_t next = slot + 1;
        if (late > next * intervalMs) next = (late + intervalMs - 1) / intervalMs;
        run.skipped += static_cast<int>(next - slot - 1);
        slot = next;
        if (!pacing.waitUntil(start + slot * intervalMs)) {
            run.stopped = true;
            return run;
        }
    }
}

}  // namespace dz::cli
