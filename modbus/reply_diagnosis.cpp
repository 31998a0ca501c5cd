#include "modbus/reply_diagnosis.h"

#include <algorithm>
#include <optional>
#include <set>

#include "modbus/crc16.h"

namespace dz::device {

namespace {

constexpr uint8_t kExceptionBit = 0x80;
// An exception reply is the shortest frame a device sends.
constexpr size_t kShortestFrame = 5;

// A whole frame of this function (or its exception) at the end of the bytes, after `skipped`
// bytes that belong to no frame.
struct Found {
    size_t skipped = 0;
    uint8_t from = 0;
};

std::optional<Found> frameAtTheEnd(const std::vector<uint8_t>& bytes, uint8_t function) {
    for (size_t k = 0; k + kShortestFrame <= bytes.size(); ++k) {
        if ((bytes[k + 1] & ~kExceptionBit) != function) continue;
        if (modbus::FrameCrcOk(bytes.data() + k, bytes.size() - k)) return Found{k, bytes[k]};
    }
    return std::nullopt;
}

std::string bytesWord(size_t n) {
    return std::to_string(n) + (n == 1 ? " byte" : " bytes");
}

}  // namespace

WhatCameBack WhatCame(const std::vector<std::vector<uint8_t>>& replies, uint8_t address,
                      uint8_t function) {
    std::set<unsigned> others;
    std::set<size_t> noise;
    size_t noisy = 0;
    for (const auto& reply : replies) {
        const auto f = frameAtTheEnd(reply, function);
        if (!f) continue;
        if (f->from != address) others.insert(f->from);
        if (f->skipped > 0) {
            noise.insert(f->skipped);
            ++noisy;
        }
    }
    std::string out;
    std::string hint;
    if (!others.empty()) {
        hint = "check the device's address and for another device at that address";
        out = others.size() == 1 ? "replies from address " : "replies from addresses ";
        bool first = true;
        for (unsigned a : others) {
            out += (first ? "" : ", ") + std::to_string(a);
            first = false;
        }
    }
    if (!noise.empty()) {
        if (!out.empty()) out += ", ";
        hint += std::string(hint.empty() ? "" : "; ") +
                "check the line's termination and for another device talking on the line";
        const bool each = noisy == replies.size();
        if (noise.size() == 1)
            out += bytesWord(*noise.begin()) + " of noise before " +
                   (each ? "each reply" : "some replies");
        else
            out += std::to_string(*noise.begin()) + " to " + bytesWord(*noise.rbegin()) +
                   " of noise before " + (each ? "each reply" : "some replies");
    }
    return {out, hint};
}

}  // namespace dz::device
