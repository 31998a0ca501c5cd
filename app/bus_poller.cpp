/*
 * Runs the bus on a thread of its own. Public calls post commands into a queue guarded by
 * `m_mutex`. run() wakes on a command or when the next cycle is due, runs every queued command
 * against the Lane and publishes a snapshot. Then, when polling and due, it polls the sensors once
 * through BusTurns and publishes a snapshot with that cycle's turns. Snapshots and move results
 * reach the object's own thread as signals through queued calls. `m_interrupt` lets stop() and
 * destruction cut a cycle short.
 */
#include "app/bus_poller.h"

#include <QDateTime>
#include <algorithm>
#include <chrono>

#include "pace/paced_link.h"
#include "port/named_port.h"
#include "session/line_move.h"

namespace dz::app {

BusPoller::Clocks BusPoller::Clocks::system() {
    // The steady clock times cycles and silences; the wall clock is only for times shown to
    // people.
    return {[] {
                using namespace std::chrono;
                return static_cast<int64_t>(
                    duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
            },
            [] { return QDateTime::currentMSecsSinceEpoch(); }};
}

// What lives on the poller's thread and only there.
class BusPoller::Lane {
  public:
    Lane(const Clocks& clocks, const std::atomic<bool>& interrupt) : m_clocks(clocks) {
        serial::UseToolPortSettings(m_port.serialPort());
        // The link gives up waiting once the flag is set. The flag is the poller's, which outlives
        // this thread because the destructor joins it.
        link.stopWhen([&interrupt] { return interrupt.load(); });
    }
    ~Lane() { link.close(); }

    // Opens the port if it is not open; false (the reason kept) when it does not.
    bool open() {
        if (m_port.Connected()) return true;
        const device::Outcome o = link.open(line);
        portProblem = o ? std::string() : o.message;
        return bool(o);
    }
    void close() {
        if (m_port.Connected()) link.close();
    }
    std::optional<size_t> find(int address) const { return turns.find(address); }
    // The move of one sensor to the bus's settings; why it failed, or nothing. The port is
    // the bus's again afterwards, open when the bus polls.
    std::string move(int address, const device::LineSetting& own,
                     std::optional<uint32_t> serial) {
        // Leaves the bus's port and opens it at the sensor's own baud, framing and address.
        close();
        device::LineSettings there = line;
        there.baud = own.baud;
        there.framing = uint16_t(own.framing);
        there.address = address;
        std::string failure;
        if (const device::Outcome o = link.open(there); !o) {
            failure = o.message;
        } else {
            // Its reply delay is not known here: wait as for the slowest until it shows.
            link.assumeSlowReplies();
            const device::LineSetting target{line.baud, device::wireFraming(line.framing)};
            const device::ApplyReport report = device::moveToLineSetting(link, target, serial);
            if (!report.outcome) {
                failure = report.outcome.message;
                // A setting it may listen at is reported rather than the one it is known to listen
                // at.
                if (!report.mayListen.empty())
                    failure += "; it may listen at " + report.mayListen + " now";
                else if (!report.nowListens.empty())
                    failure += "; it listens at " + report.nowListens + " now";
            }
        }
        close();
        // The port reopens only if the bus was polling; if it cannot reopen, polling stops.
        if (polling) polling = open();
        return failure;
    }
    // The port gone during the cycle: why, until it opens again.
    void notePortLoss(const std::vector<bus::BusTurns::Turn>& cycle) {
        // Nothing to explain while the port is open. Otherwise the last turn that failed on the
        // port gives the reason, or else the port's last error.
        if (m_port.Connected()) return;
        for (const auto& t : cycle)
            if (t.outcome.failure == device::Failure::Port) portProblem = t.outcome.message;
        if (portProblem.empty()) portProblem = "the port closed: " + m_port.LastError();
    }

    BusSnapshot snapshot(const std::vector<bus::BusTurns::Turn>* cycle) const {
        BusSnapshot s;
        s.takenAtMs = m_clocks.steadyMs();
        s.takenAtWallMs = m_clocks.wallMs();
        s.cycles = turns.cycles();
        s.commands = commands;
        s.cycleEnded = cycle != nullptr;
        s.polling = polling;
        s.portProblem = portProblem;
        for (size_t i = 0; i < turns.size(); ++i) {
            const device::SensorSession& session = turns.sensor(i);
            SensorSnapshot one{
                session.address(), session.identity(),  session.readings(), session.status(), {},
                turns.state(i),    session.statistics()};
            // Values are kept only for sensors whose turn this cycle succeeded; the others stay
            // empty, and BusLogger writes them as missing.
            if (cycle)
                for (const auto& t : *cycle)
                    if (t.sensor == i && t.outcome) one.values = session.values();
            s.sensors.push_back(std::move(one));
        }
        return s;
    }

    device::LineSettings line;
    bool polling = false;
    uint64_t commands = 0;
    int minimumCycleMs = 1000;
    std::string portProblem;

  private:
    // Refers to the poller's `m_clocks`, which outlives this thread.
    const Clocks& m_clocks;
    serial::NamedPort m_port;
    // This thread has no event loop.
    pace::PacedLink m_paced{m_port};

  public:
    // Members are built in declaration order, so `link` binds to a built `m_paced` and `turns` to
    // a built `link`.
    device::DeviceLink& link = m_paced.link();
    bus::BusTurns turns{link, m_clocks.steadyMs};
};

BusPoller::BusPoller(Clocks clocks, QObject* parent)
    : QObject(parent), m_clocks(std::move(clocks)), m_thread([this] { run(); }) {}

BusPoller::~BusPoller() {
    {
        // Set under the lock so the waiting thread cannot miss them; `m_interrupt` also makes a
        // running cycle stop early.
        const std::lock_guard lock(m_mutex);
        m_quit = true;
        m_interrupt = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

uint64_t BusPoller::post(Command command) {
    uint64_t number = 0;
    {
        const std::lock_guard lock(m_mutex);
        // Each command counts itself once it has run. Commands run in the order they were posted,
        // so a snapshot whose `commands` is at least N has run the command that returned N.
        m_commands.push_back([command = std::move(command)](Lane& lane) {
            command(lane);
            ++lane.commands;
        });
        number = ++m_posted;
    }
    m_wake.notify_all();
    return number;
}

void BusPoller::setLine(const device::LineSettings& line) {
    post([line](Lane& lane) {
        const bool reopen = lane.polling;
        lane.close();
        lane.line = line;
        // If the port does not open on the new line, polling stops.
        if (reopen && !lane.open()) lane.polling = false;
    });
}

void BusPoller::setMinimumCycle(int ms) {
    // A negative minimum is taken as 0: cycles follow each other as fast as the turns allow.
    post([ms](Lane& lane) { lane.minimumCycleMs = std::max(0, ms); });
}

uint64_t BusPoller::start() {
    // Polling begins only if the port opens.
    return post([](Lane& lane) { lane.polling = lane.open(); });
}

uint64_t BusPoller::stop() {
    // Set here, off the poller thread, so a cycle in progress stops at once; the command clears it
    // when the thread reaches it.
    m_interrupt = true;
    return post([this](Lane& lane) {
        m_interrupt = false;
        lane.polling = false;
        lane.portProblem.clear();
        lane.close();
    });
}

void BusPoller::add(int address, std::optional<uint32_t> serial, std::string family, bool held) {
    post([=](Lane& lane) {
        // When `turns.add` refuses the address, the expected identity and hold are left as they
        // were.
        if (!lane.turns.add(address)) return;
        const size_t i = *lane.find(address);
        lane.turns.expect(i, serial, family);
        lane.turns.hold(i, held);
    });
}

void BusPoller::remove(int address) {
    post([address](Lane& lane) {
        if (const auto i = lane.find(address)) lane.turns.remove(*i);
    });
}

void BusPoller::hold(int address, bool held) {
    post([address, held](Lane& lane) {
        if (const auto i = lane.find(address)) lane.turns.hold(*i, held);
    });
}

void BusPoller::accept(int address) {
    post([address](Lane& lane) {
        if (const auto i = lane.find(address)) lane.turns.acceptIdentity(*i);
    });
}

void BusPoller::moveToBusLine(int address, device::LineSetting own,
                              std::optional<uint32_t> serial) {
    post([=, this](Lane& lane) {
        const std::string failure = lane.move(address, own, serial);
        // The command runs on the poller thread, so `moved` is emitted through a queued call on
        // the object's own thread.
        QMetaObject::invokeMethod(
            this, [=, this] { emit moved(address, QString::fromStdString(failure)); },
            Qt::QueuedConnection);
    });
}

void BusPoller::run() {
    Lane lane(m_clocks, m_interrupt);
    auto publish = [this](BusSnapshot snapshot) {
        QMetaObject::invokeMethod(
            this, [this, s = std::move(snapshot)] { emit published(s); }, Qt::QueuedConnection);
    };
    using Clock = std::chrono::steady_clock;
    auto nextCycle = Clock::now();
    for (;;) {
        std::deque<Command> commands;
        {
            std::unique_lock lock(m_mutex);
            const auto ready = [this] { return m_quit || !m_commands.empty(); };
            // While polling, the thread wakes at `nextCycle` even with no command; otherwise it
            // sleeps until a command or the end.
            if (lane.polling)
                m_wake.wait_until(lock, nextCycle, ready);
            else
                m_wake.wait(lock, ready);
            if (m_quit) break;
            // The whole queue is taken at once, so posting can go on while these commands run.
            commands.swap(m_commands);
        }
        for (Command& c : commands) c(lane);
        // The effect of these commands shows at once, without waiting for a cycle.
        if (!commands.empty()) publish(lane.snapshot(nullptr));
        // A command that woke the thread early returns it to waiting until the cycle is due.
        if (!lane.polling || Clock::now() < nextCycle) continue;
        const auto began = Clock::now();
        // Measured from this cycle's start. With a 1000 ms minimum, a 300 ms cycle waits 700 ms,
        // and a 1400 ms cycle is followed at once.
        nextCycle = began + std::chrono::milliseconds(lane.minimumCycleMs);
        // A port that went away (an adapter pulled) is looked for again at every cycle.
        if (!lane.open()) {
            publish(lane.snapshot(nullptr));
            continue;
        }
        const auto turns = lane.turns.cycle();
        if (m_interrupt) continue;  // a stop or the end: this cycle's rest was never asked
        lane.notePortLoss(turns);
        publish(lane.snapshot(&turns));
    }
}

}  // namespace dz::app
