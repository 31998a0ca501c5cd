#pragma once

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace dz::bench {

// The machine's own timing, measured beside the tool: a bare thread that sleeps to absolute
// deadlines on a 100 ms grid (no event loop, no Qt, nothing to do when it wakes). How late it
// wakes is what any program's timers get from this machine at that moment; a scheduler cannot
// keep its periods tighter than that.
class WakeReference {
  public:
    static constexpr int64_t kGridNs = 100'000'000;

    WakeReference() = default;
    ~WakeReference() { stop(); }
    WakeReference(const WakeReference&) = delete;
    WakeReference& operator=(const WakeReference&) = delete;

    void start();
    void stop();

    // Each wake-up's lateness after its deadline, in ms.
    const std::vector<double>& latenessMs() const { return m_latenessMs; }
    // The time from each wake-up to the tenth after it (1.0 s nominal), in s: the periods a
    // scheduler on this grid could have kept.
    std::vector<double> spansS() const;

  private:
    void run();

    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::vector<int64_t> m_wokeNs;
    std::vector<double> m_latenessMs;
};

}  // namespace dz::bench
