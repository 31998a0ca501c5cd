#pragma once

// The main-window model with a record of the configuration writes the device acknowledged,
// for checking afterwards that none of them was lost.
#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "model/form_main_model.h"

namespace dz::test {

class WriteLog {
  public:
    // A value the user asked for; it goes out now or later, or is superseded.
    void requested(uint16_t reg, uint16_t value) { m_pending[reg].push_back(value); }

    // The device acknowledged `value` in `reg`. Requests up to that value are settled.
    void onAcknowledged(uint16_t reg, uint16_t value) {
        m_acked[reg] = value;
        ++m_count;
        auto& p = m_pending[reg];
        const auto last = std::find(p.rbegin(), p.rend(), value);
        if (last != p.rend()) p.erase(p.begin(), last.base());
    }

    // Whether the device may hold `held` in `reg`: the last acknowledged value, or one asked
    // for later whose write reached the device while its acknowledgement was lost.
    bool consistent(uint16_t reg, uint16_t held) const {
        const auto a = m_acked.find(reg);
        if (a != m_acked.end() && a->second == held) return true;
        const auto p = m_pending.find(reg);
        return p != m_pending.end() &&
               std::find(p->second.begin(), p->second.end(), held) != p->second.end();
    }

    const std::map<uint16_t, uint16_t>& acknowledged() const { return m_acked; }
    int64_t acknowledgedCount() const { return m_count; }

  private:
    std::map<uint16_t, uint16_t> m_acked;
    std::map<uint16_t, std::vector<uint16_t>> m_pending;
    int64_t m_count = 0;
};

class WatchedModel final : public device::FormMainModel {
  public:
    using FormMainModel::FormMainModel;

    void SingleWriteAcknowledged(uint16_t reg) override {
        const auto& frame = engine.request.RequestFrame;
        writes.onAcknowledged(reg, static_cast<uint16_t>(frame[4] << 8 | frame[5]));
        FormMainModel::SingleWriteAcknowledged(reg);
    }

    WriteLog writes;
};

}  // namespace dz::test
