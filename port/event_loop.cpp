/*
 * Runs an event thread's loop over an EventWait and posts notifications through a dispatcher, with
 * EventFlags shared by the thread and the user-interface side; PostNotification sets inFlight, and
 * the loop only sleeps until that flag is cleared or a stop comes.
 */
#include "port/event_loop.h"

namespace dz::serial {

void RunEventLoop(EventFlags& flags, EventWait& wait, const std::function<void()>& post) {
    bool justHandled = false;
    while (!flags.stopRequested) {
        if (flags.inFlight || flags.hungUp) {
            wait.waitForWake(-1);
            // After a wake, a look at the backlog is due only when the device has not gone.
            justHandled = !flags.hungUp;
            continue;
        }
        if (justHandled) {
            justHandled = false;
            const long waiting = wait.bytesWaiting();
            if (waiting < 0) {
                flags.hungUp = true;
            } else if (waiting > 0) {
                wait.waitForWake(kBacklogThrottleMs);
            }
            continue;
        }
        // Checked again because a stop may be what ended the wait.
        if (wait.waitForBytes() && !flags.stopRequested) post();
    }
}

void PostNotification(EventFlags& flags, const Dispatcher& dispatcher,
                      const std::function<void()>& notification) {
    flags.inFlight = true;
    if (!dispatcher) return;
    try {
        dispatcher(notification);
        ++flags.posted;
    } catch (...) {
        // Out of memory in the queue, say: see above.
    }
}

}  // namespace dz::serial
