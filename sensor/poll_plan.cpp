/*
 * Derives the register blocks the tool reads from the reading table and the device's features, and
 * formats register numbers for messages.
 */
#include "sensor/poll_plan.h"

#include <algorithm>
#include <cstdio>

namespace dz::device {

RegisterBlock liveBlock(const Features& f) {
    uint16_t last = kStatusRegister;
    for (const ReadingMeaning* m : readingsOf(f)) {
        if (m->reg < kLiveFirstRegister || m->reg > kLiveLastRegister) continue;
        // On a device with statistics and no ambient temperature, the pair at 0x108 pushes last to
        // 0x109, so the count is 10. Registers outside 0x100..0x10A, such as 0x8801, are skipped.
        last = std::max<uint16_t>(last, static_cast<uint16_t>(m->reg + m->words - 1));
    }
    return {kLiveFirstRegister, static_cast<uint8_t>(last - kLiveFirstRegister + 1)};
}

RegisterBlock configBlock(const Features& f) {
    const uint16_t last = f.hasStats ? kEnergyThrRegister : kPt100Register;
    return {kConfigFirstRegister, static_cast<uint8_t>(last - kConfigFirstRegister + 1)};
}

std::string registerText(uint16_t reg) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%04X", reg);
    return buf;
}

}  // namespace dz::device
