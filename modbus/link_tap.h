#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace dz::modbus {

// What happened on the link, as the engine saw it.
enum class LinkEventKind : uint8_t {
    Sent,                // a request frame was written (first send or re-send)
    Received,            // the bytes of one attempt's reply, whole or as far as they came
    Timeout,             // an attempt ended in silence
    CrcError,            // a reply of the expected length with a bad CRC
    WrongAddress,        // a good reply from another node or for another function
    StaleReply,          // a good reply that answers an earlier request: ignored, still waiting
    Exception,           // an exception reply with good CRC and address
    PortReopened,        // the port was closed and opened again
    WatchdogDisconnect,  // no reply was accepted for too long: the connection ended
    Echo,                // the adapter's copy of the request, dropped ahead of the reply
};

// The request an event belongs to, so that a reply can be read in its light.
struct LinkRequest {
    uint8_t function = 0;
    uint16_t start = 0;
    uint8_t count = 0;
};

struct LinkEvent {
    LinkEventKind kind = LinkEventKind::Sent;
    int64_t timeMs = 0;
    // The frame's bytes (Sent, Received); valid only during the call.
    std::span<const uint8_t> bytes;
    LinkRequest request;
    int attempt = 0;  // 1..maxAttempts: the attempt that was sent or that failed
    int maxAttempts = 3;
    uint8_t address = 0;   // WrongAddress: the address that answered
    uint8_t code = 0;      // Exception: the exception code
    bool reopened = true;  // PortReopened: whether the port is open again
    bool exactEcho = true;     // Echo: the bytes were an exact copy (not so only with echo on)
    bool partialEcho = false;  // Received: the bytes begin with the request less its first byte
    // The transaction is over: accepted, or its last attempt failed.
    bool final = false;
    // The transaction ended as answered: a good reply, or an exception the device side takes
    // as its answer (the statistics probe's).
    bool accepted = false;
};

class LinkListener {
  public:
    virtual ~LinkListener() = default;
    virtual void linkEvent(const LinkEvent& event) = 0;
};

// Where the engine reports what it sends, receives and decides. With nobody listening a
// report is one test of an empty list: nothing is built, no clock is read. Listeners only
// look; the engine does the same with or without them.
class LinkTap {
  public:
    // Milliseconds for the events' time stamps; read only while someone listens.
    std::function<int64_t()> clock;

    void add(LinkListener& listener) { m_listeners.push_back(&listener); }
    void remove(LinkListener& listener) {
        m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), &listener),
                          m_listeners.end());
    }
    bool listening() const { return !m_listeners.empty(); }

    void report(LinkEvent event) const {
        event.timeMs = clock ? clock() : 0;
        // A listener may remove itself or another while it is called: walk a copy, and call
        // only those still listening.
        const std::vector<LinkListener*> listeners = m_listeners;
        for (LinkListener* l : listeners)
            if (std::find(m_listeners.begin(), m_listeners.end(), l) != m_listeners.end())
                l->linkEvent(event);
    }

  private:
    std::vector<LinkListener*> m_listeners;
};

}  // namespace dz::modbus
