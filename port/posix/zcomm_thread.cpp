/*
 * Implements the link and event thread for POSIX, with an eventfd counter as the wake-up signal.
 * The thread's three waits poll the port descriptor and that counter, and RunEventLoop drives them
 * through the link's flags. Stopping sets stopRequested before waking, so a poll in progress
 * returns and the loop finds the flag. An acknowledge clears inFlight and then wakes the thread,
 * so it looks at the port again.
 */
#include "port/posix/zcomm_thread.h"

#include <sys/ioctl.h>

#include <cstdint>
#include <system_error>

namespace dz::serial {

// Runs when the last holder lets go of the link, whether that is the thread or a notification
// still queued.
EventLink::~EventLink() {
    sys.close(wakeFd);
}

std::shared_ptr<EventLink> EventLink::create(posix::Sys& sys, int portFd) {
    // A failure yields nullptr, which makes startEventThread report that the thread could not be
    // started.
    const posix::SysResult fd = sys.eventfd();
    if (!fd.ok()) return nullptr;
    return std::make_shared<EventLink>(sys, portFd, static_cast<int>(fd.value));
}

void EventLink::wake() {
    // Each write adds to the counter, and any nonzero count makes it readable, so several wakes
    // before the thread reads end only one wait.
    const uint64_t one = 1;
    // EAGAIN means the counter is already at its limit: the thread is woken either way.
    sys.write(wakeFd, &one, sizeof one);
}

void EventLink::acknowledge() {
    // The flag is cleared before the wake, so the thread that wakes already sees it cleared.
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
        // The thread holds a raw pointer; the destructor joins before the object goes. If creation
        // throws, the returned nullptr destroys the object, and its destructor skips the join.
        thread->m_thread = std::thread([self = thread.get()] { self->run(); });
    } catch (const std::system_error&) {
        return nullptr;
    }
    return thread;
}

CommThread::~CommThread() {
    // The flag is set before the wake, so the woken thread cannot miss it.
    m_link->stopRequested = true;
    m_link->wake();
    if (m_thread.joinable()) m_thread.join();
}

void CommThread::waitForWake(int timeoutMs) {
    pollfd fd{m_link->wakeFd, POLLIN, 0};
    const posix::SysResult r = m_link->sys.poll(&fd, 1, timeoutMs);
    if (r.ok() && r.value > 0) {
        uint64_t count = 0;
        // Reading takes the count, so the wake just seen does not end the next wait at once; a
        // timeout reads nothing.
        m_link->sys.read(m_link->wakeFd, &count, sizeof count);
    }
}

long CommThread::bytesWaiting() {
    int waiting = 0;
    const posix::SysResult r = m_link->sys.ioctl(m_link->portFd, FIONREAD, &waiting);
    if (r.ok()) return waiting;
    // -1 tells a vanished device apart from 0, which covers both no bytes and any other failure.
    return posix::isDeviceGone(r.error) ? -1 : 0;
}

bool CommThread::waitForBytes() {
    EventLink& link = *m_link;
    pollfd fds[2] = {{link.portFd, POLLIN, 0}, {link.wakeFd, POLLIN, 0}};
    const posix::SysResult r = link.sys.poll(fds, 2, -1);
    if (!r.ok()) {
        // ENOMEM and the like.
        waitForWake(kErrorBackoffMs);
        return false;
    }
    // The counter is drained whenever it is readable, even when the port is ready too.
    if (fds[1].revents & POLLIN) {
        uint64_t count = 0;
        link.sys.read(link.wakeFd, &count, sizeof count);
    }
    // Checked after the drain and before the port's state, so a stop outranks bytes or a hang-up
    // reported by the same poll.
    if (link.stopRequested) return false;
    if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
        link.hungUp = true;
        return false;
    }
    return (fds[0].revents & POLLIN) != 0;
}

void CommThread::run() {
    m_link->sys.setCurrentThreadName("TCommThread");
    m_link->sys.lowerCurrentThreadPriority();
    RunEventLoop(*m_link, *this,
                 [this] { PostNotification(*m_link, m_dispatcher, m_notification); });
}

}  // namespace dz::serial
