/*
 * Tests one line by first listening to it while nothing is asked, then reading the identity block
 * from each address in turn, round after round, until the run's time is up. While reading, the
 * doctor sits on the link's tap, so linkEvent tallies every send, echo, reply, timeout and error
 * for the address that readOnce has put in m_current. Line error counters taken before and after
 * are reduced to their difference, and judgeLine turns the whole tally into findings.
 */
#include "session/line_doctor.h"

#include <algorithm>
#include <array>

#include "sensor/poll_plan.h"

namespace dz::device {

namespace {

// A few attempts' bytes are enough to see a pattern.
constexpr size_t kRepliesKept = 16;
// Only the first idle bytes are kept as a sample; idleBytes still counts every byte heard.
constexpr size_t kIdleBytesKept = 16;
// How often the silent line is looked at.
constexpr int kListenSliceMs = 20;
// The line settles after the port opened (a transceiver switching on) before it is listened to.
constexpr int kSettleMs = 50;

// A counter that went down between the two samples gives 0 for that counter instead of a wrapped
// difference: before 5, after 3 gives 0.
LineErrorCounts since(const LineErrorCounts& before, const LineErrorCounts& after) {
    const auto d = [](uint64_t a, uint64_t b) { return b >= a ? b - a : 0; };
    return {d(before.parity, after.parity), d(before.framing, after.framing),
            d(before.overrun, after.overrun), d(before.breaks, after.breaks)};
}

}  // namespace

// Listens for 30% of the run, within fixed limits: a runMs of 1000 gives 300 before the clamp.
int64_t DoctorOptions::silenceMs() const {
    return std::clamp(runMs * 3 / 10, kShortestSilenceMs, kLongestSilenceMs);
}

LineDoctor::LineDoctor(DoctorLine line, DoctorOptions options)
    : m_line(std::move(line)), m_options(std::move(options)) {
    const LineSettings& l = m_line.link.line();
    m_tally.baud = l.baud;
    m_tally.framing = wireFraming(l.framing);
    // Any echo mode other than Off counts as removal, which decides below whether an echo left in
    // the reply is tallied.
    m_tally.echoRemoval = m_line.link.engine().Echo != modbus::EchoMode::Off;
    for (int a : m_options.addresses) {
        AddressTally t;
        t.address = a;
        m_tally.addresses.push_back(std::move(t));
    }
}

double LineDoctor::sinceUs(int64_t fromUs) const {
    return static_cast<double>(m_line.clockUs() - fromUs) / 1000.0;
}

std::vector<Finding> LineDoctor::run(const std::function<void(const DoctorProgress&)>& progress) {
    m_startUs = m_line.clockUs();
    // Without a lineErrors seam, or when either sample is empty, the tally's lineErrors stays as
    // it was.
    const auto errorsBefore = m_line.lineErrors ? m_line.lineErrors() : std::nullopt;
    listen(progress);
    // The tap is held only while reading, so the listening phase adds no link events.
    m_line.link.tap().add(*this);
    readAll(progress);
    m_line.link.tap().remove(*this);
    const auto errorsAfter = m_line.lineErrors ? m_line.lineErrors() : std::nullopt;
    if (errorsBefore && errorsAfter) m_tally.lineErrors = since(*errorsBefore, *errorsAfter);
    m_tally.stopped = stopped();
    return judgeLine(m_tally);
}

void LineDoctor::listen(const std::function<void(const DoctorProgress&)>& progress) {
    serial::CommPort& port = m_line.port;
    // Purging both before and after the settle drops whatever the opening port produced before the
    // silence is measured.
    port.PurgeCommPort(serial::kPurgeAll);
    m_line.wait(kSettleMs);
    port.PurgeCommPort(serial::kPurgeAll);
    const int64_t fromUs = m_line.clockUs();
    const int64_t length = m_options.silenceMs();
    std::array<unsigned char, 256> buffer{};
    for (;;) {
        const auto listened = static_cast<int64_t>(sinceUs(fromUs));
        if (progress) progress({"listening to the silent line", listened, m_options.runMs});
        if (listened >= length || stopped()) break;
        // Each wait is one slice at most and never goes past the silence length.
        m_line.wait(static_cast<int>(std::min<int64_t>(kListenSliceMs, length - listened)));
        const unsigned long n = port.ReadComm(buffer.data(), static_cast<long>(buffer.size()));
        m_tally.idleBytes += n;
        for (unsigned long i = 0; i < n && m_tally.idleSample.size() < kIdleBytesKept; ++i)
            m_tally.idleSample.push_back(buffer[i]);
    }
    m_tally.silenceMs = static_cast<int64_t>(sinceUs(fromUs));
}

void LineDoctor::readAll(const std::function<void(const DoctorProgress&)>& progress) {
    // The end is counted from the run's start, so the listening time is part of runMs.
    const int64_t endUs = m_startUs + m_options.runMs * 1000;
    const LineSettings line = m_line.link.line();
    // What the engine has learnt of each sensor's pace, kept per address as a bus keeps it.
    std::vector<bool> slow(m_tally.addresses.size(), m_line.link.slowReplies());
    for (int round = 0;; ++round) {
        for (size_t i = 0; i < m_tally.addresses.size(); ++i) {
            AddressTally& a = m_tally.addresses[i];
            if (progress)
                progress({"reading address " + std::to_string(a.address),
                          (m_line.clockUs() - m_startUs) / 1000, m_options.runMs});
            LineSettings at = line;
            at.address = a.address;
            m_line.link.attach(at);
            m_line.link.setSlowReplies(slow[i]);
            const bool goOn = readOnce(a);
            slow[i] = m_line.link.slowReplies();
            // On an interrupt or a lost port the link gets its original settings back before
            // returning.
            if (!goOn || stopped()) {
                m_line.link.attach(line);
                return;
            }
            m_line.wait(m_options.gapMs);
        }
        // At least kFewestReads rounds are made even when the time is already over.
        if (round + 1 >= DoctorOptions::kFewestReads && m_line.clockUs() >= endUs) break;
    }
    m_line.link.attach(line);
    if (progress) progress({"done", m_options.runMs, m_options.runMs});
}

bool LineDoctor::readOnce(AddressTally& a) {
    // linkEvent tallies only while this points at an address; events outside a read are ignored.
    m_current = &a;
    m_silentAttempt = false;
    std::vector<uint16_t> values;
    const Outcome o = m_line.link.read(kIdentityBlock.start, kIdentityBlock.count, values);
    m_current = nullptr;
    // An interrupted read is not counted as a read.
    if (o.failure == Failure::Interrupted) return false;
    ++a.reads;
    if (o.failure == Failure::Port) {
        m_tally.portGone = o.message;
        return false;
    }
    if (o) ++a.answered;
    return true;
}

// Removes only the bytes the latest Received event kept, and only if it kept any.
void LineDoctor::dropLastKept(AddressTally& a) {
    if (m_keptLast && !a.failedReplies.empty()) a.failedReplies.pop_back();
    m_keptLast = false;
}

void LineDoctor::linkEvent(const modbus::LinkEvent& e) {
    AddressTally* a = m_current;
    if (!a) return;
    using K = modbus::LinkEventKind;
    switch (e.kind) {
        case K::Sent: {
            ++a->attempts;
            ++m_tally.sent;
            m_sentUs = m_line.clockUs();
            m_heardThisAttempt = false;
            m_request.assign(e.bytes.begin(), e.bytes.end());
            const int wait = m_line.link.engine().ReplyWaitMs();
            // A shortestWaitMs of 0 means that no wait has been recorded yet.
            a->shortestWaitMs = a->shortestWaitMs == 0 ? wait : std::min(a->shortestWaitMs, wait);
            break;
        }
        case K::Echo:
            ++m_tally.echoes;
            break;
        case K::Received:
            if (e.accepted) {
                // After an attempt that heard nothing the reply may be that attempt's, late:
                // its time is not known.
                if (!m_silentAttempt) a->replyMs.push_back(sinceUs(m_sentUs));
                break;
            }
            if (e.bytes.empty()) break;
            m_heardThisAttempt = true;
            m_keptLast = false;
            if (e.partialEcho) {
                // Said as an echo; the copy's bytes would only hide the reply's.
                ++m_tally.partialEchoes;
                break;
            }
            // With echo removal off, a reply that begins with the exact request is counted as an
            // echo left on the line.
            if (!m_tally.echoRemoval && e.bytes.size() >= m_request.size() &&
                std::equal(m_request.begin(), m_request.end(), e.bytes.begin()))
                ++m_tally.echoesLeft;
            if (a->failedReplies.size() < kRepliesKept) {
                a->failedReplies.emplace_back(e.bytes.begin(), e.bytes.end());
                m_keptLast = true;
            }
            break;
        case K::StaleReply:
            // A late answer to an earlier attempt, not a reply this line spoilt.
            dropLastKept(*a);
            ++a->late;
            break;
        case K::Timeout:
            // An attempt is silent only if no bytes came in it; the flag also keeps the next
            // accepted reply's time out of replyMs.
            if (!m_heardThisAttempt) {
                ++a->silent;
                m_silentAttempt = true;
            }
            break;
        case K::CrcError:
            ++a->crcErrors;
            break;
        case K::Exception:
            // A refusal is said as such, not as a damaged reply.
            dropLastKept(*a);
            // Only exceptions not marked accepted are counted as refusals.
            if (!e.accepted) {
                ++a->exceptions;
                a->exceptionCode = e.code;
            }
            break;
        case K::WrongAddress:
            ++a->otherNode;
            break;
        case K::PortReopened:
        case K::WatchdogDisconnect:
            break;
    }
}

}  // namespace dz::device
