/*
 * Implements the link and event thread for Win32. An auto-reset event serves as the wake-up
 * signal, and each wait for the port is an overlapped WaitCommEvent. run sets the port's event
 * mask to EV_RXCHAR once, before the loop; a refusal marks the link hung up. waitForBytes waits on
 * a fresh event of its own together with the wake event. When it abandons a wait, it cancels the
 * I/O and lets it finish before freeing that event. bytesWaiting reads the queue through
 * ClearCommError and keeps the error bits that this call clears.
 */
#include "port/win32/comm_thread.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <system_error>

namespace dz::serial::win32 {

EventLink::~EventLink() {
    sys.closeHandle(wakeEvent);
}

std::shared_ptr<EventLink> EventLink::create(Sys& sys, Handle port) {
    Handle event = nullptr;
    if (!sys.createEvent(false, event).ok()) return nullptr;
    return std::make_shared<EventLink>(sys, port, event);
}

void EventLink::wake() {
    // Auto-reset: one wait is released and the event resets. If no thread is waiting, it stays set
    // until the next wait.
    sys.setEvent(wakeEvent);
}

void EventLink::acknowledge() {
    inFlight = false;
    wake();
}

CommThread::CommThread(std::shared_ptr<EventLink> link, Dispatcher dispatcher,
                       std::function<void()> notification)
    : m_link(std::move(link)),
      m_dispatcher(std::move(dispatcher)),
      m_notification(std::move(notification)) {}

std::unique_ptr<CommThread> CommThread::start(std::shared_ptr<EventLink> link,
                                              Dispatcher dispatcher,
                                              std::function<void()> notification) {
    std::unique_ptr<CommThread> thread(
        new CommThread(std::move(link), std::move(dispatcher), std::move(notification)));
    try {
        thread->m_thread = std::thread([self = thread.get()] { self->run(); });
    } catch (const std::system_error&) {
        return nullptr;
    }
    return thread;
}

CommThread::~CommThread() {
    m_link->stopRequested = true;
    m_link->wake();
    if (m_thread.joinable()) m_thread.join();
}

void CommThread::waitForWake(int timeoutMs) {
    const Handle wake = m_link->wakeEvent;
    m_link->sys.waitForAny(&wake, 1, timeoutMs);
}

long CommThread::bytesWaiting() {
    unsigned long errors = 0, waiting = 0;
    // ClearCommError returns the queue count but also clears the port's error bits, so these are
    // added to clearedErrors for the next read.
    const SysResult r = m_link->sys.clearCommError(m_link->port, errors, waiting);
    if (!r.ok()) return isDeviceGone(r.error) ? -1 : 0;
    if (errors != 0) m_link->clearedErrors |= errors;
    return static_cast<long>(waiting);
}

bool CommThread::waitForBytes() {
    EventLink& link = *m_link;
    OVERLAPPED ov{};
    // A manual-reset event for this wait only, so a leftover signal from an earlier wait cannot
    // end this one.
    if (!link.sys.createEvent(true, ov.hEvent).ok()) {
        waitForWake(kErrorBackoffMs);
        return false;
    }
    unsigned long events = 0;
    SysResult r = link.sys.waitCommEvent(link.port, events, &ov);
    // ERROR_IO_PENDING means the wait is still running; an immediate success falls through with
    // events already filled in.
    if (!r.ok() && r.error == ERROR_IO_PENDING) {
        const Handle handles[2] = {ov.hEvent, link.wakeEvent};
        const SysResult woken = link.sys.waitForAny(handles, 2, -1);
        // Index 0 is the port's event, so the operation has finished and its result is read
        // without waiting.
        if (woken.ok() && woken.value == 0) {
            r = link.sys.getOverlappedResult(link.port, &ov, false);
        } else {
            // Stopped or acknowledged: the wait is abandoned, and must have ended before its
            // record and event word go.
            link.sys.cancelIo(link.port);
            // Waits until the cancelled operation has really ended, because until then the system
            // may still write into ov and events.
            link.sys.getOverlappedResult(link.port, &ov, true);
            link.sys.closeHandle(ov.hEvent);
            return false;
        }
    }
    link.sys.closeHandle(ov.hEvent);
    if (!r.ok()) {
        // A vanished device ends the loop's waiting as a hang-up; any other error backs off before
        // the next try.
        if (isDeviceGone(r.error)) {
            link.hungUp = true;
        } else {
            waitForWake(kErrorBackoffMs);
        }
        return false;
    }
    // An empty event word: the mask was cleared while closing.
    if ((events & EV_RXCHAR) == 0) {
        waitForWake(kErrorBackoffMs);
        return false;
    }
    return true;
}

void CommThread::run() {
    EventLink& link = *m_link;
    link.sys.setCurrentThreadName("TCommThread");
    link.sys.lowerCurrentThreadPriority();
    if (!link.sys.setCommMask(link.port, EV_RXCHAR).ok()) link.hungUp = true;
    RunEventLoop(link, *this, [this] { PostNotification(*m_link, m_dispatcher, m_notification); });
}

}  // namespace dz::serial::win32
