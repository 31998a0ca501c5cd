/*
 * Frames the simulator's Modbus RTU traffic: CRC and exception replies going out, hex text for
 * logs, and request assembly coming in. push only buffers bytes and stamps their time. next runs
 * settle, which moves length-known frames to the ready queue and, once the gap has passed,
 * resolves the leftover. gapDeadline tells the caller when next must run again for that.
 */
#include "tools/sim/sim_frames.h"

#include <string>

#include "modbus/crc16.h"

namespace dz::sim {

void appendCrc(Bytes& frame) {
    // The CRC starts at 0xFFFF over the whole frame; Modbus sends it low byte first, so the low
    // byte is pushed first.
    const uint16_t crc = modbus::ComputeCrc16(0xFFFF, frame.data(), frame.size());
    frame.push_back(static_cast<uint8_t>(crc & 0xFF));
    frame.push_back(static_cast<uint8_t>(crc >> 8));
}

Bytes exceptionReply(uint8_t address, uint8_t function, uint8_t code) {
    // The top bit on the function marks an exception, so function 3 becomes 0x83.
    Bytes reply{address, static_cast<uint8_t>(function | 0x80), code};
    appendCrc(reply);
    return reply;
}

std::string hexText(std::span<const uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 3);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i) text.push_back(' ');
        text.push_back(kDigits[bytes[i] >> 4]);
        text.push_back(kDigits[bytes[i] & 0x0F]);
    }
    return text;
}

void RequestAssembler::push(std::span<const uint8_t> bytes, int64_t nowMs) {
    if (bytes.empty()) return;
    // A byte after a silence longer than the gap starts a new frame: whatever was left
    // waiting is closed first, as the gap would have closed it had `next` run in between.
    if ((!m_buffer.empty() || m_discarding) && nowMs - m_lastByteMs >= m_gapMs) settle(true);
    m_lastByteMs = nowMs;
    if (m_discarding) return;
    m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.end());
}

size_t RequestAssembler::expectedLength() const {
    if (m_buffer.size() < 2) return 0;
    switch (m_buffer[1]) {
        case 3:
        case 6:
            return 8;
        case 16:
            // Byte 6 of a function 16 request is its data byte count, so 7 bytes must be in first;
            // with 4 data bytes the frame is 9 + 4 = 13.
            return m_buffer.size() < 7 ? 0 : 9 + size_t{m_buffer[6]};
        default:
            return 0;
    }
}

void RequestAssembler::settle(bool gapPassed) {
    if (m_discarding) {
        if (gapPassed) m_discarding = false;
        return;
    }
    for (size_t need = expectedLength(); need > 0 && m_buffer.size() >= need;
         need = expectedLength()) {
        if (!modbus::FrameCrcOk(m_buffer.data(), need)) {
            ++m_crcErrors;
            m_buffer.clear();
            // The clear already dropped everything buffered; only when the gap has not yet passed
            // must later bytes up to it be thrown away too.
            m_discarding = !gapPassed;
            return;
        }
        m_ready.emplace_back(m_buffer.begin(), m_buffer.begin() + static_cast<ptrdiff_t>(need));
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<ptrdiff_t>(need));
    }
    if (!gapPassed || m_buffer.empty()) return;

    // The gap ends the frame. Only a frame of an unknown function can be whole here.
    Bytes frame;
    frame.swap(m_buffer);
    // A known function still here is short of its length, since the loop above takes every
    // complete one, so it counts as a fragment.
    const bool knownFunction = frame.size() >= 2 && (frame[1] == 3 || frame[1] == 6 || frame[1] == 16);
    if (!knownFunction && frame.size() >= 4 && modbus::FrameCrcOk(frame.data(), frame.size())) {
        m_ready.push_back(std::move(frame));
    } else if (!knownFunction && frame.size() >= 4) {
        ++m_crcErrors;
    } else {
        ++m_fragments;
    }
}

std::optional<Bytes> RequestAssembler::next(int64_t nowMs) {
    if (m_ready.empty()) settle(nowMs - m_lastByteMs >= m_gapMs);
    if (m_ready.empty()) return std::nullopt;
    Bytes frame = std::move(m_ready.front());
    m_ready.pop_front();
    return frame;
}

int64_t RequestAssembler::gapDeadline() const {
    if (m_buffer.empty() && !m_discarding) return -1;
    return m_lastByteMs + m_gapMs;
}

}  // namespace dz::sim
