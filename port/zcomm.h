#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "port/comm_port.h"
#include "port/zcomm_codes.h"
#ifdef _WIN32
#include "port/win32/comm_thread.h"
#else
#include "port/posix/sys.h"
#include "port/posix/zcomm_thread.h"

struct serial_icounter_struct;
#endif

namespace dz::serial {

// The operating system's layer under the component.
#ifdef _WIN32
namespace os = win32;
#else
namespace os = posix;
#endif

// The serial port component: opens one device exclusively, applies the line settings held
// in its properties, reads without ever blocking and writes within a time limit. While open
// it runs an event thread that turns arriving bytes into data-available notifications on the
// user-interface thread. Every call is made from the user-interface thread; failures are
// return values (0), never exceptions.
class ZComm final : public CommPort {
  public:
    using ErrorHandler = std::function<void(ZComm& sender, int error, const std::string& errorstr)>;
    using DataHandler = std::function<void(ZComm& sender)>;

    ZComm();
    // A component whose system calls go through `sys` (tests inject faults this way).
    explicit ZComm(os::Sys& sys);
    // Closes a connection that is still open, so that no event thread outlives its component.
    ~ZComm() override;
    ZComm(const ZComm&) = delete;
    ZComm& operator=(const ZComm&) = delete;

    // ---- Properties, each a getter named as the property and a setter. Settings take effect
    // at the next OpenConnection (or SetConnection / SetTimeouts on an open port).
    const std::string& Port() const { return m_port; }
    // A device path; Linux paths (/dev/serial/by-id/...) may be as long as PATH_MAX.
    void setPort(const std::string& name) override { m_port = name; }
    uint32_t BaudRate() const { return m_baudRate; }
    void setBaudRate(uint32_t bitsPerSecond) override { m_baudRate = bitsPerSecond; }
    TParity Parity() const { return m_parity; }
    void setParity(TParity parity) override { m_parity = parity; }
    TDataBits DataBits() const { return m_dataBits; }
    void setDataBits(TDataBits dataBits) { m_dataBits = dataBits; }
    TStopBits StopBits() const { return m_stopBits; }
    void setStopBits(TStopBits stopBits) override { m_stopBits = stopBits; }
    uint32_t MaxReadLength() const { return m_maxReadLength; }
    void setMaxReadLength(uint32_t v) { m_maxReadLength = v; }
    uint32_t InputQueueSize() const { return m_inputQueueSize; }
    void setInputQueueSize(uint32_t v) { m_inputQueueSize = v; }
    uint32_t OutputQueueSize() const { return m_outputQueueSize; }
    void setOutputQueueSize(uint32_t v) { m_outputQueueSize = v; }
    uint32_t XOnLimit() const { return m_xOnLimit; }
    void setXOnLimit(uint32_t v) { m_xOnLimit = v; }
    uint32_t XOffLimit() const { return m_xOffLimit; }
    void setXOffLimit(uint32_t v) { m_xOffLimit = v; }
    bool CTSFlowCtl() const { return m_ctsFlowCtl; }
    void setCTSFlowCtl(bool v) { m_ctsFlowCtl = v; }
    bool DSRFlowCtl() const { return m_dsrFlowCtl; }
    void setDSRFlowCtl(bool v) { m_dsrFlowCtl = v; }
    bool EnableParity() const { return m_enableParity; }
    void setEnableParity(bool v) { m_enableParity = v; }
    bool DSRSensitive() const { return m_dsrSensitive; }
    void setDSRSensitive(bool v) { m_dsrSensitive = v; }
    bool TXResume() const { return m_txResume; }
    void setTXResume(bool v) { m_txResume = v; }
    bool XOuputFlowCtl() const { return m_xOutputFlowCtl; }
    void setXOuputFlowCtl(bool v) { m_xOutputFlowCtl = v; }
    bool XInputFlowCtl() const { return m_xInputFlowCtl; }
    void setXInputFlowCtl(bool v) { m_xInputFlowCtl = v; }
    bool ErrorReplace() const { return m_errorReplace; }
    void setErrorReplace(bool v) { m_errorReplace = v; }
    bool DiscardNULL() const { return m_discardNull; }
    void setDiscardNULL(bool v) { m_discardNull = v; }
    bool AbortOnError() const { return m_abortOnError; }
    void setAbortOnError(bool v) { m_abortOnError = v; }
    char ErrorChar() const { return m_errorChar; }
    void setErrorChar(char v) { m_errorChar = v; }
    char XOnChar() const { return m_xOnChar; }
    void setXOnChar(char v) { m_xOnChar = v; }
    char XOffChar() const { return m_xOffChar; }
    void setXOffChar(char v) { m_xOffChar = v; }
    uint32_t TimeoutReadInterval() const { return m_timeouts.readInterval; }
    void setTimeoutReadInterval(uint32_t v) { m_timeouts.readInterval = v; }
    uint32_t TimeoutReadMultiplier() const { return m_timeouts.readMultiplier; }
    void setTimeoutReadMultiplier(uint32_t v) { m_timeouts.readMultiplier = v; }
    uint32_t TimeoutReadConstant() const { return m_timeouts.readConstant; }
    void setTimeoutReadConstant(uint32_t v) { m_timeouts.readConstant = v; }
    uint32_t TimeoutWriteMultiplier() const { return m_timeouts.writeMultiplier; }
    void setTimeoutWriteMultiplier(uint32_t v) { m_timeouts.writeMultiplier = v; }
    uint32_t TimeoutWriteConstant() const { return m_timeouts.writeConstant; }
    void setTimeoutWriteConstant(uint32_t v) { m_timeouts.writeConstant = v; }
    // 2 once constructed, 1 while being destroyed.
    int State() const { return m_state; }
    // Always the built-in version; an assigned value (e.g. from stored window data) is
    // accepted and discarded.
    std::string Version() const { return kVersion; }
    void setVersion(const std::string&) {}
    // 1 while the port is open and configured, else 0.
    int Connected() const override { return m_connected; }
    const ErrorHandler& OnErrorOccurred() const { return m_onErrorOccurred; }
    void setOnErrorOccurred(ErrorHandler handler) { m_onErrorOccurred = std::move(handler); }
    // Whether the open port reports line errors through OnErrorOccurred at all: a real UART's
    // driver counts them, a pseudo-terminal keeps no count.
    bool ReportsLineErrors() const;
    const DataHandler& OnDataAvailable() const { return m_onDataAvailable; }
    void setOnDataAvailable(DataHandler handler) { m_onDataAvailable = std::move(handler); }

    // Reading: up to MaxReadLength bytes that have arrived; when at least one came, the bytes
    // up to the first NUL become the last text, which is returned; otherwise "" and the last
    // text is left alone. Writing sends the string's bytes with WriteComm.
    std::string Text();
    void setText(const std::string& text);

    // How the event thread reaches the user-interface thread; read at OpenConnection. Without
    // one the event thread posts nothing.
    void setDispatcher(Dispatcher dispatcher) { m_dispatcher = std::move(dispatcher); }

    // ---- Operations.
    // Opens Port exclusively, applies the time-outs and line settings, starts the event thread
    // and raises DTR and RTS. Non-zero on success. 0 when the path is missing, is no terminal,
    // is held by someone else, the settings are refused, or the component is already open;
    // Connected is then left as it was and LastError says why.
    // "Held by someone else" is any of: another process has the device open (as far as /proc
    // shows), a live process holds its UUCP lock file, or the open itself is turned away
    // (TIOCEXCL, and a flock that also stops root and other components in this process).
    // While connected the component holds the device's lock file itself.
    int OpenConnection() override;
    // Connected = 0, stops and joins the event thread, drops DTR, purges both queues, closes
    // and gives back the lock file. Always 1, also when never opened.
    int CloseConnection() override;
    std::string LastError() const override { return m_lastError; }
#ifndef _WIN32
    bool WaitForBytes(int timeoutMs) override;
#endif
    // Applies the line settings to the open port. Non-zero on success; 0 while closed or when
    // the device refuses them (an unsupported speed, 4 data bits, 1.5 stop bits with more
    // than 5 data bits).
    int SetConnection();
    // Make the time-out properties the open port's (copy them in / back). 0 while closed.
    int SetTimeouts();
    int GetTimeouts();
    // Copies at most `count` bytes already waiting; never waits, never reads when nothing or
    // nothing asked for; bytes beyond `count` stay queued. Reports line errors through
    // OnErrorOccurred ("Read Error") where the driver counts them. 0 while closed or after the
    // device has gone.
    unsigned long ReadComm(unsigned char* buffer, long count) override;
    // 1 when all `count` bytes have been sent within the write limit (2000 ms, or the write
    // total time-out if that is set and shorter), else 0 (closed, device gone, time out). It
    // returns once the bytes have left the line, not when the driver has queued them, so that
    // a reply's time-out counted from the return does not run during the request's own
    // transmission (8 ms for an 8-byte request at 9600 bit/s, 43 ms for 41 bytes). Nothing of
    // `buffer` is used after the call returns.
    int WriteComm(const unsigned char* buffer, long count) override;
    int WriteCommByte(unsigned char value);
    // Flags 1/4 clear the transmit side, 2/8 the receive side (15: both). Non-zero on success.
    int PurgeCommPort(unsigned long flags) override;
    // One of the kEsc* line functions. Non-zero on success; 0 for an unknown code, while
    // closed, or when the device refuses (a pty has no modem lines).
    int EscapeComm(unsigned long function);
    // XON/XOFF flow control in both directions from bit 0 of `on`, on the open port only (the
    // properties keep their values). Non-zero on success.
    int SetFlowCtl(int on);

    // The notification path on the user-interface thread: message kWmCommData goes to
    // MessageCOMM, every other message is ignored. MessageCOMM does nothing while Connected is
    // 0, else raises OnDataAvailable.
    void WindowMessageProc(unsigned message);
    void MessageCOMM();

    static constexpr const char* kVersion = "1.0.3.VT01";
    // Longest time WriteComm waits for the device to take the bytes.
    static constexpr int kWriteLimitMs = 2000;

  private:
    struct Timeouts {
        uint32_t readInterval = 0xFFFFFFFFu;
        uint32_t readMultiplier = 0;
        uint32_t readConstant = 0;
        uint32_t writeMultiplier = 0;
        uint32_t writeConstant = 5000;
    };

#ifdef _WIN32
    bool isOpen() const {
        return m_handle != nullptr;
    }
    bool createTransferEvents();
    // Waits for an overlapped transfer under way to end, at most `timeoutMs`; an unfinished
    // one is cancelled and waited for, since its record and data must outlive it. The bytes
    // it moved, or -1 when it failed or ran out of time.
    long finishTransfer(_OVERLAPPED* ov, int timeoutMs);
#else
    bool isOpen() const {
        return m_fd >= 0;
    }
    // Records why the open failed; -1 for openExclusive to return.
    int refuse(std::string why);
    std::string inUseBy(const posix::PortHolder& holder) const;
    void releaseLock();
#endif
    int openExclusive();
    void raiseModemLines();
    bool startEventThread();
    void releaseDevice();
    int writeLimitMs(unsigned long count) const;
    bool writeAll(const unsigned char* data, unsigned long count, int64_t deadline);
    bool drainOutput(int64_t deadline);
    // Milliseconds one character takes on the line at the current settings.
    double characterMs() const;
    void reportLineErrors();
    // Bytes in the receive queue; 0 while closed, -1 when the device has gone.
    long bytesWaiting();

    os::Sys& m_sys;

    std::string m_port;
    uint32_t m_baudRate = 9600;
    TParity m_parity = TParity::no_parity;
    TDataBits m_dataBits = TDataBits::databits8;
    TStopBits m_stopBits = TStopBits::stop1;
    uint32_t m_maxReadLength = 8192;
    uint32_t m_inputQueueSize = 8192;
    uint32_t m_outputQueueSize = 8192;
    uint32_t m_xOnLimit = 150;
    uint32_t m_xOffLimit = 150;
    bool m_ctsFlowCtl = false;
    bool m_dsrFlowCtl = false;
    bool m_enableParity = true;
    bool m_dsrSensitive = false;
    bool m_txResume = false;
    bool m_xOutputFlowCtl = true;
    bool m_xInputFlowCtl = true;
    bool m_errorReplace = false;
    bool m_discardNull = false;
    bool m_abortOnError = true;
    char m_errorChar = '~';
    char m_xOnChar = 17;
    char m_xOffChar = 19;
    Timeouts m_timeouts;
    int m_state = 2;
    int m_connected = 0;
    ErrorHandler m_onErrorOccurred;
    DataHandler m_onDataAvailable;
    Dispatcher m_dispatcher;

#ifdef _WIN32
    win32::Handle m_handle = nullptr;
    // Signalled when an overlapped read or write ends (manual reset).
    win32::Handle m_readEvent = nullptr;
    win32::Handle m_writeEvent = nullptr;
    // Line errors a look at the receive queue cleared from the port before ReadComm reported
    // them.
    unsigned long m_clearedErrors = 0;
    std::shared_ptr<win32::EventLink> m_link;
    std::unique_ptr<win32::CommThread> m_thread;
#else
    int m_fd = -1;
    // The lock file held while connected; empty when none could be taken.
    std::string m_lockPath;
    // The driver's error counters at the last look; absent when it keeps none (a pty).
    std::unique_ptr<serial_icounter_struct> m_errorCounts;
    std::shared_ptr<EventLink> m_link;
    std::unique_ptr<CommThread> m_thread;
#endif
    // The time-outs last applied to the open port (what GetTimeouts reads back).
    Timeouts m_portTimeouts;
    std::string m_lastError;
    std::string m_lastText;
    // Lets a notification still queued on the user-interface side find out whether this
    // component still exists when it is finally delivered.
    std::shared_ptr<ZComm*> m_self;
};

// The settings the tool's own port differs in from the component's defaults: no XON/XOFF
// either way, since Modbus frames carry 0x11 and 0x13 as data (a CRC byte of 0x13 would stop
// the line's output for good), and transmission resumes after the component sent XOFF.
void UseToolPortSettings(ZComm& port);

}  // namespace dz::serial
