#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "port/comm_port.h"
#include "port/dispatcher.h"
#include "port/net/port_name.h"
#include "port/net/socket_io.h"
#include "port/net/telnet.h"

namespace dz::serial::net {

// A serial line reached through a network serial server: tcp://HOST:PORT carries the line's
// bytes unchanged, rfc2217://HOST:PORT wraps them in Telnet and sets the server's line to the
// port's settings at every open. To the engine it is a serial port like any other: reads never
// wait, a write returns when the bytes would have left the server's line, and a server that
// goes away is a hang-up (reads and writes give 0 quietly until the port is closed), as an
// unplugged adapter is. While open, an event thread turns arriving bytes into data-available
// notifications through the dispatcher, as ZComm's does. Every call comes from the
// user-interface thread.
class NetPort final : public CommPort {
  public:
    using DataHandler = std::function<void(NetPort& sender)>;

    // The time a connection (and, with rfc2217://, the agreement on the line settings) may take.
    static constexpr int kConnectLimitMs = 3000;
    // Longest time WriteComm waits for the network to take the bytes.
    static constexpr int kWriteLimitMs = 2000;

    NetPort();
    ~NetPort() override;
    NetPort(const NetPort&) = delete;
    NetPort& operator=(const NetPort&) = delete;

    const std::string& Port() const { return m_port; }
    void setPort(const std::string& name) override { m_port = name; }
    void setBaudRate(uint32_t bitsPerSecond) override { m_settings.baudRate = bitsPerSecond; }
    void setParity(TParity parity) override { m_settings.parity = parity; }
    void setStopBits(TStopBits stopBits) override { m_settings.stopBits = stopBits; }
    const telnet::LineSettings& settings() const { return m_settings; }
    void setConnectLimitMs(int ms) { m_connectLimitMs = ms; }
    void setDispatcher(Dispatcher dispatcher) { m_dispatcher = std::move(dispatcher); }
    void setOnDataAvailable(DataHandler handler) { m_onDataAvailable = std::move(handler); }

    int OpenConnection() override;
    int CloseConnection() override;
    int PurgeCommPort(unsigned long flags) override;
    unsigned long ReadComm(unsigned char* buffer, long count) override;
    int WriteComm(const unsigned char* buffer, long count) override;
    int Connected() const override { return m_connected; }
    std::string LastError() const override { return m_lastError; }
    std::string LineSettingsNotice() const override;
    // The round trip measured at the last open: the TCP handshake's, or over rfc2217:// the
    // time the line settings took to be agreed and confirmed, where that was longer.
    int LinkDelayMs() const override { return m_linkDelayMs; }

    // Line bytes that have arrived and not been read; -1 once the server has gone.
    long BytesWaiting();
    // Whether the server has closed the connection (or it broke) since the last open.
    bool HungUp() const { return m_hungUp; }
    // Notifications the event thread has posted since the last open.
    unsigned long NotificationsPosted() const;

  private:
    bool telnetMode() const { return m_address.kind == ServerAddress::Kind::Rfc2217; }
    int refuse(std::string why);
    // Agrees on the Com Port Control option and sets the server's line; "" or why it failed.
    std::string negotiate(int64_t deadline);
    // Takes everything the socket holds now; false when the server has gone.
    bool pump();
    // Waits for the socket to become readable and takes what came; false at the deadline.
    bool pumpUntil(int64_t deadline);
    void take(const uint8_t* bytes, size_t count);
    bool sendAll(const uint8_t* data, size_t count, int64_t deadline);
    // Milliseconds `count` bytes take on the server's line at the port's settings.
    double lineMs(size_t count) const;
    bool startEventThread();
    void releaseSocket();

    std::string m_port;
    telnet::LineSettings m_settings;
    int m_connectLimitMs = kConnectLimitMs;
    Dispatcher m_dispatcher;
    DataHandler m_onDataAvailable;

    ServerAddress m_address;
    SocketFd m_fd = kNoSocket;
    int m_connected = 0;
    int m_linkDelayMs = 0;
    bool m_hungUp = false;
    std::string m_lastError;
    // Line bytes received and not yet read.
    std::vector<uint8_t> m_received;
    telnet::Decoder m_decoder;
    telnet::Options m_options;
    std::vector<telnet::SettingAnswer> m_answers;

    std::unique_ptr<SocketWatch> m_watch;
    std::shared_ptr<NetPort*> m_self;
};

// "57600 8E1": how the settings read on a server's configuration page.
std::string lineSettingsText(const telnet::LineSettings& settings);

}  // namespace dz::serial::net
