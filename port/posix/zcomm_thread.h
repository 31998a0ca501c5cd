#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "port/dispatcher.h"
#include "port/posix/sys.h"

namespace dz::serial {

// What one connection's event thread shares with the component and with the notifications
// still queued on the user-interface side. It owns the wake-up counter; the port descriptor
// stays the component's, which closes it only after the thread has ended. A queued
// notification keeps the link (and so its counter) alive, so acknowledging a notification that
// is delivered after the connection closed writes to a live descriptor, never to a reused one.
struct EventLink {
    EventLink(posix::Sys& sys, int portFd, int wakeFd) : sys(sys), portFd(portFd), wakeFd(wakeFd) {}
    ~EventLink();
    EventLink(const EventLink&) = delete;
    EventLink& operator=(const EventLink&) = delete;

    // nullptr when the wake-up counter cannot be created.
    static std::shared_ptr<EventLink> create(posix::Sys& sys, int portFd);

    // Ends a wait of the thread in progress (or the next one).
    void wake();
    // User-interface side: the notification in flight has been handled; the thread may look
    // at the port again.
    void acknowledge();

    posix::Sys& sys;
    const int portFd;
    const int wakeFd;
    std::atomic<bool> stopRequested{false};
    // A notification has been posted and not yet handled: at most one is ever in flight.
    std::atomic<bool> inFlight{false};
    // The port reported a hang-up (POLLHUP/POLLERR/POLLNVAL or a "device gone" error).
    std::atomic<bool> hungUp{false};
    // How many notifications the thread has posted; for tests and diagnostics.
    std::atomic<unsigned long> posted{0};
};

// The event thread of one connection: sleeps in poll() until bytes arrive and then posts one
// data-available notification through the dispatcher. It never touches the component; all it
// shares is the link.
//
// It never spins. While a notification is in flight it waits on the wake-up counter alone.
// Once handled, if bytes are still waiting unread (nobody reads them in the handler; the tool
// collects replies from its receive timer instead) it waits kBacklogThrottleMs before looking
// again, since poll() on a port with unread bytes returns at once. After a hang-up, which a
// pty whose master has closed reports on every poll() forever, it only waits to be stopped.
class CommThread {
  public:
    // 20 ms: at most 50 notifications a second for bytes that sit unread.
    static constexpr int kBacklogThrottleMs = 20;
    // Wait after an unexpected poll() failure (ENOMEM and the like) before trying again.
    static constexpr int kErrorBackoffMs = 100;

    // Starts the thread; nullptr when it cannot be created. `notification` is what each post
    // hands to `dispatcher`; without a dispatcher the thread posts nothing and stays asleep.
    static std::unique_ptr<CommThread> start(std::shared_ptr<EventLink> link, Dispatcher dispatcher,
                                             std::function<void()> notification);

    // Tells the thread to stop, wakes it and waits for it to end.
    ~CommThread();

    CommThread(const CommThread&) = delete;
    CommThread& operator=(const CommThread&) = delete;

  private:
    CommThread(std::shared_ptr<EventLink> link, Dispatcher dispatcher,
               std::function<void()> notification);
    void run();
    void waitForWake(int timeoutMs);
    void post();
    // Bytes waiting after a notification was handled; -1 when the port says it has gone.
    long bytesWaiting();

    std::shared_ptr<EventLink> m_link;
    Dispatcher m_dispatcher;
    std::function<void()> m_notification;
    std::thread m_thread;
};

}  // namespace dz::serial
