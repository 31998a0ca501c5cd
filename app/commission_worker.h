#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "records/commission_record.h"
#include "session/commission_loop.h"

namespace dz::app {

// What a commissioning session is to do: the line the sensors go to (port, bitrate, framing),
// the addresses they get, the settings of a profile, and the record kept of it.
struct CommissionTarget {
    device::LineSettings line;
    device::AddressPlan plan{std::vector<int>{}};
    device::Configuration profile;
    std::string record;
};

// One sensor of the session as the record has it.
struct CommissionRow {
    QString time;  // local, as the record's time column
    device::SensorOutcome outcome;
};

// The commissioning loop on a thread of its own, as the command line runs it: every read of
// the loop blocks, which the window's thread must never wait for. The thread owns the port,
// the link and its receive timer; the window asks through the methods below and hears back
// through the signals, on its own thread.
class CommissionWorker final : public QObject {
    Q_OBJECT
  public:
    // Where the session is; the sensor and address in `progress` tell which.
    enum class Stage {
        Watching,       // waiting for the next sensor alone on the line
        Found,          // a sensor answered; in automatic mode it is commissioned at once
        AwaitingGo,     // found, with its address: waits for commissionNow()
        Commissioning,  // writing and reading back
        Disconnect,     // done with it: waiting until it has gone
        Note            // a note for people (a search, an address passed by)
    };
    struct Clocks {
        std::function<int64_t()> steadyUs;
        std::function<device::LocalTimestamp()> local;
        static Clocks system();
    };

    explicit CommissionWorker(Clocks clocks = Clocks::system(), QObject* parent = nullptr);
    // Stops the session at once and joins the thread.
    ~CommissionWorker() override;
    CommissionWorker(const CommissionWorker&) = delete;
    CommissionWorker& operator=(const CommissionWorker&) = delete;

    // Opens the record (carrying an earlier one on) and starts; false with the reason when
    // the record is refused or a session runs.
    bool start(CommissionTarget target, QString* why);
    // Ends the session as soon as the current transaction is over; `finished` follows.
    void stop();
    bool running() const { return m_thread.joinable() && !m_ended; }
    // The next watch searches every address and line setting (a sensor set up elsewhere).
    void search() { m_searchAsked = true; }
    // Automatic: each sensor found is commissioned at once; otherwise it waits for
    // commissionNow().
    void setAutomatic(bool automatic) { m_automatic = automatic; }
    void commissionNow() { m_go = true; }
    // The bus file beside the record (empty before a start).
    const std::string& busPath() const { return m_busPath; }

  signals:
    void progress(dz::app::CommissionWorker::Stage stage, const QString& sensor, int address,
                  const QString& note);
    void sensorRecorded(const dz::app::CommissionRow& row);
    // The session is over: the counts, and why it ended when not by a stop (a port that
    // failed, a record that could not be written, a plan used up).
    void finished(int done, int notDone, int skipped, const QString& why);

  private:
    class Lane;
    void run(CommissionTarget target);

    Clocks m_clocks;
    std::unique_ptr<device::CommissionRecord> m_record;
    std::string m_busPath;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_ended{false};
    std::atomic<bool> m_searchAsked{false};
    std::atomic<bool> m_automatic{true};
    std::atomic<bool> m_go{false};
    std::thread m_thread;
};

}  // namespace dz::app
