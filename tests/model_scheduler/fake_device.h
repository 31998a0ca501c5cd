#pragma once

// A register file that answers the tool's requests the way a sensor does, so scenario tests can
// run the scheduler for many ticks and look only at what goes on the wire.
#include <map>
#include <string>
#include <vector>

#include "model_fixture.h"

namespace dz::test {

struct FakeDevice {
    uint8_t address = 1;
    std::map<uint16_t, uint16_t> regs;

    explicit FakeDevice(uint32_t fw, uint32_t serial = 123456) {
        regs[0x8000] = static_cast<uint16_t>(serial & 0xFFFF);
        regs[0x8001] = static_cast<uint16_t>(serial >> 16);
        regs[0x8002] = static_cast<uint16_t>(fw >> 16);
        regs[0x8003] = static_cast<uint16_t>(fw & 0xFFFF);
        regs[0x8004] = address;
    }

    // The reply to a request frame; writes land in the register file.
    std::vector<uint8_t> replyTo(const std::vector<uint8_t>& req) {
        const uint16_t start = static_cast<uint16_t>(req[2] << 8 | req[3]);
        const uint16_t second = static_cast<uint16_t>(req[4] << 8 | req[5]);
        switch (req[1]) {
            case 3: {
                std::vector<uint16_t> values;
                for (uint16_t k = 0; k < second; ++k) values.push_back(regs[start + k]);
                return readReply(address, values);
            }
            case 6:
                regs[start] = second;
                return writeSingleEcho(address, start, second);
            default:
                for (uint16_t k = 0; k < second; ++k)
                    regs[start + k] = static_cast<uint16_t>(req[7 + 2 * k] << 8 | req[8 + 2 * k]);
                return writeMultipleAck(address, start, second);
        }
    }
};

// Runs polling ticks; whatever a tick sends is answered at once by the device. Returns, per
// tick, the frame sent as text, or "-" for a tick that sent nothing.
inline std::vector<std::string> runTicks(ModelRig& rig, FakeDevice& dev, int ticks) {
    std::vector<std::string> out;
    for (int i = 0; i < ticks; ++i) {
        const size_t mark = rig.sentCount();
        rig.pollTick();
        if (rig.sentCount() == mark) {
            out.push_back("-");
            continue;
        }
        out.push_back(hex(rig.port.lastWritten()));
        rig.answer(dev.replyTo(rig.port.lastWritten()));
    }
    return out;
}

// Connects and lets the device answer the identity read.
inline void connectTo(ModelRig& rig, FakeDevice& dev) {
    rig.connect();
    rig.answer(dev.replyTo(rig.port.lastWritten()));
}

}  // namespace dz::test
