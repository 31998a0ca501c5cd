#pragma once

// The Telnet layer under an RFC 2217 port: byte escaping, the option negotiation and the Com
// Port Control subnegotiations. Pure functions and state machines over bytes, no sockets, so
// that every rule is tested on tables of bytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "port/comm_port.h"

namespace dz::serial::net::telnet {

using Bytes = std::vector<uint8_t>;

inline constexpr uint8_t kIac = 255;
inline constexpr uint8_t kDont = 254;
inline constexpr uint8_t kDo = 253;
inline constexpr uint8_t kWont = 252;
inline constexpr uint8_t kWill = 251;
inline constexpr uint8_t kSb = 250;
inline constexpr uint8_t kSe = 240;

inline constexpr uint8_t kOptionBinary = 0;
inline constexpr uint8_t kOptionSuppressGoAhead = 3;
inline constexpr uint8_t kOptionComPort = 44;

// Com Port Control commands as the client sends them; the server answers with the same
// command plus kServerOffset.
inline constexpr uint8_t kSetBaudRate = 1;
inline constexpr uint8_t kSetDataSize = 2;
inline constexpr uint8_t kSetParity = 3;
inline constexpr uint8_t kSetStopSize = 4;
inline constexpr uint8_t kServerOffset = 100;

// Appends `data` to `out` with every 0xFF doubled, as the Telnet stream carries it.
void appendEscaped(Bytes& out, const uint8_t* data, size_t count);

// One thing the peer said besides data: a negotiation (verb WILL/WONT/DO/DONT with its
// option), a subnegotiation (verb kSb, its option and its unescaped payload) or another
// command (verb alone: NOP, GA, break and the like, which a serial link has no use for).
struct Event {
    uint8_t verb = 0;
    uint8_t option = 0;
    Bytes payload;
    bool operator==(const Event&) const = default;
};

// Splits the stream from the peer into data and events. Fed in pieces of any size: a command
// cut between two reads is finished by the next one.
class Decoder {
  public:
    void feed(const uint8_t* bytes, size_t count, Bytes& data, std::vector<Event>& events);

  private:
    void afterIac(uint8_t b, Bytes& data, std::vector<Event>& events);

    enum class State { Data, Iac, Verb, SbOption, SbData, SbIac };
    State m_state = State::Data;
    Event m_event;
};

// Which options each side has on, after RFC 1143's rules (without its queue): a request is
// sent once, an answer is never answered again, so two ends can never loop on an option.
class Options {
  public:
    enum class State : uint8_t { No, Yes, WantYes, WantNo };

    // Asks the peer to let us use `option` (WILL) or to use it itself (DO).
    void requestLocal(uint8_t option, Bytes& out);
    void requestRemote(uint8_t option, Bytes& out);
    // Handles the peer's WILL/WONT/DO/DONT; what must be said back goes to `out`.
    void receive(uint8_t verb, uint8_t option, Bytes& out);

    State local(uint8_t option) const { return m_local[option]; }
    State remote(uint8_t option) const { return m_remote[option]; }

  private:
    State m_local[256] = {};
    State m_remote[256] = {};
};

// The line settings of the serial port behind the server.
struct LineSettings {
    uint32_t baudRate = 9600;
    uint8_t dataBits = 8;
    TParity parity = TParity::no_parity;
    TStopBits stopBits = TStopBits::stop1;
    bool operator==(const LineSettings&) const = default;
};

// IAC SB COM-PORT-OPTION command value... IAC SE, the value escaped.
Bytes comPortCommand(uint8_t command, const Bytes& value);
// The four commands that set `settings` on the server's port, one after the other.
Bytes setLineSettings(const LineSettings& settings);

// What one of the server's Com Port Control answers says, when it answers a setting.
struct SettingAnswer {
    uint8_t command = 0;  // the client's command it answers (kSetBaudRate ... kSetStopSize)
    uint32_t value = 0;
    bool operator==(const SettingAnswer&) const = default;
};
// The answer in a subnegotiation's payload (command byte first); none for anything else
// (notifications, flow control, a payload too short for its command).
std::optional<SettingAnswer> parseSettingAnswer(const Bytes& payload);

// The value each setting command carries for `settings`, as the server answers it.
uint32_t wireValue(uint8_t command, const LineSettings& settings);

}  // namespace dz::serial::net::telnet
