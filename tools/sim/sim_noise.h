#pragma once

#include <cstdint>

#include "tools/sim/sim_frames.h"

namespace dz::sim {

// Random bytes on a line that nobody drives, at a mean rate: they start only once the line
// has been quiet a while, so they never fall into a request or a reply in progress. The bytes
// follow a fixed sequence, so a run can be repeated.
class LineNoise {
  public:
    // How long the line must have been quiet before noise falls on it.
    static constexpr int64_t kQuietMs = 20;
    // At most this many bytes at once, when the caller comes late.
    static constexpr uint64_t kMaxBurst = 4096;

    // The noise due by `nowMs` at `perSecond` bytes a second on a line quiet since
    // `quietSinceMs`.
    Bytes take(uint32_t perSecond, int64_t quietSinceMs, int64_t nowMs);

    // When `take` yields its next byte if the line stays quiet, or -1 without noise.
    int64_t nextDeadline(uint32_t perSecond, int64_t quietSinceMs) const;

  private:
    int64_t countedToMs(int64_t quietSinceMs) const;

    int64_t m_countedToMs = 0;  // the rate has been paid up to here...
    uint64_t m_credit = 0;      // ...leaving this many thousandths of a byte
    uint32_t m_random = 0x9E3779B9u;
};

}  // namespace dz::sim
