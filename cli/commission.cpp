// The commissioning loop's face on the command line: the operator connects one new sensor
// after the other; each is found, set up, verified, recorded, and seen to leave.
#include "cli/commission.h"

#include <chrono>
#include <iostream>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "cli/cli_session.h"
#include "cli/configuration_file.h"
#include "cli/local_clock.h"
#include "records/backup_file.h"
#include "records/commission_record.h"
#include "session/commission_loop.h"
#include "session/scan_plan.h"

#ifndef _WIN32
#include <poll.h>
#include <unistd.h>
#endif

namespace dz::cli {

namespace {

using namespace dz::device;

// Whether standard input is a terminal decides two things: whether the operator is asked before
// each write, and whether a typed line can ask for a search.
bool onTerminal() {
    return standardInputIsTerminal();
}

// A line typed on the terminal since the last look; never waits.
bool lineTyped() {
#ifdef _WIN32
    // On Windows nothing typed is ever seen here, so Enter never asks for a search there.
    return false;
#else
    // A zero timeout makes poll only look, never wait. The bytes that arrived are consumed and
    // their content ignored: only the fact that something was typed counts.
    pollfd p{0, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0 || !(p.revents & POLLIN)) return false;
    char buf[256];
    return ::read(0, buf, sizeof buf) > 0;
#endif
}

// The answer to a yes/no question on the terminal ("" and "y" are yes); nothing on a stop.
std::optional<bool> askYes(const std::string& question, Streams s) {
    s.err << question << " [Y/n] " << std::flush;
#ifdef _WIN32
    std::string answer;
    // End of input counts as no, unless a stop caused it: then no answer is given, and the caller
    // treats that as a stop.
    if (!std::getline(std::cin, answer)) return stopRequested() ? std::nullopt : std::optional(false);
    return answer.empty() || answer[0] == 'y' || answer[0] == 'Y';
#else
    // The wait is in steps of 100 ms, so a signal, which only sets a flag, ends the question
    // within about a tenth of a second.
    while (!stopRequested()) {
        pollfd p{0, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        char buf[256];
        const auto n = ::read(0, buf, sizeof buf);
        // Only the first byte read decides. A bare Enter (a newline) or anything starting with y
        // or Y is yes. End of input or a failed read is no.
        if (n <= 0) return false;
        return buf[0] == '\n' || buf[0] == 'y' || buf[0] == 'Y';
    }
    return std::nullopt;
#endif
}

bool planFromOptions(const CommissionOptions& c, Streams s, std::optional<AddressPlan>& plan) {
    // Exactly one of the two options must be given. With both, or with neither, the two sides of
    // == are equal and the options are refused; for example, first address 5 and no list gives
    // true == false, which passes.
    if ((c.firstAddress != 0) == !c.addresses.empty()) {
        s.err << "dazaderi-cli: give either --first-address or --addresses\n";
        return false;
    }
    if (c.firstAddress != 0) {
        // The plan counts up from the given address.
        plan = AddressPlan::upwards(c.firstAddress, 0);
        return true;
    }
    const auto list = parseAddresses(c.addresses);
    if (!list) {
        s.err << "dazaderi-cli: --addresses takes addresses 1 to 247 as ranges and lists, e.g. "
                 "10-20,31\n";
        return false;
    }
    // The parsed addresses become the plan's list, handed out in turn.
    plan = AddressPlan(std::vector<int>(list->begin(), list->end()));
    return true;
}

// The profile's settings; false after saying why not.
bool profileFromFile(const std::string& file, Streams s, Configuration& profile) {
    // With no --profile, the profile stays empty, so only the line settings are written to each
    // sensor.
    if (file.empty()) return true;
    std::string text, why;
    if (!readConfigurationFile(file, text, why)) {
        s.err << "dazaderi-cli: " << why << "\n";
        return false;
    }
    const auto b = parseBackup(text, why);
    if (!b) {
        s.err << "dazaderi-cli: " << file << ": " << why << "\n";
        return false;
    }
    // Disagreements inside the file are reported, but they do not refuse it.
    for (const std::string& d : b->disagreements)
        s.err << "dazaderi-cli: " << file << ": " << d << "\n";
    profile = b->configuration;
    return true;
}

std::string sensorText(const Identity& id) {
    return familyName(id.features) + " serial " + std::to_string(id.serial) + " firmware " +
           firmwareText(id.firmware);
}

// Each record column becomes a JSON key with its spaces turned into underscores; a column named
// "first seen" would become "first_seen". The cells are taken to have as many entries as the
// header.
nlohmann::ordered_json outcomeJson(const SensorOutcome& o, const std::string& time) {
    const auto cells = commissionRecordCells(o, time);
    const auto& header = commissionRecordHeader();
    nlohmann::ordered_json j;
    for (size_t i = 0; i < header.size(); ++i) {
        std::string key = header[i];
        for (char& ch : key)
            if (ch == ' ') ch = '_';
        j[key] = cells[i];
    }
    // These typed values are set after the columns, so they replace any column that ends up with
    // the same key.
    j["serial"] = o.identity.serial;
    j["verified"] = o.verified;
    j["settings_written"] = o.written;
    return j;
}

// One line per sensor on standard output.
void printOutcome(const SensorOutcome& o, bool json, Streams s) {
    if (json) {
        // The JSON time is taken when the line is printed, not when the record stored the outcome.
        s.out << outcomeJson(o, iso8601(localNow())).dump() << std::endl;
        return;
    }
    const std::string who = familyName(o.identity.features) + " serial " +
                            std::to_string(o.identity.serial);
    switch (o.result) {
        case CommissionResult::Done:
            // A Done outcome is relied on to carry its final line settings in `after`, which is
            // dereferenced without a check.
            s.out << "done: " << who << " at address " << o.after->address << " "
                  << lineText(*o.after) << ", verified\n";
            break;
        case CommissionResult::Skipped:
            s.out << "skipped: " << who << ": " << o.message << "\n";
            break;
        case CommissionResult::NotDone:
            s.out << "not done: " << who << ": " << o.message << "\n";
            break;
    }
    s.out << std::flush;
}

// The run of one session: its options, its loop and its record.
class Commissioning {
  public:
    // Members are built in their declaration order. m_loop is declared after m_target, m_scanTick
    // and m_terminal because it reads them while being built; declaring it earlier would hand it
    // unbuilt members.
    Commissioning(const CommonOptions& o, const CommissionOptions& c, Streams s, Session& session,
                  CommissionRecord& record, LineSettings target, Configuration profile)
        : m_o(o), m_c(c), m_s(s), m_session(session), m_record(record),
          m_target(std::move(target)), m_profile(std::move(profile)),
          m_terminal(onTerminal()),
          m_loop({session.link(), session.port(), m_scanTick, steadyUs,
                  [this](int ms) { return pause(ms); }},
                 factory(m_target), timing(c)) {
        // The loop's own notes go to standard error with the same prefix as every other message.
        m_loop.onNote([this](const std::string& text) { say(text); });
    }

    // The exit status.
    int run(AddressPlan& plan) {
        // Addresses the record already holds are taken out of the plan before the first sensor, so
        // a carried-on record does not hand them out again.
        plan.avoid(m_record.heldAddresses());
        while (!stopRequested()) {
            if (m_c.count > 0 && m_done >= m_c.count) break;
            if (!plan.current()) {
                say("the addresses of the plan are used up");
                break;
            }
            if (!nextSensor(plan)) break;
        }
        // Unless a stop interrupted a placement, ending by a signal counts as done, as it does for
        // a watch. A Ctrl+C while waiting for the next sensor therefore exits with 0 when nothing
        // failed.
        if (!m_cutShort) stopEndedAWatch();
        say(std::to_string(m_done) + " commissioned, " + std::to_string(m_failed) +
            " not done, " + std::to_string(m_skipped) + " skipped; record " + m_c.record +
            ", bus file " + m_record.busPath());
        // Skipped sensors do not affect the status. A failed placement, a record that could not be
        // written or a failed port gives 1.
        return m_portFailed || m_failed > 0 ? kExitDevice : kExitDone;
    }

  private:
    // New sensors are first looked for at the factory bitrate and address on the target's port.
    static LineSettings factory(const LineSettings& target) {
        return {target.port, kFactoryBaud, 0, kFactoryAddress};
    }
    static CommissionLoop::Timing timing(const CommissionOptions& c) {
        CommissionLoop::Timing t;
        // The search delay is converted from seconds to whole milliseconds, rounded: 10 s gives
        // 10000 ms and 0.0015 s gives 2 ms.
        t.scanAfterMs = static_cast<int>(std::lround(c.scanAfterS * 1000));
        return t;
    }

    // The session's event loop runs for up to `ms`, ending early on a stop. A line typed meanwhile
    // asks the loop for a full search. A false result tells the loop to stop.
    bool pause(int ms) {
        m_session.loop().runUntil([] { return stopRequested(); }, ms);
        if (m_terminal && lineTyped()) m_loop.requestScan();
        return !stopRequested();
    }

    void say(const std::string& text) { m_s.err << "dazaderi-cli: " << text << std::endl; }

    // One sensor from its arrival to its leaving; false when the session ends.
    bool nextSensor(AddressPlan& plan) {
        if (!addressAhead(plan)) return false;
        if (m_terminal)
            say("connect the next sensor alone on the line; it gets address " +
                std::to_string(*plan.current()) + " (Enter: search every address and line "
                "setting; Ctrl+C to end)");
        Detected d;
        std::string why;
        // Any end other than a found sensor, such as a stop, ends the session without counting a
        // failure.
        const auto e = m_loop.waitForSensor(d, why);
        if (e == CommissionLoop::End::PortFailed) return portFailed(why);
        if (e != CommissionLoop::End::Sensor) return false;
        say("found " + sensorText(d.identity) + " at address " + addressText(d.line) + " " +
            lineText(d.line));
        SensorOutcome outcome;
        if (!settle(d, plan, outcome)) return false;
        // If the outcome cannot be recorded, it counts as a failure and the session ends, because
        // later sensors could not be recorded either.
        if (!m_record.add(outcome)) {
            m_s.err << "dazaderi-cli: " << m_record.error() << "\n";
            ++m_failed;
            return false;
        }
        printOutcome(outcome, m_o.json, m_s);
        count(outcome, plan);
        // After the last sensor wanted, or after a stop, nobody waits for the sensor to be
        // disconnected.
        if (stopRequested() || (m_c.count > 0 && m_done >= m_c.count)) return false;
        if (m_terminal) say("disconnect it; the next one follows");
        // The sensor must leave the line settings it now listens at before the next one is sought.
        // Only a confirmed leave continues the session.
        const auto left = m_loop.waitForLeave(outcome.listens, outcome.identity.serial, why);
        if (left == CommissionLoop::End::PortFailed) return portFailed(why);
        return left == CommissionLoop::End::Left;
    }

    // The address the next sensor gets, made sure of before it comes; false when there is none
    // (a stop, a plan used up, the port failed).
    bool addressAhead(AddressPlan& plan) {
        std::vector<std::string> notes;
        // The next address is made sure of before the operator connects a sensor. The loop's notes
        // on the way are passed on.
        const auto address = m_loop.lookAhead(plan, m_target, notes);
        for (const auto& n : notes) say(n);
        return address || addressMissing(plan);
    }

    // Why no address came: said, and false.
    bool addressMissing(const AddressPlan& plan) {
        // If the plan still has an address but none came, and no stop was asked for, the port is
        // taken to have failed. A stop says nothing here.
        if (!stopRequested() && plan.current()) m_portFailed = true;
        if (!stopRequested() && !plan.current()) say("no free address left in the plan");
        return false;
    }

    // What becomes of the sensor found; false when nothing is to be recorded (a stop, a plan
    // used up).
    bool settle(const Detected& d, AddressPlan& plan, SensorOutcome& outcome) {
        // A serial number the record already holds is left as found and recorded again with that
        // reason; nothing is written to the sensor.
        if (m_record.commissionedBefore(d.identity.serial)) {
            outcome = CommissionLoop::leftAsFound(
                d, "commissioned before, as this record says; disconnect it");
            return true;
        }
        bool stopped = false;
        // Without a terminal, or with --yes, each sensor is approved without a question. Otherwise
        // an answer of nothing (a stop) ends the placement and sets `stopped`.
        const auto placed = m_loop.place(d, m_profile, plan, m_target, [&](int address) {
            if (!m_terminal || m_c.yes) return CommissionLoop::Approval::Yes;
            LineSettings home = m_target;
            home.address = address;
            const auto yes =
                askYes("commission " + sensorText(d.identity) + " as " + home.describe() + "?", m_s);
            stopped = !yes;
            return !yes ? CommissionLoop::Approval::Stop
                        : *yes ? CommissionLoop::Approval::Yes : CommissionLoop::Approval::No;
        });
        // This result is always false. addressMissing is called only for the message and flag it
        // sets, and it is skipped when the operator's answer was the stop.
        if (!placed) return !stopped && addressMissing(plan);
        outcome = *placed;
        // A stop that arrived during a placement that did not finish makes the run count as cut
        // short, so the signal's exit status holds.
        if (stopRequested() && outcome.result != CommissionResult::Done) m_cutShort = true;
        return true;
    }

    // Only a Done sensor uses up its address. A refused or failed sensor leaves the same address
    // for the next one.
    void count(const SensorOutcome& o, AddressPlan& plan) {
        if (o.result == CommissionResult::Done) {
            ++m_done;
            plan.advance();
        } else if (o.result == CommissionResult::NotDone) {
            ++m_failed;
        } else {
            ++m_skipped;
        }
    }

    bool portFailed(const std::string& why) {
        m_s.err << "dazaderi-cli: " << why << "\n";
        m_portFailed = true;
        return false;
    }

    const CommonOptions& m_o;
    const CommissionOptions& m_c;
    Streams m_s;
    Session& m_session;
    CommissionRecord& m_record;
    LineSettings m_target;
    Configuration m_profile;
    // Checked once, when the run starts.
    bool m_terminal;
    ManualTimer m_scanTick;
    CommissionLoop m_loop;
    int m_done = 0;
    int m_failed = 0;
    int m_skipped = 0;
    bool m_portFailed = false;
    // Set when a stop interrupted a placement. It keeps run from counting the signal as the normal
    // end.
    bool m_cutShort = false;
};

}  // namespace

// All options are checked before the record is opened or the port is touched, so a bad option
// writes nothing.
int runCommission(const CommonOptions& o, const CommissionOptions& c, Streams s) {
    std::optional<AddressPlan> plan;
    if (!planFromOptions(c, s, plan)) return kExitUsage;
    // Without a terminal, nobody could answer the question before each write, so --yes is
    // required.
    if (!onTerminal() && !c.yes)
        return usage(s, "commission asks before it writes to each sensor, and standard input is "
                        "no terminal; add --yes to commission every sensor it finds");
    Configuration profile;
    if (!profileFromFile(c.profile, s, profile)) return kExitUsage;
    LineSettings target;
    int code = kExitDone;
    if (!lineFromOptions(o, s, target, code)) return code;
    // A framing index at or beyond kPlainSerialConfigItems is replaced by index 0.
    if (target.framing >= kPlainSerialConfigItems) target.framing = 0;
    // The record takes its timestamps from the local clock.
    CommissionRecord record(c.record, localNow);
    BusFile line;
    line.port = target.port;
    line.baud = target.baud;
    line.framing = target.framing;
    // An empty reason means the record opened. Any reason given ends the command with the usage
    // status.
    if (std::string why = record.open(line); !why.empty()) return usage(s, why);
    Session session(target);
    prepareLink(o, session.link());
    Commissioning run(o, c, s, session, record, target, profile);
    // planFromOptions succeeded, so `plan` holds a value here.
    return run.run(*plan);
}

}  // namespace dz::cli
