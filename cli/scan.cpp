// The finder's face on the command line.
#include "cli/scan.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "cli/cli_session.h"
#include "cli/open_port.h"
#include "session/finder.h"
#include "sensor/register_meanings.h"


namespace dz::cli {

namespace {

using namespace dz::device;

// Splits on commas and keeps empty items: "9600,,19200" yields "9600", "" and "19200", and the
// empty one fails parsing later; an empty text yields no items.
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> items;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');) items.push_back(item);
    return items;
}

std::string bitrateName(uint32_t baud) {
    return std::to_string(baud);
}

std::string framingText(Framing f) {
    return std::string(framingName(f));
}

// "9600, 19200, ...": every item of a line settings list, for a message.
template <typename List, typename Name>
std::string joined(const List& list, Name name) {
    std::string out;
    for (const auto& item : list) out += (out.empty() ? "" : ", ") + name(item);
    return out;
}

// Accepts "all" or a comma list of members of kScanBauds, appended in the order given with
// duplicates kept; any unknown item, or a list with no items, returns false.
bool parseBauds(const std::string& text, std::vector<uint32_t>& out) {
    if (text == "all") {
        out.assign(std::begin(kScanBauds), std::end(kScanBauds));
        return true;
    }
    for (const std::string& item : splitList(text)) {
        bool known = false;
        for (uint32_t b : kScanBauds)
            if (item == std::to_string(b)) out.push_back(b), known = true;
        if (!known) return false;
    }
    return !out.empty();
}

// Like parseBauds, but each item is checked by framingFromName; "all" takes every framing in
// kScanFramings.
bool parseFramings(const std::string& text, std::vector<Framing>& out) {
    if (text == "all") {
        out.assign(std::begin(kScanFramings), std::end(kScanFramings));
        return true;
    }
    for (const std::string& item : splitList(text)) {
        const auto f = framingFromName(item);
        if (!f) return false;
        out.push_back(*f);
    }
    return !out.empty();
}

std::string timeLeft(int64_t us) {
    // Rounds up to whole seconds: 1 µs gives "1 s", 0 gives "0 s", and 61,000,000 µs gives "1 min
    // 1 s".
    const int64_t s = (us + 999999) / 1000000;
    if (s < 60) return std::to_string(s) + " s";
    return std::to_string(s / 60) + " min " + std::to_string(s % 60) + " s";
}

// What the search reports, as the options ask for it.
class Report : public FinderListener {
  public:
    // The progress line is shown only when standard error is a terminal, so redirected error
    // output gets no carriage-return lines.
    Report(const CommonOptions& o, Streams s)
        : m_json(o.json), m_s(s), m_progress(standardErrorIsTerminal()) {}

    void progress(const ScanProgress& p) override {
        if (!m_progress) return;
        char line[160];
        // The leading \r rewrites the same line, the trailing spaces cover a longer earlier line,
        // and the zero-based probe index is shown counting from 1.
        std::snprintf(line, sizeof line, "\r%s, address %3d  (%zu of %zu, about %s left)   ",
                      settingText(p.setting).c_str(), p.address, p.probe + 1, p.probes,
                      timeLeft(p.remainingUs).c_str());
        m_s.err << line << std::flush;
        m_lineShown = true;
    }
    void found(const Find& f) override {
        // The progress line is cleared before anything else is written, so a find does not start
        // in the middle of it.
        clearProgress();
        m_finds.push_back(f);
        // In JSON mode finds are only collected here; printJson writes them all after the scan.
        if (m_json) return;
        const std::string framing =
            f.slComp ? "SL comp" : std::string(framingName(f.setting.framing));
        m_s.out << "address " << int{f.address} << "  " << f.setting.baud << " " << framing << "  "
                << f.family;
        // Only a sensor has firmware and a serial number; other finds show just their family.
        if (f.kind == Find::Kind::Sensor)
            m_s.out << "  firmware " << firmwareText(f.firmware) << "  serial " << f.serial;
        if (!f.lineNote.empty()) {
            m_s.out << "  noise on the line";
            // The details of the noise go to standard error with the address, leaving one short
            // line per find on standard output.
            m_s.err << "dazaderi-cli: address " << int{f.address} << ": " << f.lineNote << "\n";
        }
        m_s.out << std::endl;
    }
    void traffic(const LineSetting&, const std::string& text) override {
        clearProgress();
        m_s.err << "dazaderi-cli: " << text << "\n";
    }
    void finished(ScanEnd end, const std::string& message) override {
        clearProgress();
        m_end = end;
        m_message = message;
    }

    void printJson() const {
        nlohmann::json list = nlohmann::json::array();
        for (const Find& f : m_finds) {
            // Firmware and serial start as null and are filled in for sensors; every other find
            // carries its exception code instead.
            nlohmann::json e{
                {"address", f.address},
                {"baud", f.setting.baud},
                {"framing", f.slComp ? "SL comp" : std::string(framingName(f.setting.framing))},
                {"family", f.family},
                {"firmware", nullptr},
                {"serial", nullptr}};
            if (f.kind == Find::Kind::Sensor) {
                e["firmware"] = firmwareText(f.firmware);
                e["serial"] = f.serial;
            } else {
                e["exception"] = f.exceptionCode;
            }
            if (!f.lineNote.empty()) e["line_note"] = f.lineNote;
            list.push_back(e);
        }
        m_s.out << list.dump(2) << "\n";
    }
    ScanEnd end() const { return m_end; }
    bool foundAny() const { return !m_finds.empty(); }
    const std::string& message() const { return m_message; }

  private:
    // Overwrites the line with 78 spaces between two carriage returns, leaving the cursor at its
    // start.
    void clearProgress() {
        if (!m_lineShown) return;
        m_s.err << "\r" << std::string(78, ' ') << "\r" << std::flush;
        m_lineShown = false;
    }

    bool m_json;
    Streams m_s;
    bool m_progress;
    bool m_lineShown = false;
    std::vector<Find> m_finds;
    // Stays Stopped unless the finder reports how it finished.
    ScanEnd m_end = ScanEnd::Stopped;
    std::string m_message;
};

}  // namespace

int runScan(const CommonOptions& o, const ScanOptions& scan, Streams s) {
    ScanPlan plan;
    // An empty result means the address text could not be parsed.
    const auto addresses = parseAddresses(scan.addresses);
    if (!addresses) {
        s.err << "dazaderi-cli: --addresses takes addresses 1 to 247 as ranges and lists, e.g. "
                 "1-247 or 1-10,17\n";
        return kExitUsage;
    }
    std::vector<uint32_t> bauds;
    if (!parseBauds(scan.bauds, bauds)) {
        s.err << "dazaderi-cli: --bauds takes all or a list of " << joined(kBitrates, bitrateName)
              << ", e.g. 9600,19200\n";
        return kExitUsage;
    }
    std::vector<Framing> framings;
    if (!parseFramings(scan.framings, framings)) {
        s.err << "dazaderi-cli: --framings takes all or a list of "
              << joined(kFramings, framingText) << ", e.g. 8N1,8E1\n";
        return kExitUsage;
    }
    // The setting named with --baud and --framing is tried first, as the window's is.
    const LineSetting first{o.baud, framingFromName(o.framing).value_or(Framing::N1)};
    plan.addresses = *addresses;
    // scanOrder builds the list of line settings to try, starting from `first`.
    plan.settings = scanOrder(first, bauds, framings);
    plan.wholeBus = scan.wholeBus;
    // A negative reply delay means none was given: the longest delay is assumed, and a quick pass
    // at the factory delay is added.
    plan.assumedReplyDelayMs = o.replyDelayMs >= 0 ? o.replyDelayMs : kLongestReplyDelayMs;
    // A sensor's delay nobody knows: first as it leaves the factory, then the longest.
    if (o.replyDelayMs < 0) plan.quickReplyDelayMs = kFactoryReplyDelayMs;
    plan.linkDelayMs = o.linkDelayMs;

    std::string port;
    int code = kExitDone;
    // On failure portFromOptions has set the exit code to return.
    if (!portFromOptions(o, s, port, code)) return code;

    const auto comm = openPortByName(port);
    ManualTimer tick;
    Report report(o, s);
    // The finder is driven by hand: it uses the manual timer, and the loop below calls Tick rather
    // than any event loop.
    Finder finder({*comm, tick, steadyUs}, report);
    finder.start(port, plan);
    while (finder.running()) {
        finder.Tick();
        // A stop request is checked after each tick; the finder then stops running and the loop
        // ends.
        if (stopRequested()) finder.stop();
        if (!finder.running()) break;
        // Sleeps until the finder's deadline but at most 1000 µs, so stop requests are seen within
        // about a millisecond; a deadline already passed gives no sleep.
        const int64_t until = std::min(finder.deadlineUs(), steadyUs() + 1000);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::max<int64_t>(0, until - steadyUs())));
    }
    // JSON is printed however the scan ended, listing whatever was found before then.
    if (o.json) report.printJson();
    switch (report.end()) {
        case ScanEnd::Found:
            return kExitDone;
        case ScanEnd::PortFailed:
            s.err << "dazaderi-cli: " << report.message() << "\n";
            return kExitDevice;
        case ScanEnd::Stopped:
            // What was found before the stop stands: a script asked whether a sensor is there.
            s.err << "dazaderi-cli: scan stopped\n";
            // Example: a scan stopped after one find exits with kExitDone, while one stopped
            // before any find exits with kExitDevice.
            return report.foundAny() ? kExitDone : kExitDevice;
        case ScanEnd::NothingFound:
            s.err << "dazaderi-cli: no sensor answered on " << port << " (" << plan.probeCount()
                  << " probes)\n";
            return kExitDevice;
    }
    // Reached only if report.end() holds a value not handled above.
    return kExitDevice;
}

}  // namespace dz::cli
