#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "tools/sim/sim_families.h"
#include "tools/sim/sim_frames.h"

namespace dz::sim {

// The simulated sensor's register map and line settings, written here a second time on
// purpose: the simulator checks the tool from outside, so it shares none of the tool's tables
// and a wrong entry there cannot hide behind the same entry here.
inline constexpr uint16_t kRegLiveFirst = 0x100;
inline constexpr uint16_t kRegStatus = 0x102;
inline constexpr uint16_t kRegLiveLast = 0x10A;
inline constexpr uint16_t kRegSerialLow = 0x8000;
inline constexpr uint16_t kRegFwLow = 0x8003;
inline constexpr uint16_t kRegAddress = 0x8004;
inline constexpr uint16_t kRegBitrate = 0x8005;
inline constexpr uint16_t kRegFraming = 0x8006;
inline constexpr uint16_t kRegReplyDelay = 0x8007;
inline constexpr uint16_t kRegConfigLast = 0x800B;
inline constexpr uint16_t kRegWindK = 0x8030;
inline constexpr uint16_t kRegSave = 0x8100;
inline constexpr uint16_t kRegReset = 0x8101;
inline constexpr uint16_t kRegStatsCommand = 0x8300;
inline constexpr uint16_t kRegInternalTemp = 0x8801;
inline constexpr uint16_t kRegNvFirst = 0x9000;
inline constexpr uint16_t kRegNvLast = 0x900F;
inline constexpr uint16_t kRegAccelCommand = 0x97E0;
inline constexpr uint16_t kRegNvStore = 0x97FF;

// Status bits of 0x102 as the device sets them.
inline constexpr uint16_t kStatusCalibrationOk = 1u << 0;
inline constexpr uint16_t kStatusConfigSaved = 1u << 1;
inline constexpr uint16_t kStatusDigInpOpen = 1u << 2;
inline constexpr uint16_t kStatusPt100Ok = 1u << 3;
inline constexpr uint16_t kStatusAnOutOk = 1u << 4;
inline constexpr uint16_t kStatusStatsOk = 1u << 6;
inline constexpr uint16_t kStatusStatsDirty = 1u << 7;

inline constexpr std::array<uint32_t, 5> kBitrates{9600, 19200, 38400, 57600, 115200};

// How long an auto-offset measurement takes, and how often statistics are saved unasked.
inline constexpr int64_t kAccelMeasureMs = 200;
inline constexpr int64_t kStatsAutoSaveMs = 60000;

// The line settings a device listens at, as the indices of registers 0x8005 and 0x8006.
struct LineSettings {
    uint16_t bitrateIndex = 1;  // 19200
    uint16_t framingIndex = 0;  // 8N1
    bool operator==(const LineSettings&) const = default;
};

struct DeviceConfig {
    const Family* family = nullptr;
    uint8_t address = 1;
    uint32_t serial = 230517;
    uint16_t options = 0;
    LineSettings line;
    uint16_t replyDelayMs = 0;  // register 0x8007: how long the device waits before it answers
    int64_t resetMs = 1000;
    // Where the sensor stands: its irradiance times this, its temperatures plus that.
    double siteGain = 1.0;
    double siteOffsetC = 0.0;
};

enum class Verdict { Reply, BadCrc, NotAddressed, Rebooting };

struct Response {
    Verdict verdict = Verdict::NotAddressed;
    Bytes reply;                // the frame to send, for Verdict::Reply
    uint8_t exception = 0;      // the exception code of the reply, 0 for a normal reply
    uint16_t replyDelayMs = 0;  // register 0x8007 as it was when the request came in
};

// The register model of one sensor. Time only moves through `advanceTo`, so a test steps it
// by hand; live values, energy counters, pending offset measurements, the reboot silence and
// the statistics auto-save all follow that clock.
class Device {
public:
    Device(const DeviceConfig& config, int64_t nowMs);

    void advanceTo(int64_t nowMs);

    // Judges one request frame and carries it out. The reply is built before any change the
    // request makes takes effect: a new node address or line setting is used from the next
    // request on, and a reset starts its silence after the acknowledgement.
    Response handle(std::span<const uint8_t> frame);

    uint8_t address() const { return static_cast<uint8_t>(m_config[kRegAddress - kConfigBase]); }
    LineSettings line() const;
    // The address and line settings the last save kept, and how many saves there were.
    uint8_t savedAddress() const {
        return static_cast<uint8_t>(m_savedConfig[kRegAddress - kConfigBase]);
    }
    LineSettings savedLine() const;
    uint32_t saves() const { return m_saves; }
    const Family& family() const { return *m_family; }
    bool rebooting() const { return m_nowMs < m_rebootUntilMs; }
    int64_t rebootUntilMs() const { return m_rebootUntilMs; }

    // What a read of `reg` returns now, or nullopt when such a read gets exception 2.
    std::optional<uint16_t> readRegister(uint16_t reg) const;

    const std::array<uint16_t, 16>& nvBlock() const { return m_nv; }

    // The earliest time at which `advanceTo` changes something by itself (an offset
    // measurement that completes, the end of a reboot), or -1.
    int64_t nextEventMs() const;

private:
    static constexpr uint16_t kConfigBase = kRegAddress;
    using Config = std::array<uint16_t, kRegConfigLast - kRegAddress + 1>;

    // 0 when `value` may be written to `reg`, otherwise the exception code.
    uint8_t checkWrite(uint16_t reg, uint16_t value) const;
    void applyWrite(uint16_t reg, uint16_t value);
    void statisticsCommand(uint16_t code);
    void restart();
    void finishOffsetMeasurement(bool xAxis);
    void integrateEnergy(int64_t fromMs, int64_t toMs);
    std::optional<uint16_t> liveRegister(uint16_t reg) const;
    uint16_t status() const;
    double secondsRunning() const { return static_cast<double>(m_nowMs - m_startMs) / 1000.0; }

    const Family* m_family;
    uint32_t m_serial;
    double m_siteGain = 1.0;
    double m_siteOffsetC = 0.0;
    int64_t m_resetMs;
    int64_t m_startMs;
    int64_t m_nowMs;

    Config m_config{};
    Config m_savedConfig{};
    uint16_t m_windK = 0;
    uint16_t m_savedWindK = 0;
    bool m_configSaved = true;
    uint32_t m_saves = 0;

    std::array<uint16_t, 16> m_nv{};
    std::array<uint16_t, 16> m_storedNv{};

    uint16_t m_powerOnCount = 42;
    std::array<double, 3> m_energy{};  // total, above threshold, external enable; Wh/m2
    bool m_statsDirty = false;
    int64_t m_lastStatsSaveMs = 0;

    int64_t m_rebootUntilMs = 0;
    int64_t m_offsetDueX = -1;
    int64_t m_offsetDueY = -1;
};

}  // namespace dz::sim
