#include "tools/sim/sim_frames.h"

#include <string>

#include "modbus/crc16.h"

namespace dz::sim {

void appendCrc(Bytes& frame) {
    const uint16_t crc = modbus::ComputeCrc16(0xFFFF, frame.data(), frame.size());
    frame.push_back(static_cast<uint8_t>(crc & 0xFF));
    frame.push_back(static_cast<uint8_t>(crc >> 8));
}

Bytes exceptionReply(uint8_t address, uint8_t function, uint8_t code) {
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
    if (!m_buffer.empty() || m_discarding) {
        if (nowMs - m_lastByteMs >= m_gapMs) {
            if (!m_discarding && !m_buffer.empty()) ++m_fragments;
            m_buffer.clear();
            m_discarding = false;
        }
    }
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
            return m_buffer.size() < 7 ? 0 : 9 + size_t{m_buffer[6]};
        default:
            return 0;
    }
}

std::optional<Bytes> RequestAssembler::next(int64_t nowMs) {
    const bool gapPassed = nowMs - m_lastByteMs >= m_gapMs;
    if (m_discarding) {
        if (gapPassed) m_discarding = false;
        return std::nullopt;
    }
    if (m_buffer.empty()) return std::nullopt;

    const bool knownFunction = m_buffer.size() >= 2 &&
                               (m_buffer[1] == 3 || m_buffer[1] == 6 || m_buffer[1] == 16);
    const size_t need = expectedLength();
    if (need > 0 && m_buffer.size() >= need) {
        if (!modbus::FrameCrcOk(m_buffer.data(), need)) {
            ++m_crcErrors;
            m_buffer.clear();
            m_discarding = !gapPassed;
            return std::nullopt;
        }
        Bytes frame(m_buffer.begin(), m_buffer.begin() + static_cast<ptrdiff_t>(need));
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<ptrdiff_t>(need));
        return frame;
    }
    if (!gapPassed) return std::nullopt;

    // The gap ends the frame. Only a frame of an unknown function can be whole here.
    Bytes frame;
    frame.swap(m_buffer);
    if (!knownFunction && frame.size() >= 4 && modbus::FrameCrcOk(frame.data(), frame.size())) {
        return frame;
    }
    if (!knownFunction && frame.size() >= 4) {
        ++m_crcErrors;
    } else {
        ++m_fragments;
    }
    return std::nullopt;
}

int64_t RequestAssembler::gapDeadline() const {
    if (m_buffer.empty() && !m_discarding) return -1;
    return m_lastByteMs + m_gapMs;
}

}  // namespace dz::sim
