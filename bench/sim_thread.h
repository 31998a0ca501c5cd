#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/sim/sim_device.h"

namespace dz::bench {

// A request as the simulator saw it arrive.
struct SeenRequest {
    int64_t atNs = 0;
    std::vector<uint8_t> frame;
};

// The simulator's device and line loop on a thread of the bench's own process, so that the
// moment its last reply byte is written and the moment the master shows the value are read
// from one clock with nanosecond resolution.
class SimThread {
  public:
    SimThread();
    SimThread(const SimThread&) = delete;
    SimThread& operator=(const SimThread&) = delete;
    ~SimThread();

    // Opens the pseudo-terminal and starts serving. `faults` are the simulator's --fault
    // switches ("drop=10"). False with the reason when the line cannot be opened.
    bool start(const std::string& family, uint32_t baud, const std::vector<std::string>& faults,
               std::string& error);
    void stop();

    const std::string& devicePath() const { return m_path; }

    // When the last byte of the latest reply was handed to the line, and how many replies
    // have gone out; both written by the simulator's thread.
    int64_t lastReplyNs() const { return m_lastReplyNs.load(); }
    uint64_t repliesWritten() const { return m_replies.load(); }

    // The simulator's counters and faults, as its exit line shows them (call after stop()).
    const std::string& statusLine() const { return m_status; }

    // Every request seen so far, in order of arrival.
    std::vector<SeenRequest> requests() const;

  private:
    void run();

    struct Parts;
    std::unique_ptr<Parts> m_parts;
    std::string m_path;
    std::thread m_thread;
    int m_stopPipe[2] = {-1, -1};
    std::atomic<int64_t> m_lastReplyNs{0};
    std::atomic<uint64_t> m_replies{0};
    mutable std::mutex m_mutex;
    std::vector<SeenRequest> m_requests;
    std::string m_status;
};

}  // namespace dz::bench
