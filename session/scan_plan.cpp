/*
 * Plans a search for sensors across line settings and addresses: the order in which settings are
 * tried, how long one probe takes at a setting, how much of a scan's time remains, and which
 * addresses a typed list names. The remaining-time sum counts probes by pass, then setting, then
 * address, so a probe index steps through each setting's addresses inside each pass.
 */
#include "session/scan_plan.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace dz::device {

namespace {

// A request is 8 bytes on the wire; a reply is 5 bytes plus two per register, so a 10-register
// reply is 25 bytes.
constexpr int64_t kRequestBytes = 8;
constexpr int64_t kReplyOverheadBytes = 5;

template <typename T>
bool contains(const std::vector<T>& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Accepts only a whole unsigned decimal with optional spaces around it: " 12 " gives 12, while "",
// "1x" and "-3" give nothing.
std::optional<unsigned> number(std::string_view s) {
    s = trimmed(s);
    unsigned v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace

std::string settingText(const LineSetting& setting) {
    return std::to_string(setting.baud) + " " + std::string(framingName(setting.framing));
}

std::vector<LineSetting> scanOrder(const LineSetting& window, const std::vector<uint32_t>& bauds,
                                   const std::vector<Framing>& framings) {
    std::vector<LineSetting> order;
    // Skips settings outside the allowed bitrates or framings and any already queued, so the
    // window's own setting, tried first, is not tried a second time.
    auto add = [&](const LineSetting& s) {
        if (contains(bauds, s.baud) && contains(framings, s.framing) && !contains(order, s))
            order.push_back(s);
    };
    add(window);
    // 19200 first, then the others from the slowest up: the factory bitrate and its neighbours.
    std::vector<uint32_t> byLikelihood{19200};
    for (uint32_t b : kScanBauds)
        if (b != 19200) byLikelihood.push_back(b);
    // Framing is the outer loop, so every bitrate is tried at one framing before the next framing
    // starts.
    for (Framing f : kScanFramings)
        for (uint32_t b : byLikelihood) add({b, f});
    return order;
}

ProbeTiming probeTiming(const LineSetting& setting, int assumedReplyDelayMs, int replyRegisters) {
    const int64_t bits = bitsPerCharacter(setting.framing);
    auto wireUs = [&](int64_t bytes) {
        // Rounded up: a wait that is a microsecond short misses the reply's last byte.
        return (bytes * bits * 1000000 + setting.baud - 1) / setting.baud;
    };
    ProbeTiming t;
    t.requestUs = wireUs(kRequestBytes);
    // The delay is clamped to 0..kLongestReplyDelayMs before conversion, so a negative assumption
    // adds no time.
    t.replyDelayUs = int64_t{std::clamp(assumedReplyDelayMs, 0, kLongestReplyDelayMs)} * 1000;
    t.replyUs = wireUs(kReplyOverheadBytes + 2 * replyRegisters);
    t.marginUs = kOsMarginUs;
    return t;
}

// Each pass and setting owns the probe block first..first+perSetting; only the part at or after
// `next` is counted, timed with that pass's reply delay. For example, with 3 addresses and next =
// 4 in pass 0, setting 0 (probes 0..2) adds nothing and setting 1 (probes 3..5) adds 2 probes.
int64_t ScanPlan::remainingUs(size_t next) const {
    int64_t total = 0;
    const size_t perSetting = addresses.size();
    for (size_t pass = 0; pass < passes(); ++pass) {
        for (size_t s = 0; s < settings.size(); ++s) {
            const size_t first = pass * probesPerPass() + s * perSetting;
            const size_t from = std::max(first, next);
            const size_t end = first + perSetting;
            if (from >= end) continue;
            total += static_cast<int64_t>(end - from) *
                     probeTiming(settings[s], passReplyDelayMs(pass)).totalUs();
        }
    }
    return total;
}

std::optional<std::vector<uint8_t>> parseAddresses(std::string_view text) {
    // There are 248 slots so an address can index its slot directly; slot 0 stays false because 0
    // is rejected.
    std::vector<bool> wanted(248, false);
    std::string_view rest = text;
    bool any = false;
    while (true) {
        const size_t comma = rest.find(',');
        // Without a comma, substr takes the whole rest, and the loop ends after this item.
        const std::string_view item = rest.substr(0, comma);
        const size_t dash = item.find('-');
        const auto from = number(item.substr(0, dash));
        const auto to = dash == std::string_view::npos ? from : number(item.substr(dash + 1));
        // A lone number is a range of one. "3-5,9" gives 3, 4, 5 and 9, while "5-3", "0", "248" or
        // the empty item in "3," make the whole text invalid.
        if (!from || !to || *from < 1 || *to > 247 || *from > *to) return std::nullopt;
        for (unsigned a = *from; a <= *to; ++a) wanted[a] = true;
        any = true;
        if (comma == std::string_view::npos) break;
        rest = rest.substr(comma + 1);
    }
    if (!any) return std::nullopt;
    // The output is ascending and free of duplicates whatever the order or overlap in the text, so
    // "9,3-4,4" gives 3, 4, 9.
    std::vector<uint8_t> out;
    for (unsigned a = 1; a <= 247; ++a)
        if (wanted[a]) out.push_back(static_cast<uint8_t>(a));
    return out;
}

}  // namespace dz::device
