/*
 * Turns device data into what the commands print, each print function writing either aligned plain
 * text or a JSON document to the given stream as its json flag asks. Readings are looked up in the
 * RegisterValues map through rawOf, and a reading whose registers did not all arrive shows as "-"
 * in text and as a null value in JSON instead of a number. Both formats take status from
 * statusJson, so they list the same status bits in the same order. The set and restore output
 * compares each Change with the device's earlier Configuration, looked up by setting key.
 */
#include "cli/output.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace dz::cli {

namespace {

using namespace dz::device;
using nlohmann::ordered_json;

// The raw value of a reading, when its register (both words of a pair) came.
std::optional<uint32_t> rawOf(const ReadingMeaning& m, const RegisterValues& live) {
    // The reading's own register holds the low word; without it there is no value at all.
    const auto low = live.find(m.reg);
    if (low == live.end()) return std::nullopt;
    // Any word count other than 1 is treated as a pair of the register and the one after it.
    if (m.words == 1) return low->second;
    const auto high = live.find(static_cast<uint16_t>(m.reg + 1));
    if (high == live.end()) return std::nullopt;
    // Example: register 0x0010 = 0x1234 and register 0x0011 = 0x0001 give 0x00011234, which is
    // 70196.
    return static_cast<uint32_t>(high->second) << 16 | low->second;
}

ordered_json readingJson(const ReadingMeaning& m, const RegisterValues& live) {
    const auto raw = rawOf(m, live);
    ordered_json r;
    r["name"] = m.name;
    r["key"] = m.key;
    // A reading whose registers are missing gets a null value and empty text, so every reading
    // object has the same five members either way.
    r["value"] = raw ? ordered_json(readingValue(m, *raw)) : ordered_json(nullptr);
    r["text"] = raw ? readingText(m, *raw) : "";
    r["unit"] = m.unit;
    return r;
}

ordered_json statusJson(const Features& f, const RegisterValues& live) {
    ordered_json list = ordered_json::array();
    // Looked up once for all bits; when the status register did not arrive, each applicable bit is
    // still listed, with empty text.
    const auto status = live.find(kStatusRegister);
    for (const StatusBitMeaning& b : statusBitMeanings()) {
        // Bits that do not apply to this device's features are left out rather than shown as off.
        if (!b.applies(f)) continue;
        list.push_back({{"name", b.name},
                        {"key", b.key},
                        {"text", status == live.end() ? "" : statusText(b, status->second)}});
    }
    return list;
}

std::string features(const Features& f) {
    std::string out;
    const auto add = [&out](bool on, const char* what) {
        // Example: with hasStats and hasTilt on the result is "statistics, tilt"; with nothing on
        // it is empty, which printInfo uses to leave out the parentheses.
        if (on) out += (out.empty() ? "" : ", ") + std::string(what);
    };
    add(f.hasStats, "statistics");
    add(f.hasWind, "anemometer input");
    add(f.hasTilt, "tilt");
    add(f.hasAmbientTemp, "ambient temperature");
    add(f.hasSLComp, "SL comp framing");
    return out;
}

// Label and value in two columns; the label's width counted in characters, not bytes.
void line(std::ostream& out, const std::string& label, const std::string& value) {
    size_t chars = 0;
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so a two-byte character
    // such as "°" counts once.
    for (unsigned char ch : label) chars += (ch & 0xC0) != 0x80;
    // Values start at column 30 after the indent: "firmware" (8 characters) gets 22 spaces, and a
    // label of 30 or more characters gets a single space.
    out << "  " << label << std::string(chars < 30 ? 30 - chars : 1, ' ') << value << "\n";
}

}  // namespace

std::string allSettingKeys() {
    std::string out;
    // Keys in the order settingMeanings lists them, separated by ", ".
    for (const SettingMeaning& s : settingMeanings())
        out += (out.empty() ? "" : ", ") + std::string(s.key);
    return out;
}

void printPorts(const std::vector<PortEntry>& ports, bool json, std::ostream& out) {
    if (json) {
        ordered_json list = ordered_json::array();
        for (const auto& p : ports) list.push_back({{"path", p.path}, {"name", p.display}});
        out << list.dump(2) << "\n";
        return;
    }
    // The display name follows the path only when it differs from it.
    for (const auto& p : ports)
        out << p.path << (p.display != p.path ? "  " + p.display : "") << "\n";
}

void printInfo(const DeviceLink& link, const Identity& id, const RegisterValues& live, bool json,
               std::ostream& out) {
    const auto& e = link.engine();
    const Features& f = id.features;
    if (json) {
        ordered_json j;
        j["port"] = link.line().port;
        j["address"] = link.line().address;
        j["serial"] = id.serial;
        j["firmware"] = firmwareText(id.firmware);
        j["family"] = familyName(f);
        j["options"] = features(f);
        ordered_json readings = ordered_json::array();
        ordered_json statistics = ordered_json::array();
        // The statistic flag sorts each reading into one of the two arrays; "statistics" is added
        // only for a device with hasStats, while "readings" is always present.
        for (const ReadingMeaning* m : readingsOf(f))
            (m->statistic ? statistics : readings).push_back(readingJson(*m, live));
        j["readings"] = readings;
        j["status"] = statusJson(f, live);
        if (f.hasStats) j["statistics"] = statistics;
        // The engine's counters as they stand when this prints.
        j["counters"] = {{"tx", e.TxCount},
                         {"errors", e.ErrorCount},
                         {"timeouts", e.TimeoutCount},
                         {"naks", e.NakCount}};
        out << j.dump(2) << "\n";
        return;
    }
    out << "device on " << link.line().describe() << "\n";
    line(out, "serial number", std::to_string(id.serial));
    line(out, "firmware", firmwareText(id.firmware));
    // Example: a family with tilt prints as "<family> (tilt)"; with no options the family name
    // stands alone.
    line(out, "family", familyName(f) + (features(f).empty() ? "" : " (" + features(f) + ")"));
    // Two passes over the same readings: plain readings first, then statistics; the break leaves
    // out the statistics heading for a device without them.
    for (bool statistics : {false, true}) {
        if (statistics && !f.hasStats) break;
        out << (statistics ? "statistics\n" : "readings\n");
        for (const ReadingMeaning* m : readingsOf(f)) {
            if (m->statistic != statistics) continue;
            const auto raw = rawOf(*m, live);
            // `*m->unit` tests the unit's first character, so an empty unit adds no brackets.
            line(out, std::string(m->name) + (*m->unit ? std::string(" [") + m->unit + "]" : ""),
                 raw ? readingText(*m, *raw) : "-");
        }
    }
    out << "status\n";
    // Reuses the JSON list so that text and JSON show the same bits.
    for (const auto& s : statusJson(f, live)) line(out, s["name"], s["text"]);
    out << "link counters\n";
    line(out, "tx/errors/timeouts/NAKs",
         std::to_string(e.TxCount) + " / " + std::to_string(e.ErrorCount) + " / " +
             std::to_string(e.TimeoutCount) + " / " + std::to_string(e.NakCount));
}

void printSettings(const std::vector<const SettingMeaning*>& settings, const Configuration& config,
                   bool json, std::ostream& out) {
    ordered_json j = ordered_json::object();
    // Settings come out in the caller's order; any not present in the configuration are skipped,
    // and with none found JSON prints "{}".
    for (const SettingMeaning* s : settings) {
        const auto it = config.find(s->key);
        if (it == config.end()) continue;
        if (json)
            j[s->key] = settingText(*s, it->second);
        else
            out << s->key << "=" << settingText(*s, it->second) << "\n";
    }
    // The JSON object is written once after the loop, while text was written line by line inside
    // it.
    if (json) out << j.dump(2) << "\n";
}

void printWatchLine(const Features& f, const RegisterValues& live, const std::string& time,
                    bool json, std::ostream& out) {
    if (json) {
        ordered_json j;
        j["time"] = time;
        ordered_json readings = ordered_json::array();
        for (const ReadingMeaning* m : readingsOf(f)) readings.push_back(readingJson(*m, live));
        j["readings"] = readings;
        j["status"] = statusJson(f, live);
        // Written without indentation, one object per line, and std::endl flushes each line so
        // that a reader of the stream sees each sample as it is taken.
        out << j.dump() << std::endl;
        return;
    }
    out << time;
    for (const ReadingMeaning* m : readingsOf(f)) {
        const auto raw = rawOf(*m, live);
        // The unit follows the value after a space only when it is non-empty.
        out << "  " << m->name << " " << (raw ? readingText(*m, *raw) : "-")
            << (*m->unit ? " " : "") << m->unit;
    }
    for (const auto& s : statusJson(f, live))
        out << "  " << s["name"].get<std::string>() << " " << s["text"].get<std::string>();
    out << std::endl;
}

ordered_json differencesJson(const std::vector<Change>& changes, const Configuration& before,
                             const std::optional<NvImageWords>& deviceWords,
                             const std::optional<NvImageWords>& fileWords) {
    ordered_json j;
    ordered_json list = ordered_json::array();
    for (const Change& c : changes) {
        // "device" is empty text when the earlier configuration had no value for this setting.
        const auto was = before.find(c.setting->key);
        list.push_back({{"name", c.setting->key},
                        {"device", was == before.end() ? "" : settingText(*c.setting, was->second)},
                        {"file", settingText(*c.setting, c.value)}});
    }
    j["settings"] = list;
    ordered_json words = ordered_json::array();
    // Calibration words are compared only when both images are present, indexed over the device
    // image; otherwise "calibration" is an empty array.
    if (deviceWords && fileWords)
        for (size_t i = 0; i < deviceWords->size(); ++i)
            if ((*deviceWords)[i] != (*fileWords)[i])
                words.push_back(
                    {{"word", i}, {"device", (*deviceWords)[i]}, {"file", (*fileWords)[i]}});
    j["calibration"] = words;
    return j;
}

bool changeWritten(const Change& c, const std::vector<std::string>& written) {
    // A change counts as verified only if its key and settingText rendering match one written
    // entry exactly.
    const std::string done = std::string(c.setting->key) + "=" + settingText(*c.setting, c.value);
    return std::find(written.begin(), written.end(), done) != written.end();
}

void printSetResult(const std::vector<Change>& changes, const Configuration& before,
                    const std::vector<std::string>& written, bool dryRun, bool saved,
                    const LineSettings& now, std::ostream& out) {
    ordered_json list = ordered_json::array();
    for (const Change& c : changes) {
        const auto was = before.find(c.setting->key);
        list.push_back({{"name", c.setting->key},
                        {"from", was == before.end() ? "" : settingText(*c.setting, was->second)},
                        {"to", settingText(*c.setting, c.value)},
                        {"verified", changeWritten(c, written)}});
    }
    ordered_json j;
    j["changes"] = list;
    j["dry_run"] = dryRun;
    j["saved"] = saved;
    j["answers_at"] = {{"port", now.port},
                       {"address", now.address},
                       {"baud", now.baud},
                       {"framing", framingOfIndex(now.framing)}};
    out << j.dump(2) << "\n";
}

void printBackupResult(const Backup& b, const std::string& file, std::ostream& out) {
    ordered_json j;
    j["file"] = file;
    j["family"] = familyName(b.identity.features);
    j["serial"] = b.identity.serial;
    j["firmware"] = firmwareText(b.identity.firmware);
    // Only whether calibration was saved, not its words.
    j["calibration"] = b.calibration.has_value();
    out << j.dump(2) << "\n";
}

void printDifferences(const std::vector<Change>& changes, const Configuration& before,
                      const std::optional<NvImageWords>& deviceWords,
                      const std::optional<NvImageWords>& fileWords, bool dryRun,
                      std::ostream& out) {
    // Appended to every difference line, settings and calibration alike.
    const char* const mark = dryRun ? "  (dry run)\n" : "\n";
    bool any = false;
    for (const Change& c : changes) {
        out << changeText(c, before) << mark;
        any = true;
    }
    if (deviceWords && fileWords) {
        for (size_t i = 0; i < deviceWords->size(); ++i) {
            if ((*deviceWords)[i] == (*fileWords)[i]) continue;
            char buf[64];
            // The register address is kNvFirstRegister plus the word's index, shown in hex beside
            // the index; snprintf cuts the text to the 64-byte buffer.
            std::snprintf(buf, sizeof buf, "calibration word %zu (0x%04zX): 0x%04X -> 0x%04X", i,
                          kNvFirstRegister + i, (*deviceWords)[i], (*fileWords)[i]);
            out << buf << mark;
            any = true;
        }
    }
    // `any` covers both settings and calibration lines, so this prints only when neither kind
    // differs.
    if (!any) out << "nothing differs\n";
}

}  // namespace dz::cli
