/*
 * Runs several simulated sensors on one shared line. Each Member pairs a Device with its own
 * FaultInjector and Engine. The Bus passes every received chunk to the members on the line, then
 * gathers their due replies and merges replies that overlap with collide. The first member's fault
 * settings stand for the line itself: its echo mode copies the master's bytes back, and its noise
 * rate adds bytes once everyone has been quiet. nextDeadline and nextDeadlineUs give the earliest
 * time any member, echo or noise needs serving.
 */
#include "tools/sim/sim_bus.h"

#include <algorithm>

#include "tools/sim/sim_options.h"

namespace dz::sim {

// Member declares device and faults before engine, so both exist by the time the engine is given
// them.
Bus::Member::Member(const DeviceConfig& config, int64_t nowMs, Engine::PortSettings portSettings,
                    const Engine::Sink& log, const Engine::Sink& notice)
    : device(config, nowMs), engine(device, faults, std::move(portSettings), log, notice) {}

Bus::Bus(const std::vector<DeviceConfig>& sensors, const std::vector<std::string>& faults,
         Engine::PortSettings portSettings, const Engine::Sink& log, const Engine::Sink& notice,
         int64_t nowMs)
    : m_quietSinceMs(nowMs) {
    // Each sensor lives behind a unique_ptr, so the device and faults handed to its engine keep
    // their addresses as m_members grows.
    for (const DeviceConfig& config : sensors) {
        // With one sensor the lines look as they always did; on a bus each says whose it is.
        const std::string who = sensors.size() > 1 ? std::string(config.family->name) + "@" +
                                                         std::to_string(config.address) + ": "
                                                   : std::string();
        // tag prefixes every line a sink receives with the sensor's name, e.g. "wind@9: ", and
        // leaves an empty sink empty.
        auto tag = [who](const Engine::Sink& sink) -> Engine::Sink {
            if (!sink) return {};
            return [who, sink](const std::string& line) { sink(who + line); };
        };
        m_members.push_back(
            std::make_unique<Member>(config, nowMs, portSettings, tag(log), tag(notice)));
        // Every start-up fault spec is applied to every sensor, each through its own injector.
        for (const auto& spec : faults) m_members.back()->faults.apply(spec, nowMs);
    }
}

void Bus::advanceTo(int64_t nowMs) {
    for (auto& m : m_members) m->device.advanceTo(nowMs);
}

// Sensors off the line hear nothing, but any non-empty chunk restarts the quiet time that holds
// noise back.
void Bus::receive(std::span<const uint8_t> bytes, int64_t nowMs, int64_t nowUs) {
    for (auto& m : m_members)
        if (m->onLine) m->engine.receive(bytes, nowMs, nowUs);
    if (!bytes.empty()) m_quietSinceMs = nowMs;
    echo(bytes, nowMs);
}

bool Bus::talking() const {
    return std::any_of(m_members.begin(), m_members.end(),
                       [](const auto& m) { return m->onLine && m->engine.busy(); });
}

uint32_t Bus::noisePerSecond() const {
    return m_members.front()->faults.settings().noisePerSecond;
}

void Bus::echo(std::span<const uint8_t> bytes, int64_t nowMs) {
    // A frame starts after a silence; a master writes its request in one go, so a few
    // milliseconds tell one frame from the next.
    constexpr int64_t kFrameGapMs = 3;
    // The first chunk, or one arriving more than 3 ms after the last, starts a frame. The time is
    // recorded even with echo off, so the gap test is right once echo is switched on.
    const bool frameStart = m_lastReceivedMs < 0 || nowMs - m_lastReceivedMs > kFrameGapMs;
    m_lastReceivedMs = nowMs;
    const auto mode = m_members.front()->faults.settings().echo;
    if (mode == FaultSettings::Echo::Off || bytes.empty()) return;
    // In SkipFirst mode the first byte of each frame is left out of the echo, so 01 03 00 ...
    // echoes as 03 00 ...
    const size_t skip = mode == FaultSettings::Echo::SkipFirst && frameStart ? 1 : 0;
    m_echo.insert(m_echo.end(), bytes.begin() + static_cast<std::ptrdiff_t>(skip), bytes.end());
}

void Bus::service(int64_t nowMs) {
    for (auto& m : m_members) m->engine.service(nowMs);
}

// The echo comes first, then whatever the sensors put on the line. Any of these, or a busy sensor,
// restarts the quiet time and keeps noise off.
Bytes Bus::takeDueAt(int64_t nowUs) {
    const int64_t nowMs = nowUs / 1000;
    Bytes echoed;
    echoed.swap(m_echo);
    Bytes line;
    int talkers = 0;
    for (auto& m : m_members) {
        Bytes out = m->engine.takeDueAt(nowUs);
        // A reply under way when the sensor left the line never arrives.
        if (out.empty() || !m->onLine) continue;
        // The first talker's reply is taken as it is, and each later one is collided into the
        // line. The counter rises once per call, however many replies overlapped.
        line = ++talkers == 1 ? std::move(out) : collide(line, out);
    }
    if (talkers > 1) ++m_collisions;
    echoed.insert(echoed.end(), line.begin(), line.end());
    if (!echoed.empty() || talking()) {
        m_quietSinceMs = nowMs;
    } else if (const uint32_t rate = noisePerSecond()) {
        echoed = m_noise.take(rate, m_quietSinceMs, nowMs);
        m_members.front()->faults.countNoise(echoed.size());
    }
    return echoed;
}

int64_t Bus::nextDeadlineUs() const {
    int64_t next = -1;
    auto consider = [&next](int64_t due) {
        if (due >= 0 && (next < 0 || due < next)) next = due;
    };
    // nextDeadline is in milliseconds and is scaled here to compete with the engines' microsecond
    // deadlines. A value of -1 from any source means none.
    const int64_t others = nextDeadline();
    for (const auto& m : m_members) consider(m->engine.nextDeadlineUs());
    if (others >= 0) consider(others * 1000);
    return next;
}

int64_t Bus::nextDeadline() const {
    // A pending echo is due at once, so its deadline is the moment it was received.
    int64_t next = m_echo.empty() ? -1 : m_lastReceivedMs;
    auto consider = [&next](int64_t due) {
        if (due >= 0 && (next < 0 || due < next)) next = due;
    };
    for (const auto& m : m_members) {
        consider(m->engine.nextDeadline());
        consider(m->device.nextEventMs());
    }
    // Noise is scheduled only while nobody talks, counted from the start of the quiet.
    if (!talking()) consider(m_noise.nextDeadline(noisePerSecond(), m_quietSinceMs));
    return next;
}

namespace {

// The node address after a console word ("off 9"), or nothing with the complaint in `error`.
std::optional<uint8_t> addressArgument(std::string_view word, std::string_view rest,
                                       std::string& error) {
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
    // The 247 limit goes to parseUnsigned and zero is refused here, which leaves 1 to 247.
    const auto address = parseUnsigned(rest, 247);
    if (address && *address >= 1) return static_cast<uint8_t>(*address);
    error = "error: " + std::string(word) + " needs a node address 1..247, e.g. '" +
            std::string(word) + " 9'";
    return std::nullopt;
}

std::string noSensorAt(uint8_t address) {
    return "error: no sensor at address " + std::to_string(address);
}

}  // namespace

// Several sensors may share an address, so all of them are switched. The reply counts them, e.g.
// "off 9: 2 sensors".
std::string Bus::switchSensors(std::string_view word, std::string_view rest) {
    std::string error;
    const auto address = addressArgument(word, rest, error);
    if (!address) return error;
    size_t switched = 0;
    for (auto& m : m_members) {
        if (m->device.address() != *address) continue;
        m->onLine = word == "on";
        ++switched;
    }
    if (switched == 0) return noSensorAt(*address);
    return std::string(word) + " " + std::to_string(*address) + ": " + std::to_string(switched) +
           (switched == 1 ? " sensor" : " sensors");
}

std::string Bus::sensorStatus(std::string_view rest, int64_t nowMs) const {
    std::string error;
    const auto address = addressArgument("status", rest, error);
    if (!address) return error;
    std::string text;
    for (const auto& m : m_members) {
        if (m->device.address() != *address) continue;
        // Each matching sensor's full status is joined to the previous one with "; " and ends in "
        // off" when that sensor is off the line.
        text += (text.empty() ? "status " : "; ") + m->engine.statusLine(nowMs) +
                (m->onLine ? "" : " off");
    }
    return text.empty() ? noSensorAt(*address) : text;
}

// The word runs up to the first space, and rest keeps its leading spaces for addressArgument to
// trim. A bare "status" with one sensor, and any other word, goes to the first sensor's engine.
std::string Bus::command(std::string_view line, int64_t nowMs, bool& quit) {
    const std::string_view word = line.substr(0, line.find(' '));
    const std::string_view rest = word.size() < line.size() ? line.substr(word.size()) : "";
    if (word == "off" || word == "on") return switchSensors(word, rest);
    if (word == "status" && rest.find_first_not_of(' ') != std::string_view::npos)
        return sensorStatus(rest, nowMs);
    if (m_members.size() > 1 && word == "status") return "status " + statusLine(nowMs);
    return m_members.front()->engine.command(line, nowMs, quit);
}

std::string Bus::statusLine(int64_t nowMs) const {
    if (m_members.size() == 1) return m_members.front()->engine.statusLine(nowMs);
    // Forty sensors' full lines would bury the line's own figures: the totals come first, then
    // one short entry per sensor; "status ADDRESS" has the rest.
    uint64_t requests = 0, replies = 0;
    size_t onLine = 0;
    std::string each;
    for (const auto& m : m_members) {
        requests += m->engine.requests();
        replies += m->engine.replies();
        onLine += m->onLine ? 1 : 0;
        // Spaces in the line settings become dashes, so each sensor's entry stays a run of
        // space-separated fields.
        std::string wire = wireText(wireFor(m->device.line()));
        std::replace(wire.begin(), wire.end(), ' ', '-');
        each += (each.empty() ? "" : ", ") + std::to_string(m->device.address()) + " " +
                std::string(m->device.family().name) + " " + wire + " " +
                std::to_string(m->engine.requests()) + "/" + std::to_string(m->engine.replies()) +
                (m->onLine ? "" : " off");
    }
    // Collisions, noise and active faults belong to the line, so they come from the bus and the
    // first sensor's injector.
    const FaultInjector& lineFaults = m_members.front()->faults;
    return "sensors=" + std::to_string(m_members.size()) + " on-line=" + std::to_string(onLine) +
           " requests=" + std::to_string(requests) + " replies=" + std::to_string(replies) +
           " collisions=" + std::to_string(m_collisions) +
           " noise-bytes=" + std::to_string(lineFaults.counts().noiseBytes) +
           " active: " + lineFaults.settings().describe(nowMs) +
           " | address family line requests/replies: " + each;
}

// The line is as long as the first reply, or one byte longer than the second if that is longer.
// For example, first {0x0F} and second {0xF0} give {0x0F, 0xF0}.
Bytes collide(const Bytes& first, const Bytes& second) {
    Bytes line(std::max(first.size(), second.size() + 1), 0xFF);
    for (size_t i = 0; i < line.size(); ++i) {
        if (i < first.size()) line[i] &= first[i];
        if (i >= 1 && i - 1 < second.size()) line[i] &= second[i - 1];
    }
    return line;
}

namespace {

// Returns the text before the first separator and leaves what follows it in rest. Without a
// separator the whole of rest is returned and rest becomes empty.
std::string_view cut(std::string_view& rest, char separator) {
    const size_t at = rest.find(separator);
    const std::string_view head = rest.substr(0, at);
    rest = at == std::string_view::npos ? std::string_view{} : rest.substr(at + 1);
    return head;
}

}  // namespace

std::string parseBus(std::string_view text, const DeviceConfig& defaults,
                     std::vector<DeviceConfig>& out) {
    return parseSensorList(text, defaults, out, "--bus", false);
}

std::string parseSensorList(std::string_view text, const DeviceConfig& defaults,
                            std::vector<DeviceConfig>& out, std::string_view option,
                            bool addressOptional) {
    out.clear();
    std::string_view rest = text;
    // The loop runs at least once, so empty text is parsed as one empty item instead of giving an
    // empty list. A trailing comma ends the loop.
    while (!rest.empty() || out.empty()) {
        std::string_view item = cut(rest, ',');
        const std::string itemText(item);
        auto bad = [&](const std::string& why) {
            return "invalid sensor '" + itemText + "' for " + std::string(option) + ": " + why +
                   (addressOptional ? " (expected FAMILY[@ADDRESS[:BAUD[:FRAMING]]], e.g. qx2 or "
                                      "wind@9:57600:8E1)"
                                    : " (expected FAMILY@ADDRESS[:BAUD[:FRAMING]], e.g. "
                                      "wind@9:57600:8E1)");
        };
        const bool addressGiven = item.find('@') != std::string_view::npos;
        const std::string_view familyName = cut(item, '@');
        DeviceConfig d = defaults;
        d.family = findFamily(familyName);
        if (!d.family) return bad("unknown family '" + std::string(familyName) + "'");
        // A bare FAMILY without "@" passes only where addressOptional. "wind@" with nothing after
        // the "@" is always refused.
        if (item.empty() && !(addressOptional && !addressGiven)) return bad("no address");
        if (!item.empty()) {
            const auto address = parseUnsigned(cut(item, ':'), 247);
            if (!address || *address < 1) return bad("the address must be 1 to 247");
            d.address = static_cast<uint8_t>(*address);
        }
        if (!item.empty()) {
            const auto baud = parseUnsigned(cut(item, ':'), 1000000);
            // A missing or unreadable bitrate is searched for as 0. The config stores the rate's
            // position in kBitrates, not the rate itself.
            auto index = std::find(kBitrates.begin(), kBitrates.end(), baud.value_or(0));
            if (index == kBitrates.end()) return bad("the bitrate must be 9600 to 115200");
            d.line.bitrateIndex = static_cast<uint16_t>(index - kBitrates.begin());
        }
        if (!item.empty()) {
            const auto framing = framingIndex(item);
            if (!framing) return bad("the framing must be 8N1, 8E1, 8O1, 8N2 or SL");
            d.line.framingIndex = *framing;
        }
        // Serial numbers follow list order, so a default of 1000 gives 1000, 1001, 1002.
        d.serial = defaults.serial + static_cast<uint32_t>(out.size());
        out.push_back(d);
    }
    return {};
}

}  // namespace dz::sim
