/*
 * Commissions sensors one after another. waitForSensor polls the factory line settings for a
 * newcomer, and after a long silence or on request it searches every address and line setting with
 * a Finder. identify then reads the sensor's identity and configuration. place takes addresses
 * from an AddressPlan through freeAddress, asks for approval and calls commission, which writes
 * the profile's settings plus the new address, bitrate and framing, then reads them back.
 * waitForLeave polls until the sensor is gone. m_freeAhead carries the last address found free,
 * and on which line, from freeAddress or lookAhead into commission, which consumes it.
 */
#include "session/commission_loop.h"

#include <algorithm>
#include <utility>

#include "sensor/poll_plan.h"
#include "sensor/register_meanings.h"
#include "session/finder.h"

namespace dz::device {

namespace {

// The highest address any plan or search goes to: upwards clamps to it and scan probes 1 up to it.
constexpr int kLastAddress = 247;
// The attempt limit the link gets back after identify's first, shorter read.
constexpr int kAttempts = 3;
// While the finder runs the loop looks at the line this often, so a reply is taken as it comes.
constexpr int kScanLookMs = 1;

// The separator goes only between items: {"a","b"} with "; " gives "a; b"; an empty list gives "".
std::string joined(const std::vector<std::string>& items, const std::string& between) {
    std::string out;
    for (const auto& i : items) out += (out.empty() ? "" : between) + i;
    return out;
}

// Compares the framing as it goes on the wire, not its index, so two indices with the same wire
// framing match; the address is ignored.
bool sameWire(const LineSettings& a, const LineSettings& b) {
    return a.port == b.port && a.baud == b.baud && wireFraming(a.framing) == wireFraming(b.framing);
}

// The framing register value that puts `f` on the wire.
uint16_t framingIndexOf(Framing f) {
    // The first index whose wire framing matches; 0 when none does.
    for (uint16_t i = 0; i < kPlainSerialConfigItems; ++i)
        if (wireFraming(i) == f) return i;
    return 0;
}

// The finder's end and its first sensor.
class ScanWatch : public FinderListener {
  public:
    // Only the first sensor is kept; every other Modbus device found is collected for the record,
    // and other kinds are ignored.
    void found(const Find& f) override {
        if (!sensor && f.kind == Find::Kind::Sensor) sensor = f;
        if (f.kind == Find::Kind::OtherModbus) others.push_back(f);
    }
    void finished(ScanEnd e, const std::string& m) override {
        end = e;
        message = m;
    }
    std::optional<Find> sensor;
    std::vector<Find> others;
    // Stays Stopped unless the finder reports its end.
    ScanEnd end = ScanEnd::Stopped;
    std::string message;
};

// What a failed apply did, in one line for the record.
std::string failureText(const ApplyReport& r) {
    // With message "timeout" and written {"a","b"} this gives "timeout; written: a b"; the
    // optional parts appear only when set.
    std::string text = r.outcome.message;
    if (!r.failed.empty()) text += "; failed: " + r.failed;
    text += "; written: " + (r.written.empty() ? std::string("nothing") : joined(r.written, " "));
    if (!r.notWritten.empty()) text += "; not written: " + joined(r.notWritten, " ");
    if (!r.nowListens.empty()) text += "; it now listens at " + r.nowListens;
    if (!r.mayListen.empty()) text += "; if it took the last change it listens at " + r.mayListen;
    return text;
}

}  // namespace

// first=5, count=3 gives 5,6,7; first=246, count=5 stops at 247; a count of 0 or less runs to the
// last address; a first below 1 starts at 1.
AddressPlan AddressPlan::upwards(int first, int count) {
    std::vector<int> list;
    const int last = count > 0 ? std::min(kLastAddress, first + count - 1) : kLastAddress;
    for (int a = std::max(first, 1); a <= last; ++a) list.push_back(a);
    return AddressPlan(std::move(list));
}

std::optional<int> AddressPlan::current() const {
    // Once the plan is advanced past its end there is no current address.
    if (m_next >= m_addresses.size()) return std::nullopt;
    return m_addresses[m_next];
}

// Only addresses not yet reached are removed, so the ones passed keep their positions and m_next
// still points at the same place; the min keeps the iterator inside the list.
void AddressPlan::avoid(const std::set<int>& held) {
    const auto from = m_addresses.begin() + static_cast<std::ptrdiff_t>(std::min(m_next, m_addresses.size()));
    m_addresses.erase(std::remove_if(from, m_addresses.end(),
                                     [&](int a) { return held.count(a) != 0; }),
                      m_addresses.end());
}

Configuration withoutLineSettings(const Configuration& profile) {
    Configuration out;
    // A key with no known meaning is dropped as well as every line setting.
    for (const auto& [key, value] : profile) {
        const SettingMeaning* s = settingByKey(key);
        if (s && !s->lineSetting) out.emplace(key, value);
    }
    return out;
}

bool profileFits(const Features& f, const Configuration& profile, std::string& why) {
    // Only the non-line settings are checked, since the line settings are chosen by the loop; why
    // is filled only on refusal and lists the unfit values before the absent ones.
    const ValueCheck check = checkValues(f, withoutLineSettings(profile));
    if (check.unfit.empty() && check.absent.empty()) return true;
    std::vector<std::string> all = check.unfit;
    all.insert(all.end(), check.absent.begin(), check.absent.end());
    why = "refused: the profile does not fit this " + familyName(f) + " sensor (" +
          joined(all, "; ") + "); nothing was written. Commission it with a profile backed up "
          "from a " + familyName(f) + " sensor, or one that holds only settings it has";
    return false;
}

std::string addressText(const LineSettings& line) {
    return std::to_string(line.address);
}

std::string lineText(const LineSettings& line) {
    return std::to_string(line.baud) + " " + framingOfIndex(line.framing);
}

CommissionLoop::CommissionLoop(Seams seams, LineSettings factory, Timing timing)
    : m_seams(std::move(seams)), m_factory(std::move(factory)), m_timing(timing) {}

Outcome CommissionLoop::askAt(const LineSettings& there, std::vector<uint16_t>& values) {
    // A failure to open is marked as a port failure so callers end instead of taking it for an
    // empty address.
    if (Outcome o = reopen(there); !o) {
        o.failure = Failure::Port;
        return o;
    }
    return m_seams.link.read(kIdentityBlock.start, kIdentityBlock.count, values);
}

Outcome CommissionLoop::reopen(const LineSettings& line) {
    DeviceLink& link = m_seams.link;
    // On an open port with the same wire settings only the new settings, such as another address,
    // are attached; anything else reopens.
    if (m_seams.port.Connected() && sameWire(link.line(), line)) {
        link.attach(line);
        return {};
    }
    return link.open(line);
}

bool CommissionLoop::waitRest(int64_t startedUs, int intervalMs) {
    // With an interval of 500 ms and 120 ms spent it waits 380 ms; past the interval it waits 0.
    // False from wait means stop.
    const int64_t spentMs = (m_seams.nowUs() - startedUs) / 1000;
    return m_seams.wait(static_cast<int>(std::max<int64_t>(0, intervalMs - spentMs)));
}

Outcome CommissionLoop::identify(const LineSettings& line, int attempts, Detected& found) {
    if (Outcome o = reopen(line); !o) return o;
    DeviceLink& link = m_seams.link;
    // A first read of one attempt: an empty line costs one wait, not three.
    link.setAttemptLimit(attempts);
    std::vector<uint16_t> v;
    Outcome o = link.read(kIdentityBlock.start, kIdentityBlock.count, v);
    // The limit is restored before the outcome is looked at, so a failed first read leaves it at
    // kAttempts too.
    link.setAttemptLimit(kAttempts);
    if (!o) return o;
    Detected d;
    d.line = line;
    // Identity comes first: the configuration read needs the features it yields.
    if (o = readIdentity(link, d.identity); !o) return o;
    if (o = readConfiguration(link, d.identity.features, d.configuration); !o) return o;
    // Where it answered is what its registers say, "SL comp" included.
    const auto framing = d.configuration.find("framing");
    if (framing != d.configuration.end()) d.line.framing = framing->second;
    found = d;
    return {};
}

CommissionLoop::End CommissionLoop::waitForSensor(Detected& found, std::string& message) {
    // Counts silence from the start and again after each search that finds nothing, so searches
    // come at most once per scanAfterMs; a scanAfterMs of 0 turns the automatic search off.
    int64_t silentSinceUs = m_seams.nowUs();
    for (;;) {
        const int64_t startedUs = m_seams.nowUs();
        const bool silentLong = m_timing.scanAfterMs > 0 &&
                                startedUs - silentSinceUs >= int64_t{m_timing.scanAfterMs} * 1000;
        if (m_scanRequested || silentLong) {
            m_scanRequested = false;
            const End e = scan(found, message);
            // Left means the search found nothing usable, so watching the factory settings
            // resumes.
            if (e != End::Left) return e;
            silentSinceUs = m_seams.nowUs();
            continue;
        }
        // One attempt per look; any failure other than stop or port failure only leads to the next
        // look.
        const Outcome o = identify(m_factory, 1, found);
        if (o) return End::Sensor;
        if (o.failure == Failure::Interrupted) return End::Stopped;
        if (o.failure == Failure::Port) {
            message = o.message;
            return End::PortFailed;
        }
        if (!waitRest(startedUs, m_timing.watchIntervalMs)) return End::Stopped;
    }
}

// Left: nothing found.
CommissionLoop::End CommissionLoop::scan(Detected& found, std::string& message) {
    // The finder drives the port itself, so the link lets go of it first.
    m_seams.link.close();
    ScanPlan plan;
    for (int a = 1; a <= kLastAddress; ++a) plan.addresses.push_back(static_cast<uint8_t>(a));
    plan.settings = scanOrder({m_factory.baud, wireFraming(m_factory.framing)},
                              {kScanBauds.begin(), kScanBauds.end()},
                              {kScanFramings.begin(), kScanFramings.end()});
    // The search expects the factory's reply delay.
    plan.quickReplyDelayMs = kFactoryReplyDelayMs;
    note("nothing answers at " + m_factory.describe() +
         ": searching every address and line setting for a sensor set up elsewhere");
    ScanWatch watch;
    const auto nowUs = m_seams.nowUs;
    Finder finder({m_seams.port, m_seams.scanTick, nowUs}, watch);
    finder.start(m_factory.port, plan);
    while (finder.running()) {
        finder.Tick();
        if (!finder.running()) break;
        const int64_t leftUs = finder.deadlineUs() - nowUs();
        // Each look waits at most kScanLookMs and not at all once the finder's deadline has
        // passed; a refused wait stops the finder.
        if (!m_seams.wait(static_cast<int>(std::clamp<int64_t>(leftUs / 1000, 0, kScanLookMs)))) {
            finder.stop();
            return End::Stopped;
        }
    }
    if (watch.end == ScanEnd::PortFailed) {
        message = watch.message;
        return End::PortFailed;
    }
    for (const Find& f : watch.others)
        note("address " + std::to_string(f.address) + " at " + settingText(f.setting) + ": " +
             f.family + " answers; it is no sensor of ours");
    if (!watch.sensor) {
        note("the search found no sensor; watching " + m_factory.describe() + " again");
        return End::Left;
    }
    // The port stays the factory's; address, baud and framing index come from the find, and the
    // sensor is asked again with full attempts.
    LineSettings there = m_factory;
    there.address = watch.sensor->address;
    there.baud = watch.sensor->setting.baud;
    there.framing = framingIndexOf(watch.sensor->setting.framing);
    const Outcome o = identify(there, kAttempts, found);
    if (o) return End::Sensor;
    if (o.failure == Failure::Interrupted) return End::Stopped;
    if (o.failure == Failure::Port) {
        message = o.message;
        return End::PortFailed;
    }
    note("the sensor found at " + there.describe() + " does not answer again (" + o.message + ")");
    return End::Left;
}

std::optional<int> CommissionLoop::freeAddress(AddressPlan& plan, const LineSettings& line,
                                               uint32_t self, std::vector<std::string>& notes) {
    // The plan still stands at the address found free last time on the same wire, so it is not
    // asked again.
    if (m_freeAhead && plan.current() == m_freeAhead->address && sameWire(m_freeAhead->line, line))
        return m_freeAhead->address;
    m_freeAhead.reset();
    while (const auto address = plan.current()) {
        LineSettings there = line;
        there.address = *address;
        std::vector<uint16_t> v;
        const Outcome o = askAt(there, v);
        // Silence is the only sign of a free address; it is remembered for lookAhead and
        // commission.
        if (o.failure == Failure::NoAnswer) {
            m_freeAhead = FreeAhead{*address, line, false};
            return address;
        }
        if (o.failure == Failure::Interrupted) return std::nullopt;
        if (o.failure == Failure::Port) {
            notes.push_back(o.message);
            return std::nullopt;
        }
        // The serial number is v[1] as high word and v[0] as low: v[1]=1, v[0]=2 gives 65538.
        const uint32_t serial = o ? (static_cast<uint32_t>(v[1]) << 16 | v[0]) : 0;
        // The sensor itself, already where the plan puts it.
        if (o && serial == self) return address;
        std::string who = o ? "a " + familyName(featuresOfFirmware(static_cast<uint32_t>(v[2]) << 16 | v[3])) +
                                  " sensor, serial number " + std::to_string(serial) + ","
                            : std::string("a device");
        // Any other answer, including a failed or malformed one, marks the address as taken and
        // moves the plan on; a free address stays current for the caller.
        notes.push_back("address " + std::to_string(*address) + " is taken: " + who +
                        " answers at " + there.describe() + "; passing it by");
        plan.advance();
    }
    return std::nullopt;
}

std::optional<int> CommissionLoop::lookAhead(AddressPlan& plan, const LineSettings& line,
                                             std::vector<std::string>& notes) {
    // A fresh search: the cached address may have been found at other settings.
    m_freeAhead.reset();
    for (;;) {
        const auto address = freeAddress(plan, line, 0, notes);
        // When the line is the factory's there is nothing more to ask; otherwise the address must
        // also be silent at the factory's settings.
        if (!address || sameWire(line, m_factory)) return address;
        LineSettings there = m_factory;
        there.address = *address;
        std::vector<uint16_t> v;
        const Outcome o = askAt(there, v);
        if (o.failure == Failure::NoAnswer) {
            // Marks the cached address as asked at both settings, which commission uses to ask it
            // only once more.
            m_freeAhead->atFactoryToo = true;
            return address;
        }
        // The cached address is given up whatever went wrong at the factory's settings.
        m_freeAhead.reset();
        if (o.failure == Failure::Interrupted) return std::nullopt;
        if (o.failure == Failure::Port) {
            notes.push_back(o.message);
            return std::nullopt;
        }
        notes.push_back("address " + std::to_string(*address) + " is taken at " +
                        there.describe() + ", where a sensor passes on its way; passing it by");
        plan.advance();
    }
}

SensorOutcome CommissionLoop::commission(const Detected& sensor, const Configuration& profile,
                                         int address, const LineSettings& line, bool& taken) {
    // Set only when the write reports the address taken, so place can try the next one.
    taken = false;
    // Whatever happens here, the line is no longer as lookAhead found it.
    const std::optional<FreeAhead> ahead = std::exchange(m_freeAhead, std::nullopt);
    SensorOutcome out;
    out.identity = sensor.identity;
    out.before = sensor.line;
    out.listens = sensor.line;
    LineSettings home = line;
    home.address = address;
    out.after = home;
    const Features& f = sensor.identity.features;
    // A refusal leaves the result at its default and the sensor where it listened.
    if (!profileFits(f, profile, out.message)) return out;
    DeviceLink& link = m_seams.link;
    if (Outcome o = reopen(sensor.line); !o) {
        out.message = o.message;
        return out;
    }
    // The profile's settings, then where it is to listen; applyChanges puts these last.
    const Configuration wanted = [&] {
        Configuration w = withoutLineSettings(profile);
        w["address"] = static_cast<uint16_t>(address);
        // A baud with no bitrate index writes index 0.
        w["bitrate"] = bitrateIndex(line.baud).value_or(0);
        w["framing"] = line.framing;
        return w;
    }();
    // Where the sensor already listens at the line's settings, freeAddress has just asked
    // the address there: one unanswered question is enough. lookAhead asked it at the
    // factory's settings too.
    const bool askedAlready =
        sameWire(sensor.line, line) ||
        (ahead && ahead->address == address && ahead->atFactoryToo &&
         sameWire(sensor.line, m_factory) && sameWire(ahead->line, line));
    const ApplyReport report =
        applyChanges(link, differences(f, sensor.configuration, wanted), true, askedAlready);
    // Where the link listens after the write, which may already be the new settings even on
    // failure.
    out.listens = link.line();
    out.written = report.written;
    if (report.outcome.failure == Failure::AddressTaken) {
        taken = true;
        out.message = report.outcome.message;
        return out;
    }
    if (!report.outcome) {
        out.message = failureText(report);
        return out;
    }
    // Saved: every wanted value once more, where it now listens.
    Configuration now;
    // The read-back goes to where the link now listens, the new address and line.
    if (Outcome o = readConfiguration(link, f, now); !o) {
        out.message = "saved, but the read-back at " + home.describe() + " failed: " + o.message;
        return out;
    }
    std::vector<std::string> differ;
    // Any setting still differing from wanted is listed by key, as read and as wanted.
    for (const Change& c : differences(f, now, wanted))
        differ.push_back(std::string(c.setting->key) + " reads " +
                         settingText(*c.setting, now.at(c.setting->key)) + ", not " +
                         settingText(*c.setting, c.value));
    if (!differ.empty()) {
        out.message = "saved, but at " + home.describe() + " " + joined(differ, "; ");
        return out;
    }
    out.result = CommissionResult::Done;
    out.verified = true;
    // A single written item is reported as a sensor that already held every setting.
    out.message = report.written.size() == 1 ? "it held every setting already; saved"
                                             : "written, saved and read back";
    return out;
}

std::optional<SensorOutcome> CommissionLoop::place(
    const Detected& sensor, const Configuration& profile, AddressPlan& plan,
    const LineSettings& line, const std::function<Approval(int address)>& approve) {
    // Repeats only when the chosen address turns out to be taken during the write; every other
    // outcome, done or failed, is returned.
    for (;;) {
        std::vector<std::string> notes;
        const auto address = freeAddress(plan, line, sensor.identity.serial, notes);
        // Notes about addresses passed by are recorded even when no address is left.
        for (const auto& n : notes) note(n);
        if (!address) return std::nullopt;
        const Approval approval = approve(*address);
        // Stop yields no outcome at all, while No yields a skipped sensor left at its settings.
        if (approval == Approval::Stop) return std::nullopt;
        if (approval == Approval::No)
            return leftAsFound(sensor, "not commissioned: declined at the question");
        bool taken = false;
        SensorOutcome outcome = commission(sensor, profile, *address, line, taken);
        if (!taken) return outcome;
        note(outcome.message + "; trying the next address");
        plan.advance();
    }
}

SensorOutcome CommissionLoop::leftAsFound(const Detected& sensor, std::string why) {
    // Before and listens are both where it was found; after keeps its default.
    SensorOutcome outcome;
    outcome.identity = sensor.identity;
    outcome.before = sensor.line;
    outcome.listens = sensor.line;
    outcome.result = CommissionResult::Skipped;
    outcome.message = std::move(why);
    return outcome;
}

CommissionLoop::End CommissionLoop::waitForLeave(const LineSettings& where, uint32_t serial,
                                                 std::string& message) {
    // Polls until the address falls silent or another serial number answers there; any other
    // failed answer counts as the sensor still present.
    for (;;) {
        const int64_t startedUs = m_seams.nowUs();
        std::vector<uint16_t> v;
        const Outcome o = askAt(where, v);
        if (o.failure == Failure::NoAnswer) return End::Left;
        if (o && (static_cast<uint32_t>(v[1]) << 16 | v[0]) != serial) return End::Left;
        if (o.failure == Failure::Interrupted) return End::Stopped;
        if (o.failure == Failure::Port) {
            message = o.message;
            return End::PortFailed;
        }
        if (!waitRest(startedUs, m_timing.leaveIntervalMs)) return End::Stopped;
    }
}

}  // namespace dz::device
