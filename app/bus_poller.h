#pragma once

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "app/bus_snapshot.h"
#include "session/device_link.h"
#include "session/scan_plan.h"

namespace dz::app {

// The bus's turns on a thread of their own: every call of the sessions blocks until its
// transaction is over, which the window's thread must never wait for. The thread owns the
// port, the link and its receive timer, and the turns; the window hands it commands, which it
// takes between cycles only (never inside a turn), and gets a snapshot after every cycle and
// every command through the `published` signal, on the window's thread.
class BusPoller final : public QObject {
    Q_OBJECT
  public:
    // Milliseconds: steady (the sessions' clock) and since the epoch (for local times).
    struct Clocks {
        std::function<int64_t()> steadyMs;
        std::function<int64_t()> wallMs;
        static Clocks system();
    };

    explicit BusPoller(Clocks clocks = Clocks::system(), QObject* parent = nullptr);
    // Ends a wait for a reply at once, closes the port and joins the thread.
    ~BusPoller() override;
    BusPoller(const BusPoller&) = delete;
    BusPoller& operator=(const BusPoller&) = delete;

    // The port and line of the next start (the address is each sensor's own).
    void setLine(const device::LineSettings& line);
    // A cycle takes the sum of its turns, but at least this long.
    void setMinimumCycle(int ms);
    // Opens the port and polls; a port that does not open is told in the snapshot. Returns the
    // command's number: snapshots with BusSnapshot::commands at least this show its effect.
    uint64_t start();
    // Ends the current wait at once, stops polling and lets the port go; as start().
    uint64_t stop();
    // A sensor at `address` with what should answer there; a held one is left out of the turns.
    void add(int address, std::optional<uint32_t> serial, std::string family, bool held);
    void remove(int address);
    void hold(int address, bool held);
    // Takes the device answering at `address` as the one expected there.
    void accept(int address);
    // Moves the sensor at `address`, listening at `own` on the bus's port, to the bus's line
    // settings: the port is reopened at `own` for it (no turn of the bus meanwhile), the
    // settings are written, proven and saved, and the port goes back to the bus's settings.
    // `serial`, where given, is the sensor expected there. Ends with `moved`.
    void moveToBusLine(int address, device::LineSetting own, std::optional<uint32_t> serial);

  signals:
    void published(const dz::app::BusSnapshot& snapshot);
    // The end of a move: `failure` is empty when the sensor answers at the bus's settings.
    void moved(int address, const QString& failure);

  private:
    class Lane;
    using Command = std::function<void(Lane&)>;
    uint64_t post(Command command);
    void run();

    Clocks m_clocks;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Command> m_commands;
    bool m_quit = false;
    uint64_t m_posted = 0;
    // Read by the link while it waits: set by stop() and the destructor, cleared by the stop
    // command once the thread has taken it.
    std::atomic<bool> m_interrupt{false};
    std::thread m_thread;
};

}  // namespace dz::app
