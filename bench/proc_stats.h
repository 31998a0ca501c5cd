#pragma once

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace dz::bench {

// What /proc says about one thread at one moment.
struct ThreadCounters {
    uint64_t cpuNs = 0;       // schedstat: time on a CPU, nanoseconds
    uint64_t switches = 0;    // voluntary + involuntary context switches
    std::string name;         // the thread's comm
};

// The cost of a process over a window of time, summed over all its threads.
struct ProcCost {
    uint64_t cpuNs = 0;
    uint64_t switches = 0;
    uint64_t peakRssKb = 0;  // VmHWM: the peak over the process's whole life
    int threads = 0;         // distinct threads seen during the window
    double wallS = 0;
    std::vector<ThreadCounters> perThread;  // each thread's share, in order of thread id
};

// Follows one process from begin() to end(). Threads may come and go in between (the serial
// component starts one per connection), so every thread is remembered by its id and the cost
// is the sum of each thread's growth since it was first seen, or since begin() for those that
// existed then. Call sample() now and then so that a thread that ends between two samples
// loses at most the time since the last one.
class ProcMeter {
  public:
    explicit ProcMeter(pid_t pid) : m_pid(pid) {}

    void begin();
    void sample();
    ProcCost end();

  private:
    pid_t m_pid;
    std::map<pid_t, ThreadCounters> m_first;
    std::map<pid_t, ThreadCounters> m_last;
    int64_t m_beginNs = 0;
};

// Reads the counters of every current thread of `pid`.
std::map<pid_t, ThreadCounters> readThreads(pid_t pid);

// VmHWM of `pid` in kB, 0 when it cannot be read.
uint64_t peakRssKb(pid_t pid);

// Whether `pid` holds a descriptor open on `path` (a device such as /dev/pts/3).
bool holdsOpen(pid_t pid, const std::string& path);

// CLOCK_MONOTONIC in nanoseconds.
int64_t monotonicNs();

}  // namespace dz::bench
