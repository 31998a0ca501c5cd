#pragma once

// The test's side of com_peer.py: the data port's name, and the control port on which the test
// tells the device at the other end what to do.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace dz::test {

using Bytes = std::vector<unsigned char>;

inline std::string portFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

inline std::string hex(const Bytes& bytes) {
    std::string out;
    char two[3];
    for (unsigned char b : bytes) {
        std::snprintf(two, sizeof two, "%02x", b);
        out += two;
    }
    return out;
}

inline Bytes unhex(const std::string& text) {
    Bytes out;
    for (size_t i = 0; i + 1 < text.size(); i += 2)
        out.push_back(static_cast<unsigned char>(std::stoi(text.substr(i, 2), nullptr, 16)));
    return out;
}

// Plain blocking Win32 calls, so that the component under test is not its own witness.
class ControlLine {
  public:
    ControlLine() {
        const std::string name = portFromEnvironment("DZ_CONTROL_PORT");
        if (name.empty()) return;
        m_handle = CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                               OPEN_EXISTING, 0, nullptr);
        if (m_handle == INVALID_HANDLE_VALUE) return;
        DCB dcb{};
        dcb.DCBlength = sizeof dcb;
        GetCommState(m_handle, &dcb);
        dcb.BaudRate = 115200;
        dcb.ByteSize = 8;
        dcb.Parity = NOPARITY;
        dcb.StopBits = ONESTOPBIT;
        dcb.fBinary = 1;
        dcb.fOutX = dcb.fInX = 0;
        SetCommState(m_handle, &dcb);
        // Each read waits at most 10 s for its bytes.
        COMMTIMEOUTS t{};
        t.ReadTotalTimeoutConstant = 10000;
        t.WriteTotalTimeoutConstant = 5000;
        SetCommTimeouts(m_handle, &t);
    }
    ~ControlLine() {
        if (ok()) CloseHandle(m_handle);
    }
    ControlLine(const ControlLine&) = delete;
    ControlLine& operator=(const ControlLine&) = delete;

    bool ok() const { return m_handle != INVALID_HANDLE_VALUE; }

    // One command, one line of answer.
    std::string ask(const std::string& command) {
        const std::string line = command + "\n";
        DWORD done = 0;
        if (!WriteFile(m_handle, line.data(), static_cast<DWORD>(line.size()), &done, nullptr) ||
            done != line.size())
            return "error: control write";
        std::string answer;
        char ch = 0;
        while (ReadFile(m_handle, &ch, 1, &done, nullptr) && done == 1) {
            if (ch == '\n') return answer;
            answer += ch;
        }
        return "error: control read";
    }

    void deviceSends(const Bytes& bytes) { EXPECT_EQ(ask("send " + hex(bytes)), "ok"); }
    // What the component sent, up to `count` bytes within `ms`.
    Bytes deviceReceives(size_t count, int ms = 3000) {
        return unhex(ask("recv " + std::to_string(count) + " " + std::to_string(ms)));
    }
    std::string lineSettings() { return ask("line"); }
    void hangUp() { EXPECT_EQ(ask("hangup"), "ok"); }

  private:
    HANDLE m_handle = INVALID_HANDLE_VALUE;
};

}  // namespace dz::test
