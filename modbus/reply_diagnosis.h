#pragma once

// What came back to a request whose every attempt failed, in words a technician can act on:
// a wrong address and noise ahead of a reply point at the line's set-up, not at its wiring.
#include <cstdint>
#include <string>
#include <vector>

#include "numbers/phrase.h"

namespace dz::device {

// The context the line doctor's words are marked with for the translators.
inline constexpr char kLineDoctorContext[] = "Line doctor";

struct WhatCameBack {
    std::string what;  // "replies from address 7", "3 bytes of noise before each reply"
    std::string hint;  // what to check for it
    // The same words, for the window to show in its language.
    Phrase whatSaid;
    Phrase hintSaid;
};

// The bytes of each failed attempt (as the engine collected them) for a request of `function`
// to `address`; `what` is empty when nothing in them is a frame of this request (silence,
// damaged frames).
WhatCameBack WhatCame(const std::vector<std::vector<uint8_t>>& replies, uint8_t address,
                      uint8_t function);

}  // namespace dz::device
