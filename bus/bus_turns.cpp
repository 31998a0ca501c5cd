#include "bus/bus_turns.h"

#include <algorithm>

namespace dz::bus {

namespace {

constexpr int kLowestAddress = 1;
constexpr int kHighestAddress = 247;

}  // namespace

BusTurns::BusTurns(device::DeviceLink& link, device::SensorSession::Clock clock)
    : m_link(link), m_clock(std::move(clock)) {}

device::SensorSession* BusTurns::add(int address) {
    if (address < kLowestAddress || address > kHighestAddress) return nullptr;
    const bool taken = std::any_of(m_members.begin(), m_members.end(), [address](const Member& m) {
        return m.session->address() == address;
    });
    if (taken) return nullptr;
    m_members.push_back({std::make_unique<device::SensorSession>(m_link, address, m_clock)});
    return m_members.back().session.get();
}

size_t BusTurns::dueNext() {
    const size_t due = m_next % m_members.size();
    m_next = due + 1;
    return due;
}

std::optional<BusTurns::Turn> BusTurns::next() {
    if (m_members.empty()) return std::nullopt;
    const size_t i = dueNext();
    device::SensorSession& s = *m_members[i].session;
    // A session's calls return only once its transaction is over, so the turn after this one
    // starts on a quiet line.
    return Turn{i, s.poll()};
}

std::vector<BusTurns::Turn> BusTurns::cycle() {
    std::vector<Turn> turns;
    for (size_t k = 0; k < m_members.size(); ++k)
        if (auto t = next()) turns.push_back(std::move(*t));
    return turns;
}

}  // namespace dz::bus
