/*
 * Carries out the device operations behind commissioning over a DeviceLink: identity,
 * configuration, live readings and the non-volatile calibration block, plus applying setting
 * changes. readIdentity produces the Features that choose which registers the other reads touch.
 * Writes are checked by reading back. applyChanges orders changes so those that move the device
 * (address, framing, bitrate) come last, stops at the first failure, and reports what was and was
 * not written.
 */
#include "device/commissioning.h"

#include <algorithm>

namespace dz::device {

namespace {

constexpr uint16_t kIdentityCount = 4;
constexpr uint16_t kProbeStart = 0x108;
constexpr uint8_t kPlainConfigCount = 7;  // 0x8004..0x800A; 0x800B only with statistics
constexpr uint16_t kSaveValue = 1;

// The position of a change in the apply order: ordinary settings, then the ones that move the
// device (address, framing, bitrate).
int rank(const SettingMeaning& s) {
    if (s.reg == kNodeAddressRegister) return 1;
    if (s.reg == kSerialConfigRegister) return 2;
    if (s.reg == kBitrateRegister) return 3;
    return 0;
}

// Gives "key=value text", the form used in every ApplyReport list.
std::string named(const Change& c) {
    return std::string(c.setting->key) + "=" + settingText(*c.setting, c.value);
}

// Reads one register back and compares.
Outcome verify(DeviceLink& link, const Change& c) {
    std::vector<uint16_t> back;
    Outcome o = link.read(c.setting->reg, 1, back);
    if (!o) return o;
    if (back[0] == c.value) return {};
    return {Failure::Verify, std::string(c.setting->key) + " reads back " +
                                 settingText(*c.setting, back[0]) + " after writing " +
                                 settingText(*c.setting, c.value) + " at " +
                                 link.line().describe() +
                                 "; the device may not take this value"};
}

// After a change of bitrate or framing the port is open at the new settings: one read of
// the line settings proves the device answers there and holds what was written.
Outcome proveLine(DeviceLink& link, const Change& c) {
    std::vector<uint16_t> back;
    // Reads the three words from the node address onward; the indexing below requires the changed
    // register to lie within those three.
    Outcome o = link.read(kNodeAddressRegister, 3, back);
    if (!o) {
        // Keeps the failure kind and only rewrites the message to say the device went silent after
        // acknowledging.
        o.message = "the device acknowledged " + named(c) + " but does not answer at " +
                    link.line().describe() + " (" + o.message + ")";
        return o;
    }
    const uint16_t now = back[c.setting->reg - kNodeAddressRegister];
    if (now == c.value) return {};
    return {Failure::Verify, std::string(c.setting->key) + " reads back " +
                                 settingText(*c.setting, now) + " after writing " +
                                 settingText(*c.setting, c.value)};
}

}  // namespace

Outcome readIdentity(DeviceLink& link, Identity& id) {
    std::vector<uint16_t> v;
    if (Outcome o = link.read(kSerialNumberRegister, kIdentityCount, v); !o) return o;
    // The serial is stored low word first and the firmware high word first: v[0]=0x0002,
    // v[1]=0x0001 gives serial 0x00010002.
    id.serial = static_cast<uint32_t>(v[1]) << 16 | v[0];
    id.firmware = static_cast<uint32_t>(v[2]) << 16 | v[3];
    id.features = featuresOfFirmware(id.firmware);
    if (id.features.statsProbe) {
        // Probe mode is switched off before any return, so only this one read is treated as the
        // probe.
        link.expectProbe(true);
        Outcome o = link.read(kProbeStart, 2, v);
        link.expectProbe(false);
        // A refusal with exception 2 is the probe's other answer, not a failure.
        if (!o && !link.probeAnswered().has_value()) return o;
        // When the link recorded no probe answer, false is passed.
        applyStatsProbe(id.features, link.probeAnswered().value_or(false));
    }
    if (id.features.familyQX2) {
        if (Outcome o = link.read(kNvFirstRegister + kNvOptionsWord, 1, v); !o) return o;
        applyOptionsWord(id.features, v[0]);
    }
    return {};
}

Outcome readConfiguration(DeviceLink& link, const Features& f, Configuration& config) {
    std::vector<uint16_t> v;
    // Seven words, 0x8004..0x800A, or eight with statistics, through 0x800B.
    const uint8_t count = f.hasStats ? kPlainConfigCount + 1 : kPlainConfigCount;
    if (Outcome o = link.read(kConfigFirstRegister, count, v); !o) return o;
    std::vector<uint16_t> windK;
    if (f.hasWind) {
        if (Outcome o = link.read(kWindKRegister, 1, windK); !o) return o;
    }
    // Cleared only after both reads succeed, so a failed read leaves the caller's previous
    // configuration untouched.
    config.clear();
    for (const SettingMeaning* s : settingsOf(f)) {
        if (s->reg == kWindKRegister)
            config[s->key] = windK.at(0);
        else if (s->reg - kConfigFirstRegister < count)
            config[s->key] = v[static_cast<size_t>(s->reg - kConfigFirstRegister)];
    }
    return {};
}

Outcome readLive(DeviceLink& link, const Features& f, RegisterValues& values) {
    // Starts at the status register, so the block always reaches at least that far. Each reading
    // then extends it to its last word (reg + words - 1); the internal temperature is read
    // separately.
    uint16_t last = kStatusRegister;
    bool internal = false;
    for (const ReadingMeaning* m : readingsOf(f)) {
        if (m->reg == kInternalTempRegister) {
            internal = true;
            continue;
        }
        last = std::max<uint16_t>(last, static_cast<uint16_t>(m->reg + m->words - 1));
    }
    // The link collects values from each read; they are copied out only after the reads succeed.
    link.values().clear();
    std::vector<uint16_t> v;
    if (Outcome o = link.read(kLiveFirstRegister, static_cast<uint8_t>(last - kLiveFirstRegister + 1), v); !o)
        return o;
    if (internal) {
        Outcome o = link.read(kInternalTempRegister, 1, v);
        // A device without the internal sensor refuses the register: the cell stays empty.
        if (!o && o.failure != Failure::Exception) return o;
    }
    values = link.values();
    return {};
}

bool hasCalibrationBlock(const Features& f) {
    return f.familyQX2 || f.familyVK5;
}

Outcome readCalibration(DeviceLink& link, NvImageWords& words) {
    std::vector<uint16_t> v;
    // Relies on the read returning exactly kNvWords values to fill the array.
    if (Outcome o = link.read(kNvFirstRegister, kNvWords, v); !o) return o;
    std::copy(v.begin(), v.end(), words.begin());
    return {};
}

// The store command is sent only after the read-back matches; a mismatch leaves the words
// unstored.
Outcome writeCalibration(DeviceLink& link, const NvImageWords& words) {
    if (Outcome o = link.writeMultiple(kNvFirstRegister, words); !o) return o;
    NvImageWords back{};
    if (Outcome o = readCalibration(link, back); !o) return o;
    if (back != words)
        return {Failure::Verify, "the calibration words read back differ from those written at " +
                                     link.line().describe() + "; nothing was stored"};
    return link.writeSingle(kNvStoreRegister, kNvStoreValue);
}

// A stable sort keeps the caller's order within a rank, e.g. [bitrate, address, led, delay]
// becomes [led, delay, address, bitrate].
std::vector<Change> inApplyOrder(std::vector<Change> changes) {
    std::stable_sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) {
        return rank(*a.setting) < rank(*b.setting);
    });
    return changes;
}

// After a break, i is the failed change and ++i skips it. With no failure, i equals the size and
// notWritten stays empty. Save runs only when every change succeeded; otherwise "save" is listed
// as not written.
ApplyReport applyChanges(DeviceLink& link, std::vector<Change> changes, bool save) {
    ApplyReport report;
    changes = inApplyOrder(std::move(changes));
    size_t i = 0;
    for (; i < changes.size(); ++i) {
        const Change& c = changes[i];
        Outcome o = link.writeSingle(c.setting->reg, c.value);
        if (o) {
            // The address is read back at the new address, a line setting at the new settings.
            o = c.setting->lineSetting && c.setting->reg != kNodeAddressRegister
                    ? proveLine(link, c)
                    : verify(link, c);
        }
        if (!o) {
            report.outcome = o;
            report.failed = named(c);
            break;
        }
        report.written.push_back(named(c));
    }
    for (++i; i < changes.size(); ++i) report.notWritten.push_back(named(changes[i]));
    if (report.outcome && save) {
        // The save outcome replaces the report's outcome, so a failed save is reported as the
        // failure.
        report.outcome = link.writeSingle(kSaveRegister, kSaveValue);
        if (report.outcome)
            report.written.push_back("save");
        else
            report.notWritten.push_back("save");
    } else if (save) {
        report.notWritten.push_back("save");
    }
    return report;
}

// Yields changes only for this family's settings present in both maps with differing values, in
// settingsOf(f) order.
std::vector<Change> differences(const Features& f, const Configuration& device,
                                const Configuration& wanted) {
    std::vector<Change> out;
    for (const SettingMeaning* s : settingsOf(f)) {
        const auto want = wanted.find(s->key);
        const auto have = device.find(s->key);
        if (want == wanted.end() || have == device.end() || want->second == have->second) continue;
        out.push_back({s, want->second});
    }
    return out;
}

// Renders "key: old -> new", with "?" when the old value is unknown.
std::string changeText(const Change& c, const Configuration& before) {
    const auto was = before.find(c.setting->key);
    return std::string(c.setting->key) + ": " +
           (was == before.end() ? std::string("?") : settingText(*c.setting, was->second)) +
           " -> " + settingText(*c.setting, c.value);
}

}  // namespace dz::device
