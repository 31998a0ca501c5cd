#pragma once

// The one rule every port's event thread follows, whatever the operating system waits on
// (poll() on a descriptor, a Windows port's character event, a socket's network event): at
// most one notification in flight; after it has been handled, a look at what is still
// unread, and a pause of kBacklogThrottleMs while bytes sit there, since every wait returns
// at once on unread bytes; after a hang-up, only a wait to be stopped. It never spins.
#include <atomic>
#include <functional>

#include "port/dispatcher.h"

namespace dz::serial {

// What an event thread shares with its port and with the notifications still queued on the
// user-interface side.
struct EventFlags {
    std::atomic<bool> stopRequested{false};
    // A notification has been posted and not yet handled.
    std::atomic<bool> inFlight{false};
    // The port or socket said its far end or device has gone.
    std::atomic<bool> hungUp{false};
    // How many notifications the thread has posted; for tests and diagnostics.
    std::atomic<unsigned long> posted{0};
};

// 20 ms: at most 50 notifications a second for bytes that sit unread.
inline constexpr int kBacklogThrottleMs = 20;
// Wait after an unexpected failure of the wait itself before trying again.
inline constexpr int kErrorBackoffMs = 100;

// The operating system's waits of one thread.
class EventWait {
  public:
    virtual ~EventWait() = default;
    // Sleeps until woken (stop, acknowledgement) or `timeoutMs` (-1: no limit) has passed.
    virtual void waitForWake(int timeoutMs) = 0;
    // Bytes waiting unread; -1 when the device has gone.
    virtual long bytesWaiting() = 0;
    // Sleeps until bytes arrive or the thread is woken: true when bytes arrived. A hang-up
    // sets the flags' hungUp; a failure of the wait backs off by kErrorBackoffMs.
    virtual bool waitForBytes() = 0;
};

// The loop, until the flags ask it to stop.
void RunEventLoop(EventFlags& flags, EventWait& wait, const std::function<void()>& post);

// Hands one notification to the dispatcher and marks it in flight. Without a dispatcher, or
// when the hand-over fails, no acknowledgement will come: the thread sleeps until stopped
// rather than retry in a loop.
void PostNotification(EventFlags& flags, const Dispatcher& dispatcher,
                      const std::function<void()>& notification);

}  // namespace dz::serial
