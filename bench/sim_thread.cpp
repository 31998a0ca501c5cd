/*
 * Runs a simulated device behind a pseudo-terminal on a thread of its own. start() resolves the
 * family and bitrate, opens the pty, applies the fault switches, builds the device and engine,
 * creates a stop pipe and then launches run(). Each turn of run() advances the device and engine,
 * publishes logged requests under m_mutex, writes due replies and updates the atomic counters,
 * then polls the pty and the stop pipe. stop() writes to the pipe, joins the thread, keeps the
 * engine's status line and frees everything, so start() and stop() must alternate.
 */
#include "bench/sim_thread.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>

#include "bench/proc_stats.h"
#include "tools/sim/sim_engine.h"
#include "tools/sim/sim_faults.h"
#include "tools/sim/sim_line.h"

namespace dz::bench {

// Built afresh by each start() and destroyed by stop(); engine is declared after device and
// faults, so it is destroyed before the objects it was built from.
struct SimThread::Parts {
    sim::PtyLine line;
    std::unique_ptr<sim::Device> device;
    sim::FaultInjector faults;
    std::unique_ptr<sim::Engine> engine;
    std::vector<SeenRequest> pending;  // frames logged by the engine, not yet published
};

namespace {

int64_t nowMs() { return monotonicNs() / 1'000'000; }

// Reads two hex digits every three characters, e.g. "01 03 00" gives {0x01, 0x03, 0x00}; i + 1 <
// size ensures both digits exist.
std::vector<uint8_t> parseHex(const std::string& text) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < text.size(); i += 3) {
        bytes.push_back(static_cast<uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

}  // namespace

SimThread::SimThread() = default;
SimThread::~SimThread() { stop(); }

bool SimThread::start(const std::string& family, uint32_t baud,
                      const std::vector<std::string>& faults, std::string& error) {
    m_parts = std::make_unique<Parts>();
    sim::DeviceConfig config;
    config.family = sim::findFamily(family);
    const auto& rates = sim::kBitrates;
    // std::find returns end() for an unlisted baud, making the index equal rates.size(), which the
    // check below rejects.
    config.line.bitrateIndex =
        static_cast<uint16_t>(std::find(rates.begin(), rates.end(), baud) - rates.begin());
    if (!config.family || config.line.bitrateIndex >= rates.size()) {
        error = "unknown family or bitrate";
        return false;
    }
    if (!m_parts->line.open(sim::wireFor(config.line), error)) return false;
    m_path = m_parts->line.devicePath();
    for (const auto& f : faults) {
        // The switches are applied in order, and the first non-empty message aborts start().
        if (std::string e = m_parts->faults.apply(f, nowMs()); !e.empty()) {
            error = e;
            return false;
        }
    }
    m_parts->device = std::make_unique<sim::Device>(config, nowMs());
    // The lambdas keep a raw pointer; it stays valid because stop() frees m_parts only after
    // joining the thread.
    Parts* parts = m_parts.get();
    // The engine logs each request frame as "RX <hex>" the moment it handles it.
    auto log = [parts](const std::string& text) {
        // The request's time is taken when the engine logs it, and the text after "RX " is its
        // frame in hex.
        if (text.rfind("RX ", 0) == 0) parts->pending.push_back({monotonicNs(), parseHex(text.substr(3))});
    };
    m_parts->engine = std::make_unique<sim::Engine>(
        *m_parts->device, m_parts->faults, [parts] { return parts->line.portSettings(); }, log,
        [](const std::string&) {});
    // A byte that stop() writes into this pipe wakes run()'s poll and ends the thread.
    if (::pipe2(m_stopPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        error = "pipe";
        return false;
    }
    // The thread starts only after everything run() uses has been built.
    m_thread = std::thread([this] { run(); });
    return true;
}

void SimThread::stop() {
    // A thread exists only if start() got this far; the status line is read after join, once no
    // other thread can touch the engine.
    if (m_thread.joinable()) {
        const char c = 'q';
        [[maybe_unused]] const ssize_t n = ::write(m_stopPipe[1], &c, 1);
        m_thread.join();
        m_status = m_parts->engine->statusLine(nowMs());
    }
    // Setting the descriptors to -1 lets a second stop(), such as the destructor's after an
    // explicit one, skip closing them again.
    for (int& fd : m_stopPipe) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    m_parts.reset();
}

std::vector<SeenRequest> SimThread::requests() const {
    std::lock_guard lock(m_mutex);
    // Returns a copy, so the caller can use it while the thread keeps appending.
    return m_requests;
}

void SimThread::run() {
    Parts& p = *m_parts;
    for (;;) {
        int64_t now = nowMs();
        p.device->advanceTo(now);
        p.engine->service(now);
        if (!p.pending.empty()) {
            std::lock_guard lock(m_mutex);
            for (auto& r : p.pending) m_requests.push_back(std::move(r));
            p.pending.clear();
        }
        // lastReplyNs is stored after writeAll returns, so it marks when the last reply byte was
        // handed to the line.
        if (const sim::Bytes out = p.engine->takeDue(now); !out.empty()) {
            p.line.writeAll(out, 1000);
            m_lastReplyNs.store(monotonicNs());
            m_replies.fetch_add(1);
        }
        p.line.releaseStaleExclusive(now);

        // Waits at most kExclCheckMs, cut to the nearest engine or device deadline, where a
        // negative deadline means none; a deadline 3 ms away gives 3, and one already past gives
        // 0.
        int timeout = static_cast<int>(sim::PtyLine::kExclCheckMs);
        for (int64_t due : {p.engine->nextDeadline(), p.device->nextEventMs()}) {
            if (due >= 0) timeout = std::min<int>(timeout, static_cast<int>(std::max<int64_t>(0, due - now)));
        }
        pollfd fds[2] = {{p.line.masterFd(), POLLIN, 0}, {m_stopPipe[0], POLLIN, 0}};
        // EINTR just loops again, while any other poll error ends the thread.
        if (::poll(fds, 2, timeout) < 0 && errno != EINTR) return;
        // The stop pipe is checked before the pty, so a stop request ends the thread even when
        // input is waiting.
        if (fds[1].revents & POLLIN) return;
        // A hangup or error with no input would make poll return at once on every turn; the 20 ms
        // sleep keeps the loop from spinning.
        if (fds[0].revents & POLLIN) {
            sim::Bytes in;
            p.line.readAvailable(in);
            p.engine->receive(in, nowMs());
        } else if (fds[0].revents & (POLLHUP | POLLERR)) {
            ::usleep(20000);
        }
    }
}

}  // namespace dz::bench
