/*
 * Runs a commissioning session on a std::thread of its own and reports back through Qt signals.
 * start() opens the record on the caller's thread, resets the shared flags and launches run().
 * run() builds a Lane, which holds the port, the paced link and the CommissionLoop for the
 * thread's lifetime, and then loops: make sure of the next address, wait for a sensor, place and
 * record it, wait for it to leave. The window steers the loop only through the atomics m_stop,
 * m_searchAsked, m_automatic and m_go, which pause() and the approval callback read.
 */
#include "app/commission_worker.h"

#include <chrono>

#include "app/readings_logger.h"
#include "pace/paced_link.h"
#include "port/named_port.h"
#include "sensor/register_meanings.h"

namespace dz::app {

namespace {

using namespace dz::device;

QString sensorText(const Identity& id) {
    return QString::fromStdString(familyName(id.features) + " serial " + std::to_string(id.serial) +
                                  " firmware " + firmwareText(id.firmware));
}

}  // namespace

// steadyUs counts microseconds on the monotonic clock, so a change to the wall clock does not
// disturb the timing. local comes from ReadingsLogger.
CommissionWorker::Clocks CommissionWorker::Clocks::system() {
    return {[] {
                using namespace std::chrono;
                return static_cast<int64_t>(
                    duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
            },
            [] { return ReadingsLogger::now(); }};
}

// What lives on the worker's thread and only there: the port, the link, and the loop over them.
class CommissionWorker::Lane {
  public:
    // The loop watches the target's port at the factory bitrate, framing 0 and the factory
    // address. link and loop are declared after the private members, so m_port and m_paced already
    // exist when the loop is built from them.
    Lane(CommissionWorker& w, const LineSettings& target)
        : m_w(w),
          loop(
              {link, m_port, m_scanTick, w.m_clocks.steadyUs, [this](int ms) { return pause(ms); }},
              {target.port, kFactoryBaud, 0, kFactoryAddress}, {}) {
        serial::UseToolPortSettings(m_port.serialPort());
        // The link is given m_stop to watch, so a stop() from the window's thread reaches it here
        // on the worker's thread.
        link.stopWhen([&w] { return w.m_stop.load(); });
        // A new sensor's reply delay is not known until it answers: wait as for the slowest.
        link.assumeSlowReplies();
        loop.onNote([this](const std::string& text) {
            emit m_w.progress(Stage::Note, {}, 0, QString::fromStdString(text));
        });
    }
    // run() closes the link itself before emitting finished; this close covers leaving the Lane
    // any other way.
    ~Lane() { link.close(); }

    // Lets `ms` pass (0: only looks); false once the session is to stop. A Search pressed
    // meanwhile reaches the loop here.
    bool pause(int ms) {
        if (ms > 0) m_paced.loop().runUntil([this] { return m_w.m_stop.load(); }, ms);
        // exchange clears the flag as it reads it, so one Search press asks for exactly one scan,
        // however often pause runs afterwards.
        if (m_w.m_searchAsked.exchange(false)) loop.requestScan();
        return !m_w.m_stop;
    }

  private:
    CommissionWorker& m_w;
    serial::NamedPort m_port;
    // This thread has no event loop.
    pace::PacedLink m_paced{m_port};
    ManualTimer m_scanTick;

  public:
    DeviceLink& link = m_paced.link();
    CommissionLoop loop;
};

CommissionWorker::CommissionWorker(Clocks clocks, QObject* parent)
    : QObject(parent), m_clocks(std::move(clocks)) {}

CommissionWorker::~CommissionWorker() {
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
}

bool CommissionWorker::start(CommissionTarget target, QString* why) {
    if (running()) {
        if (why) *why = tr("A commissioning session is running.");
        return false;
    }
    // A thread that has ended stays joinable until it is joined. Joining it here frees m_thread,
    // because assigning a new thread to a joinable one would terminate the program.
    if (m_thread.joinable()) m_thread.join();
    // A framing index outside the plain serial list falls back to 0.
    if (target.line.framing >= kPlainSerialConfigItems) target.line.framing = 0;
    auto record = std::make_unique<CommissionRecord>(target.record, m_clocks.local);
    BusFile line;
    line.port = target.line.port;
    line.baud = target.line.baud;
    line.framing = target.line.framing;
    // The record is opened on the caller's thread, so a refused record is reported at once and no
    // thread starts.
    if (const std::string refused = record->open(line); !refused.empty()) {
        if (why) *why = QString::fromStdString(refused);
        return false;
    }
    m_busPath = record->busPath();
    m_record = std::move(record);
    // The flags are cleared before the thread starts, so a stop, search or go left from the last
    // session is never seen by the new one. m_automatic keeps the window's setting.
    m_stop = false;
    m_ended = false;
    m_searchAsked = false;
    m_go = false;
    m_thread =
        std::thread([this, target = std::move(target)]() mutable { run(std::move(target)); });
    return true;
}

void CommissionWorker::stop() {
    m_stop = true;
}

// The command line's session, sensor after sensor, until a stop, the plan's end or a port
// failure.
void CommissionWorker::run(CommissionTarget t) {
    Lane lane(*this, t.line);
    CommissionRecord& record = *m_record;
    AddressPlan& plan = t.plan;
    // Addresses the record already holds are taken out of the plan before the first sensor.
    plan.avoid(record.heldAddresses());
    int done = 0, notDone = 0, skipped = 0;
    QString failure;
    const auto say = [this](const std::string& text) {
        emit progress(Stage::Note, {}, 0, QString::fromStdString(text));
    };
    // Why no address came, once one was asked for.
    const auto addressMissing = [&] {
        // If the plan still has a current address, the loop gave up because the port failed; if it
        // has none, the plan ran dry. After a stop, failure stays empty, so finished reports a
        // plain stop.
        if (!m_stop && plan.current())
            failure = tr("The port failed while addresses were asked.");
        else if (!m_stop)
            failure = tr("No free address is left in the plan.");
    };
    while (!m_stop) {
        if (!plan.current()) {
            failure = tr("The addresses of the plan are used up.");
            break;
        }
        // The next sensor's address is made sure of before it comes.
        std::vector<std::string> aheadNotes;
        const auto ahead = lane.loop.lookAhead(plan, t.line, aheadNotes);
        for (const auto& n : aheadNotes) say(n);
        if (!ahead) {
            addressMissing();
            break;
        }
        emit progress(Stage::Watching, {}, *plan.current(), {});
        Detected d;
        std::string why;
        const auto e = lane.loop.waitForSensor(d, why);
        if (e == CommissionLoop::End::PortFailed) failure = QString::fromStdString(why);
        if (e != CommissionLoop::End::Sensor) break;
        const QString who = sensorText(d.identity);
        emit progress(Stage::Found, who, d.line.address, QString::fromStdString(lineText(d.line)));

        SensorOutcome outcome;
        bool recorded = true;
        if (record.commissionedBefore(d.identity.serial)) {
            outcome = CommissionLoop::leftAsFound(
                d, "commissioned before, as this record says; disconnect it");
        } else {
            const auto placed = lane.loop.place(d, t.profile, plan, t.line, [&](int address) {
                // Manual mode clears m_go first, so a press made before this sensor does not
                // approve it. It then polls every 100 ms until commissionNow(), a switch to
                // automatic, or a stop.
                if (!m_automatic) {
                    m_go = false;
                    emit progress(Stage::AwaitingGo, who, address, {});
                    while (!m_go && !m_automatic && lane.pause(100)) {
                    }
                    if (m_stop) return CommissionLoop::Approval::Stop;
                }
                emit progress(Stage::Commissioning, who, address, {});
                return CommissionLoop::Approval::Yes;
            });
            if (placed) {
                outcome = *placed;
            } else {
                // When place() gives nothing, it is treated as a missing address: the sensor is
                // not recorded and the session ends.
                addressMissing();
                recorded = false;
            }
        }
        if (!recorded) break;
        if (!record.add(outcome)) {
            failure = QString::fromStdString(record.error());
            break;
        }
        emit sensorRecorded({QString::fromStdString(iso8601(m_clocks.local())), outcome});
        // Only a Done sensor uses up its address. After NotDone or Skipped, the next sensor is
        // offered the same address.
        if (outcome.result == CommissionResult::Done) {
            ++done;
            plan.advance();
        } else if (outcome.result == CommissionResult::NotDone) {
            ++notDone;
        } else {
            ++skipped;
        }
        if (m_stop) break;
        // The address named is where the sensor listens now: its new address when it was moved,
        // otherwise the address it was found at.
        emit progress(Stage::Disconnect, who,
                      outcome.after ? outcome.after->address : outcome.listens.address,
                      QString::fromStdString(outcome.message));
        const auto left = lane.loop.waitForLeave(outcome.listens, outcome.identity.serial, why);
        if (left == CommissionLoop::End::PortFailed) failure = QString::fromStdString(why);
        if (left != CommissionLoop::End::Left) break;
    }
    lane.link.close();
    // m_ended is set before finished is emitted, so running() is already false when the window
    // handles the signal.
    m_ended = true;
    emit finished(done, notDone, skipped, failure);
}

}  // namespace dz::app
