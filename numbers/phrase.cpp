/*
 * Builds phrases and renders their English text. Each pattern is walked, and every %1 to %9 place
 * is replaced with the recursively rendered part of that number. A phrase without a pattern
 * contributes its value.
 */
#include "numbers/phrase.h"

namespace dz::device {

namespace {

void appendEnglish(const Phrase& p, std::string& out) {
    if (!p.pattern) {
        out += p.value;
        return;
    }
    for (const char* c = p.pattern; *c; ++c) {
        const bool place = c[0] == '%' && c[1] >= '1' && c[1] <= '9';
        const size_t part = place ? size_t(c[1] - '1') : 0;
        // A place with no matching part, such as %3 when two parts are given, is copied as
        // written.
        if (place && part < p.parts.size()) {
            appendEnglish(p.parts[part], out);
            ++c;
        } else {
            out += *c;
        }
    }
}

}  // namespace

Phrase PatternPhrase(const char* context, const char* pattern, std::vector<Phrase> parts) {
    return {context, pattern, {}, std::move(parts)};
}

Phrase ValuePhrase(std::string value) {
    return {nullptr, nullptr, std::move(value), {}};
}

Phrase NumberPhrase(int64_t n) {
    return ValuePhrase(std::to_string(n));
}

std::string EnglishText(const Phrase& phrase) {
    std::string out;
    appendEnglish(phrase, out);
    return out;
}

std::string EnglishText(const std::vector<Phrase>& phrases) {
    std::string out;
    for (const Phrase& p : phrases) appendEnglish(p, out);
    return out;
}

}  // namespace dz::device
