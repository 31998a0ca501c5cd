#include "session/finder.h"

#include <algorithm>
#include <array>

#include "sensor/nv_block.h"
#include "sensor/poll_plan.h"
#include "sensor/register_meanings.h"
#include "sensor/sensor_identity.h"
#include "modbus/frames.h"
#include "modbus/reply_parser.h"
#include "numbers/translation_mark.h"

namespace dz::device {

namespace {

// The probe: serial number and firmware version; after a find, the identity with the line
// settings behind it (node address, bitrate, framing, reply delay).
constexpr uint16_t kIdentityStart = kIdentityBlock.start;
constexpr uint8_t kProbeCount = kIdentityBlock.count;
constexpr uint8_t kIdentityCount = kFinderIdentityBlock.count;
constexpr uint16_t kOptionsRegister = kNvFirstRegister + kNvOptionsWord;
constexpr uint16_t kStatisticsProbeStart = kStatsProbeBlock.start;
constexpr uint8_t kStatisticsProbeCount = kStatsProbeBlock.count;
constexpr uint8_t kIllegalDataAddress = 2;
// The reads after a find are owed to a device known to be there: a lost reply is asked again.
constexpr int kAttemptsAfterFind = 3;
constexpr size_t kBufferLimit = 512;
constexpr uint16_t kSLCompFraming = 4;

}  // namespace

Finder::Finder(Seams seams, FinderListener& listener)
    : m_seams(std::move(seams)), m_listener(listener) {}

void Finder::start(const std::string& portName, ScanPlan plan) {
    if (running()) return;
    m_plan = std::move(plan);
    m_portName = portName;
    m_finds.clear();
    m_traffic.clear();
    m_next = 0;
    m_portOpen = false;
    if (m_seams.port.Connected()) {
        // Someone uses it: its settings are not ours to change.
        m_listener.finished(ScanEnd::PortFailed, portName + " is open already; disconnect first");
        return;
    }
    if (m_plan.probeCount() == 0) {
        m_listener.finished(ScanEnd::NothingFound, "nothing to scan");
        return;
    }
    m_stage = Stage::Probe;
    m_seams.port.setPort(portName);
    m_seams.tick.start();
    sendProbe();
}

void Finder::stop() {
    if (running()) finish(ScanEnd::Stopped, "stopped");
}

void Finder::runToEnd(const std::function<void(int64_t)>& sleepUntilUs, int64_t pollUs) {
    while (running()) {
        Tick();
        if (!running()) break;
        sleepUntilUs(std::min(m_deadlineUs, m_seams.nowUs() + pollUs));
    }
}

bool Finder::openSetting(size_t index) {
    serial::CommPort& port = m_seams.port;
    if (m_portOpen) port.CloseConnection();
    m_openSetting = index;
    const LineSetting& s = m_plan.settings[index];
    port.setBaudRate(s.baud);
    port.setParity(parityOf(s.framing));
    port.setStopBits(stopBitsOf(s.framing));
    port.OpenConnection();
    m_portOpen = port.Connected() != 0;
    if (!m_portOpen) {
        const std::string why = port.LastError();
        finish(ScanEnd::PortFailed, why.empty() ? "cannot open " + m_portName : why);
    }
    return m_portOpen;
}

void Finder::sendProbe() {
    const size_t settingIndex = (m_next % m_plan.probesPerPass()) / m_plan.addresses.size();
    const bool newSetting = !m_portOpen || settingIndex != m_openSetting;
    // A reply heard at another setting is no reply: the previous probe is of no account.
    if (newSetting) m_previousProbe.reset();
    if (newSetting && !openSetting(settingIndex)) return;
    m_stage = Stage::Probe;
    m_trafficThisProbe = false;
    m_askingAgain = m_askAgain.has_value();
    const uint8_t asked = m_askAgain.value_or(address());
    m_askAgain.reset();
    m_current = Find{};
    m_current.address = asked;
    m_current.setting = setting();
    m_listener.progress(
        {m_next, m_plan.probeCount(), setting(), address(), m_plan.remainingUs(m_next)});
    if (!running()) return;  // stopped from the progress report
    m_attempt = 1;
    send(kIdentityStart, kProbeCount);
}

void Finder::send(uint16_t start, uint8_t count) {
    serial::CommPort& port = m_seams.port;
    modbus::RequestBuilder& request = m_request;
    request.buildReadHolding(m_current.address, start, count);
    m_start = start;
    m_count = count;
    m_buffer.clear();
    port.PurgeCommPort(serial::kPurgeAll);
    // The wait is counted from before the write: the request's own time on the wire is in it.
    const int64_t sentUs = m_seams.nowUs();
    if (!port.WriteComm(request.RequestFrame.data(), static_cast<long>(request.RequestLength))) {
        finish(ScanEnd::PortFailed, m_portName + " takes no data any more (unplugged?)");
        return;
    }
    // A network port's round trip comes on top of the line's own time.
    const int linkMs = std::max(m_plan.linkDelayMs, port.LinkDelayMs());
    // A find's own reads, and a probe asked again after a late reply, allow the assumed delay
    // whatever the pass: the sensor is there.
    const int delayMs = m_stage == Stage::Probe && !m_askingAgain
                            ? m_plan.passReplyDelayMs(pass())
                            : m_plan.assumedReplyDelayMs;
    m_deadlineUs =
        sentUs + probeTiming(setting(), delayMs, count).totalUs() + int64_t{linkMs} * 1000;
}

bool Finder::foundAlready() const {
    if (pass() == 0) return false;
    const uint8_t a = address();
    return std::any_of(m_finds.begin(), m_finds.end(), [a](const Find& f) {
        return f.kind == Find::Kind::Sensor && f.address == a;
    });
}

bool Finder::lateReplyOfPrevious() const {
    if (!quickPass() || m_askingAgain || !m_previousProbe || m_buffer.empty()) return false;
    modbus::RequestBuilder earlier;
    earlier.buildReadHolding(*m_previousProbe, kIdentityStart, kProbeCount);
    const modbus::ReplyExpectation expected{*m_previousProbe, modbus::kFnReadHolding, kProbeCount,
                                            earlier.frame()};
    return modbus::ReplyAmongNoise(m_buffer, expected).has_value() ||
           modbus::JudgeReply(m_buffer, expected) == modbus::ReplyVerdict::Answer;
}

void Finder::nextProbe() {
    if (m_stage == Stage::Probe && lateReplyOfPrevious()) {
        // Asked again now, before the plan goes on; this probe's own turn is not lost.
        m_askAgain = m_previousProbe;
        m_previousProbe.reset();
        sendProbe();
        return;
    }
    m_previousProbe = m_askingAgain ? std::nullopt : std::optional<uint8_t>(m_current.address);
    while (++m_next < m_plan.probeCount() && foundAlready()) {
    }
    if (m_next < m_plan.probeCount()) {
        sendProbe();
        return;
    }
    const bool anySensor = std::any_of(m_finds.begin(), m_finds.end(),
                                       [](const Find& f) { return f.kind == Find::Kind::Sensor; });
    if (anySensor)
        finish(ScanEnd::Found, "scan complete");
    else
        finish(ScanEnd::NothingFound, m_finds.empty() ? "no device found" : "no sensor found");
}

void Finder::Tick() {
    if (!running()) return;
    std::array<unsigned char, 256> chunk{};
    for (;;) {
        const unsigned long n =
            m_seams.port.ReadComm(chunk.data(), static_cast<long>(chunk.size()));
        if (n == 0) break;
        const size_t take =
            std::min<size_t>(n, kBufferLimit - std::min(kBufferLimit, m_buffer.size()));
        m_buffer.insert(m_buffer.end(), chunk.begin(), chunk.begin() + take);
        if (n < chunk.size()) break;
    }
    const std::optional<Reply> reply = replyInBuffer();
    const bool timedOut = m_seams.nowUs() >= m_deadlineUs;
    if (!reply && !timedOut) return;
    if (reply && reply->amongNoise && !quickPass()) noteNoise();

    switch (m_stage) {
        case Stage::Probe:
            if (reply) {
                onProbeReply(*reply);
            } else {
                if (!m_buffer.empty()) noteTraffic();
                nextProbe();
            }
            break;
        case Stage::Identity:
            if (reply && !reply->exception)
                onIdentity(*reply);
            else
                resendOrGiveUp();
            break;
        case Stage::Options:
            if (reply && !reply->exception) {
                m_options = reply->values.at(0);
                list();
            } else {
                resendOrGiveUp();
            }
            break;
        case Stage::StatisticsProbe:
            if (reply && (!reply->exception || reply->code == kIllegalDataAddress)) {
                m_probeAnswered = !reply->exception;
                list();
            } else {
                resendOrGiveUp();
            }
            break;
        case Stage::Idle:
            break;
    }
}

std::optional<Finder::Reply> Finder::replyInBuffer() const {
    // The request as send() built it: its echo and its reply are judged against it.
    const modbus::ReplyExpectation expected{m_current.address, modbus::kFnReadHolding, m_count,
                                            m_request.frame()};
    // Judged as the link will judge it; a reply among noise is still an answer here, as the
    // sensor is there, but the find says that the link will not take it as it comes.
    std::span<const uint8_t> frame(m_buffer);
    // An adapter's echo of the probe is dropped as the engine drops it: an exact copy at the
    // start (a read's reply is never a copy of its request).
    const auto sent = m_request.frame();
    if (frame.size() >= sent.size() && std::equal(sent.begin(), sent.end(), frame.begin()))
        frame = frame.subspan(sent.size());
    bool amongNoise = false;
    switch (modbus::JudgeReply(frame, expected)) {
        case modbus::ReplyVerdict::Answer:
        case modbus::ReplyVerdict::Exception:
            break;
        default: {
            const auto noisy = modbus::ReplyAmongNoise(frame, expected);
            if (!noisy) return std::nullopt;
            frame = noisy->frame;
            // Bytes after a whole reply come when the link has taken it already; bytes ahead
            // of it make the link's attempt fail.
            amongNoise = noisy->offset > 0;
        }
    }
    if (frame.size() == modbus::kExceptionReplyLength)
        return Reply{true, frame[2], {}, amongNoise};
    Reply r{false, 0, modbus::ReplyWords(frame, m_count), amongNoise};
    // A device whose byte count announces fewer registers than it sends is no sensor of ours.
    if (r.values.size() != m_count) return std::nullopt;
    return r;
}

void Finder::onProbeReply(const Reply& reply) {
    if (reply.exception) {
        m_current.kind = Find::Kind::OtherModbus;
        m_current.exceptionCode = reply.code;
        m_current.family = "Modbus device, not a sensor of this kind (exception " +
                           std::to_string(reply.code) + ")";
        m_finds.push_back(m_current);
        m_listener.found(m_current);
        if (running()) nextProbe();  // not what the user looks for: the search goes on
        return;
    }
    m_current.serial = uint32_t{reply.values[0]} | uint32_t{reply.values[1]} << 16;
    m_current.firmware = uint32_t{reply.values[2]} << 16 | reply.values[3];
    // On a whole-bus scan a sensor that also answers at a neighbouring setting is listed once.
    for (const Find& f : m_finds) {
        if (f.kind == Find::Kind::Sensor && f.address == m_current.address &&
            f.serial == m_current.serial && f.firmware == m_current.firmware) {
            nextProbe();
            return;
        }
    }
    m_options.reset();
    m_probeAnswered.reset();
    m_stage = Stage::Identity;
    m_attempt = 1;
    send(kIdentityStart, kIdentityCount);
}

void Finder::onIdentity(const Reply& reply) {
    const auto& v = reply.values;
    m_current.serial = uint32_t{v[0]} | uint32_t{v[1]} << 16;
    m_current.firmware = uint32_t{v[2]} << 16 | v[3];
    m_current.confirmed = true;
    // v[4] is the node address, which answered already. The framing register is the sensor's
    // own word on how it listens; a bitrate is never heard a step off.
    if (v[6] < std::size(kScanFramings)) {
        m_current.setting.framing = kScanFramings[v[6]];
    } else if (v[6] == kSLCompFraming) {
        m_current.setting.framing = Framing::N1;
        m_current.slComp = true;
    }
    m_current.replyDelayMs = v[7];
    readOptionsOrProbe();
}

void Finder::readOptionsOrProbe() {
    const Features features = featuresOfFirmware(m_current.firmware);
    m_attempt = 1;
    if (features.familyQX2) {
        m_stage = Stage::Options;
        send(kOptionsRegister, 1);
    } else if (features.statsProbe) {
        m_stage = Stage::StatisticsProbe;
        send(kStatisticsProbeStart, kStatisticsProbeCount);
    } else {
        list();
    }
}

void Finder::resendOrGiveUp() {
    if (!m_buffer.empty()) noteTraffic();
    if (++m_attempt <= kAttemptsAfterFind) {
        send(m_start, m_count);
        return;
    }
    // The sensor answered the probe: it is listed with what is known of it.
    if (m_stage == Stage::Identity)
        readOptionsOrProbe();
    else
        list();
}

void Finder::list() {
    m_current.family = familyText(m_current.firmware, m_options, m_probeAnswered);
    m_finds.push_back(m_current);
    m_listener.found(m_current);
    if (!running()) return;  // stopped from the report
    if (m_plan.wholeBus)
        nextProbe();
    else
        finish(ScanEnd::Found, "found");
}

void Finder::noteNoise() {
    m_current.lineNote = DZ_TRANSLATE_NOOP(
        "Window",
        "noise on the line: its replies come among bytes of no frame, which the link counts as "
        "failed replies; check the line's termination and bias, and for another device talking");
}

void Finder::noteTraffic() {
    if (m_trafficThisProbe || quickPass()) return;
    m_trafficThisProbe = true;
    const LineSetting& s = setting();
    if (std::find(m_traffic.begin(), m_traffic.end(), s) != m_traffic.end()) return;
    m_traffic.push_back(s);
    m_listener.traffic(s, "traffic at " + settingText(s) + ", no valid frame");
}

void Finder::finish(ScanEnd end, const std::string& message) {
    m_stage = Stage::Idle;
    m_seams.tick.stop();
    if (m_portOpen) {
        m_seams.port.PurgeCommPort(serial::kPurgeAll);
        m_seams.port.CloseConnection();
        m_portOpen = false;
    }
    m_listener.finished(end, message);
}

}  // namespace dz::device
