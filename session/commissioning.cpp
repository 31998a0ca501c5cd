/*
 * Reads a sensor's identity, settings, live values and calibration words through a DeviceLink, and
 * writes settings with each one read back. The Features that readIdentity fills choose the blocks
 * the other reads ask for and the settings the other functions consider. applyChanges is the main
 * write path: inApplyOrder puts ordinary settings first and the address, framing and bitrate last;
 * addressFree asks every new address before anything is written; each write is then checked by
 * verify, or by proveLine for framing and bitrate; and the save register is written only when
 * every change held.
 */
#include "session/commissioning.h"

#include <algorithm>

#include "sensor/poll_plan.h"

namespace dz::device {

namespace {

constexpr uint16_t kSaveValue = 1;

// The position of a change in the apply order: ordinary settings, then the ones that move the
// device (address, framing, bitrate).
int rank(const SettingMeaning& s) {
    // Ranks 1 to 3 also order the moving settings among themselves: a bitrate (3), an ordinary
    // setting (0) and an address (1) sort to the ordinary setting, the address, then the bitrate.
    if (s.reg == kNodeAddressRegister) return 1;
    if (s.reg == kSerialConfigRegister) return 2;
    if (s.reg == kBitrateRegister) return 3;
    return 0;
}

// The "key=value" form used in every list of the ApplyReport, with the value as settingText shows
// it.
std::string named(const Change& c) {
    return std::string(c.setting->key) + "=" + settingText(*c.setting, c.value);
}

// Reads one register back and compares.
Outcome verify(DeviceLink& link, const Change& c) {
    std::vector<uint16_t> back;
    // The link already follows an acknowledged address change, so after an address write this read
    // goes to the new address and proves the device answers there.
    Outcome o = link.read(c.setting->reg, 1, back);
    if (!o) return o;
    // back has one value here, since DeviceLink::read fails with BadReply on a short reply.
    if (back[0] == c.value) return {};
    return {Failure::Verify, std::string(c.setting->key) + " reads back " +
                                 settingText(*c.setting, back[0]) + " after writing " +
                                 settingText(*c.setting, c.value) + " at " +
                                 link.line().describe() + "; the device may not take this value"};
}

// After a change of bitrate or framing the port is open at the new settings: one read of
// the line settings proves the device answers there and holds what was written.
Outcome proveLine(DeviceLink& link, const Change& c) {
    std::vector<uint16_t> back;
    Outcome o = link.read(kNodeAddressRegister, 3, back);
    if (!o) {
        // Only the message is rewritten; the failure kind of the read is kept.
        o.message = "the device acknowledged " + named(c) + " but does not answer at " +
                    link.line().describe() + " (" + o.message + ")";
        return o;
    }
    // The framing or bitrate register is taken to lie within the three registers read from
    // kNodeAddressRegister.
    const uint16_t now = back[c.setting->reg - kNodeAddressRegister];
    if (now == c.value) return {};
    return {Failure::Verify, std::string(c.setting->key) + " reads back " +
                                 settingText(*c.setting, now) + " after writing " +
                                 settingText(*c.setting, c.value)};
}

// "address 5 at 19200 8N1 on ..." where the device listens if it took the line setting `c`.
std::string wouldListen(const DeviceLink& link, const Change& c) {
    LineSettings line = link.line();
    if (c.setting->reg == kNodeAddressRegister) line.address = c.value;
    // A bitrate index that bitrateAt does not know (0) leaves the baud as it is.
    if (c.setting->reg == kBitrateRegister && bitrateAt(c.value) != 0)
        line.baud = bitrateAt(c.value);
    if (c.setting->reg == kSerialConfigRegister) line.framing = c.value;
    return line.describe();
}

// Before a device is moved onto `address`: one identity read there. Whatever answers,
// even with an exception or a damaged reply, holds the address; two devices on one address
// answer over each other and neither can be reached until one is power-cycled.
Outcome addressFree(DeviceLink& link, uint16_t address) {
    const LineSettings home = link.line();
    LineSettings there = home;
    there.address = address;
    // attach moves only the node address; the port stays open at the same bitrate and framing, and
    // the link goes back home after the one read.
    link.attach(there);
    std::vector<uint16_t> v;
    const Outcome o = link.read(kIdentityBlock.start, kIdentityBlock.count, v);
    link.attach(home);
    // Only silence counts as free; a port failure is passed on as it is, and an answer, an
    // exception or a damaged reply all count as taken.
    if (o.failure == Failure::NoAnswer) return {};
    if (o.failure == Failure::Port) return o;
    std::string who;
    if (o) {
        // The same word order as readIdentity: firmware high word in v[2], serial number high word
        // in v[1], so v[1]=1 and v[0]=2 give serial number 65538.
        const uint32_t fw = static_cast<uint32_t>(v[2]) << 16 | v[3];
        who = "a " + familyName(featuresOfFirmware(fw)) + " device, serial number " +
              std::to_string(static_cast<uint32_t>(v[1]) << 16 | v[0]) + ", firmware " +
              firmwareText(fw) + ",";
    } else if (o.failure == Failure::Exception) {
        who = "a device (it refused the identity read with exception " +
              std::to_string(o.exceptionCode) + ")";
    } else {
        who = "something (its replies to the identity read were damaged)";
    }
    return {Failure::AddressTaken, "address " + std::to_string(address) + " is taken: " + who +
                                       " answers there at " + there.describe() +
                                       "; nothing was written"};
}

}  // namespace

Outcome readIdentity(DeviceLink& link, Identity& id) {
    std::vector<uint16_t> v;
    if (Outcome o = link.read(kIdentityBlock.start, kIdentityBlock.count, v); !o) return o;
    id.serial = static_cast<uint32_t>(v[1]) << 16 | v[0];
    id.firmware = static_cast<uint32_t>(v[2]) << 16 | v[3];
    id.features = featuresOfFirmware(id.firmware);
    // With expectProbe set, exception 2 on the probe block comes back as probeAnswered false and a
    // full answer sets it true, so either answer yields a probe result.
    if (id.features.statsProbe) {
        link.expectProbe(true);
        Outcome o = link.read(kStatsProbeBlock.start, kStatsProbeBlock.count, v);
        link.expectProbe(false);
        // A refusal with exception 2 is the probe's other answer, not a failure.
        if (!o && !link.probeAnswered().has_value()) return o;
        applyStatsProbe(id.features, link.probeAnswered().value_or(false));
    }
    // QX2 devices report further features in the OPTIONS word of the non-volatile block.
    if (id.features.familyQX2) {
        if (Outcome o = link.read(kNvFirstRegister + kNvOptionsWord, 1, v); !o) return o;
        applyOptionsWord(id.features, v[0]);
    }
    return {};
}

Outcome readConfiguration(DeviceLink& link, const Features& f, Configuration& config) {
    std::vector<uint16_t> v;
    const RegisterBlock block = configBlock(f);
    // The wind constants lie outside the configuration block, so they are read separately when the
    // family has wind.
    if (Outcome o = link.read(block.start, block.count, v); !o) return o;
    std::vector<uint16_t> windK;
    if (f.hasWind) {
        if (Outcome o = link.read(kWindConstantBlock.start, kWindConstantBlock.count, windK); !o)
            return o;
    }
    // config is cleared only after both reads succeeded, so a failure leaves the caller's
    // configuration as it was; a setting held in neither block stays absent.
    config.clear();
    for (const SettingMeaning* s : settingsOf(f)) {
        if (kWindConstantBlock.holds(s->reg))
            config[s->key] = windK.at(static_cast<size_t>(s->reg - kWindConstantBlock.start));
        else if (block.holds(s->reg))
            config[s->key] = v[static_cast<size_t>(s->reg - block.start)];
    }
    return {};
}

Outcome readLive(DeviceLink& link, const Features& f, RegisterValues& values) {
    bool internal = false;
    // The internal temperature block is asked only when one of the family's readings lies in it.
    for (const ReadingMeaning* m : readingsOf(f)) internal |= kInternalTempBlock.holds(m->reg);
    // Values arrive through DecodeRegister into link.values(); clearing it first keeps registers
    // of an earlier read out of the result.
    link.values().clear();
    std::vector<uint16_t> v;
    const RegisterBlock live = liveBlock(f);
    if (Outcome o = link.read(live.start, live.count, v); !o) return o;
    if (internal) {
        Outcome o = link.read(kInternalTempBlock.start, kInternalTempBlock.count, v);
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
    if (Outcome o = link.read(kNvFirstRegister, kNvWords, v); !o) return o;
    std::copy(v.begin(), v.end(), words.begin());
    return {};
}

Outcome writeCalibration(DeviceLink& link, const NvImageWords& words) {
    const char* const mayBeIn =
        "; the sixteen calibration words may already be in the device, not stored";
    // All sixteen words go out in one request.
    if (Outcome o = link.writeMultiple(kNvFirstRegister, words); !o) {
        // An exception is the device's refusal of the whole write; silence or a damaged reply
        // leaves open whether it took the words.
        if (o.failure != Failure::Exception) o.message += mayBeIn;
        return o;
    }
    NvImageWords back{};
    if (Outcome o = readCalibration(link, back); !o) {
        o.message += mayBeIn;
        return o;
    }
    if (back != words)
        return {Failure::Verify, "the calibration words read back differ from those written at " +
                                     link.line().describe() +
                                     "; some may be in the device, none was stored"};
    // The store command is sent only after the words read back equal.
    Outcome o = link.writeSingle(kNvStoreRegister, kNvStoreValue);
    if (!o)
        o.message +=
            "; the sixteen calibration words are in the device (read back equal) but "
            "may not be stored";
    return o;
}

ValueCheck checkValues(const Features& f, const Configuration& wanted) {
    ValueCheck out;
    // Every known setting is checked, not only the family's, so a setting of another family is
    // reported absent; a key that matches no setting meaning is not reported.
    for (const SettingMeaning& s : settingMeanings()) {
        const auto it = wanted.find(s.key);
        if (it == wanted.end()) continue;
        const std::string named = std::string(s.key) + "=" + settingText(s, it->second);
        if (!s.applies(f))
            out.absent.push_back(named + " (this " + familyName(f) + " device has no " + s.key +
                                 ")");
        else if (!settingTakes(s, it->second, f))
            out.unfit.push_back(named + " (register " + registerText(s.reg) +
                                "; possible: " + settingChoices(s, f) + ")");
    }
    return out;
}

std::vector<Change> inApplyOrder(std::vector<Change> changes) {
    std::stable_sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) {
        return rank(*a.setting) < rank(*b.setting);
    });
    return changes;
}

ApplyReport applyChanges(DeviceLink& link, std::vector<Change> changes, bool save,
                         bool takeOccupiedAddress) {
    ApplyReport report;
    changes = inApplyOrder(std::move(changes));
    for (const Change& c : changes) {
        // The first pass asks every new address before any write, so a taken address leaves the
        // device untouched; it is skipped with takeOccupiedAddress or when the address does not
        // change.
        if (takeOccupiedAddress || c.setting->reg != kNodeAddressRegister ||
            c.value == link.line().address)
            continue;
        if (Outcome o = addressFree(link, c.value); !o) {
            report.outcome = o;
            // The taken address is reported through the outcome, and every change plus the save is
            // listed as not written.
            for (const Change& n : changes) report.notWritten.push_back(named(n));
            if (save) report.notWritten.push_back("save");
            return report;
        }
    }
    // i outlives the loop so the changes after a failure can be listed.
    size_t i = 0;
    for (; i < changes.size(); ++i) {
        const Change& c = changes[i];
        Outcome o = link.writeSingle(c.setting->reg, c.value);
        // The link has moved with an acknowledged line setting, so nowListens is the new place;
        // without a clean answer the device may or may not have moved, so only mayListen is set.
        if (c.setting->lineSetting) {
            if (o)
                report.nowListens = link.line().describe();
            else if (o.failure == Failure::NoAnswer || o.failure == Failure::BadReply)
                report.mayListen = wouldListen(link, c);
        }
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
    // ++i passes over the failed change, which is already reported in failed; after a full loop
    // nothing is added.
    for (++i; i < changes.size(); ++i) report.notWritten.push_back(named(changes[i]));
    // The save follows only when every change held; otherwise it is listed as not written.
    if (report.outcome && save) {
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

std::vector<Change> differences(const Features& f, const Configuration& device,
                                const Configuration& wanted) {
    std::vector<Change> out;
    for (const SettingMeaning* s : settingsOf(f)) {
        const auto want = wanted.find(s->key);
        const auto have = device.find(s->key);
        // A setting missing from either side is never a change, and only the family's settings are
        // compared.
        if (want == wanted.end() || have == device.end() || want->second == have->second) continue;
        out.push_back({s, want->second});
    }
    return out;
}

std::string changeText(const Change& c, const Configuration& before) {
    const auto was = before.find(c.setting->key);
    // "?" stands for a setting the device did not report.
    return std::string(c.setting->key) + ": " +
           (was == before.end() ? std::string("?") : settingText(*c.setting, was->second)) +
           " -> " + settingText(*c.setting, c.value);
}

}  // namespace dz::device
