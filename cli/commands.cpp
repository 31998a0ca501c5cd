// The commands: each opens the port, asks the device through the same engine as the window and
// prints what it found; every failure says what happened, where, and what to try.
#include "cli/commands.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli_session.h"
#include "cli/configuration_file.h"
#include "cli/local_clock.h"
#include "cli/open_port.h"
#include "cli/output.h"
#include "cli/port_listing.h"
#include "cli/read_pacing.h"
#include "pace/realtime_loop.h"
#include "records/backup_file.h"
#include "session/commissioning.h"
#include "records/readings_csv.h"
#include "port/windows_ports.h"

namespace dz::cli {

namespace {

using namespace dz::device;

// Shared by requestStop, stopRequested, the watch's wait and exitAfterSignal; atomics, so a signal
// can set them while the main loop reads them.
std::atomic<bool> g_stop{false};
// The number of the last signal, 0 when none, or when a stop only ended a watch as meant;
// exitAfterSignal turns it into the exit status.
std::atomic<int> g_signal{0};

// Opens the session and reads who the device is; the exit status on failure.
int connect(const CommonOptions& o, Streams s, std::unique_ptr<Session>& session, Identity& id) {
    // Filled by lineFromOptions; when no port is named and none or several are found, that
    // function chooses the exit code.
    LineSettings line;
    int code = kExitDone;
    if (!lineFromOptions(o, s, line, code)) return code;
    // The session goes to the caller's pointer before opening, so even when a later step fails the
    // caller owns it and its destructor closes the link.
    session = std::make_unique<Session>(line);
    if (Outcome r = session->open(); !r) return fail(s, r);
    DeviceLink& link = session->link();
    // Delays and echo are set only after the port is open and before the first request, so
    // readIdentity already waits as the options say.
    prepareLink(o, link);
    // The identity's features decide every later read, setting list and value conversion, so
    // nothing else is asked before it.
    if (Outcome r = readIdentity(link, id); !r) return fail(s, r);
    return kExitDone;
}

// The named settings this family has; a usage error names the ones it has.
bool settingsNamed(const std::vector<std::string>& names, const Features& f,
                   std::vector<const SettingMeaning*>& out, Streams s) {
    const auto offered = settingsOf(f);
    // Each name must be a known key and also among this family's settings; the message tells the
    // two cases apart. With no names, out stays empty and true is returned.
    for (const std::string& name : names) {
        const SettingMeaning* m = settingByKey(name);
        if (!m || std::find(offered.begin(), offered.end(), m) == offered.end()) {
            std::string list;
            // Joins the family's keys as "a, b, c" for the message.
            for (const auto* o : offered) list += (list.empty() ? "" : ", ") + std::string(o->key);
            s.err << "dazaderi-cli: "
                  << (m ? "this " + familyName(f) + " device has no setting \""
                        : "unknown setting \"")
                  << name << "\"; possible: " << list << "\n";
            return false;
        }
        // Entries pushed before a failing name stay in out; every caller returns on false, so they
        // are never used.
        out.push_back(m);
    }
    return true;
}

void printReport(const ApplyReport& r, Streams s) {
    // A successful apply says nothing here; the caller prints what was written.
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
    // Where the device is known to listen after an address or line change went through.
    if (!r.nowListens.empty()) s.err << "  the device now listens at " << r.nowListens << "\n";
    // An unconfirmed last change leaves two possible lines; this names the other one so the user
    // can still find the device.
    if (!r.mayListen.empty())
        s.err << "  if the device took the last change, it now listens at " << r.mayListen << "\n";
    if (r.outcome.failure == Failure::AddressTaken)
        s.err << "use --force to write the address anyway\n";
}

// The exit status of a failed apply: a refused address is the user's choice to make again.
int reportFailure(const ApplyReport& r, Streams s) {
    printReport(r, s);
    // A refused address can be retried with --force, so it is a usage error; every other failure
    // is a device error.
    return r.outcome.failure == Failure::AddressTaken ? kExitUsage : kExitDevice;
}

// Values of a file this device would not take; false, after naming each, when there are any
// (settings the device does not have are skipped when forced).
bool fileValuesFit(const std::string& file, const Features& f, const Configuration& wanted,
                   bool force, Streams s) {
    // unfit values block the restore even with --force; absent settings block it only without
    // --force.
    const ValueCheck check = checkValues(f, wanted);
    // Example: no unfit values, one absent setting, force set: the absent one is named as skipped
    // and true is returned. The same without force lists it and suggests --force.
    if (check.unfit.empty() && (check.absent.empty() || force)) {
        for (const auto& a : check.absent)
            s.err << "dazaderi-cli: skipping " << a << " (--force)\n";
        return true;
    }
    s.err << "dazaderi-cli: " << file
          << " holds values this device does not take; nothing was written:\n";
    for (const auto& u : check.unfit) s.err << "  " << u << "\n";
    for (const auto& a : check.absent) s.err << "  " << a << "\n";
    // --force is suggested only when all that blocks is absent settings, since it cannot make an
    // unfit value fit.
    if (check.unfit.empty()) s.err << "use --force to restore the other settings anyway\n";
    return false;
}

}  // namespace

void requestStop(int signal) {
    // The signal is stored before the stop flag, so whoever sees the stop also finds the signal.
    g_signal = signal;
    g_stop = true;
}

int exitAfterSignal(int code, Streams s) {
    const int signal = g_signal;
    // A command that finished normally keeps its status even when a signal came.
    if (signal == 0 || code == kExitDone) return code;
    const std::string name = signal == SIGINT    ? "SIGINT"
                             : signal == SIGTERM ? "SIGTERM"
                                                 : "signal " + std::to_string(signal);
    s.err << "dazaderi-cli: stopped by " << name << "\n";
    // Example: SIGINT (2) ending a failed command gives kExitSignalBase + 2.
    return kExitSignalBase + signal;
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
    // Names are checked against every known key before the port is opened, so a misspelt name
    // fails without touching the device.
    for (const std::string& n : names)
        if (!settingByKey(n))
            return usage(s, "unknown setting \"" + n + "\"; possible: " + allSettingKeys());
    std::unique_ptr<Session> session;
    Identity id;
    if (int code = connect(o, s, session, id)) return code;
    std::vector<const SettingMeaning*> wanted;
    // The second check, against what this family has, needs the identity and so comes after
    // connecting.
    if (!settingsNamed(names, id.features, wanted, s)) return kExitUsage;
    // No names means every setting the family has.
    if (names.empty()) wanted = settingsOf(id.features);
    Configuration config;
    if (Outcome r = readConfiguration(session->link(), id.features, config); !r) return fail(s, r);
    printSettings(wanted, config, o.json, s.out);
    return kExitDone;
}

int runSet(const CommonOptions& o, const std::vector<std::string>& assignments, bool save,
           bool dryRun, bool force, Streams s) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& a : assignments) {
        const auto eq = a.find('=');
        // eq == 0 rejects "=5"; "name=" passes with an empty value, which settingRegisterValue
        // then accepts or refuses.
        if (eq == std::string::npos || eq == 0) return usage(s, "\"" + a + "\" is not NAME=VALUE");
        const std::string name = a.substr(0, eq);
        if (!settingByKey(name))
            return usage(s, "unknown setting \"" + name + "\"; possible: " + allSettingKeys());
        // Which of two values would win is no choice to make for the user.
        for (const auto& [earlier, value] : pairs)
            if (earlier == name)
                return usage(s, "\"" + name + "\" is named twice (" + name + "=" + value + " and " +
                                    a + "); give each setting once");
        pairs.emplace_back(name, a.substr(eq + 1));
    }
    // With --save alone, no pairs are needed: the apply only stores what the device holds.
    if (pairs.empty() && !save) return usage(s, "nothing to set; give NAME=VALUE");
    std::unique_ptr<Session> session;
    Identity id;
    if (int code = connect(o, s, session, id)) return code;
    std::vector<Change> changes;
    for (const auto& [name, text] : pairs) {
        std::vector<const SettingMeaning*> m;
        if (!settingsNamed({name}, id.features, m, s)) return kExitUsage;
        // The text becomes a register value only now, as the allowed values depend on the family.
        const auto raw = settingRegisterValue(*m[0], text, id.features);
        if (!raw)
            return usage(s, "\"" + text + "\" is not a value of " + name +
                                "; possible: " + settingChoices(*m[0], id.features));
        changes.push_back({m[0], *raw});
    }
    Configuration before;
    // The values before the change are read so each printed line can show old and new.
    if (Outcome r = readConfiguration(session->link(), id.features, before); !r) return fail(s, r);
    // inApplyOrder sets the order in which the changes are applied and then reported.
    changes = inApplyOrder(changes);
    if (dryRun) {
        if (o.json)
            printSetResult(changes, before, {}, true, false, session->link().line(), s.out);
        else
            for (const Change& c : changes) s.out << changeText(c, before) << "  (dry run)\n";
        return kExitDone;
    }
    const ApplyReport report = applyChanges(session->link(), changes, save, force);
    // The link's line after the apply may differ from the options when address, baud or framing
    // was changed.
    const LineSettings& now = session->link().line();
    if (o.json) printSetResult(changes, before, report.written, false, save && report.outcome,
                               now, s.out);
    if (!report.outcome) return reportFailure(report, s);
    if (o.json) return kExitDone;
    for (const Change& c : changes)
        if (changeWritten(c, report.written)) s.out << changeText(c, before) << "  verified\n";
    if (save) s.out << "saved\n";
    // Compares the line now in use with the one the options named, so the user learns where to
    // reach the device next time.
    if (now.address != o.address || now.baud != o.baud || framingOfIndex(now.framing) != o.framing)
        s.out << "the device now answers at " << now.describe() << "\n";
    return kExitDone;
}

int runWatch(const CommonOptions& o, const WatchOptions& w, Streams s) {
    // Written as a negated range so a NaN interval, for which every comparison is false, is
    // refused too.
    if (!(w.intervalS >= kShortestIntervalS && w.intervalS <= kLongestIntervalS) || w.count < 0)
        return usage(s, "--interval takes seconds from 0.01 to 86400 (one day) and --count a "
                        "whole number, 0 or more");
    std::unique_ptr<Session> session;
    Identity id;
    if (int code = connect(o, s, session, id)) return code;
    std::ofstream file;
    std::unique_ptr<ReadingsCsv> csv;
    if (!w.csvFile.empty()) {
        // The log is truncated and its header written before the first read, so a file that cannot
        // be written stops the watch at once.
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
    DeviceLink& link = session->link();
    int code = kExitDone;
    int failed = 0;
    int reads = 0;
    // A failed read is one line with empty cells and a message; only a port that has gone, a
    // log that cannot be written or a signal ends the watch.
    // With --reconnect a port that has gone is awaited: each reading meanwhile is a line of
    // empty cells, so the log shows the gap, and the port is tried again at each one.
    bool gone = false;
    const auto portBack = [&](const std::string& time) {
        // A failed open leaves gone set; the caller then writes an empty line and tries again at
        // the next reading.
        if (!session->open()) return false;
        Identity again;
        if (Outcome r = readIdentity(link, again); !r) {
            link.close();
            return false;
        }
        // The same port name may now reach another sensor; serial number and firmware must both
        // match the one the watch began with.
        if (again.serial != id.serial || again.firmware != id.firmware) {
            code = fail(s, {Failure::Verify, "another device answers since the port came back "
                                             "(serial number " + std::to_string(again.serial) +
                                             ", was " + std::to_string(id.serial) + ")"});
            // With code set to a failure, readOnce returns false and the watch ends.
            return false;
        }
        s.err << "dazaderi-cli: " << time << ": the port is back\n";
        gone = false;
        return true;
    };
    const auto writeLine = [&](const RegisterValues& live, const std::string& time) {
        printWatchLine(id.features, live, time, o.json, s.out);
        if (csv && !csv->writeLine(live)) {
            code = fail(s, {Failure::Port, csv->error() + " (" + w.csvFile + ")"});
            return false;
        }
        return true;
    };
    // A failed read is one line with empty cells and a message; only a port that has gone
    // (without --reconnect), a log that cannot be written or a signal ends the watch.
    const auto readOnce = [&] {
        RegisterValues live;
        const std::string time = iso8601(localNow());
        // While the port is away each reading is a line of empty cells, unless portBack found
        // another device and set a failure code, which ends the watch.
        if (gone && !portBack(time)) return code == kExitDone && writeLine(live, time);
        Outcome r = readLive(link, id.features, live);
        // An interrupted read is neither counted nor logged: the stop ends the run.
        if (r.failure == Failure::Interrupted) return false;
        // Counted before the port check, so a read that found the port gone counts as a read in
        // the failure totals.
        ++reads;
        if (r.failure == Failure::Port) {
            if (!w.reconnect) {
                code = fail(s, r);
                return false;
            }
            s.err << "dazaderi-cli: " << time << ": " << link.line().port
                  << " went away; waiting for it to come back\n";
            // The link is closed so portBack can open the port afresh.
            link.close();
            gone = true;
            return writeLine(RegisterValues{}, time);
        }
        if (!r) {
            // On a failed read the line shows what the link holds instead of the empty set this
            // read left.
            live = link.values();
            ++failed;
            s.err << "dazaderi-cli: " << time << ": " << r.message << " (" << failed << " of "
                  << reads << " reads failed)\n";
        }
        return writeLine(live, time);
    };
    // The wait runs the session's loop until the next reading is due or a stop is requested; a
    // deadline already past gives a wait of 0 ms.
    const Pacing pacing{steadyMs, [&](int64_t untilMs) {
                            return !session->loop().runUntil(
                                [] { return g_stop.load(); },
                                static_cast<int>(std::max<int64_t>(0, untilMs - steadyMs())));
                        }};
    // Example: --interval 2.5 gives 2500 ms.
    const auto intervalMs = std::max<int64_t>(1, std::llround(w.intervalS * 1000));
    // A signal that came while connecting takes no reading at all.
    if (!g_stop) {
        const PacedRun run = readOnTheClock(pacing, intervalMs, w.count, readOnce);
        // readOnTheClock reports readings it left out when a read overran its turn; the count is
        // said once at the end.
        if (run.skipped > 0)
            s.err << "dazaderi-cli: " << run.skipped << " reading" << (run.skipped == 1 ? "" : "s")
                  << " left out: a read took longer than the interval\n";
    }
    if (failed > 0)
        s.err << "dazaderi-cli: " << failed << " of " << reads << " reads failed\n";
    // A signal is how a watch without --count is meant to end: the log is complete.
    if (g_stop && code == kExitDone) g_signal = 0;
    // Failures set code along the way; a stop with no failure returns kExitDone.
    return code;
}

int runBackup(const CommonOptions& o, const std::string& file, bool calibration, Streams s) {
    std::unique_ptr<Session> session;
    Backup b;
    // The identity is read straight into the backup, so the file records which device it came
    // from.
    if (int code = connect(o, s, session, b.identity)) return code;
    if (Outcome r = readConfiguration(session->link(), b.identity.features, b.configuration); !r)
        return fail(s, r);
    if (calibration) {
        // A family without calibration words still gets a settings backup, with a warning, instead
        // of a failure.
        if (!hasCalibrationBlock(b.identity.features)) {
            s.err << "dazaderi-cli: a " << familyName(b.identity.features)
                  << " device has no calibration words; backing up its settings only\n";
        } else {
            NvImageWords words{};
            if (Outcome r = readCalibration(session->link(), words); !r) return fail(s, r);
            b.calibration = words;
        }
    }
    // The file is opened only after every read succeeded, so a failed read leaves any earlier file
    // untouched.
    std::ofstream f(file, std::ios::out | std::ios::trunc);
    f << backupJson(b);
    // Flushing first makes a write error show in the stream state checked next.
    f.flush();
    if (!f) {
        s.err << "dazaderi-cli: cannot write " << file
              << "; check the folder and its permissions\n";
        return kExitDevice;
    }
    if (o.json)
        printBackupResult(b, file, s.out);
    else
        s.out << "saved the configuration of " << familyName(b.identity.features) << " device "
              << b.identity.serial << " to " << file << "\n";
    return kExitDone;
}

int runRestore(const CommonOptions& o, const std::string& file, bool calibration, bool dryRun,
               bool force, Streams s) {
    std::string text;
    std::string why;
    // The file is read, parsed and checked before the port is opened, so a bad file fails without
    // touching the device.
    if (!readConfigurationFile(file, text, why)) return usage(s, why);
    const auto b = parseBackup(text, why);
    if (!b) return usage(s, file + ": " + why);
    // Disagreements found in the file are warned of, and the restore goes on.
    for (const std::string& d : b->disagreements)
        s.err << "dazaderi-cli: " << file << ": " << d << "\n";
    if (calibration && !b->calibration)
        return usage(s, file + " holds no calibration words; restore without --calibration");

    std::unique_ptr<Session> session;
    Identity id;
    if (int code = connect(o, s, session, id)) return code;
    // Another family needs --force; with it the mismatch is still said on stderr.
    if (!sameFamily(b->identity, id, why)) {
        if (!force) return usage(s, why + "; use --force to restore it anyway");
        s.err << "dazaderi-cli: " << why << "; restoring anyway (--force)\n";
    }
    // Here values are only checked; nothing is written if any of them does not fit.
    if (!fileValuesFit(file, id.features, b->configuration, force, s)) return kExitUsage;
    if (calibration && !hasCalibrationBlock(id.features))
        return usage(s, "a " + familyName(id.features) + " device has no calibration words");
    Configuration now;
    if (Outcome r = readConfiguration(session->link(), id.features, now); !r) return fail(s, r);
    // Only settings whose value on the device differs from the file are written.
    const auto changes = inApplyOrder(differences(id.features, now, b->configuration));
    std::optional<NvImageWords> deviceWords;
    bool calibrationDiffers = false;
    if (calibration) {
        NvImageWords words{};
        if (Outcome r = readCalibration(session->link(), words); !r) return fail(s, r);
        deviceWords = words;
        // Calibration is read to be compared, and is written only when it differs from the file's
        // words.
        calibrationDiffers = words != *b->calibration;
    }
    // The file's words enter the difference output only when --calibration was given.
    const auto fileWords = calibration ? b->calibration : std::nullopt;
    // With --json the one document goes out last, with what was done; messages go to stderr.
    nlohmann::ordered_json doc;
    if (o.json) {
        doc["dry_run"] = dryRun;
        doc.update(differencesJson(changes, now, deviceWords, fileWords));
    } else {
        printDifferences(changes, now, deviceWords, fileWords, dryRun, s.out);
    }
    std::ostream& said = o.json ? s.err : s.out;
    // Every return from here on goes through finish, so with --json the document is printed once,
    // with whatever was filled in up to the failure.
    const auto finish = [&](int code) {
        if (o.json) s.out << doc.dump(2) << "\n";
        return code;
    };
    // A dry run, or a device already matching the file, ends after the differences are shown.
    if (dryRun || (changes.empty() && !calibrationDiffers)) return finish(kExitDone);
    if (calibrationDiffers) {
        // Calibration goes before the settings; when it fails, no setting is written, as the
        // message says.
        const Outcome r = writeCalibration(session->link(), *b->calibration);
        doc["calibration_stored"] = static_cast<bool>(r);
        if (!r) {
            doc["error"] = r.message;
            s.err << "dazaderi-cli: " << r.message << "\n  not written: every setting\n";
            return finish(kExitDevice);
        }
        said << "calibration written, verified and stored\n";
    }
    // Where the device was reached, to tell afterwards whether the restore moved it.
    const std::string wasAt = session->link().line().describe();
    // Restored settings are always saved (true), unlike set, where saving needs --save.
    const ApplyReport report = applyChanges(session->link(), changes, true, force);
    doc["written"] = report.written;
    if (!report.nowListens.empty()) doc["now_listens"] = report.nowListens;
    if (!report.outcome) {
        doc["error"] = report.outcome.message;
        if (!report.failed.empty()) doc["failed"] = report.failed;
        doc["not_written"] = report.notWritten;
        if (!report.mayListen.empty()) doc["may_listen"] = report.mayListen;
        return finish(reportFailure(report, s));
    }
    said << "restored " << changes.size() << " setting" << (changes.size() == 1 ? "" : "s")
         << ", verified and saved\n";
    // A now_listens equal to the old line is not news and is not said.
    if (!report.nowListens.empty() && report.nowListens != wasAt)
        said << "the device now answers at " << report.nowListens << "\n";
    return finish(kExitDone);
}

bool stopRequested() {
    return g_stop;
}

void stopEndedAWatch() {
    // Clears the signal only when a stop came, so the watch's exit status stays that of a normal
    // end.
    if (g_stop) g_signal = 0;
}

bool portFromOptions(const CommonOptions& o, Streams s, std::string& port, int& exitCode) {
    LineSettings line;
    // Only the port is kept; the rest of the line settings is dropped.
    if (!lineFromOptions(o, s, line, exitCode)) return false;
    port = line.port;
    return true;
}

}  // namespace dz::cli
