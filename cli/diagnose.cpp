// dazaderi-cli diagnose: the line doctor on the command line.
#include "cli/diagnose.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <ostream>


#include "cli/cli_session.h"
#include "port/line_settings.h"
#include "port/line_errors.h"
#include "session/line_doctor.h"
#include "session/scan_plan.h"

namespace dz::cli {

namespace {

using namespace dz::device;

// Joins the finding's evidence as name=value pairs with single spaces; entries x 3 and y 0 give
// "x=3 y=0".
std::string evidenceText(const Finding& f) {
    std::string out;
    for (const auto& [name, value] : f.evidence)
        out += (out.empty() ? "" : " ") + name + "=" + std::to_string(value);
    return out;
}

void printText(const LineSettings& line, const std::vector<int>& addresses, double seconds,
               const std::vector<Finding>& findings, std::ostream& out) {
    std::string list;
    for (int a : addresses) list += (list.empty() ? "" : ", ") + std::to_string(a);
    // "address" is singular when exactly one address is judged, and plural otherwise.
    out << "Line doctor: " << line.port << " at " << line.baud << " "
        << framingName(wireFraming(line.framing)) << ", address" << (addresses.size() == 1 ? " " : "es ")
        << list << ", " << seconds << " s\n";
    for (const Finding& f : findings) {
        out << "[" << severityName(f.severity) << "] " << f.text << "\n";
        if (!f.evidence.empty()) out << "    evidence: " << evidenceText(f) << "\n";
        for (const std::string& n : f.notes) out << "    seen: " << n << "\n";
        if (!f.advice.empty()) out << "    what to do: " << f.advice << "\n";
    }
}

void printJson(const LineSettings& line, const std::vector<int>& addresses, double seconds,
               const std::vector<Finding>& findings, std::ostream& out) {
    nlohmann::ordered_json doc;
    doc["port"] = line.port;
    doc["baud"] = line.baud;
    doc["framing"] = framingName(wireFraming(line.framing));
    doc["addresses"] = addresses;
    doc["seconds"] = seconds;
    // `healthy` uses the same test as the exit status, so it is false exactly when the command
    // returns 1 for an alarm.
    doc["healthy"] = !anyAlarm(findings);
    auto& list = doc["findings"] = nlohmann::ordered_json::array();
    for (const Finding& f : findings) {
        nlohmann::ordered_json j;
        j["severity"] = severityName(f.severity);
        j["key"] = f.key;
        j["text"] = f.text;
        j["advice"] = f.advice;
        auto& evidence = j["evidence"] = nlohmann::ordered_json::object();
        for (const auto& [name, value] : f.evidence) evidence[name] = value;
        j["notes"] = f.notes;
        list.push_back(std::move(j));
    }
    out << doc.dump(2) << "\n";
}

}  // namespace

int runDiagnose(const CommonOptions& o, const DiagnoseOptions& d, Streams s) {
    // The test is written negated so that a NaN, which fails every comparison, is refused too.
    if (!(d.seconds >= kShortestDiagnosisS && d.seconds <= kLongestDiagnosisS))
        return usage(s, "--seconds takes seconds from 1 to 600");
    // Without --addresses, only --address is judged. An empty parsed list is refused, so `front()`
    // below always has an element.
    std::vector<int> addresses{o.address};
    if (!d.addresses.empty()) {
        const auto parsed = parseAddresses(d.addresses);
        if (!parsed || parsed->empty())
            return usage(s, "--addresses takes addresses from 1 to 247 as ranges and lists, e.g. "
                            "5,9 or 1-4");
        addresses.assign(parsed->begin(), parsed->end());
    }
    LineSettings line;
    int code = kExitDone;
    if (!lineFromOptions(o, s, line, code)) return code;
    // The session is opened at the first address; the doctor is given the whole list to judge.
    line.address = addresses.front();
    Session session(line);
    if (Outcome r = session.open(); !r) return fail(s, r);
    prepareLink(o, session.link());
    serial::LineErrorTally errors(session.port());

    DoctorOptions options;
    options.addresses = addresses;
    // The run length is converted from seconds to milliseconds, rounded: 2.5 s gives 2500.
    options.runMs = std::llround(d.seconds * 1000);
    // Progress is drawn only for text output with standard error on a terminal, so JSON and
    // redirected output stay free of control codes.
    const bool showProgress = !o.json && standardErrorIsTerminal();
    LineDoctor doctor({session.port(), session.link(), steadyUs,
                       [&session](int ms) { session.loop().runFor(ms); },
                       [&errors] { return errors.counts(); }, [] { return stopRequested(); }},
                      options);
    int lastShown = -1;
    const auto findings = doctor.run([&](const DoctorProgress& p) {
        if (!showProgress) return;
        // Progress is shown in whole percent, redrawn only when the number changes: 3 of 8 done
        // gives 37. The carriage return goes back to the line's start, and ESC [K clears what
        // remains of the old line.
        const int percent = p.total > 0 ? static_cast<int>(100 * p.done / p.total) : 0;
        if (percent == lastShown) return;
        lastShown = percent;
        s.err << "\r" << std::min(percent, 100) << "% " << p.phase << "\033[K" << std::flush;
    });
    // The progress line is erased before the results, so they start on a clean line.
    if (showProgress) s.err << "\r\033[K" << std::flush;
    if (o.json)
        printJson(line, addresses, d.seconds, findings, s.out);
    else
        printText(line, addresses, d.seconds, findings, s.out);
    // A run ended by a signal returns 1 even with no alarm; exitAfterSignal then turns that into
    // 128 plus the signal.
    if (doctor.tally().stopped) return kExitDevice;
    return anyAlarm(findings) ? kExitDevice : kExitDone;
}

}  // namespace dz::cli
