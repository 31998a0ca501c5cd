/*
 * Measures timer wake-ups on a background thread that sleeps to absolute deadlines kGridNs apart
 * on the monotonic clock, recording each wake-up time and its lateness. start clears the previous
 * run's records before launching the thread, and stop joins it.
 */
#include "bench/wake_reference.h"

#include <ctime>

namespace dz::bench {

namespace {

int64_t toNs(const timespec& t) { return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; }

timespec fromNs(int64_t ns) {
    return timespec{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}

int64_t nowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return toNs(t);
}

}  // namespace

void WakeReference::start() {
    stop();
    m_stop = false;
    m_wokeNs.clear();
    m_latenessMs.clear();
    m_thread = std::thread([this] { run(); });
}

void WakeReference::stop() {
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
}

void WakeReference::run() {
    int64_t deadline = nowNs();
    while (!m_stop) {
        deadline += kGridNs;
        const timespec at = fromNs(deadline);
        // A nonzero return, such as an interruption by a signal, sleeps again to the same absolute
        // deadline.
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) != 0) {
        }
        const int64_t woke = nowNs();
        m_wokeNs.push_back(woke);
        m_latenessMs.push_back(static_cast<double>(woke - deadline) / 1e6);
        // A stall longer than the grid loses those deadlines, as a periodic timer does.
        while (deadline + kGridNs <= woke) deadline += kGridNs;
    }
}

std::vector<double> WakeReference::spansS() const {
    constexpr size_t kSpan = 10;
    std::vector<double> spans;
    // With wake-ups near 0.1, 0.2 … 1.1 s, i = 10 gives 1.1 − 0.1 = 1.0 s; fewer than eleven
    // wake-ups give no spans.
    for (size_t i = kSpan; i < m_wokeNs.size(); ++i)
        spans.push_back(static_cast<double>(m_wokeNs[i] - m_wokeNs[i - kSpan]) / 1e9);
    return spans;
}

}  // namespace dz::bench
