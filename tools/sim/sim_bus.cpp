#include "tools/sim/sim_bus.h"

#include <algorithm>

#include "tools/sim/sim_options.h"

namespace dz::sim {

Bus::Member::Member(const DeviceConfig& config, int64_t nowMs, Engine::PortSettings portSettings,
                    const Engine::Sink& log, const Engine::Sink& notice)
    : device(config, nowMs), engine(device, faults, std::move(portSettings), log, notice) {}

Bus::Bus(const std::vector<DeviceConfig>& sensors, const std::vector<std::string>& faults,
         Engine::PortSettings portSettings, const Engine::Sink& log, const Engine::Sink& notice,
         int64_t nowMs) {
    for (const DeviceConfig& config : sensors) {
        // With one sensor the lines look as they always did; on a bus each says whose it is.
        const std::string who = sensors.size() > 1 ? std::string(config.family->name) + "@" +
                                                         std::to_string(config.address) + ": "
                                                   : std::string();
        auto tag = [who](const Engine::Sink& sink) -> Engine::Sink {
            if (!sink) return {};
            return [who, sink](const std::string& line) { sink(who + line); };
        };
        m_members.push_back(
            std::make_unique<Member>(config, nowMs, portSettings, tag(log), tag(notice)));
        for (const auto& spec : faults) m_members.back()->faults.apply(spec, nowMs);
    }
}

void Bus::advanceTo(int64_t nowMs) {
    for (auto& m : m_members) m->device.advanceTo(nowMs);
}

void Bus::receive(std::span<const uint8_t> bytes, int64_t nowMs) {
    for (auto& m : m_members)
        if (m->onLine) m->engine.receive(bytes, nowMs);
    echo(bytes, nowMs);
}

void Bus::echo(std::span<const uint8_t> bytes, int64_t nowMs) {
    // A frame starts after a silence; a master writes its request in one go, so a few
    // milliseconds tell one frame from the next.
    constexpr int64_t kFrameGapMs = 3;
    const bool frameStart = m_lastReceivedMs < 0 || nowMs - m_lastReceivedMs > kFrameGapMs;
    m_lastReceivedMs = nowMs;
    const auto mode = m_members.front()->faults.settings().echo;
    if (mode == FaultSettings::Echo::Off || bytes.empty()) return;
    const size_t skip = mode == FaultSettings::Echo::SkipFirst && frameStart ? 1 : 0;
    m_echo.insert(m_echo.end(), bytes.begin() + static_cast<std::ptrdiff_t>(skip), bytes.end());
}

void Bus::service(int64_t nowMs) {
    for (auto& m : m_members) m->engine.service(nowMs);
}

Bytes Bus::takeDue(int64_t nowMs) {
    Bytes echoed;
    echoed.swap(m_echo);
    Bytes line;
    int talkers = 0;
    for (auto& m : m_members) {
        Bytes out = m->engine.takeDue(nowMs);
        // A reply under way when the sensor left the line never arrives.
        if (out.empty() || !m->onLine) continue;
        line = ++talkers == 1 ? std::move(out) : collide(line, out);
    }
    if (talkers > 1) ++m_collisions;
    if (echoed.empty()) return line;
    echoed.insert(echoed.end(), line.begin(), line.end());
    return echoed;
}

int64_t Bus::nextDeadline() const {
    int64_t next = m_echo.empty() ? -1 : m_lastReceivedMs;
    for (const auto& m : m_members) {
        for (int64_t due : {m->engine.nextDeadline(), m->device.nextEventMs()}) {
            if (due >= 0 && (next < 0 || due < next)) next = due;
        }
    }
    return next;
}

std::string Bus::switchSensors(std::string_view word, std::string_view rest) {
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
    const auto address = parseUnsigned(rest, 247);
    if (!address || *address < 1)
        return "error: " + std::string(word) + " needs a node address 1..247, e.g. '" +
               std::string(word) + " 9'";
    size_t switched = 0;
    for (auto& m : m_members) {
        if (m->device.address() != *address) continue;
        m->onLine = word == "on";
        ++switched;
    }
    if (switched == 0) return "error: no sensor at address " + std::to_string(*address);
    return std::string(word) + " " + std::to_string(*address) + ": " + std::to_string(switched) +
           (switched == 1 ? " sensor" : " sensors");
}

std::string Bus::command(std::string_view line, int64_t nowMs, bool& quit) {
    const std::string_view word = line.substr(0, line.find(' '));
    if (word == "off" || word == "on")
        return switchSensors(word, word.size() < line.size() ? line.substr(word.size()) : "");
    if (m_members.size() > 1 && line.substr(0, line.find(' ')) == "status")
        return "status " + statusLine(nowMs);
    return m_members.front()->engine.command(line, nowMs, quit);
}

std::string Bus::statusLine(int64_t nowMs) const {
    std::string text;
    for (const auto& m : m_members)
        text += (text.empty() ? "" : "; ") + m->engine.statusLine(nowMs);
    if (m_members.size() > 1) text += "; collisions=" + std::to_string(m_collisions);
    return text;
}

Bytes collide(const Bytes& first, const Bytes& second) {
    Bytes line(std::max(first.size(), second.size() + 1), 0xFF);
    for (size_t i = 0; i < line.size(); ++i) {
        if (i < first.size()) line[i] &= first[i];
        if (i >= 1 && i - 1 < second.size()) line[i] &= second[i - 1];
    }
    return line;
}

namespace {

std::string_view cut(std::string_view& rest, char separator) {
    const size_t at = rest.find(separator);
    const std::string_view head = rest.substr(0, at);
    rest = at == std::string_view::npos ? std::string_view{} : rest.substr(at + 1);
    return head;
}

}  // namespace

std::string parseBus(std::string_view text, const DeviceConfig& defaults,
                     std::vector<DeviceConfig>& out) {
    out.clear();
    std::string_view rest = text;
    while (!rest.empty() || out.empty()) {
        std::string_view item = cut(rest, ',');
        const std::string itemText(item);
        auto bad = [&](const std::string& why) {
            return "invalid sensor '" + itemText + "' for --bus: " + why +
                   " (expected FAMILY@ADDRESS[:BAUD[:FRAMING]], e.g. wind@9:57600:8E1)";
        };
        const std::string_view familyName = cut(item, '@');
        DeviceConfig d = defaults;
        d.family = findFamily(familyName);
        if (!d.family) return bad("unknown family '" + std::string(familyName) + "'");
        if (item.empty()) return bad("no address");
        const auto address = parseUnsigned(cut(item, ':'), 247);
        if (!address || *address < 1) return bad("the address must be 1 to 247");
        d.address = static_cast<uint8_t>(*address);
        if (!item.empty()) {
            const auto baud = parseUnsigned(cut(item, ':'), 1000000);
            auto index = std::find(kBitrates.begin(), kBitrates.end(), baud.value_or(0));
            if (index == kBitrates.end()) return bad("the bitrate must be 9600 to 115200");
            d.line.bitrateIndex = static_cast<uint16_t>(index - kBitrates.begin());
        }
        if (!item.empty()) {
            const auto framing = framingIndex(item);
            if (!framing) return bad("the framing must be 8N1, 8E1, 8O1, 8N2 or SL");
            d.line.framingIndex = *framing;
        }
        d.serial = defaults.serial + static_cast<uint32_t>(out.size());
        out.push_back(d);
    }
    return {};
}

}  // namespace dz::sim
