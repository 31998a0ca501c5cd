#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "port/comm_port.h"

namespace dz::test {

// An in-memory serial port for scenario tests: the test feeds the bytes "the device sends",
// reads back every frame written, and sees every call in order in `calls`. Purge empties what
// is waiting, as on a real port, so a test must feed a reply after the request went out.
class ScriptedPort final : public serial::CommPort {
  public:
    void setPort(const std::string& name) override { port = name; }
    void setBaudRate(uint32_t bps) override { baudRate = bps; }
    void setParity(serial::TParity p) override { parity = p; }
    void setStopBits(serial::TStopBits s) override { stopBits = s; }

    int OpenConnection() override {
        calls.push_back("open");
        ++openCount;
        if (opensInBackground) {
            // Ended by the test with finishOpening().
            opening = true;
            return 0;
        }
        if (!openSucceeds) {
            lastError = openFailure;
            return 0;
        }
        lastError.clear();
        connected = true;
        openedWith.push_back({baudRate, parity, stopBits});
        return 1;
    }
    int CloseConnection() override {
        calls.push_back("close");
        connected = false;
        opening = false;
        return 1;
    }
    int PurgeCommPort(unsigned long flags) override {
        calls.push_back("purge");
        lastPurgeFlags = flags;
        ++purgeCount;
        incoming.clear();
        return connected ? 1 : 0;
    }
    unsigned long ReadComm(unsigned char* buffer, long count) override {
        readRequests.push_back(count);
        if (!connected || count <= 0) return 0;
        const size_t n = std::min<size_t>(static_cast<size_t>(count), incoming.size());
        for (size_t i = 0; i < n; ++i) {
            buffer[i] = incoming.front();
            incoming.pop_front();
        }
        return n;
    }
    int WriteComm(const unsigned char* buffer, long count) override {
        calls.push_back("write");
        written.emplace_back(buffer, buffer + count);
        return connected ? 1 : 0;
    }
    int Connected() const override { return connected ? 1 : 0; }
    bool Opening() override { return opening; }
    // The background open under way ends as openSucceeds says.
    void finishOpening() {
        opening = false;
        if (!openSucceeds) {
            lastError = openFailure;
            return;
        }
        lastError.clear();
        connected = true;
        openedWith.push_back({baudRate, parity, stopBits});
    }
    std::string LastError() const override { return lastError; }
    std::string LineSettingsNotice() const override { return lineSettingsNotice; }
    int LinkDelayMs() const override { return linkDelayMs; }

    // The device's side.
    void feed(const std::vector<uint8_t>& bytes) {
        incoming.insert(incoming.end(), bytes.begin(), bytes.end());
    }
    size_t waiting() const { return incoming.size(); }
    const std::vector<uint8_t>& lastWritten() const { return written.back(); }

    struct Settings {
        uint32_t baudRate;
        serial::TParity parity;
        serial::TStopBits stopBits;
        bool operator==(const Settings&) const = default;
    };

    std::string port;
    uint32_t baudRate = 9600;
    serial::TParity parity = serial::TParity::no_parity;
    serial::TStopBits stopBits = serial::TStopBits::stop1;
    bool openSucceeds = true;
    // Opens as a network port in the background does: OpenConnection returns at once and the
    // port is opening until the test ends it.
    bool opensInBackground = false;
    bool opening = false;
    std::string openFailure = "the port would not open";  // LastError after a refused open
    std::string lastError;
    // What a port that cannot set the far end's line (a plain TCP link) asks of the user.
    std::string lineSettingsNotice;
    // A network port's round trip, as measured at its connect.
    int linkDelayMs = 0;
    bool connected = false;
    int openCount = 0;
    int purgeCount = 0;
    unsigned long lastPurgeFlags = 0;
    std::deque<uint8_t> incoming;
    std::vector<std::vector<uint8_t>> written;
    std::vector<std::string> calls;
    std::vector<Settings> openedWith;
    std::vector<long> readRequests;  // the maximum asked for by every ReadComm, in order
};

// Builds device replies with a correct CRC (or a deliberately broken one).
std::vector<uint8_t> withCrc(std::vector<uint8_t> body);
std::vector<uint8_t> readReply(uint8_t address, const std::vector<uint16_t>& values);
std::vector<uint8_t> writeSingleEcho(uint8_t address, uint16_t reg, uint16_t value);
std::vector<uint8_t> writeMultipleAck(uint8_t address, uint16_t start, uint16_t count);
std::vector<uint8_t> exceptionReply(uint8_t address, uint8_t function, uint8_t code);

}  // namespace dz::test
