/*
 * Copies the component's line settings into a DCB and builds a COMMTIMEOUTS record; neither
 * function touches the port.
 */
#include "port/win32/dcb_mapping.h"

namespace dz::serial::win32 {

void applyLineSettings(DCB& dcb, const LineSettings& s) {
    dcb.BaudRate = s.baudRate;
    // The ordinal offset by 4: an ordinal of 4 gives a ByteSize of 8.
    dcb.ByteSize = static_cast<BYTE>(static_cast<unsigned>(s.dataBits) + 4);
    dcb.Parity = static_cast<BYTE>(s.parity);
    dcb.StopBits = static_cast<BYTE>(s.stopBits);
    dcb.fBinary = 1;
    dcb.fParity = s.enableParity;
    dcb.fOutxCtsFlow = s.ctsFlowCtl;
    dcb.fOutxDsrFlow = s.dsrFlowCtl;
    dcb.fDtrControl = s.dsrFlowCtl ? DTR_CONTROL_HANDSHAKE : DTR_CONTROL_ENABLE;
    dcb.fRtsControl = s.ctsFlowCtl ? RTS_CONTROL_HANDSHAKE : RTS_CONTROL_ENABLE;
    dcb.fDsrSensitivity = s.dsrSensitive;
    dcb.fTXContinueOnXoff = s.txResume;
    dcb.fOutX = s.xOutputFlowCtl;
    dcb.fInX = s.xInputFlowCtl;
    dcb.fErrorChar = s.errorReplace;
    dcb.ErrorChar = s.errorChar;
    dcb.fNull = s.discardNull;
    dcb.fAbortOnError = s.abortOnError;
    dcb.XonChar = s.xOnChar;
    dcb.XoffChar = s.xOffChar;
    // Only the low 16 bits survive: a limit of 70000 becomes 4464.
    dcb.XonLim = static_cast<WORD>(s.xOnLimit & 0xFFFF);
    dcb.XoffLim = static_cast<WORD>(s.xOffLimit & 0xFFFF);
}

COMMTIMEOUTS timeoutRecord(uint32_t readInterval, uint32_t readMultiplier, uint32_t readConstant,
                           uint32_t writeMultiplier, uint32_t writeConstant) {
    // Zeroed first, then every one of its five fields is set from the arguments.
    COMMTIMEOUTS t{};
    t.ReadIntervalTimeout = readInterval;
    t.ReadTotalTimeoutMultiplier = readMultiplier;
    t.ReadTotalTimeoutConstant = readConstant;
    t.WriteTotalTimeoutMultiplier = writeMultiplier;
    t.WriteTotalTimeoutConstant = writeConstant;
    return t;
}

}  // namespace dz::serial::win32
