#pragma once

// Real pseudo-terminals for the serial component's tests: the component opens the slave by
// its path, the test plays the device on the master.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "port/zcomm.h"

namespace dz::test {

using Bytes = std::vector<unsigned char>;
using namespace std::chrono_literals;

// Integration waits are bounded by generous deadlines, never by fixed sleeps.
inline constexpr auto kPatience = 3s;

// A pty pair whose slave end nobody holds until the component opens it by path.
class PtyPair {
  public:
    PtyPair() {
        int slave = -1;
        char name[256] = {};
        if (::openpty(&m_master, &slave, name, nullptr, nullptr) != 0) return;
        ::close(slave);
        // Programs the tests start must not carry the device's end along: one holding both
        // ends of a pty is taken for the device itself, not for a program using the port.
        ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
        m_slavePath = name;
    }
    ~PtyPair() { closeMaster(); }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool ok() const { return m_master >= 0 && !m_slavePath.empty(); }
    int master() const { return m_master; }
    const std::string& slavePath() const { return m_slavePath; }
    void closeMaster() {
        if (m_master >= 0) ::close(m_master);
        m_master = -1;
    }

    // The device sends.
    void send(const Bytes& bytes) const {
        ASSERT_EQ(::write(m_master, bytes.data(), bytes.size()),
                  static_cast<ssize_t>(bytes.size()));
    }
    void send(const std::string& text) const { send(Bytes(text.begin(), text.end())); }

    // What the component wrote, up to `count` bytes within the deadline.
    Bytes receive(size_t count, std::chrono::milliseconds deadline = kPatience) const {
        Bytes got;
        const auto until = std::chrono::steady_clock::now() + deadline;
        while (got.size() < count && std::chrono::steady_clock::now() < until) {
            pollfd p{m_master, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            unsigned char chunk[4096];
            const ssize_t n = ::read(m_master, chunk, std::min(sizeof chunk, count - got.size()));
            if (n > 0) got.insert(got.end(), chunk, chunk + n);
        }
        return got;
    }

    // The line settings as the device sees them (termios requests on a pty master act on the
    // slave). A pty keeps speed, stop bits, PARODD and the input/local flags, but forces CS8
    // and clears PARENB whatever was asked.
    termios settings() const {
        termios t{};
        EXPECT_EQ(::tcgetattr(m_master, &t), 0);
        return t;
    }

  private:
    int m_master = -1;
    std::string m_slavePath;
};

// The user-interface thread's queue, drained by hand: what the component's dispatcher posts.
class NotificationQueue {
  public:
    serial::Dispatcher dispatcher() {
        return [this](std::function<void()> task) {
            std::lock_guard lock(m_mutex);
            m_tasks.push_back(std::move(task));
            m_changed.notify_all();
        };
    }
    size_t size() {
        std::lock_guard lock(m_mutex);
        return m_tasks.size();
    }
    bool waitForAny(std::chrono::milliseconds deadline = kPatience) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, deadline, [this] { return !m_tasks.empty(); });
    }
    // Runs what is queued, as the user-interface thread's event loop would; the count run.
    size_t drain() {
        std::deque<std::function<void()>> tasks;
        {
            std::lock_guard lock(m_mutex);
            tasks.swap(m_tasks);
        }
        for (auto& task : tasks) task();
        return tasks.size();
    }
    void discard() {
        std::lock_guard lock(m_mutex);
        m_tasks.clear();
    }

  private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_tasks;
};

// A component on a fresh pty, with the hand-drained queue as its dispatcher.
class PtyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(pty.ok());
        comm.setPort(pty.slavePath());
        comm.setDispatcher(queue.dispatcher());
    }
    void open() {
        ASSERT_NE(comm.OpenConnection(), 0);
        ASSERT_EQ(comm.Connected(), 1);
    }
    // The device sends `bytes` and the test waits until the component's event thread has seen
    // them arrive, so they are all waiting in the receive queue (one write on the master
    // reaches the slave in one piece).
    void arrive(const Bytes& bytes) {
        queue.drain();  // what was announced before is handled first
        pty.send(bytes);
        ASSERT_TRUE(queue.waitForAny()) << "no data-available notification";
    }

    PtyPair pty;
    NotificationQueue queue;
    serial::ZComm comm;
};

// Waits until `condition` holds or the deadline passes; the condition's last value.
template <typename Condition>
bool eventually(Condition condition, std::chrono::milliseconds deadline = kPatience) {
    const auto until = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= until) return condition();
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

inline size_t countEntries(const char* dir) {
    std::error_code ec;
    size_t n = 0;
    for (auto it = std::filesystem::directory_iterator(dir, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        ++n;
    }
    return n;
}

inline size_t openDescriptors() {
    return countEntries("/proc/self/fd");
}
inline size_t threads() {
    return countEntries("/proc/self/task");
}

}  // namespace dz::test
