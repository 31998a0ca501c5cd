/*
 * Reads per-thread CPU time, context switches and names from /proc/<pid>/task, peak RSS from
 * /proc/<pid>/status, and descriptor targets from /proc/<pid>/fd. ProcMeter keeps two maps keyed
 * by thread id. m_first holds each thread's counters at begin(), or zero for a thread first seen
 * later. m_last holds its latest reading. sample() refreshes m_last, and end() samples once more
 * and sums last minus first per thread. A thread that has exited keeps its last reading, so its
 * time up to the last sample still counts.
 */
#include "bench/proc_stats.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

namespace dz::bench {

namespace {

// The first field of schedstat is the time spent on a CPU in ns; an unreadable file leaves 0.
uint64_t schedstatCpuNs(const std::string& taskDir) {
    std::ifstream in(taskDir + "/schedstat");
    uint64_t runNs = 0;
    in >> runNs;
    return runNs;
}

// "voluntary_ctxt_switches:" and "nonvoluntary_ctxt_switches:" of one thread's status.
uint64_t contextSwitches(const std::string& taskDir) {
    std::ifstream in(taskDir + "/status");
    std::string line;
    uint64_t total = 0;
    while (std::getline(in, line)) {
        // rfind(prefix, 0) == 0 is a prefix test, and "nonvoluntary" does not begin with
        // "voluntary", so each line is counted at most once.
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
            line.rfind("nonvoluntary_ctxt_switches:", 0) == 0) {
            // strtoull skips the tab after the colon; for example, "voluntary_ctxt_switches:\t12"
            // adds 12.
            total += std::strtoull(line.c_str() + line.find(':') + 1, nullptr, 10);
        }
    }
    return total;
}

}  // namespace

int64_t monotonicNs() {
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    // For example, 2 s and 500 ns gives 2000000500.
    return static_cast<int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

std::map<pid_t, ThreadCounters> readThreads(pid_t pid) {
    std::map<pid_t, ThreadCounters> threads;
    const std::string base = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = ::opendir(base.c_str());
    if (!dir) return threads;
    while (const dirent* entry = ::readdir(dir)) {
        // Skips "." and ".." and any entry that is not a numeric thread id.
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9') continue;
        const std::string taskDir = base + "/" + entry->d_name;
        std::string name;
        // getline drops the newline that ends comm.
        std::getline(std::ifstream(taskDir + "/comm"), name);
        threads[std::atoi(entry->d_name)] = {schedstatCpuNs(taskDir), contextSwitches(taskDir),
                                             name};
    }
    ::closedir(dir);
    return threads;
}

bool holdsOpen(pid_t pid, const std::string& path) {
    const std::string base = "/proc/" + std::to_string(pid) + "/fd";
    DIR* dir = ::opendir(base.c_str());
    if (!dir) return false;
    bool found = false;
    while (const dirent* entry = ::readdir(dir)) {
        // readlink does not NUL-terminate, so the string is built from the returned length n; "."
        // and ".." are not links and give n < 0.
        char target[4096];
        const ssize_t n =
            ::readlink((base + "/" + entry->d_name).c_str(), target, sizeof target - 1);
        if (n > 0 && path == std::string(target, static_cast<size_t>(n))) found = true;
    }
    ::closedir(dir);
    return found;
}

uint64_t peakRssKb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        // "VmHWM:" is 6 characters long, and the value after it is in kB.
        if (line.rfind("VmHWM:", 0) == 0) return std::strtoull(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

void ProcMeter::begin() {
    m_first = readThreads(m_pid);
    m_last = m_first;
    m_beginNs = monotonicNs();
}

void ProcMeter::sample() {
    for (const auto& [tid, now] : readThreads(m_pid)) {
        // A thread born during the window starts from zero: all of its time is in the window.
        m_first.try_emplace(tid, ThreadCounters{});
        m_last[tid] = now;
    }
}

ProcCost ProcMeter::end() {
    ProcCost cost;
    if (m_beginNs == 0) return cost;  // never begun: nothing was measured
    sample();
    for (const auto& [tid, last] : m_last) {
        // Every id in m_last is also in m_first, because begin() copies one map into the other and
        // sample() adds to both.
        const ThreadCounters& first = m_first[tid];
        const ThreadCounters share{last.cpuNs - first.cpuNs, last.switches - first.switches,
                                   last.name};
        cost.cpuNs += share.cpuNs;
        cost.switches += share.switches;
        cost.perThread.push_back(share);
    }
    // Counts every thread ever sampled, including those that have since exited.
    cost.threads = static_cast<int>(m_last.size());
    cost.peakRssKb = peakRssKb(m_pid);
    // For example, 1.5e9 ns since begin() gives 1.5 s.
    cost.wallS = static_cast<double>(monotonicNs() - m_beginNs) / 1e9;
    return cost;
}

}  // namespace dz::bench
