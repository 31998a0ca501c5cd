/*
 * Implements the Telnet layer: escaping outgoing line bytes, a decoder that splits incoming bytes
 * into line data and Telnet events, option negotiation, and the Com Port Control commands that set
 * the server's line and parse its answers. The decoder keeps its state between feed calls, so a
 * command split across two network reads is still recognized. Options keeps one state per option
 * for each side and answers only a request that changes a state, so two peers never answer each
 * other endlessly.
 */
#include "port/net/telnet.h"

namespace dz::serial::net::telnet {

// Doubles each IAC byte so the peer reads it as data: the bytes 1, IAC, 2 go out as 1, IAC, IAC,
// 2.
void appendEscaped(Bytes& out, const uint8_t* data, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        out.push_back(data[i]);
        if (data[i] == kIac) out.push_back(kIac);
    }
}

void Decoder::afterIac(uint8_t b, Bytes& data, std::vector<Event>& events) {
    // Each case returns to Data unless it enters a command state below.
    m_state = State::Data;
    if (b == kIac) {
        data.push_back(kIac);
    } else if (b >= kWill) {
        m_event = Event{b, 0, {}};
        m_state = State::Verb;
    } else if (b == kSb) {
        m_state = State::SbOption;
    } else {
        // Any other command has no option byte and is reported on its own.
        events.push_back(Event{b, 0, {}});
    }
}

void Decoder::feed(const uint8_t* bytes, size_t count, Bytes& data, std::vector<Event>& events) {
    for (size_t i = 0; i < count; ++i) {
        const uint8_t b = bytes[i];
        switch (m_state) {
            case State::Data:
                if (b == kIac)
                    m_state = State::Iac;
                else
                    data.push_back(b);
                break;
            case State::Iac:
                afterIac(b, data, events);
                break;
            case State::Verb:
                m_event.option = b;
                events.push_back(std::move(m_event));
                m_state = State::Data;
                break;
            case State::SbOption:
                // The first byte after IAC SB names the option, and the payload collects until IAC
                // SE.
                m_event = Event{kSb, b, {}};
                m_state = State::SbData;
                break;
            case State::SbData:
                if (b == kIac)
                    m_state = State::SbIac;
                else
                    m_event.payload.push_back(b);
                break;
            case State::SbIac:
                // Inside a subnegotiation, IAC IAC is one IAC byte of the payload.
                if (b == kIac) {
                    m_event.payload.push_back(kIac);
                    m_state = State::SbData;
                } else {
                    // SE ends it; any other command ends it too (a peer that forgot SE), and is
                    // then read as the command it is.
                    events.push_back(std::move(m_event));
                    if (b == kSe)
                        m_state = State::Data;
                    else
                        afterIac(b, data, events);
                }
                break;
        }
    }
}

namespace {

bool acceptedLocally(uint8_t option) {
    return option == kOptionBinary || option == kOptionSuppressGoAhead || option == kOptionComPort;
}
bool acceptedRemotely(uint8_t option) {
    return option == kOptionBinary || option == kOptionSuppressGoAhead;
}
void say(Bytes& out, uint8_t verb, uint8_t option) {
    out.insert(out.end(), {kIac, verb, option});
}

}  // namespace

void Options::requestLocal(uint8_t option, Bytes& out) {
    // A request goes out only from No. Repeating it while it is pending or already on sends
    // nothing.
    if (m_local[option] != State::No) return;
    m_local[option] = State::WantYes;
    say(out, kWill, option);
}

void Options::requestRemote(uint8_t option, Bytes& out) {
    if (m_remote[option] != State::No) return;
    m_remote[option] = State::WantYes;
    say(out, kDo, option);
}

void Options::receive(uint8_t verb, uint8_t option, Bytes& out) {
    const bool enable = verb == kWill || verb == kDo;
    const bool aboutUs = verb == kDo || verb == kDont;
    // DO and DONT concern our side (m_local), while WILL and WONT concern the server's side
    // (m_remote).
    State& s = aboutUs ? m_local[option] : m_remote[option];
    // Com Port Control is accepted only for our side. The server enables it with DO, and a WILL
    // for it from the server is refused with DONT.
    const bool accepted = aboutUs ? acceptedLocally(option) : acceptedRemotely(option);
    const uint8_t yes = aboutUs ? kWill : kDo;
    const uint8_t no = aboutUs ? kWont : kDont;
    switch (s) {
        case State::No:
            if (!enable) return;  // already off: nothing to confirm
            // Example: the server sends DO Binary while our state is No. Binary is accepted, so
            // the state becomes Yes and WILL Binary goes out.
            if (accepted) {
                s = State::Yes;
                say(out, yes, option);
            } else {
                say(out, no, option);
            }
            return;
        case State::Yes:
            if (enable) return;  // already on
            // A peer turning off an option that was on is confirmed, and the option goes off.
            s = State::No;
            say(out, no, option);
            return;
        case State::WantYes:
            // The answer to our request: on or refused, and never answered again.
            s = enable ? State::Yes : State::No;
            return;
        case State::WantNo:
            // Any reply while WantNo is pending leaves the option off, whatever the reply says.
            s = State::No;
            return;
    }
}

Bytes comPortCommand(uint8_t command, const Bytes& value) {
    // The result is IAC SB, the option, the command, the value with each IAC doubled, then IAC SE.
    Bytes out{kIac, kSb, kOptionComPort, command};
    appendEscaped(out, value.data(), value.size());
    out.insert(out.end(), {kIac, kSe});
    return out;
}

namespace {

// Any other parity value gives 1.
uint8_t parityCode(TParity parity) {
    switch (parity) {
        case TParity::odd_parity:
            return 2;
        case TParity::even_parity:
            return 3;
        case TParity::mark_parity:
            return 4;
        case TParity::space_parity:
            return 5;
        default:
            return 1;
    }
}

uint8_t stopSizeCode(TStopBits stopBits) {
    switch (stopBits) {
        case TStopBits::stop2:
            return 2;
        case TStopBits::stop1x5:
            return 3;
        default:
            return 1;
    }
}

}  // namespace

// Gives the one value sent for each command, and 0 for a command this code does not set.
uint32_t wireValue(uint8_t command, const LineSettings& settings) {
    switch (command) {
        case kSetBaudRate:
            return settings.baudRate;
        case kSetDataSize:
            return settings.dataBits;
        case kSetParity:
            return parityCode(settings.parity);
        case kSetStopSize:
            return stopSizeCode(settings.stopBits);
        default:
            return 0;
    }
}

Bytes setLineSettings(const LineSettings& settings) {
    // The baud rate goes as four bytes, most significant first: 57600 becomes 0, 0, 0xE1, 0x00.
    const uint32_t baud = settings.baudRate;
    Bytes out = comPortCommand(kSetBaudRate, {uint8_t(baud >> 24), uint8_t(baud >> 16),
                                              uint8_t(baud >> 8), uint8_t(baud)});
    // The other three settings follow in this order, one byte each, each in its own
    // subnegotiation.
    for (uint8_t command : {kSetDataSize, kSetParity, kSetStopSize}) {
        const Bytes part = comPortCommand(command, {uint8_t(wireValue(command, settings))});
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

std::optional<SettingAnswer> parseSettingAnswer(const Bytes& payload) {
    if (payload.empty()) return std::nullopt;
    // The server's answer carries its command code offset by kServerOffset. Subtracting the offset
    // gives the client's code for the same setting.
    const int command = payload[0] - kServerOffset;
    if (command == kSetBaudRate) {
        // A baud answer needs the code and four value bytes; a shorter payload gives no answer.
        if (payload.size() < 5) return std::nullopt;
        const uint32_t v = uint32_t(payload[1]) << 24 | uint32_t(payload[2]) << 16 |
                           uint32_t(payload[3]) << 8 | payload[4];
        return SettingAnswer{kSetBaudRate, v};
    }
    // The data size to stop size codes are tested as one run. Any other code gives no answer.
    if (command >= kSetDataSize && command <= kSetStopSize) {
        if (payload.size() < 2) return std::nullopt;
        return SettingAnswer{uint8_t(command), payload[1]};
    }
    return std::nullopt;
}

}  // namespace dz::serial::net::telnet
