#pragma once

// A minimal Modbus master for the tests: raw bytes on the device end of the simulator's pty,
// replies collected with poll() and stamped with their arrival time.
#include <cstdint>
#include <string>
#include <vector>

namespace dz::sim::test {

struct Arrival {
    int64_t atMs;  // since the request was written
    std::vector<uint8_t> bytes;
};

class PtyMaster {
  public:
    PtyMaster() = default;
    PtyMaster(const PtyMaster&) = delete;
    PtyMaster& operator=(const PtyMaster&) = delete;
    ~PtyMaster();

    // Opens the port raw at the given line settings; false when that fails.
    bool open(const std::string& path, uint32_t baud = 19200, char parity = 'N', int stopBits = 1);
    bool setLine(uint32_t baud, char parity, int stopBits);

    // Discards stale input, writes `request`, and collects what comes back: reading ends
    // `quietMs` after the last byte, or `timeoutMs` after the write when nothing came.
    std::vector<Arrival> exchange(const std::vector<uint8_t>& request, int timeoutMs = 400,
                                  int quietMs = 40);

    // All bytes of an exchange in one piece.
    std::vector<uint8_t> transact(const std::vector<uint8_t>& request, int timeoutMs = 400,
                                  int quietMs = 40);

  private:
    int m_fd = -1;
};

std::vector<uint8_t> joined(const std::vector<Arrival>& arrivals);

}  // namespace dz::sim::test
