/*
 * Hands out seeded pseudo-random noise bytes for an idle line at a mean byte rate, counting only
 * time after the line has been quiet for kQuietMs. take() pays the elapsed time in thousandths of
 * a byte and keeps the remainder, and nextDeadline() predicts from the same state when the next
 * whole byte falls due.
 */
#include "tools/sim/sim_noise.h"

#include <algorithm>

namespace dz::sim {

int64_t LineNoise::countedToMs(int64_t quietSinceMs) const {
    return std::max(m_countedToMs, quietSinceMs + kQuietMs);
}

Bytes LineNoise::take(uint32_t perSecond, int64_t quietSinceMs, int64_t nowMs) {
    const int64_t from = countedToMs(quietSinceMs);
    // Time is marked as counted even when the rate is zero or nothing is due, so a rate switched
    // on later is never paid for the past.
    m_countedToMs = std::max(m_countedToMs, nowMs);
    if (perSecond == 0 || nowMs <= from) return {};
    // Credit is in thousandths of a byte: at 20 bytes a second, 100 quiet ms add 2000, which gives
    // 2 bytes and leaves 0.
    m_credit += static_cast<uint64_t>(nowMs - from) * perSecond;
    const uint64_t count = std::min(m_credit / 1000, kMaxBurst);
    // Credit beyond kMaxBurst whole bytes is dropped here along with the paid part; only the
    // fraction is carried over.
    m_credit %= 1000;
    Bytes bytes(count);
    for (auto& b : bytes) {
        // xorshift32: cheap, and every byte value comes up.
        m_random ^= m_random << 13;
        m_random ^= m_random >> 17;
        m_random ^= m_random << 5;
        b = static_cast<uint8_t>(m_random >> 24);
    }
    return bytes;
}

int64_t LineNoise::nextDeadline(uint32_t perSecond, int64_t quietSinceMs) const {
    if (perSecond == 0) return -1;
    const uint64_t missing = 1000 - m_credit;
    // Ceiling division gives the ms still missing: with no credit at 20 bytes a second this is
    // 1000/20 = 50 ms after the counted point.
    return countedToMs(quietSinceMs) + static_cast<int64_t>((missing + perSecond - 1) / perSecond);
}

}  // namespace dz::sim
