// Engine throughput as a ceiling check: requests judged per second of CPU when the receive
// tick is driven as fast as the loop can go against an in-memory port, no pty, no timers.
// Results go to standard output as "key value" lines.
#include <ctime>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/form_main_model.h"
#include "modbus/crc16.h"
#include "modbus/timer.h"
#include "modbus/transaction_engine.h"
#include "port/comm_port.h"

using namespace dz;

namespace {

// Answers every request with the scripted reply, handed out in pieces of `chunk` bytes per
// read (one piece per receive tick), so that a reply can be made to span several ticks.
// Unlike the tests' scripted port it records nothing: the bookkeeping would be measured too.
class LoopPort final : public serial::CommPort {
  public:
    void setPort(const std::string&) override {}
    void setBaudRate(uint32_t) override {}
    void setParity(serial::TParity) override {}
    void setStopBits(serial::TStopBits) override {}
    int OpenConnection() override { return 1; }
    int CloseConnection() override { return 1; }
    int PurgeCommPort(unsigned long) override {
        m_pos = m_reply.size();
        return 1;
    }
    unsigned long ReadComm(unsigned char* buffer, long count) override {
        const size_t n = std::min({m_reply.size() - m_pos, static_cast<size_t>(count), m_chunk});
        std::memcpy(buffer, m_reply.data() + m_pos, n);
        m_pos += n;
        return n;
    }
    int WriteComm(const unsigned char*, long) override {
        m_pos = 0;
        return 1;
    }
    int Connected() const override { return 1; }
    std::string LastError() const override { return {}; }

    void script(std::vector<uint8_t> reply, size_t chunk) {
        m_reply = std::move(reply);
        m_pos = m_reply.size();
        m_chunk = chunk;
    }

  private:
    std::vector<uint8_t> m_reply;
    size_t m_pos = 0;
    size_t m_chunk = 0;
};

std::vector<uint8_t> readReply(uint8_t count) {
    std::vector<uint8_t> r{1, 3, static_cast<uint8_t>(2 * count)};
    for (uint8_t i = 0; i < count; ++i) {
        r.push_back(0x01);
        r.push_back(static_cast<uint8_t>(0x20 + i));
    }
    const uint16_t crc = modbus::ComputeCrc16(0xFFFF, r.data(), r.size());
    r.push_back(static_cast<uint8_t>(crc & 0xFF));
    r.push_back(static_cast<uint8_t>(crc >> 8));
    return r;
}

class CountingClient final : public modbus::EngineClient {
  public:
    void DecodeRegister(uint16_t, uint16_t value) override { sum += value; }
    void SingleWriteAcknowledged(uint16_t) override {}
    bool ExceptionAnswers(uint8_t, uint16_t, uint8_t, uint8_t) override { return false; }
    uint64_t sum = 0;
};

double cpuSeconds() {
    timespec ts{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// Sends and judges requests for about `budgetS` CPU seconds; returns requests judged per CPU
// second, or 0 when a reply was not accepted (the measurement would be meaningless).
double judgeLoop(modbus::TransactionEngine& engine, uint8_t count, double budgetS) {
    uint64_t done = 0;
    const double start = cpuSeconds();
    double now = start;
    while (now - start < budgetS) {
        for (int i = 0; i < 1000; ++i) {
            engine.ReadHoldingRegisters(0x100, count);
            while (engine.TxState == modbus::TxAwaiting) engine.TimerRXTimer();
            if (engine.TxState != modbus::TxIdle) return 0;
            ++done;
        }
        now = cpuSeconds();
    }
    return static_cast<double>(done) / (now - start);
}

}  // namespace

int main(int argc, char** argv) {
    const double budget = argc > 1 ? std::atof(argv[1]) : 2.0;
    struct Case {
        const char* key;
        uint8_t count;
        size_t chunk;
    };
    for (const Case c : {Case{"engine_whole_reply", 11, 256}, Case{"engine_split_reply", 11, 8}}) {
        LoopPort port;
        ManualTimer rx;
        CountingClient client;
        modbus::TransactionEngine engine(port, rx, client);
        port.script(readReply(c.count), c.chunk);
        std::printf("%s %.6g\n", c.key, judgeLoop(engine, c.count, budget));
    }
    {
        // The same with the real decoder and field models behind the engine.
        LoopPort port;
        ManualTimer rx, polling;
        device::FormMainModel model(device::Seams{
            port, rx, polling, [] { return std::string("12:00:00"); },
            [] { return std::vector<device::PortEntry>{}; },
            device::VersionInfo{"/bench", std::string("DAzaderi"), std::string("2.7.0.0")}});
        model.initialise(600);
        port.script(readReply(3), 256);
        std::printf("engine_with_decoder %.6g\n", judgeLoop(model.engine, 3, budget));
    }
    return 0;
}
