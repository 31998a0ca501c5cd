/*
 * Models one Modbus RTU sensor that answers function codes 3, 6 and 16 against a register map.
 * Live values come from environmentAt. Configuration, wind constant and the NV block each exist as
 * a working copy and a saved copy; restart brings back only the saved copies. Simulated time moves
 * only through advanceTo, which integrates the energy counters, completes pending offset
 * measurements and clears the statistics dirty flag once its auto-save interval has passed. handle
 * checks the CRC, the address and the reboot silence, then validates each request fully before any
 * write is applied.
 */
#include "tools/sim/sim_device.h"

#include <algorithm>
#include <cmath>

#include "modbus/crc16.h"

namespace dz::sim {

namespace {

// Modbus exception codes returned in error replies.
constexpr uint8_t kIllegalFunction = 1;
constexpr uint8_t kIllegalAddress = 2;
constexpr uint8_t kIllegalValue = 3;

// 125 registers give 250 data bytes, which still fits the single byte-count field.
constexpr uint16_t kMaxReadCount = 125;  // 250 data bytes keep the reply within 255 bytes
constexpr uint16_t kMaxWriteCount = 123;

uint16_t be16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

// Clamping limits the stored offset to -12.8..12.7 degrees. For example, -1.23 degrees rounds to
// -12 counts.
int8_t offsetByte(double correctionDeg) {
    // One offset count is 0.1 degree.
    return static_cast<int8_t>(std::clamp(std::round(correctionDeg * 10.0), -128.0, 127.0));
}

}  // namespace

Device::Device(const DeviceConfig& config, int64_t nowMs)
    : m_family(config.family),
      m_serial(config.serial),
      m_siteGain(config.siteGain),
      m_siteOffsetC(config.siteOffsetC),
      m_resetMs(config.resetMs),
      m_startMs(nowMs),
      m_nowMs(nowMs),
      m_lastStatsSaveMs(nowMs) {
    // `leds` selects the value of the fifth config word below, following the comment about rev. 5.
    const bool leds = m_family->ambientOption;  // rev. 5 uses 0x8008 for the LED time
    m_config = {config.address,
                config.line.bitrateIndex,
                config.line.framingIndex,
                config.replyDelayMs,     // reply delay, ms
                uint16_t(leds ? 2 : 4),  // LEDs 40 minutes, or analog output 4..20 mA
                0,                       // analog output follows the irradiance
                1,                       // PT100 reading on
                200};                    // energy threshold, W/m2
    // The saved copies start equal to the working copies, so a reset before any save returns to
    // these values.
    m_savedConfig = m_config;
    m_windK = 1434;  // 0.7 m/s per pulse in units of 2^-11
    m_savedWindK = m_windK;
    m_nv = defaultNvBlock(*m_family, config.serial, config.options);
    m_storedNv = m_nv;
    m_energy = {123456.0, 98765.0, 4321.0};
}

LineSettings Device::savedLine() const {
    return {m_savedConfig[kRegBitrate - kConfigBase], m_savedConfig[kRegFraming - kConfigBase]};
}

LineSettings Device::line() const {
    return {m_config[kRegBitrate - kConfigBase], m_config[kRegFraming - kConfigBase]};
}

void Device::advanceTo(int64_t nowMs) {
    // Time never moves backwards; an equal or earlier time changes nothing.
    if (nowMs <= m_nowMs) return;
    // Energy is integrated from the old m_nowMs, so this must run before m_nowMs is updated.
    integrateEnergy(m_nowMs, nowMs);
    if (m_offsetDueX >= 0 && nowMs >= m_offsetDueX) finishOffsetMeasurement(true);
    if (m_offsetDueY >= 0 && nowMs >= m_offsetDueY) finishOffsetMeasurement(false);
    m_nowMs = nowMs;
    // An auto-save happens only when the statistics are dirty and at least 60 s have passed since
    // the last save. Saving clears the dirty flag and restarts the interval.
    if (m_statsDirty && m_nowMs - m_lastStatsSaveMs >= kStatsAutoSaveMs) {
        m_statsDirty = false;
        m_lastStatsSaveMs = m_nowMs;
    }
}

int64_t Device::nextEventMs() const {
    int64_t next = -1;
    // The end of a reboot counts as an event only while the device is still rebooting.
    for (int64_t t : {m_offsetDueX, m_offsetDueY, rebooting() ? m_rebootUntilMs : -1}) {
        if (t >= 0 && (next < 0 || t < next)) next = t;
    }
    return next;
}

void Device::integrateEnergy(int64_t fromMs, int64_t toMs) {
    const LiveFeatures features = liveFeatures(*m_family, m_nv[3]);
    if (!features.stats) return;
    // The last config word, 0x800B, holds the energy threshold, which is 200 W/m2 at construction.
    const double threshold = m_config[kRegConfigLast - kConfigBase];
    std::array<uint32_t, 3> before{};
    for (size_t i = 0; i < 3; ++i) before[i] = static_cast<uint32_t>(m_energy[i]);
    // Slices of at most a second: the irradiance moves little within one.
    for (int64_t t = fromMs; t < toMs;) {
        const int64_t step = std::min<int64_t>(1000, toMs - t);
        const double irr = environmentAt(static_cast<double>(t - m_startMs) / 1000.0).irradiance;
        // W/m2 times ms divided by 3.6e6 gives Wh/m2. For example, 1000 W/m2 over a 1000 ms slice
        // adds about 0.278 Wh/m2.
        const double wh = irr * static_cast<double>(step) / 3.6e6;
        m_energy[0] += wh;
        if (irr > threshold) m_energy[1] += wh;
        m_energy[2] += wh;  // the digital input reads open, which enables the counter
        t += step;
    }
    // The registers show whole Wh, so the statistics count as changed only when an integer part
    // moves.
    for (size_t i = 0; i < 3; ++i) {
        if (static_cast<uint32_t>(m_energy[i]) != before[i]) m_statsDirty = true;
    }
}

void Device::finishOffsetMeasurement(bool xAxis) {
    // The position is taken at the moment the measurement completes.
    const int64_t at = xAxis ? m_offsetDueX : m_offsetDueY;
    const Environment env = environmentAt(static_cast<double>(at - m_startMs) / 1000.0);
    // The offset that makes the axis read zero in the present position.
    if (xAxis) {
        m_offsetDueX = -1;
        // The pitch offset occupies the high byte of NV word 11 and the low byte is kept.
        // liveRegister adds it back, so a pitch of 1.23 degrees then reads about 0.03.
        m_nv[11] = static_cast<uint16_t>((uint8_t(offsetByte(-env.pitch)) << 8) | (m_nv[11] & 0xFF));
    } else {
        m_offsetDueY = -1;
        // The roll offset occupies the low byte of NV word 12 and the high byte is kept.
        m_nv[12] = static_cast<uint16_t>((m_nv[12] & 0xFF00) | uint8_t(offsetByte(-env.roll)));
    }
}

uint16_t Device::status() const {
    uint16_t s = kStatusCalibrationOk | kStatusDigInpOpen | kStatusPt100Ok | kStatusAnOutOk |
                 kStatusStatsOk;
    if (m_configSaved) s |= kStatusConfigSaved;
    if (m_statsDirty) s |= kStatusStatsDirty;
    return s;
}

std::optional<uint16_t> Device::liveRegister(uint16_t reg) const {
    const LiveFeatures f = liveFeatures(*m_family, m_nv[3]);
    // For these families, reads from 0x108 on fail with exception 2 through readRegister.
    if (m_family->refusesStatsBlock && reg >= 0x108) return std::nullopt;
    Environment env = environmentAt(secondsRunning());
    env.irradiance *= m_siteGain;
    for (double* t : {&env.pt100, &env.airTemp, &env.temp1, &env.temp2, &env.ambient})
        *t += m_siteOffsetC;
    // The stored offset bytes are signed tenths of a degree added to the true position.
    const double pitch = env.pitch + int8_t(m_nv[11] >> 8) * 0.1;
    const double roll = env.roll + int8_t(m_nv[12] & 0xFF) * 0.1;
    // Counters are shown truncated to whole Wh and split into 16-bit words.
    auto energyWord = [&](size_t counter, bool high) {
        const auto v = static_cast<uint32_t>(m_energy[counter]);
        return static_cast<uint16_t>(high ? v >> 16 : v & 0xFFFF);
    };
    switch (reg) {
        case 0x100:
        case 0x101:
            return mainRegisters(m_family->main, env)[reg - 0x100];
        case kRegStatus:
            return status();
        case 0x103:
            // For 0x103 and 0x104, the first feature that applies decides what the register holds,
            // in the order tested here.
            if (f.anemometer) return toUnsigned(env.windSpeed, 64.0);
            if (f.stats) return m_powerOnCount;
            if (f.tilt) return toSigned(pitch, 10.0);
            if (f.ambient) return toSigned(env.ambient, 4.0);
            return 0;
        case 0x104:
            if (f.stats) return energyWord(0, false);
            if (f.tilt) return toSigned(roll, 10.0);
            if (f.anemometer && f.ambient) return toSigned(env.ambient, 4.0);
            return 0;
        case 0x10A:
            return f.stats ? toSigned(env.ambient, 4.0) : uint16_t{0};
        default:
            // 0x105..0x109: the high word of the total, then the two other counters.
            if (!f.stats) return 0;
            if (reg == 0x105) return energyWord(0, true);
            // The low word comes before the high word: 0x106 and 0x107 hold counter 1, 0x108 and
            // 0x109 hold counter 2.
            return energyWord(reg <= 0x107 ? 1 : 2, (reg & 1) != 0);
    }
}

std::optional<uint16_t> Device::readRegister(uint16_t reg) const {
    // The live block is checked before the fixed registers.
    if (reg >= kRegLiveFirst && reg <= kRegLiveLast) return liveRegister(reg);
    switch (reg) {
        case kRegSerialLow:
            return static_cast<uint16_t>(m_serial & 0xFFFF);
        case kRegSerialLow + 1:
            return static_cast<uint16_t>(m_serial >> 16);
        // Firmware occupies 0x8002 (high word) and 0x8003 (low word).
        case kRegSerialLow + 2:
            return m_family->fwHigh;
        case kRegFwLow:
            return m_family->fwLow;
        case kRegWindK:
            return m_windK;
        case kRegInternalTemp:
            return toSigned(environmentAt(secondsRunning()).internal, 4.0);
        default:
            break;
    }
    // Any address not listed here returns nullopt, which handle reports as exception 2.
    if (reg >= kRegAddress && reg <= kRegConfigLast) return m_config[reg - kConfigBase];
    if (reg >= kRegNvFirst && reg <= kRegNvLast) return m_nv[reg - kRegNvFirst];
    return std::nullopt;
}

uint8_t Device::checkWrite(uint16_t reg, uint16_t value) const {
    switch (reg) {
        case kRegAddress:
            // Only unicast addresses 1..247 are accepted.
            return value >= 1 && value <= 247 ? 0 : kIllegalValue;
        case kRegBitrate:
            return value < kBitrates.size() ? 0 : kIllegalValue;
        case kRegFraming:
            return value <= 4 ? 0 : kIllegalValue;
        case kRegSave:
        case kRegReset:
            // Save and reset act only when written with the value 1.
            return value == 1 ? 0 : kIllegalValue;
        case kRegStatsCommand:
            return value == 0x1111 || value == 0x2222 || value == 0x3333 || value == 0x4444 ||
                           value == 0xABCD
                       ? 0
                       : kIllegalValue;
        case kRegAccelCommand:
            return value == 0xA521 || value == 0xA522 ? 0 : kIllegalValue;
        case kRegNvStore:
            return value == 0xAA55 ? 0 : kIllegalValue;
        case kRegWindK:
            return 0;
        default:
            break;
    }
    // The other config and NV words accept any value.
    if (reg >= kRegAddress && reg <= kRegConfigLast) return 0;
    if (reg >= kRegNvFirst && reg <= kRegNvLast) return 0;
    return kIllegalAddress;
}

void Device::applyWrite(uint16_t reg, uint16_t value) {
    if (reg >= kRegAddress && reg <= kRegConfigLast) {
        uint16_t& slot = m_config[reg - kConfigBase];
        // Writing a value that is already there does not clear the saved flag.
        if (slot != value) m_configSaved = false;
        slot = value;
        return;
    }
    if (reg >= kRegNvFirst && reg <= kRegNvLast) {
        // NV writes change only the working copy. They survive a restart only after a store to
        // kRegNvStore.
        m_nv[reg - kRegNvFirst] = value;
        return;
    }
    switch (reg) {
        case kRegWindK:
            if (m_windK != value) m_configSaved = false;
            m_windK = value;
            break;
        case kRegSave:
            m_savedConfig = m_config;
            m_savedWindK = m_windK;
            m_configSaved = true;
            ++m_saves;
            break;
        case kRegReset:
            restart();
            break;
        case kRegStatsCommand:
            statisticsCommand(value);
            break;
        case kRegAccelCommand:
            (value == 0xA521 ? m_offsetDueX : m_offsetDueY) = m_nowMs + kAccelMeasureMs;
            break;
        case kRegNvStore:
            // The CRC goes into word 0 before the copy, so the stored block carries its own
            // checksum.
            m_nv[0] = nvBlockCrc(m_nv);
            m_storedNv = m_nv;
            break;
        default:
            break;
    }
}

void Device::statisticsCommand(uint16_t code) {
    switch (code) {
        case 0x1111:
            m_powerOnCount = 0;
            m_energy = {0.0, 0.0, 0.0};
            break;
        case 0x2222:
            m_energy = {0.0, 0.0, 0.0};
            break;
        case 0x3333:
            m_energy[1] = m_energy[2] = 0.0;
            break;
        case 0x4444:
            m_energy[2] = 0.0;
            break;
        // 0xABCD acts as a save request: it clears the dirty flag and restarts the auto-save
        // interval instead of clearing any counter.
        case 0xABCD:
            m_statsDirty = false;
            m_lastStatsSaveMs = m_nowMs;
            return;
        default:
            return;
    }
    m_statsDirty = true;
}

// Reverts every unsaved setting, cancels pending offset measurements and starts the reboot
// silence, which lasts resetMs from now.
void Device::restart() {
    // What was not stored is lost; the statistics are saved on the way down.
    m_config = m_savedConfig;
    m_windK = m_savedWindK;
    m_configSaved = true;
    m_nv = m_storedNv;
    m_offsetDueX = m_offsetDueY = -1;
    ++m_powerOnCount;
    m_statsDirty = false;
    m_lastStatsSaveMs = m_nowMs;
    m_rebootUntilMs = m_nowMs + m_resetMs;
}

Response Device::handle(std::span<const uint8_t> frame) {
    Response r;
    // Four bytes is the shortest frame that can hold an address, a function code and a CRC.
    if (frame.size() < 4 || !modbus::FrameCrcOk(frame.data(), frame.size())) {
        r.verdict = Verdict::BadCrc;
        return r;
    }
    const uint8_t addr = address();
    // Frames for other nodes get no reply.
    if (frame[0] != addr) return r;  // NotAddressed
    if (rebooting()) {
        r.verdict = Verdict::Rebooting;
        return r;
    }
    r.verdict = Verdict::Reply;
    // The delay is captured before any write in this request can change it.
    r.replyDelayMs = m_config[kRegReplyDelay - kConfigBase];
    const uint8_t fn = frame[1];
    // Builds an exception reply and returns a copy of `r`, so each caller can return it directly.
    auto fail = [&](uint8_t code) {
        r.exception = code;
        r.reply = exceptionReply(addr, fn, code);
        return r;
    };

    if (fn == 3) {
        if (frame.size() != 8) return fail(kIllegalValue);
        const uint16_t start = be16(&frame[2]);
        const uint16_t count = be16(&frame[4]);
        if (count < 1 || count > kMaxReadCount) return fail(kIllegalValue);
        // Rejects ranges that would run past 0xFFFF instead of wrapping around to 0.
        if (uint32_t{start} + count > 0x10000) return fail(kIllegalAddress);
        r.reply = {addr, fn, static_cast<uint8_t>(2 * count)};
        for (uint16_t i = 0; i < count; ++i) {
            const auto value = readRegister(static_cast<uint16_t>(start + i));
            // One unreadable register fails the whole read.
            if (!value) return fail(kIllegalAddress);
            r.reply.push_back(static_cast<uint8_t>(*value >> 8));
            r.reply.push_back(static_cast<uint8_t>(*value & 0xFF));
        }
        appendCrc(r.reply);
        return r;
    }
    if (fn == 6) {
        if (frame.size() != 8) return fail(kIllegalValue);
        const uint16_t reg = be16(&frame[2]);
        const uint16_t value = be16(&frame[4]);
        if (const uint8_t code = checkWrite(reg, value)) return fail(code);
        r.reply.assign(frame.begin(), frame.end());
        applyWrite(reg, value);
        return r;
    }
    if (fn == 16) {
        const uint16_t start = be16(&frame[2]);
        const uint16_t count = be16(&frame[4]);
        // Byte 6 must equal twice the register count, and the frame must be 9 + that many bytes:
        // address, function, start, count and byte count take 7 bytes, and the CRC takes 2.
        if (count < 1 || count > kMaxWriteCount || frame[6] != 2 * count ||
            frame.size() != 9u + frame[6]) {
            return fail(kIllegalValue);
        }
        if (uint32_t{start} + count > 0x10000) return fail(kIllegalAddress);
        // Nothing is written unless every register takes its value.
        for (uint8_t pass = 0; pass < 2; ++pass) {
            for (uint16_t i = 0; i < count; ++i) {
                const uint8_t code = checkWrite(start + i, be16(&frame[7 + 2 * i]));
                if (code == (pass == 0 ? kIllegalAddress : kIllegalValue)) return fail(code);
            }
        }
        // The reply echoes address, function, start and count.
        r.reply.assign(frame.begin(), frame.begin() + 6);
        appendCrc(r.reply);
        for (uint16_t i = 0; i < count; ++i) applyWrite(start + i, be16(&frame[7 + 2 * i]));
        return r;
    }
    return fail(kIllegalFunction);
}

}  // namespace dz::sim
