#pragma once

namespace dz::serial {

// Line-error flags passed to ZComm's OnErrorOccurred. They carry the values of the Windows
// error flags so that a handler reads them alike on either platform.
inline constexpr int kCeRxOver = 0x0001;    // receive queue overflow
inline constexpr int kCeOverrun = 0x0002;   // hardware overrun
inline constexpr int kCeRxParity = 0x0004;  // parity error
inline constexpr int kCeFrame = 0x0008;     // framing error
inline constexpr int kCeBreak = 0x0010;     // break received

// Line functions of ZComm::EscapeComm (the platform's extended-function codes).
inline constexpr unsigned long kEscSetXoff = 1;  // act as if XOFF was received
inline constexpr unsigned long kEscSetXon = 2;   // act as if XON was received
inline constexpr unsigned long kEscSetRts = 3;
inline constexpr unsigned long kEscClrRts = 4;
inline constexpr unsigned long kEscSetDtr = 5;
inline constexpr unsigned long kEscClrDtr = 6;
inline constexpr unsigned long kEscSetBreak = 8;
inline constexpr unsigned long kEscClrBreak = 9;

// The data-available message the event thread posts: the first number the platform leaves
// free for an application's own messages.
inline constexpr unsigned kWmCommData = 1024;

}  // namespace dz::serial
