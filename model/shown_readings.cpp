#include "model/shown_readings.h"

#include "modbus/reply_parser.h"
#include "model/form_main_model.h"
#include "session/sensor_readings.h"

namespace dz::device {

namespace {

// The reading as its field shows it: scaled, then rounded to the table's decimals with halves
// away from zero. Worked in integers, so a value such as 4/64 lands exactly on its half.
double shownValue(const ReadingMeaning& m, uint32_t raw) {
    int64_t v = raw;
    if (m.isSigned) v = m.words == 2 ? static_cast<int32_t>(raw) : static_cast<int16_t>(raw);
    int64_t pow10 = 1;
    for (int i = 0; i < m.decimals; ++i) pow10 *= 10;
    const bool negative = (v < 0) != (m.num < 0);
    const __int128 magnitude =
        static_cast<__int128>(v < 0 ? -v : v) * (m.num < 0 ? -m.num : m.num) * pow10;
    const int64_t scaled =
        static_cast<int64_t>(magnitude / m.den + (2 * (magnitude % m.den) >= m.den ? 1 : 0));
    return static_cast<double>(negative ? -scaled : scaled) / static_cast<double>(pow10);
}

bool isReadRequest(const modbus::LinkEvent& e, uint16_t start) {
    return e.request.function == modbus::kFnReadHolding && e.request.start == start;
}

}  // namespace

std::vector<ShownReading> ShownReadings(const FormMainModel& model, const RegisterValues& values) {
    const Features f = model.features();
    const std::vector<const ReadingMeaning*> device = readingsOf(f);
    std::vector<ShownReading> out;
    for (size_t slot = 0; slot < model.c.ReadingSlots.size(); ++slot) {
        if (!model.c.ReadingSlots[slot]->visible()) continue;
        for (const ReadingMeaning* m : device) {
            if (m->statistic || model.slotOf(m->quantity) != slot) continue;
            ShownReading r{m->quantity, m->name, m->unit, std::nullopt};
            if (const auto raw = rawReading(*m, values)) r.value = shownValue(*m, *raw);
            out.push_back(std::move(r));
            break;
        }
    }
    return out;
}

void ReadingCycleWatch::collect(const modbus::LinkEvent& e) {
    // A cycle starts with the first attempt of its live read.
    if (e.kind == modbus::LinkEventKind::Sent && e.attempt == 1 &&
        isReadRequest(e, kLiveFirstRegister))
        m_values.clear();
    // The words of an accepted reply, read by the engine's own reading of it: the registers
    // the decoder took.
    if (e.kind != modbus::LinkEventKind::Received || !e.accepted) return;
    if (!isReadRequest(e, kLiveFirstRegister) && !isReadRequest(e, kInternalTempRegister)) return;
    const std::vector<uint16_t> words = modbus::ReplyWords(e.bytes, e.request.count);
    for (size_t k = 0; k < words.size(); ++k)
        m_values[static_cast<uint16_t>(e.request.start + k)] = words[k];
}

void ReadingCycleWatch::end(bool internalTempRead) {
    if (onCycle) onCycle({m_liveReadEnd, m_values, internalTempRead});
}

void ReadingCycleWatch::linkEvent(const modbus::LinkEvent& e) {
    collect(e);
    const bool ended = e.final || e.kind == modbus::LinkEventKind::WatchdogDisconnect;
    if (!ended) return;
    if (m_waitingForExtra) {
        // Whatever ends next closes the cycle: the internal temperature read follows the live
        // read at once, and a disconnect ends the wait as well.
        m_waitingForExtra = false;
        return end(true);
    }
    if (e.kind == modbus::LinkEventKind::WatchdogDisconnect) return;
    if (!isReadRequest(e, kLiveFirstRegister)) return;
    m_liveReadEnd = e.timeMs;
    if (m_model.ExtraReadingDue) {
        m_waitingForExtra = true;
        return;
    }
    end(false);
}

void ReadingCycleWatch::finish() {
    if (!m_waitingForExtra) return;
    m_waitingForExtra = false;
    end(true);
}

}  // namespace dz::device
