#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdint>

#include "port/comm_port.h"

namespace dz::serial::win32 {

// The component's properties that make up the line's settings record.
struct LineSettings {
    uint32_t baudRate = 9600;
    TParity parity = TParity::no_parity;
    TDataBits dataBits = TDataBits::databits8;
    TStopBits stopBits = TStopBits::stop1;
    bool enableParity = true;
    bool ctsFlowCtl = false;
    bool dsrFlowCtl = false;
    bool dsrSensitive = false;
    bool txResume = false;
    bool xOutputFlowCtl = true;
    bool xInputFlowCtl = true;
    bool errorReplace = false;
    bool discardNull = false;
    bool abortOnError = true;
    char errorChar = '~';
    char xOnChar = 17;
    char xOffChar = 19;
    uint32_t xOnLimit = 150;
    uint32_t xOffLimit = 150;
};

// Writes the settings into `dcb`, as read from the port: binary mode always, the enumerations
// by their ordinals (data bits = ordinal + 4), DTR and RTS on, or handshake lines where DSR or
// CTS flow control is asked for, the XON/XOFF limits by their low 16 bits. Fields it does not
// name (end-of-file and event characters, reserved words) keep their values. Whether the
// device can run the result is for SetCommState to say.
void applyLineSettings(DCB& dcb, const LineSettings& settings);

// The five time-out properties, in their order, as the port's time-out record.
COMMTIMEOUTS timeoutRecord(uint32_t readInterval, uint32_t readMultiplier, uint32_t readConstant,
                           uint32_t writeMultiplier, uint32_t writeConstant);

}  // namespace dz::serial::win32
