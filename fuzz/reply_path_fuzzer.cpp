// Feeds arbitrary device bytes, cut into arbitrary chunks, through the whole reply path: the
// receive tick, reply validation, the register decoder, family detection and layout. Every
// kind of outstanding request is covered, and between chunks the polling and one-second ticks
// run so the scheduler sends what it would send next.
//
// Input: [0] request kind, [1] chunking seed, [2] tick plan, [3..] the bytes the device sends.
// The custom mutator keeps the last two bytes a valid CRC over the bytes after the header
// most of the time, so inputs reach the decoder instead of dying at the CRC check.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "model/form_main_model.h"
#include "model_fixture.h"
#include "modbus/crc16.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

constexpr size_t kHeader = 3;

struct Request {
    uint8_t function;
    uint16_t start;
    uint8_t count;
};

// Everything the tool ever asks of a device, plus odd starts and counts.
constexpr Request kRequests[] = {
    {3, 0x0100, 11}, {3, 0x0100, 16}, {3, 0x0108, 2},  {3, 0x8000, 4},  {3, 0x8004, 7},
    {3, 0x8004, 8},  {3, 0x8030, 1},  {3, 0x8801, 1},  {3, 0x9000, 16}, {3, 0x9003, 1},
    {3, 0x900B, 2},  {3, 0x00FF, 16}, {3, 0x8002, 2},  {6, 0x8004, 1},  {6, 0x8005, 1},
    {6, 0x8006, 1},  {6, 0x8100, 1},  {6, 0x8101, 1},  {6, 0x8300, 1},  {6, 0x97FF, 1},
    {16, 0x8004, 8}, {16, 0x9000, 16}, {16, 0x8030, 1},
};
constexpr size_t kRequestKinds = sizeof(kRequests) / sizeof(kRequests[0]);

void send(dz::device::FormMainModel& model, const Request& r, uint8_t seed) {
    switch (r.function) {
        case 3:
            model.engine.ReadHoldingRegisters(r.start, r.count);
            break;
        case 6:
            model.engine.WriteSingleRegister(r.start, static_cast<uint16_t>(seed * 257u));
            break;
        default: {
            std::vector<uint16_t> values(r.count, static_cast<uint16_t>(seed));
            model.engine.WriteMultipleRegisters(r.start, r.count, values);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHeader) return 0;
    dz::test::ModelRig rig;
    rig.ports = {{"/dev/ttyFUZZ", "/dev/ttyFUZZ"}};
    auto& model = rig.start();
    model.c.SpeedButtonConnect.press();
    if (!rig.port.connected) std::abort();  // the harness must reach the reply path

    const Request& request = kRequests[data[0] % kRequestKinds];
    uint32_t chunkState = data[1] | 1u;
    const uint8_t tickPlan = data[2];
    send(model, request, data[1]);

    size_t pos = kHeader;
    unsigned round = 0;
    while (pos < size) {
        chunkState = chunkState * 1103515245u + 12345u;
        const size_t chunk = 1 + (chunkState >> 16) % 24;
        const size_t take = chunk < size - pos ? chunk : size - pos;
        rig.port.feed(std::vector<uint8_t>(data + pos, data + pos + take));
        pos += take;
        rig.rxTick();
        // Empty ticks now and then, so timeouts and re-sends happen mid-stream.
        for (unsigned idle = (chunkState >> 8) % 4; idle > 0; --idle) rig.rxTick();
        ++round;
        if (tickPlan & (1u << (round % 8))) rig.pollTick();
        if (round % 5 == 0) model.Timer1sTimer();
    }
    for (int i = 0; i < 40; ++i) rig.rxTick();
    model.Timer1sTimer();
    if (tickPlan & 1u) model.c.SpeedButtonConnect.press();  // disconnect with a reply half in
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    if (size < kHeader + 4 || seed % 8 == 0) return size;  // some inputs keep a broken CRC
    const uint16_t crc = dz::modbus::ComputeCrc16(0xFFFF, data + kHeader, size - kHeader - 2);
    data[size - 2] = static_cast<uint8_t>(crc & 0xFF);
    data[size - 1] = static_cast<uint8_t>(crc >> 8);
    return size;
}
