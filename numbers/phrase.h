#pragma once

// Words that the layers below the window build in English and the window shows in its own
// language: a phrase is an English pattern, marked for the translators under its context with
// DZ_TRANSLATE_NOOP, whose places %1, %2... its parts fill in order; a phrase without a
// pattern is a value shown as it is (a number, an address, a name from elsewhere). Each
// phrase carries its own context, so that one sentence may hold words kept under another.
#include <cstdint>
#include <string>
#include <vector>

namespace dz::device {

struct Phrase {
    const char* context = nullptr;
    const char* pattern = nullptr;
    std::string value;
    std::vector<Phrase> parts;

    bool empty() const { return !pattern && value.empty(); }
};

// A pattern, marked where it is written, with its parts.
Phrase PatternPhrase(const char* context, const char* pattern, std::vector<Phrase> parts = {});
// A value shown as it is.
Phrase ValuePhrase(std::string value);
Phrase NumberPhrase(int64_t n);

// The English text of a phrase: its pattern with each place filled by its part's English.
// Places are filled in one pass, so a part that holds "%2" itself is not filled again.
std::string EnglishText(const Phrase& phrase);
// The English text of phrases written one after the other.
std::string EnglishText(const std::vector<Phrase>& phrases);

}  // namespace dz::device
