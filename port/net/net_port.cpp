#include "port/net/net_port.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "port/net/socket_connect.h"
#include "port/zcomm_codes.h"

namespace dz::serial::net {

namespace {

// What a port keeps of bytes nobody reads: far more than any reply, little memory.
constexpr size_t kReceiveLimit = 64 * 1024;

std::string parityLetter(TParity parity) {
    switch (parity) {
        case TParity::odd_parity:
            return "O";
        case TParity::even_parity:
            return "E";
        case TParity::mark_parity:
            return "M";
        case TParity::space_parity:
            return "S";
        default:
            return "N";
    }
}

std::string stopBitsText(TStopBits stopBits) {
    switch (stopBits) {
        case TStopBits::stop2:
            return "2";
        case TStopBits::stop1x5:
            return "1.5";
        default:
            return "1";
    }
}

}  // namespace

std::string lineSettingsText(const telnet::LineSettings& s) {
    return std::to_string(s.baudRate) + " " + std::to_string(s.dataBits) + parityLetter(s.parity) +
           stopBitsText(s.stopBits);
}

NetPort::NetPort() : m_self(std::make_shared<NetPort*>(this)) {}

NetPort::~NetPort() {
    CloseConnection();
    m_self.reset();
}

int NetPort::refuse(std::string why) {
    m_lastError = std::move(why);
    return 0;
}

int NetPort::OpenConnection() {
    if (m_fd != kNoSocket) return refuse(m_port + ": the port is connected already");
    const auto address = parseServerAddress(m_port);
    if (!address) {
        return refuse(m_port + " is no server address: write tcp://HOST:PORT or " +
                      "rfc2217://HOST:PORT");
    }
    m_address = *address;
    const int64_t deadline = steadyMs() + m_connectLimitMs;
    Connection c = connectWithin(m_address.host, m_address.port, m_connectLimitMs, m_port);
    if (c.fd == kNoSocket) return refuse(std::move(c.error));
    m_fd = c.fd;
    m_linkDelayMs = c.handshakeMs;
    m_hungUp = false;
    m_received.clear();
    m_decoder = {};
    m_options = {};
    m_answers.clear();

    if (telnetMode()) {
        std::string why = negotiate(deadline);
        if (!why.empty()) {
            releaseSocket();
            return refuse(std::move(why));
        }
    }
    m_connected = 1;
    if (!startEventThread()) {
        releaseSocket();
        m_connected = 0;
        return refuse(m_port + ": the event thread could not be started");
    }
    m_lastError.clear();
    return 1;
}

std::string NetPort::negotiate(int64_t deadline) {
    using namespace telnet;
    Bytes out;
    m_options.requestLocal(kOptionComPort, out);
    m_options.requestLocal(kOptionBinary, out);
    m_options.requestRemote(kOptionBinary, out);
    const int64_t asked = steadyMs();
    if (!sendAll(out.data(), out.size(), deadline))
        return m_port + ": the server closed the connection";

    while (m_options.local(kOptionComPort) == Options::State::WantYes) {
        if (!pumpUntil(deadline)) break;
    }
    const Options::State comPort = m_options.local(kOptionComPort);
    if (comPort == Options::State::No) {
        return m_port + " does not let the client set its line (no RFC 2217 Com Port " +
               "Control): use tcp:// and set the server's line settings there";
    }

    const Bytes settings = setLineSettings(m_settings);
    if (comPort == Options::State::Yes && !sendAll(settings.data(), settings.size(), deadline))
        return m_port + ": the server closed the connection";
    auto answered = [&](uint8_t command) {
        return std::any_of(m_answers.begin(), m_answers.end(),
                           [&](const SettingAnswer& a) { return a.command == command; });
    };
    const uint8_t commands[] = {kSetBaudRate, kSetDataSize, kSetParity, kSetStopSize};
    auto allAnswered = [&] {
        return std::all_of(std::begin(commands), std::end(commands), answered);
    };
    while (comPort == Options::State::Yes && !allAnswered()) {
        if (!pumpUntil(deadline)) break;
    }
    if (m_hungUp) {
        std::string said(m_received.begin(), m_received.end());
        said.erase(std::remove_if(said.begin(), said.end(),
                                  [](char ch) { return ch == '\r' || ch == '\n'; }),
                   said.end());
        return m_port + ": the server closed the connection" +
               (said.empty() ? std::string() : " (\"" + said + "\")");
    }
    if (comPort != Options::State::Yes || !allAnswered()) {
        return m_port + " did not confirm the line settings " + lineSettingsText(m_settings) +
               " within " + limitText(m_connectLimitMs);
    }
    // The answers came back through whatever relays the data takes: a round trip (up to one and
    // a half, when the server spoke first) that the handshake with the nearest may not show.
    m_linkDelayMs = std::max(m_linkDelayMs, static_cast<int>(steadyMs() - asked));
    // The server answers with what its line runs at now; a setting it cannot make shows here.
    for (uint8_t command : commands) {
        const uint32_t wanted = wireValue(command, m_settings);
        for (const SettingAnswer& a : m_answers) {
            if (a.command != command || a.value == wanted) continue;
            return m_port + " did not take the line settings " + lineSettingsText(m_settings);
        }
    }
    return {};
}

bool NetPort::pumpUntil(int64_t deadline) {
    const int64_t left = deadline - steadyMs();
    if (left <= 0 || m_hungUp) return false;
    if (!waitReadable(m_fd, static_cast<int>(left))) return false;
    return pump();
}

bool NetPort::pump() {
    if (m_fd == kNoSocket || m_hungUp) return false;
    uint8_t buffer[4096];
    while (m_received.size() < kReceiveLimit) {
        const Transfer t = receiveSome(m_fd, buffer, sizeof buffer);
        if (t.state == SocketState::Ok) {
            take(buffer, t.count);
            continue;
        }
        if (t.state == SocketState::WouldBlock) break;
        // The server closed its end, or the connection broke (reset by the peer).
        m_hungUp = true;
        return false;
    }
    return true;
}

void NetPort::take(const uint8_t* bytes, size_t count) {
    if (!telnetMode()) {
        m_received.insert(m_received.end(), bytes, bytes + count);
        return;
    }
    std::vector<telnet::Event> events;
    m_decoder.feed(bytes, count, m_received, events);
    telnet::Bytes reply;
    for (const telnet::Event& e : events) {
        if (e.verb >= telnet::kWill) {
            m_options.receive(e.verb, e.option, reply);
        } else if (e.verb == telnet::kSb && e.option == telnet::kOptionComPort) {
            if (const auto answer = telnet::parseSettingAnswer(e.payload))
                m_answers.push_back(*answer);
        }
        // Other commands (NOP, go-ahead, break, signature requests...) mean nothing on a line
        // that carries Modbus frames.
    }
    // Small and rare: sent at once, and a failure shows on the next read or write.
    if (!reply.empty()) sendSome(m_fd, reply.data(), reply.size());
}

long NetPort::BytesWaiting() {
    if (m_fd == kNoSocket) return 0;
    pump();
    if (m_received.empty() && m_hungUp) return -1;
    return static_cast<long>(m_received.size());
}

unsigned long NetPort::ReadComm(unsigned char* buffer, long count) {
    if (m_fd == kNoSocket || count <= 0 || buffer == nullptr) return 0;
    pump();
    const size_t n = std::min(static_cast<size_t>(count), m_received.size());
    std::copy_n(m_received.begin(), n, buffer);
    m_received.erase(m_received.begin(), m_received.begin() + static_cast<long>(n));
    return n;
}

bool NetPort::sendAll(const uint8_t* data, size_t count, int64_t deadline) {
    size_t done = 0;
    while (done < count) {
        const Transfer t = sendSome(m_fd, data + done, count - done);
        if (t.state == SocketState::Ok) {
            done += t.count;
            continue;
        }
        if (t.state == SocketState::WouldBlock) {
            const int64_t left = deadline - steadyMs();
            if (left <= 0) return false;
            waitWritable(m_fd, static_cast<int>(left));
            continue;
        }
        // The server has gone.
        m_hungUp = true;
        return false;
    }
    return true;
}

double NetPort::lineMs(size_t count) const {
    const double bits = 1 + m_settings.dataBits +
                        (m_settings.parity == TParity::no_parity ? 0 : 1) +
                        (m_settings.stopBits == TStopBits::stop2     ? 2
                         : m_settings.stopBits == TStopBits::stop1x5 ? 1.5
                                                                     : 1);
    return m_settings.baudRate == 0 ? 0 : count * bits * 1000.0 / m_settings.baudRate;
}

int NetPort::WriteComm(const unsigned char* buffer, long count) {
    if (m_fd == kNoSocket || m_hungUp || count < 0 || (count > 0 && buffer == nullptr)) return 0;
    const int64_t start = steadyMs();
    const auto n = static_cast<size_t>(count);
    bool sent;
    if (telnetMode()) {
        telnet::Bytes escaped;
        telnet::appendEscaped(escaped, buffer, n);
        sent = sendAll(escaped.data(), escaped.size(), start + kWriteLimitMs);
    } else {
        sent = sendAll(buffer, n, start + kWriteLimitMs);
    }
    if (!sent) return 0;
    // The server sends the bytes on at the line's speed. Returning once they would have left
    // its line keeps a reply's time-out, counted from here, from running during the request's
    // own transmission, as with a local port (43 ms for 41 bytes at 9600 bit/s).
    const auto lineEnd = start + static_cast<int64_t>(std::ceil(lineMs(n)));
    const int64_t left = std::min<int64_t>(lineEnd, start + kWriteLimitMs) - steadyMs();
    if (left > 0) std::this_thread::sleep_for(std::chrono::milliseconds(left));
    return 1;
}

int NetPort::PurgeCommPort(unsigned long flags) {
    if (m_fd == kNoSocket) return 0;
    // Nothing waits on our side to be sent (a write hands everything to the network before it
    // returns); receiving, the bytes already here go, Telnet commands among them still count.
    if (flags & (kPurgeRxAbort | kPurgeRxClear)) {
        pump();
        m_received.clear();
    }
    return 1;
}

int NetPort::CloseConnection() {
    m_connected = 0;
    if (m_fd == kNoSocket) return 1;
    m_watch.reset();  // stops and joins the event thread before its socket goes
    releaseSocket();
    return 1;
}

void NetPort::releaseSocket() {
    closeSocket(m_fd);
    m_fd = kNoSocket;
    m_received.clear();
}

std::string NetPort::LineSettingsNotice() const {
    if (telnetMode() || m_address.host.empty()) return {};
    return "Set the serial server of " + m_port + " to " + lineSettingsText(m_settings) +
           " too: a tcp:// port leaves the server's line settings as they are";
}

unsigned long NetPort::NotificationsPosted() const {
    return m_watch ? m_watch->posted() : 0;
}

bool NetPort::startEventThread() {
    std::weak_ptr<NetPort*> self = m_self;
    m_watch = SocketWatch::start(m_fd, m_dispatcher, [self] {
        if (const auto alive = self.lock()) {
            NetPort& port = **alive;
            if (port.m_connected && port.m_onDataAvailable) port.m_onDataAvailable(port);
        }
    });
    return m_watch != nullptr;
}

}  // namespace dz::serial::net
