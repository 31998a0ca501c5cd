#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "port/dispatcher.h"
#include "port/event_loop.h"
#include "port/posix/sys.h"

namespace dz::serial {

// What one connection's event thread shares with the component and with the notifications
// still queued on the user-interface side. It owns the wake-up counter; the port descriptor
// stays the component's, which closes it only after the thread has ended. A queued
// notification keeps the link (and so its counter) alive, so acknowledging a notification that
// is delivered after the connection closed writes to a live descriptor, never to a reused one.
struct EventLink : EventFlags {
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
    // hungUp: the port reported POLLHUP/POLLERR/POLLNVAL or a "device gone" error.
};

// The event thread of one connection: sleeps in poll() until bytes arrive and then posts one
// data-available notification through the dispatcher, by the rule of port/event_loop.h. It
// never touches the component; all it shares is the link. Bytes are never read in the
// handler (the tool collects replies from its receive timer), and a pty whose master has
// closed reports a hang-up on every poll() forever: hence the loop's throttle and its sleep
// after a hang-up.
class CommThread final : private EventWait {
  public:
    static constexpr int kBacklogThrottleMs = serial::kBacklogThrottleMs;
    static constexpr int kErrorBackoffMs = serial::kErrorBackoffMs;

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
    // EventWait
    void waitForWake(int timeoutMs) override;
    long bytesWaiting() override;
    bool waitForBytes() override;

    std::shared_ptr<EventLink> m_link;
    Dispatcher m_dispatcher;
    std::function<void()> m_notification;
    std::thread m_thread;
};

}  // namespace dz::serial
