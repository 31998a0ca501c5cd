#include "bus/bus_turns.h"

#include <algorithm>

namespace dz::bus {

namespace {

constexpr int kLowestAddress = 1;
constexpr int kHighestAddress = 247;
// The engine's attempts for a sensor that answers, and for one that has gone silent.
constexpr int kAttempts = 3;
constexpr int kAttemptsWhileSilent = 1;
// Pauses double up to here in cycles; the time cap ends longer ones anyway.
constexpr int kLongestPauseDoublings = 10;

}  // namespace

BusTurns::BusTurns(device::DeviceLink& link, device::SensorSession::Clock clock)
    : m_link(link), m_clock(std::move(clock)) {}

device::SensorSession* BusTurns::add(int address) {
    if (address < kLowestAddress || address > kHighestAddress || find(address)) return nullptr;
    m_members.push_back({std::make_unique<device::SensorSession>(m_link, address, m_clock), {}});
    return m_members.back().session.get();
}

void BusTurns::remove(size_t i) {
    if (i < m_members.size()) m_members.erase(m_members.begin() + static_cast<ptrdiff_t>(i));
}

std::optional<size_t> BusTurns::find(int address) const {
    for (size_t i = 0; i < m_members.size(); ++i)
        if (m_members[i].session->address() == address) return i;
    return std::nullopt;
}

void BusTurns::expect(size_t i, std::optional<uint32_t> serial, std::string family) {
    Member& m = m_members.at(i);
    m.state.expectedSerial = serial;
    m.state.expectedFamily = std::move(family);
    if (m.session->identity()) compareIdentity(m);
}

void BusTurns::acceptIdentity(size_t i) {
    Member& m = m_members.at(i);
    const auto& id = m.session->identity();
    if (!id) return;
    m.state.expectedSerial = id->serial;
    if (!m.state.expectedFamily.empty()) m.state.expectedFamily = device::familyName(id->features);
    m.state.foreignSerial.reset();
    m.state.foreignFamily.reset();
}

void BusTurns::hold(size_t i, bool held) {
    MemberState& s = m_members.at(i).state;
    s.held = held;
    if (!held) {
        s.dueCycle = m_cycle;
        s.dueAtMs = m_clock();
    }
}

bool BusTurns::due(size_t i) const {
    const MemberState& s = m_members.at(i).state;
    if (s.held) return false;
    return m_cycle >= s.dueCycle || m_clock() >= s.dueAtMs;
}

std::vector<BusTurns::Turn> BusTurns::cycle() {
    std::vector<Turn> turns;
    for (size_t i = 0; i < m_members.size(); ++i)
        if (due(i)) turns.push_back(turn(i));
    ++m_cycle;
    return turns;
}

bool BusTurns::identityDue(const Member& m) const {
    return !m.session->identity() || m.state.turnsSinceIdentity >= kIdentityEveryTurns;
}

BusTurns::Turn BusTurns::turn(size_t i) {
    Member& m = m_members[i];
    // A sensor believed dead is asked once, not three times: the others wait for one
    // time-out per pause at most.
    m_link.setAttemptLimit(m.state.silentTurns > 0 ? kAttemptsWhileSilent : kAttempts);
    device::Outcome o;
    if (identityDue(m)) o = identify(m);
    // A session's calls return only once its transaction is over, so the turn after this
    // one starts on a quiet line.
    if (o) o = m.session->poll();
    m_link.setAttemptLimit(kAttempts);
    // A turn cut short by the owner (Stop, a window closing) says nothing of the sensor: it
    // is asked again at the next cycle as if this one had not been.
    if (o.failure == device::Failure::Interrupted) return {i, std::move(o)};
    ++m.state.turnsSinceIdentity;
    // A refusal is an answer: the sensor is there.
    if (o || o.failure == device::Failure::Exception)
        answered(m);
    else
        silent(m);
    return {i, std::move(o)};
}

device::Outcome BusTurns::identify(Member& m) {
    device::Outcome o = m.session->identify();
    if (o) {
        m.state.turnsSinceIdentity = 0;
        compareIdentity(m);
    }
    return o;
}

void BusTurns::compareIdentity(Member& m) {
    const auto& id = m.session->identity();
    MemberState& s = m.state;
    if (!s.expectedSerial) s.expectedSerial = id->serial;
    if (id->serial != *s.expectedSerial)
        s.foreignSerial = id->serial;
    else
        s.foreignSerial.reset();
    const std::string family = device::familyName(id->features);
    if (!s.expectedFamily.empty() && family != s.expectedFamily)
        s.foreignFamily = family;
    else
        s.foreignFamily.reset();
}

void BusTurns::answered(Member& m) {
    MemberState& s = m.state;
    s.silentTurns = 0;
    s.silentSinceMs.reset();
    s.dueCycle = m_cycle + 1;
    s.dueAtMs = m_clock();
}

void BusTurns::silent(Member& m) {
    MemberState& s = m.state;
    const int64_t now = m_clock();
    if (s.silentTurns == 0) s.silentSinceMs = now;
    ++s.silentTurns;
    // Sits out 1, 2, 4 ... cycles; whatever comes back there may be another device.
    const int doublings = std::min(s.silentTurns - 1, kLongestPauseDoublings);
    s.dueCycle = m_cycle + 1 + (uint64_t{1} << doublings);
    s.dueAtMs = now + kLongestPauseMs;
    s.turnsSinceIdentity = kIdentityEveryTurns;
}

}  // namespace dz::bus
