/*
 * Runs one sensor's transactions over a link that other sessions may share. Every identify and
 * poll goes through onLine, which points the link at this address and puts back this sensor's
 * reply-timing flag. It listens to the engine's events only for the length of the call, then keeps
 * what timing the link learnt. poll identifies first when no identity is held. Readings and status
 * are computed on demand from the last values, and linkEvent turns engine events into the
 * statistics counters.
 */
#include "session/sensor_session.h"

namespace dz::device {

SensorSession::SensorSession(DeviceLink& link, int address, Clock clock)
    : m_link(link), m_address(address), m_clock(std::move(clock)),
      m_slowReplies(link.slowReplies()) {}

SensorSession::~SensorSession() {
    // Only a session still registered with the tap has to unregister here.
    if (m_listening) m_link.tap().remove(*this);
}

Outcome SensorSession::onLine(const std::function<Outcome()>& step) {
    LineSettings line = m_link.line();
    line.address = m_address;
    m_link.attach(line);
    // Another session's turn may have changed the link's flag, so this sensor's own is put back
    // before it asks.
    m_link.setSlowReplies(m_slowReplies);
    m_link.tap().add(*this);
    m_listening = true;
    const Outcome o = step();
    m_link.tap().remove(*this);
    m_listening = false;
    // Read after the step, so what the link learnt during this call carries over to this sensor's
    // next turn.
    m_slowReplies = m_link.slowReplies();
    return o;
}

Outcome SensorSession::identify() {
    return onLine([this] {
        Identity id;
        Outcome o = readIdentity(m_link, id);
        if (o) m_identity = id;
        return o;
    });
}

Outcome SensorSession::poll() {
    if (!m_identity) {
        if (Outcome o = identify(); !o) return o;
    }
    return onLine([this] {
        RegisterValues values;
        // The length of the live block follows from the family: the one place this session
        // asks for it.
        Outcome o = readLive(m_link, m_identity->features, values);
        // A failed read clears both the values and their time, so readings() and status() then
        // return nothing rather than old values.
        m_values = o ? std::move(values) : RegisterValues{};
        m_valuesAtMs = o ? std::optional<int64_t>(m_clock()) : std::nullopt;
        return o;
    });
}

std::vector<SensorReading> SensorSession::readings() const {
    if (!m_identity) return {};
    return readingsFrom(m_identity->features, m_values);
}

std::vector<StatusBitState> SensorSession::status() const {
    if (!m_identity) return {};
    return statusFrom(m_identity->features, m_values);
}

void SensorSession::linkEvent(const modbus::LinkEvent& e) {
    using K = modbus::LinkEventKind;
    switch (e.kind) {
        case K::Sent:
            ++m_stats.requests;
            break;
        case K::Timeout:
            ++m_stats.timeouts;
            break;
        case K::CrcError:
            ++m_stats.damaged;
            break;
        case K::Exception:
            ++m_stats.exceptions;
            // The early return keeps a refusal out of the failure counts below, whether or not it
            // ends the transaction.
            m_stats.lastAnswerMs = m_clock();
            // The refusal that ends a transaction is its answer. One the engine takes as an
            // answer itself (the statistics probe's) was counted with its bytes, just before.
            if (e.final && !e.accepted) ++m_stats.answered;
            return;
        case K::Received:
            if (e.accepted) {
                ++m_stats.answered;
                m_stats.lastAnswerMs = m_clock();
            }
            break;
        default:
            break;
    }
    // A final attempt that was not accepted ends the transaction unanswered. A timeout also counts
    // as a no-answer; a CRC error counts only as a failure.
    if (e.final && !e.accepted) {
        ++m_stats.failures;
        if (e.kind == K::Timeout) ++m_stats.noAnswers;
    }
}

}  // namespace dz::device
