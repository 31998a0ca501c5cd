// The bus commands: one port, every sensor on it in turn through the bus layer, one line per
// sensor per cycle (or one JSON object per cycle), and the bus log.
#include "cli/bus_commands.h"

#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>

#include "bus/bus_turns.h"
#include "cli/cli_session.h"
#include "cli/local_clock.h"
#include "cli/read_pacing.h"
#include "records/bus_file.h"
#include "records/bus_log.h"
#include "session/scan_plan.h"

namespace dz::cli {

namespace {

using namespace dz::device;
using nlohmann::ordered_json;

// The line and the sensors that setUp fills in; BusRun adds the sensors to the bus in this order
// and looks each one up by its bus position.
struct BusSetup {
    LineSettings line;
    std::vector<BusFileSensor> sensors;
};

// The line and the sensors: from a bus file (whose port --port may replace), or from
// --addresses with the line the options give.
int setUp(const CommonOptions& o, const BusOptions& b, Streams s, BusSetup& out) {
    // Exactly one of the two must be given: both or neither is a usage error.
    if (b.busFile.empty() == b.addresses.empty())
        return usage(s, "name the sensors either with --bus FILE or with --addresses, e.g. "
                        "--addresses 5,9,17 or 1-40");
    // Written as a negated range check so that a NaN interval, which fails both comparisons, is
    // refused as well.
    if (!(b.intervalS >= kShortestIntervalS && b.intervalS <= kLongestIntervalS) || b.count < 0)
        return usage(s, "--interval takes seconds from 0.01 to 86400 (one day) and --count a "
                        "whole number, 0 or more");
    // A copy, so a bus file's port can stand in for a missing --port without changing the caller's
    // options.
    CommonOptions lineOptions = o;
    BusFile file;
    if (!b.busFile.empty()) {
        if (const std::string why = loadBusFile(b.busFile, file); !why.empty())
            return usage(s, b.busFile + ": " + why);
        // A --port given on the command line wins over the file's port.
        if (lineOptions.port.empty()) lineOptions.port = file.port;
        out.sensors = file.sensors;
    } else {
        const auto addresses = parseAddresses(b.addresses);
        if (!addresses || addresses->empty())
            return usage(s, "--addresses takes addresses 1 to 247 as lists and ranges, e.g. "
                            "5,9,17 or 1-40");
        // No label, no family and no expected serial: whatever answers first at each address is
        // taken as the expected device.
        for (uint8_t a : *addresses) out.sensors.push_back({a, "", "", std::nullopt});
    }
    int code = kExitDone;
    // lineFromOptions leaves its exit code in code when it refuses the options.
    if (!lineFromOptions(lineOptions, s, out.line, code)) return code;
    // A bus file's baud and framing replace those the options gave; only the port may come from
    // the command line.
    if (!b.busFile.empty()) {
        out.line.baud = file.baud;
        out.line.framing = file.framing;
    }
    return kExitDone;
}

// "POA east (5)", or "5" for a sensor without a label.
std::string sensorName(const BusFileSensor& f) {
    const std::string address = std::to_string(f.address);
    return f.label.empty() ? address : f.label + " (" + address + ")";
}

// Identified and not silent since: what every face of a sensor's line calls answering.
bool answering(const SensorSession& s, const bus::MemberState& m) {
    // A sensor never identified counts as not answering even before any of its turns has failed.
    return m.silentTurns == 0 && s.identity().has_value();
}

ordered_json sensorJson(const BusFileSensor& f, const SensorSession& s, const bus::MemberState& m,
                        const std::string& silentSince, int64_t nowMs) {
    ordered_json j;
    j["address"] = f.address;
    j["label"] = f.label;
    if (const auto& id = s.identity()) {
        j["family"] = familyName(id->features);
        j["serial"] = id->serial;
        j["firmware"] = firmwareText(id->firmware);
    }
    j["answering"] = answering(s, m);
    // silent_since and the serial and family comparison fields appear only when known, so a reader
    // of the JSON must treat them as optional.
    if (!silentSince.empty()) j["silent_since"] = silentSince;
    if (m.foreignSerial) j["another_serial"] = *m.foreignSerial;
    if (m.expectedSerial) j["expected_serial"] = *m.expectedSerial;
    if (m.foreignFamily) j["another_family"] = *m.foreignFamily;
    ordered_json readings = ordered_json::array();
    for (const SensorReading& r : s.readings())
        readings.push_back({{"key", r.key},
                            {"name", r.meaning->name},
                            {"value", r.value},
                            {"text", readingText(*r.meaning, r.raw)},
                            {"unit", r.unit}});
    j["readings"] = readings;
    ordered_json status = ordered_json::array();
    for (const StatusBitState& b : s.status())
        status.push_back({{"key", b.meaning->key}, {"name", b.meaning->name}, {"text", b.text()}});
    j["status"] = status;
    const LinkStatistics& st = s.statistics();
    ordered_json link{{"requests", st.requests}, {"answered", st.answered},
                      {"failures", st.failures}, {"timeouts", st.timeouts},
                      {"damaged", st.damaged},   {"exceptions", st.exceptions}};
    // Milliseconds since the last answer, taken as nowMs less its time; absent before any answer.
    if (st.lastAnswerMs) link["last_answer_ms_ago"] = nowMs - *st.lastAnswerMs;
    j["link"] = link;
    return j;
}

// What is wrong with a sensor, or "" when it answers as expected.
std::string trouble(const SensorSession& s, const bus::MemberState& m,
                    const std::string& silentSince) {
    std::string out;
    // Example: a sensor silent since T that last showed serial 1234 where 1200 was expected reads
    // "not answering since T; ANOTHER DEVICE: serial 1234, expected 1200".
    if (!answering(s, m))
        out = silentSince.empty() ? "not answering" : "not answering since " + silentSince;
    if (m.foreignSerial)
        out += std::string(out.empty() ? "" : "; ") + "ANOTHER DEVICE: serial " +
               std::to_string(*m.foreignSerial) + ", expected " +
               std::to_string(m.expectedSerial.value_or(0));
    if (m.foreignFamily)
        out += std::string(out.empty() ? "" : "; ") + "ANOTHER FAMILY: " + *m.foreignFamily;
    return out;
}

std::string readingsText(const SensorSession& s) {
    std::string out;
    for (const SensorReading& r : s.readings())
        out += std::string("  ") + r.meaning->name + " " + readingText(*r.meaning, r.raw) +
               (*r.unit ? " " : "") + r.unit;
    // The status summary needs an identity and read values; it names the first fault firstFault
    // finds, or says status OK.
    if (s.identity() && !s.values().empty()) {
        const auto status = s.status();
        const StatusBitState* fault = firstFault(status);
        out += fault ? std::string("  ") + fault->meaning->name + " " + fault->text()
                     : std::string("  status OK");
    }
    return out;
}

// The bus, its port and what the commands keep of each sensor between cycles.
class BusRun {
  public:
    // m_session is built from m_setup.line, which works because m_setup is declared, and so
    // constructed, before m_session; reordering the members would break it.
    explicit BusRun(BusSetup setup) : m_setup(std::move(setup)), m_session(m_setup.line) {}

    Outcome open(const CommonOptions& o) {
        Outcome r = m_session.open();
        if (!r) return r;
        prepareLink(o, m_session.link());
        // On a reopen after the port went away, the bus and every sensor's state are kept; only
        // the link is prepared again.
        if (m_bus) return r;
        m_bus = std::make_unique<bus::BusTurns>(m_session.link(), steadyMs);
        for (const BusFileSensor& f : m_setup.sensors) {
            m_bus->add(f.address);
            m_bus->expect(m_bus->size() - 1, f.serial, f.family);
        }
        return r;
    }
    Session& session() { return m_session; }
    bus::BusTurns& bus() { return *m_bus; }
    const std::vector<BusFileSensor>& sensors() const { return m_setup.sensors; }

    // One cycle; the silences it began are dated `time`.
    std::vector<bus::BusTurns::Turn> cycle(const std::string& time) {
        // Silences are keyed by address; try_emplace keeps the time of the first cycle that found
        // one, and an answer erases it, so a sensor silent at cycles T1 and T2 shows since T1.
        auto turns = m_bus->cycle();
        for (size_t i = 0; i < m_bus->size(); ++i) {
            const int address = m_setup.sensors[i].address;
            if (m_bus->state(i).silentSinceMs)
                m_silentSince.try_emplace(address, time);
            else
                m_silentSince.erase(address);
        }
        return turns;
    }
    std::string silentSince(size_t i) const {
        const auto it = m_silentSince.find(m_setup.sensors[i].address);
        return it == m_silentSince.end() ? std::string() : it->second;
    }

    void print(const std::string& time, bool json, std::ostream& out) const {
        const int64_t now = steadyMs();
        if (json) {
            ordered_json j;
            j["time"] = time;
            ordered_json list = ordered_json::array();
            for (size_t i = 0; i < m_bus->size(); ++i)
                list.push_back(sensorJson(m_setup.sensors[i], m_bus->sensor(i), m_bus->state(i),
                                          silentSince(i), now));
            j["sensors"] = list;
            // One compact JSON object per cycle; std::endl flushes so a reader sees each cycle as
            // it ends.
            out << j.dump() << std::endl;
            return;
        }
        for (size_t i = 0; i < m_bus->size(); ++i) {
            const SensorSession& s = m_bus->sensor(i);
            const std::string wrong = trouble(s, m_bus->state(i), silentSince(i));
            out << time << "  " << sensorName(m_setup.sensors[i]);
            // Readings only for a sensor that answers; its trouble, if any, follows on the same
            // line.
            if (answering(s, m_bus->state(i))) out << readingsText(s);
            if (!wrong.empty()) out << "  " << wrong;
            out << "\n";
        }
        out.flush();
    }

  private:
    BusSetup m_setup;
    Session m_session;
    std::unique_ptr<bus::BusTurns> m_bus;
    std::map<int, std::string> m_silentSince;
};

// True when any turn failed on the port itself rather than on a sensor.
bool portWentAway(const std::vector<bus::BusTurns::Turn>& turns) {
    for (const auto& t : turns)
        if (t.outcome.failure == Failure::Port) return true;
    return false;
}

// The bus log, begun after the first cycle: its columns are those of the sensors identified
// by then, each with its family's readings.
class BusCsv {
  public:
    explicit BusCsv(std::string path) : m_path(std::move(path)) {}
    bool wanted() const { return !m_path.empty(); }

    // The columns are only the sensors identified at this point; m_logged records their bus
    // positions, and a sensor identified later never gets a column. The file is truncated, not
    // appended to.
    std::string begin(BusRun& run) {
        m_file.open(m_path, std::ios::out | std::ios::trunc);
        if (!m_file) return "cannot write " + m_path + "; check the folder and its permissions";
        std::vector<BusLogSensor> columns;
        for (size_t i = 0; i < run.sensors().size(); ++i) {
            const auto& id = run.bus().sensor(i).identity();
            if (!id) continue;
            columns.push_back({run.sensors()[i].address, run.sensors()[i].label, id->features});
            m_logged.push_back(i);
        }
        m_log = std::make_unique<BusLog>(m_file, std::move(columns), localNow);
        if (!m_log->writeHeader()) return m_log->error() + " (" + m_path + ")";
        return {};
    }
    // One line; empty cells for whatever did not come (everything while the port is away).
    std::string line(BusRun& run, bool portAway) {
        std::vector<const RegisterValues*> values;
        for (size_t i : m_logged) {
            const SensorSession& s = run.bus().sensor(i);
            // A null entry leaves that sensor's cells empty: the port is away or no values have
            // been read yet.
            values.push_back(portAway || s.values().empty() ? nullptr : &s.values());
        }
        if (!m_log->writeLine(values)) return m_log->error() + " (" + m_path + ")";
        return {};
    }
    bool begun() const { return m_log != nullptr; }

  private:
    std::string m_path;
    std::ofstream m_file;
    std::unique_ptr<BusLog> m_log;
    std::vector<size_t> m_logged;
};

}  // namespace

int runBusWatch(const CommonOptions& o, const BusOptions& b, Streams s) {
    BusSetup setup;
    // A nonzero code from setUp ends the command before any port is opened.
    if (int code = setUp(o, b, s, setup)) return code;
    const LineSettings line = setup.line;
    BusRun run(std::move(setup));
    if (Outcome r = run.open(o); !r) return fail(s, r);
    BusCsv csv(b.csvFile);
    int code = kExitDone;
    bool away = false;
    // One cycle of the watch; false ends the watch, true lets the pacing go on to the next cycle.
    const auto cycleOnce = [&] {
        const std::string time = iso8601(localNow());
        // While the port is away, each cycle only tries to reopen it; failing that, the log gets a
        // line of empty cells and the watch goes on unless a stop was requested.
        if (away) {
            if (!run.open(o)) {
                if (csv.begun())
                    if (std::string why = csv.line(run, true); !why.empty()) {
                        code = fail(s, {Failure::Port, why});
                        return false;
                    }
                return !stopRequested();
            }
            s.err << "dazaderi-cli: " << time << ": the port is back\n";
            away = false;
        }
        const auto turns = run.cycle(time);
        // Checked straight after the cycle, since a stop can cut turns short and such turns say
        // nothing worth printing.
        if (stopRequested()) return false;
        if (portWentAway(turns)) {
            // Without --reconnect, each port failure is reported and the last one's code is kept;
            // the watch then ends.
            if (!b.reconnect) {
                for (const auto& t : turns)
                    if (t.outcome.failure == Failure::Port) code = fail(s, t.outcome);
                return false;
            }
            s.err << "dazaderi-cli: " << time << ": " << line.port
                  << " went away; waiting for it to come back\n";
            // With --reconnect, the link is closed and the following cycles try to reopen it; this
            // cycle is still printed, and logged as away.
            run.session().link().close();
            away = true;
        }
        run.print(time, o.json, s.out);
        if (csv.wanted()) {
            // The log begins lazily after the first printed cycle, so its columns come from the
            // identities that cycle read; any write failure ends the watch with a port failure.
            std::string why = csv.begun() ? std::string() : csv.begin(run);
            if (why.empty()) why = csv.line(run, away);
            if (!why.empty()) {
                code = fail(s, {Failure::Port, why});
                return false;
            }
        }
        return true;
    };
    // Waits by running the session's event loop until the given steady time or a stop request; a
    // time already past gives a wait of 0 ms.
    const Pacing pacing{steadyMs, [&](int64_t untilMs) {
                            return !run.session().loop().runUntil(
                                [] { return stopRequested(); },
                                static_cast<int>(std::max<int64_t>(0, untilMs - steadyMs())));
                        }};
    // Rounded to whole milliseconds and at least 1: --interval 0.0104 gives 10 ms.
    const auto intervalMs = std::max<int64_t>(1, std::llround(b.intervalS * 1000));
    // A cycle that takes longer than the interval is no fault on a bus: the next begins at
    // once, and the count is of cycles taken.
    if (!stopRequested()) readOnTheClock(pacing, intervalMs, b.count, cycleOnce);
    stopEndedAWatch();
    return code;
}

// Runs a single cycle over every sensor and reports each one; exits with the device code when a
// stop cut the cycle short or any sensor did not answer.
int runBusInfo(const CommonOptions& o, const BusOptions& b, Streams s) {
    BusSetup setup;
    if (int code = setUp(o, b, s, setup)) return code;
    const LineSettings line = setup.line;
    BusRun run(std::move(setup));
    if (Outcome r = run.open(o); !r) return fail(s, r);
    const std::string time = iso8601(localNow());
    const auto turns = run.cycle(time);
    if (stopRequested()) return kExitDevice;
    for (const auto& t : turns)
        if (t.outcome.failure == Failure::Port) return fail(s, t.outcome);
    const int64_t now = steadyMs();
    bus::BusTurns& bus = run.bus();
    int silent = 0;
    ordered_json list = ordered_json::array();
    for (size_t i = 0; i < bus.size(); ++i) {
        const SensorSession& ss = bus.sensor(i);
        const bool answers = answering(ss, bus.state(i));
        // Counted whether the output is text or JSON, so the closing summary and the exit code are
        // the same for both.
        silent += answers ? 0 : 1;
        if (o.json) {
            list.push_back(sensorJson(run.sensors()[i], ss, bus.state(i), run.silentSince(i), now));
            continue;
        }
        s.out << sensorName(run.sensors()[i]);
        if (const auto& id = ss.identity())
            s.out << "  " << familyName(id->features) << "  serial " << id->serial
                  << "  firmware " << firmwareText(id->firmware);
        if (answers) s.out << readingsText(ss);
        // No silent-since time: a single cycle has nothing earlier to date a silence by.
        const std::string wrong = trouble(ss, bus.state(i), "");
        if (!wrong.empty()) s.out << "  " << wrong;
        const LinkStatistics& st = ss.statistics();
        s.out << "  requests " << st.requests << ", answered " << st.answered << ", failed "
              << st.failures << ", time-outs " << st.timeouts << ", damaged " << st.damaged
              << "\n";
    }
    if (o.json) s.out << list.dump(2) << "\n";
    // Example: with two of five sensors silent this prints "2 of 5 sensors did not answer at"
    // followed by the line's baud, framing and port; a bus with one sensor drops the s.
    if (silent > 0) {
        s.err << "dazaderi-cli: " << silent << " of " << bus.size() << " sensor"
              << (bus.size() == 1 ? "" : "s") << " did not answer at " << line.baud << " "
              << framingOfIndex(line.framing) << " on " << line.port
              << "\n";
        return kExitDevice;
    }
    return kExitDone;
}

}  // namespace dz::cli
