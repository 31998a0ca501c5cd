/*
 * Runs getaddrinfo on a detached thread that shares a Lookup with its caller through a shared_ptr.
 * The caller waits on the condition variable until the deadline. On a time-out it marks the lookup
 * abandoned under the mutex, and the thread then frees the list itself instead of publishing it.
 * Whichever side drops the last reference frees the Lookup.
 */
#include "port/net/host_lookup.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace dz::serial::net {

namespace {

// What the lookup's thread and its caller share; whoever is last frees it.
struct Lookup {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool abandoned = false;
    int result = 0;
    addrinfo* list = nullptr;
};

}  // namespace

LookupEnd lookUpHost(const std::string& host, uint16_t port, int64_t deadlineMs,
                     AddressList& out, int& result) {
    auto lookup = std::make_shared<Lookup>();
    try {
        // The host and service are copied into the thread, since the caller's strings may be gone
        // before getaddrinfo returns.
        std::thread([lookup, host, service = std::to_string(port)] {
            addrinfo hints{};
            hints.ai_family = AF_UNSPEC;
            hints.ai_socktype = SOCK_STREAM;
            hints.ai_protocol = IPPROTO_TCP;
            addrinfo* list = nullptr;
            const int answer = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &list);
            std::lock_guard<std::mutex> lock(lookup->mutex);
            if (lookup->abandoned) {
                if (list) freeaddrinfo(list);
                return;
            }
            lookup->result = answer;
            lookup->list = list;
            lookup->finished = true;
            lookup->done.notify_one();
        }).detach();
    } catch (const std::system_error&) {
        return LookupEnd::NotStarted;
    }
    std::unique_lock<std::mutex> lock(lookup->mutex);
    // deadlineMs counts from the steady clock's epoch, so it becomes a time point directly.
    const auto until = std::chrono::steady_clock::time_point(std::chrono::milliseconds(deadlineMs));
    if (!lookup->done.wait_until(lock, until, [&] { return lookup->finished; })) {
        // Set under the same lock the thread takes, so a late answer sees it and frees its own
        // list.
        lookup->abandoned = true;
        return LookupEnd::TimedOut;
    }
    // Ownership of the list passes to out, whose destructor frees it.
    out.head = lookup->list;
    result = lookup->result;
    return LookupEnd::Answered;
}

}  // namespace dz::serial::net
