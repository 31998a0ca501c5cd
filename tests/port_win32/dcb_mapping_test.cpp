// The component's properties as the Windows line-settings and time-out records.
#include "port/win32/dcb_mapping.h"

#include <gtest/gtest.h>

namespace dz::serial::win32 {
namespace {

// Each case fills only speed and framing on a zeroed DCB: the speed is copied as it is, parity,
// data size and stop bits land in the DCB's own codes (1.5 stop bits as ONE5STOPBITS), and fBinary
// is set every time; 56000 and four data bits pass through unchanged too.
TEST(DcbMapping, FramingAndSpeedByOrdinal) {
    const struct {
        uint32_t baud;
        TParity parity;
        TDataBits bits;
        TStopBits stop;
        BYTE parityField, sizeField, stopField;
    } cases[] = {
        {9600, TParity::no_parity, TDataBits::databits8, TStopBits::stop1, NOPARITY, 8, ONESTOPBIT},
        {19200, TParity::even_parity, TDataBits::databits8, TStopBits::stop1, EVENPARITY, 8,
         ONESTOPBIT},
        {38400, TParity::odd_parity, TDataBits::databits7, TStopBits::stop2, ODDPARITY, 7,
         TWOSTOPBITS},
        {115200, TParity::mark_parity, TDataBits::databits5, TStopBits::stop1x5, MARKPARITY, 5,
         ONE5STOPBITS},
        {56000, TParity::space_parity, TDataBits::databits4, TStopBits::stop1, SPACEPARITY, 4,
         ONESTOPBIT},
    };
    for (const auto& c : cases) {
        DCB dcb{};
        LineSettings s;
        s.baudRate = c.baud;
        s.parity = c.parity;
        s.dataBits = c.bits;
        s.stopBits = c.stop;
        applyLineSettings(dcb, s);
        EXPECT_EQ(dcb.BaudRate, c.baud);
        EXPECT_EQ(dcb.Parity, c.parityField) << c.baud;
        EXPECT_EQ(dcb.ByteSize, c.sizeField) << c.baud;
        EXPECT_EQ(dcb.StopBits, c.stopField) << c.baud;
        EXPECT_EQ(dcb.fBinary, 1u);
    }
}

// A DCB that already had XON/XOFF and CTS flow on is cleared of them once the settings turn flow
// control off, DTR and RTS are held on rather than used as handshakes, and txResume sets
// fTXContinueOnXoff; the default LineSettings leaves parity checking and abort on error on and
// null stripping, error replacement and DSR sensitivity off.
TEST(DcbMapping, ToolSettingsHoldDtrAndRtsOnWithoutAnyFlowControl) {
    DCB dcb{};
    dcb.fOutX = dcb.fInX = dcb.fOutxCtsFlow = 1;
    LineSettings s;
    s.txResume = true;
    s.xOutputFlowCtl = false;
    s.xInputFlowCtl = false;
    applyLineSettings(dcb, s);
    EXPECT_EQ(dcb.fOutX, 0u);
    EXPECT_EQ(dcb.fInX, 0u);
    EXPECT_EQ(dcb.fOutxCtsFlow, 0u);
    EXPECT_EQ(dcb.fOutxDsrFlow, 0u);
    EXPECT_EQ(dcb.fDtrControl, static_cast<DWORD>(DTR_CONTROL_ENABLE));
    EXPECT_EQ(dcb.fRtsControl, static_cast<DWORD>(RTS_CONTROL_ENABLE));
    EXPECT_EQ(dcb.fTXContinueOnXoff, 1u);
    EXPECT_EQ(dcb.fParity, 1u);
    EXPECT_EQ(dcb.fAbortOnError, 1u);
    EXPECT_EQ(dcb.fNull, 0u);
    EXPECT_EQ(dcb.fErrorChar, 0u);
    EXPECT_EQ(dcb.fDsrSensitivity, 0u);
}

// With CTS and DSR flow requested, DTR and RTS become handshake lines and each flag and character
// follows its setting; XonLim and XoffLim are WORD fields, so 0x12345 is stored as 0x2345 and
// 0x10002 as 0x0002.
TEST(DcbMapping, HandshakesCharactersAndLimits) {
    DCB dcb{};
    dcb.EofChar = 26;
    dcb.EvtChar = 9;
    LineSettings s;
    s.ctsFlowCtl = true;
    s.dsrFlowCtl = true;
    s.dsrSensitive = true;
    s.enableParity = false;
    s.errorReplace = true;
    s.errorChar = '?';
    s.discardNull = true;
    s.abortOnError = false;
    s.xOnChar = 0x21;
    s.xOffChar = 0x23;
    s.xOnLimit = 0x12345;  // the low 16 bits count
    s.xOffLimit = 0x10002;
    applyLineSettings(dcb, s);
    EXPECT_EQ(dcb.fOutxCtsFlow, 1u);
    EXPECT_EQ(dcb.fOutxDsrFlow, 1u);
    EXPECT_EQ(dcb.fDtrControl, static_cast<DWORD>(DTR_CONTROL_HANDSHAKE));
    EXPECT_EQ(dcb.fRtsControl, static_cast<DWORD>(RTS_CONTROL_HANDSHAKE));
    EXPECT_EQ(dcb.fDsrSensitivity, 1u);
    EXPECT_EQ(dcb.fParity, 0u);
    EXPECT_EQ(dcb.fErrorChar, 1u);
    EXPECT_EQ(dcb.ErrorChar, '?');
    EXPECT_EQ(dcb.fNull, 1u);
    EXPECT_EQ(dcb.fAbortOnError, 0u);
    EXPECT_EQ(dcb.XonChar, 0x21);
    EXPECT_EQ(dcb.XoffChar, 0x23);
    EXPECT_EQ(dcb.XonLim, 0x2345);
    EXPECT_EQ(dcb.XoffLim, 0x0002);
    EXPECT_EQ(dcb.EofChar, 26);  // fields not named keep what the port had
    EXPECT_EQ(dcb.EvtChar, 9);
}

// timeoutRecord takes its five values in the order COMMTIMEOUTS declares them: read interval, read
// multiplier, read constant, write multiplier, write constant; all five values differ, so any swap
// shows.
TEST(DcbMapping, TimeoutsInTheirPublishedOrder) {
    const COMMTIMEOUTS t = timeoutRecord(0xFFFFFFFFu, 1, 2, 3, 5000);
    EXPECT_EQ(t.ReadIntervalTimeout, 0xFFFFFFFFu);
    EXPECT_EQ(t.ReadTotalTimeoutMultiplier, 1u);
    EXPECT_EQ(t.ReadTotalTimeoutConstant, 2u);
    EXPECT_EQ(t.WriteTotalTimeoutMultiplier, 3u);
    EXPECT_EQ(t.WriteTotalTimeoutConstant, 5000u);
}

}  // namespace
}  // namespace dz::serial::win32
