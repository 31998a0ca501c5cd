// The commands: each opens the port, asks the device through the same engine as the window and
// prints what it found; every failure says what happened, where, and what to try.
#include "cli/commands.h"

#include <atomic>
#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/local_clock.h"
#include "cli/open_port.h"
#include "cli/output.h"
#include "cli/port_listing.h"
#include "cli/realtime_loop.h"
#include "device/backup_file.h"
#include "device/commissioning.h"
#include "device/readings_csv.h"
#include "device/windows_ports.h"

namespace dz::cli {

namespace {

using namespace dz::device;

std::atomic<bool> g_stop{false};

// The port, the real-time loop with the receive timer, and the link to the device.
class Session {
  public:
    explicit Session(const LineSettings& line)
        : m_port(openPortByName(line.port)),
          m_link(*m_port, m_rxTimer,
                 [this](const std::function<bool()>& done, int limitMs) {
                     return m_loop.runUntil(done, limitMs);
                 }),
          m_line(line) {}
    ~Session() { m_link.close(); }

    Outcome open() { return m_link.open(m_line); }
    DeviceLink& link() { return m_link; }
    RealtimeLoop& loop() { return m_loop; }

  private:
    RealtimeLoop m_loop;
    std::unique_ptr<serial::CommPort> m_port;
    LoopTimer m_rxTimer{m_loop, modbus::TransactionEngine::kRxIntervalMs,
                        [this] { m_link.TimerRXTimer(); }};
    DeviceLink m_link;
    LineSettings m_line;
};

int fail(Streams s, const Outcome& o) {
    s.err << "dazaderi-cli: " << o.message << "\n";
    return kExitDevice;
}

int usage(Streams s, const std::string& message) {
    s.err << "dazaderi-cli: " << message << "\n";
    return kExitUsage;
}

// The line settings the options name; the port is the only one there is when none is named.
bool lineFromOptions(const CommonOptions& o, Streams s, LineSettings& line, int& exitCode) {
#ifdef _WIN32
    // "COM10" and above open only under their device path; "COM5" and paths stay as they are.
    line.port = o.port.empty() ? o.port : windowsPortPath(o.port, 0);
#else
    line.port = o.port;
#endif
    line.baud = o.baud;
    line.address = o.address;
    line.framing = 0;
    for (uint16_t i = 0; i < kPlainSerialConfigItems; ++i)
        if (framingOfIndex(i) == o.framing) line.framing = i;
    if (!line.port.empty()) return true;
    const auto ports = systemPorts();
    if (ports.size() == 1) {
        line.port = ports[0].path;
        return true;
    }
    if (ports.empty()) {
        s.err << "dazaderi-cli: no serial port found; connect the adapter, or name the port "
                 "with --port\n";
        exitCode = kExitDevice;
        return false;
    }
    s.err << "dazaderi-cli: " << ports.size() << " serial ports found; choose one with --port:\n";
    for (const auto& p : ports) s.err << "  " << p.path << "  " << p.display << "\n";
    exitCode = kExitUsage;
    return false;
}

// Opens the session and reads who the device is; the exit status on failure.
int connect(const CommonOptions& o, Streams s, std::unique_ptr<Session>& session, Identity& id) {
    LineSettings line;
    int code = kExitDone;
    if (!lineFromOptions(o, s, line, code)) return code;
    session = std::make_unique<Session>(line);
    if (Outcome r = session->open(); !r) return fail(s, r);
    DeviceLink& link = session->link();
    // Without --reply-delay, waits as for the longest a sensor can be set to, until the sensor
    // answers fast or its own delay is read.
    if (o.replyDelayMs >= 0)
        link.setReplyDelayMs(o.replyDelayMs);
    else
        link.assumeSlowReplies();
    link.setLinkDelayMs(o.linkDelayMs);
    if (Outcome r = readIdentity(link, id); !r) return fail(s, r);
    return kExitDone;
}

// The named settings this family has; a usage error names the ones it has.
bool settingsNamed(const std::vector<std::string>& names, const Features& f,
                   std::vector<const SettingMeaning*>& out, Streams s) {
    const auto offered = settingsOf(f);
    for (const std::string& name : names) {
        const SettingMeaning* m = settingByKey(name);
        if (!m || std::find(offered.begin(), offered.end(), m) == offered.end()) {
            std::string list;
            for (const auto* o : offered) list += (list.empty() ? "" : ", ") + std::string(o->key);
            s.err << "dazaderi-cli: "
                  << (m ? "this " + familyName(f) + " device has no setting \""
                        : "unknown setting \"")
                  << name << "\"; possible: " << list << "\n";
            return false;
        }
        out.push_back(m);
    }
    return true;
}

void printReport(const ApplyReport& r, Streams s) {
    if (r.outcome) return;
    s.err << "dazaderi-cli: " << r.outcome.message << "\n";
    if (!r.written.empty()) {
        s.err << "  written and verified:";
        for (const auto& w : r.written) s.err << " " << w;
        s.err << "\n";
    }
    if (!r.failed.empty()) s.err << "  failed: " << r.failed << "\n";
    if (!r.notWritten.empty()) {
        s.err << "  not written:";
        for (const auto& w : r.notWritten) s.err << " " << w;
        s.err << "\n";
    }
}

}  // namespace

void requestStop() {
    g_stop = true;
}

int runPorts(const CommonOptions& o, Streams s) {
    printPorts(systemPorts(), o.json, s.out);
    return kExitDone;
}

int runInfo(const CommonOptions& o, Streams s) {
    std::unique_ptr<Session> session;
    Identity id;
    if (int code = connect(o, s, session, id)) return code;
    RegisterValues live;
    if (Outcome r = readLive(session->link(), id.features, live); !r) return fail(s, r);
    printInfo(session->link(), id, live, o.json, s.out);
    return kExitDone;
}

int runGet(const CommonOptions& o, const std::vector<std::string>& names, Streams s) {
    for (const std::string& n : names)
        if (!settingByKey(n))
            return usage(s, "unknown setting \"" + n + "\"; possible: " + allSettingKeys());
    std::unique_ptr<Session> session;
    Identity id;
    if (int code = connect(o, s, session, id)) return code;
    std::vector<const SettingMeaning*> wanted;
    if (!settingsNamed(names, id.features, wanted, s)) return kExitUsage;
    if (names.empty()) wanted = settingsOf(id.features);
    Configuration config;
    if (Outcome r = readConfiguration(session->link(), id.features, config); !r) return fail(s, r);
    printSettings(wanted, config, o.json, s.out);
    return kExitDone;
}

int runSet(const CommonOptions& o, const std::vector<std::string>& assignments, bool save,
           bool dryRun, Streams s) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& a : assignments) {
        const auto eq = a.find('=');
        if (eq == std::string::npos || eq == 0) return usage(s, "\"" + a + "\" is not NAME=VALUE");
        pairs.emplace_back(a.substr(0, eq), a.substr(eq + 1));
        if (!settingByKey(pairs.back().first))
            return usage(
                s, "unknown setting \"" + pairs.back().first + "\"; possible: " + allSettingKeys());
    }
    if (pairs.empty() && !save) return usage(s, "nothing to set; give NAME=VALUE");
    std::unique_ptr<Session> session;
    Identity id;
    if (int code = connect(o, s, session, id)) return code;
    std::vector<Change> changes;
    for (const auto& [name, text] : pairs) {
        std::vector<const SettingMeaning*> m;
        if (!settingsNamed({name}, id.features, m, s)) return kExitUsage;
        const auto raw = settingRegisterValue(*m[0], text, id.features);
        if (!raw)
            return usage(s, "\"" + text + "\" is not a value of " + name +
                                "; possible: " + settingChoices(*m[0], id.features));
        changes.push_back({m[0], *raw});
    }
    Configuration before;
    if (Outcome r = readConfiguration(session->link(), id.features, before); !r) return fail(s, r);
    changes = inApplyOrder(changes);
    if (dryRun) {
        for (const Change& c : changes) s.out << changeText(c, before) << "  (dry run)\n";
        return kExitDone;
    }
    const ApplyReport report = applyChanges(session->link(), changes, save);
    for (const Change& c : changes) {
        const std::string done =
            std::string(c.setting->key) + "=" + settingText(*c.setting, c.value);
        if (std::find(report.written.begin(), report.written.end(), done) != report.written.end())
            s.out << changeText(c, before) << "  verified\n";
    }
    if (!report.outcome) {
        printReport(report, s);
        return kExitDevice;
    }
    if (save) s.out << "saved\n";
    if (session->link().line().address != o.address || session->link().line().baud != o.baud)
        s.out << "the device now answers at " << session->link().line().describe() << "\n";
    return kExitDone;
}

int runWatch(const CommonOptions& o, const WatchOptions& w, Streams s) {
    if (!(w.intervalS > 0) || w.count < 0)
        return usage(s, "--interval must be above 0 and --count not negative");
    std::unique_ptr<Session> session;
    Identity id;
    if (int code = connect(o, s, session, id)) return code;
    std::ofstream file;
    std::unique_ptr<ReadingsCsv> csv;
    if (!w.csvFile.empty()) {
        file.open(w.csvFile, std::ios::out | std::ios::trunc);
        if (!file) {
            s.err << "dazaderi-cli: cannot write " << w.csvFile
                  << "; check the folder and its "
                     "permissions\n";
            return kExitDevice;
        }
        csv = std::make_unique<ReadingsCsv>(file, id.features, localNow);
        if (!csv->writeHeader())
            return fail(s, {Failure::Port, csv->error() + " (" + w.csvFile + ")"});
    }
    const int intervalMs = static_cast<int>(std::lround(w.intervalS * 1000));
    g_stop = false;
    for (int n = 0; (w.count == 0 || n < w.count) && !g_stop; ++n) {
        if (n > 0 && session->loop().runUntil([] { return g_stop.load(); }, intervalMs)) break;
        RegisterValues live;
        if (Outcome r = readLive(session->link(), id.features, live); !r) return fail(s, r);
        printWatchLine(id.features, live, iso8601(localNow()), o.json, s.out);
        if (csv && !csv->writeLine(live))
            return fail(s, {Failure::Port, csv->error() + " (" + w.csvFile + ")"});
    }
    return kExitDone;
}

int runBackup(const CommonOptions& o, const std::string& file, bool calibration, Streams s) {
    std::unique_ptr<Session> session;
    Backup b;
    if (int code = connect(o, s, session, b.identity)) return code;
    if (Outcome r = readConfiguration(session->link(), b.identity.features, b.configuration); !r)
        return fail(s, r);
    if (calibration) {
        if (!hasCalibrationBlock(b.identity.features)) {
            s.err << "dazaderi-cli: a " << familyName(b.identity.features)
                  << " device has no calibration words; backing up its settings only\n";
        } else {
            NvImageWords words{};
            if (Outcome r = readCalibration(session->link(), words); !r) return fail(s, r);
            b.calibration = words;
        }
    }
    std::ofstream f(file, std::ios::out | std::ios::trunc);
    f << backupJson(b);
    f.flush();
    if (!f) {
        s.err << "dazaderi-cli: cannot write " << file
              << "; check the folder and its permissions\n";
        return kExitDevice;
    }
    s.out << "saved the configuration of " << familyName(b.identity.features) << " device "
          << b.identity.serial << " to " << file << "\n";
    return kExitDone;
}

int runRestore(const CommonOptions& o, const std::string& file, bool calibration, bool dryRun,
               bool force, Streams s) {
    std::ifstream in(file);
    if (!in) return usage(s, "cannot read " + file);
    std::stringstream text;
    text << in.rdbuf();
    std::string why;
    const auto b = parseBackup(text.str(), why);
    if (!b) return usage(s, file + ": " + why);
    if (calibration && !b->calibration)
        return usage(s, file + " holds no calibration words; restore without --calibration");

    std::unique_ptr<Session> session;
    Identity id;
    if (int code = connect(o, s, session, id)) return code;
    if (!sameFamily(b->identity, id, why)) {
        if (!force) return usage(s, why + "; use --force to restore it anyway");
        s.err << "dazaderi-cli: " << why << "; restoring anyway (--force)\n";
    }
    Configuration now;
    if (Outcome r = readConfiguration(session->link(), id.features, now); !r) return fail(s, r);
    const auto changes = inApplyOrder(differences(id.features, now, b->configuration));
    std::optional<NvImageWords> deviceWords;
    bool calibrationDiffers = false;
    if (calibration) {
        if (!hasCalibrationBlock(id.features))
            return usage(s, "a " + familyName(id.features) + " device has no calibration words");
        NvImageWords words{};
        if (Outcome r = readCalibration(session->link(), words); !r) return fail(s, r);
        deviceWords = words;
        calibrationDiffers = words != *b->calibration;
    }
    printDifferences(changes, now, deviceWords, calibration ? b->calibration : std::nullopt, o.json,
                     s.out);
    if (dryRun || (changes.empty() && !calibrationDiffers)) return kExitDone;
    if (calibrationDiffers) {
        if (Outcome r = writeCalibration(session->link(), *b->calibration); !r) {
            s.err << "dazaderi-cli: " << r.message << "\n  not written: every setting\n";
            return kExitDevice;
        }
        s.out << "calibration written, verified and stored\n";
    }
    const ApplyReport report = applyChanges(session->link(), changes, true);
    if (!report.outcome) {
        printReport(report, s);
        return kExitDevice;
    }
    s.out << "restored " << changes.size() << " setting" << (changes.size() == 1 ? "" : "s")
          << ", verified and saved\n";
    return kExitDone;
}

bool stopRequested() {
    return g_stop;
}

bool portFromOptions(const CommonOptions& o, Streams s, std::string& port, int& exitCode) {
    LineSettings line;
    if (!lineFromOptions(o, s, line, exitCode)) return false;
    port = line.port;
    return true;
}

}  // namespace dz::cli
