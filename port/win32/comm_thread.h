#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "port/dispatcher.h"
#include "port/event_loop.h"
#include "port/win32/sys.h"

namespace dz::serial::win32 {

// What one connection's event thread shares with the component and with the notifications
// still queued on the user-interface side: the wake-up event (it owns it) and the port handle
// (the component's, closed only after the thread has ended). A queued notification keeps the
// link alive, so acknowledging one delivered after the connection closed signals a live event.
struct EventLink : EventFlags {
    EventLink(Sys& sys, Handle port, Handle wakeEvent)
        : sys(sys), port(port), wakeEvent(wakeEvent) {}
    ~EventLink();
    EventLink(const EventLink&) = delete;
    EventLink& operator=(const EventLink&) = delete;

    // nullptr when the wake-up event cannot be created.
    static std::shared_ptr<EventLink> create(Sys& sys, Handle port);

    // Ends a wait of the thread in progress (or the next one).
    void wake();
    // User-interface side: the notification in flight has been handled.
    void acknowledge();

    Sys& sys;
    const Handle port;
    const Handle wakeEvent;  // auto-reset
    // Line errors the thread's look at the receive queue cleared from the port; the next read
    // reports them, so none is lost to that look.
    std::atomic<unsigned long> clearedErrors{0};
};

// The event thread of one connection: waits for the port's character-received event and then
// posts one data-available notification through the dispatcher, by the rule of
// port/event_loop.h. It never touches the component; all it shares is the link. A port reports
// received characters again and again while they sit in its queue (wine does, from the queue's
// fill): hence the loop's throttle.
class CommThread final : private serial::EventWait {
  public:
    static constexpr int kBacklogThrottleMs = serial::kBacklogThrottleMs;
    static constexpr int kErrorBackoffMs = serial::kErrorBackoffMs;

    // Starts the thread; nullptr when it cannot be created. Without a dispatcher the thread
    // posts nothing and stays asleep.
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
    // Waits for the port's next event; true when it reported received characters.
    bool waitForBytes() override;

    std::shared_ptr<EventLink> m_link;
    Dispatcher m_dispatcher;
    std::function<void()> m_notification;
    std::thread m_thread;
};

}  // namespace dz::serial::win32
