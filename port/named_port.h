#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "port/comm_port.h"
#include "port/zcomm.h"

#include "port/background_open.h"

namespace dz::serial {

namespace net {
class NetPort;
}

// The port a name stands for: a device path or COMn opens the machine's serial port (ZComm),
// tcp://HOST:PORT and rfc2217://HOST:PORT a network serial server. The kind is chosen at each
// OpenConnection from the name set then; every other call goes to the port opened last. The
// settings are kept here and handed to whichever port opens.
class NamedPort final : public CommPort {
  public:
    NamedPort();
    ~NamedPort() override;
    NamedPort(const NamedPort&) = delete;
    NamedPort& operator=(const NamedPort&) = delete;

    const std::string& Port() const { return m_name; }
    void setPort(const std::string& name) override { m_name = name; }
    uint32_t BaudRate() const { return m_baudRate; }
    void setBaudRate(uint32_t bitsPerSecond) override { m_baudRate = bitsPerSecond; }
    TParity Parity() const { return m_parity; }
    void setParity(TParity parity) override { m_parity = parity; }
    TStopBits StopBits() const { return m_stopBits; }
    void setStopBits(TStopBits stopBits) override { m_stopBits = stopBits; }
    // Given to both kinds of port; read at their next open.
    void setDispatcher(Dispatcher dispatcher);

    // The machine's serial port, for the settings only it has.
    ZComm& serialPort() { return m_serial; }
    // Whether the port opened last is a network port.
    bool isNetwork() const;
    // Network ports open on a thread of their own from now on: OpenConnection returns at once
    // and Opening() is true until the outcome is known. Meanwhile reads give nothing and
    // writes wait, as in a transmit buffer, for the connection (a purge drops them). The
    // window asks for this; a program that may wait keeps the plain open.
    void setOpensInBackground(bool on) { m_background = on; }

    int OpenConnection() override;
    int CloseConnection() override;
    int PurgeCommPort(unsigned long flags) override;
    unsigned long ReadComm(unsigned char* buffer, long count) override;
    int WriteComm(const unsigned char* buffer, long count) override;
    int Connected() const override { return m_active->Connected(); }
    bool Opening() override;
    std::string LastError() const override;
    std::string LineSettingsNotice() const override { return m_active->LineSettingsNotice(); }
    int LinkDelayMs() const override { return m_active->LinkDelayMs(); }
    bool WaitForBytes(int timeoutMs) override { return m_active->WaitForBytes(timeoutMs); }

  private:
    CommPort& choose();
    int openInBackground();
    // Takes the outcome of a finished background open; true while it is still under way.
    bool settleOpening();

    std::string m_name;
    uint32_t m_baudRate = 9600;
    TParity m_parity = TParity::no_parity;
    TStopBits m_stopBits = TStopBits::stop1;
    Dispatcher m_dispatcher;
    ZComm m_serial;
    // Made at the first network name.
    std::unique_ptr<net::NetPort> m_net;
    std::unique_ptr<BackgroundOpen> m_opening;
    // Written while the background open was under way, sent once it has connected.
    std::vector<unsigned char> m_held;
    bool m_background = false;
    CommPort* m_active = &m_serial;
    // Why the last background open failed.
    std::string m_refusal;
};

}  // namespace dz::serial
