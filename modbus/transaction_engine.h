#pragma once

// Layer modbus/: frames, the CRC, the one reply parser (reply_parser.h), exception names and
// this engine, which runs one request at a time with its retries and counters over a
// CommPort. It knows function codes and frames, not what a register means or which sensor
// answers: that is sensor/'s, above it.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "modbus/frames.h"
#include "modbus/link_tap.h"
#include "modbus/timer.h"
#include "port/comm_port.h"

namespace dz::modbus {

// What the engine does with a copy of its request at the start of what it reads back: many
// 2-wire RS-485 adapters hand back every byte they send. Auto drops only an exact copy, so a
// line without echo behaves as if the rule were not there; On drops the request's length of
// bytes whatever they hold; Off drops nothing.
enum class EchoMode : uint8_t { Auto, On, Off };

enum TxStateValue : uint8_t { TxIdle = 0, TxAwaiting = 1, TxNak = 2, TxCrcError = 3, TxTimeout = 4 };

// What the engine hands upwards. The engine knows no register meanings: the device side
// decides what an acknowledged write or an exception reply means.
class EngineClient {
public:
    virtual ~EngineClient() = default;
    // One call per register of an accepted function-3 reply, ascending; BusBusy() is still
    // true during every call.
    virtual void DecodeRegister(uint16_t reg, uint16_t value) = 0;
    // A function-6 write was acknowledged; TxState is already TxIdle. The device side adopts
    // a new node address or reopens the port at new line settings, as the register says.
    virtual void SingleWriteAcknowledged(uint16_t reg) = 0;
    // An exception reply with good CRC and address. Return true when the device side takes
    // it as an answer (the statistics probe) rather than a failure: the engine then ends the
    // transaction as accepted without counting a NAK.
    virtual bool ExceptionAnswers(uint8_t function, uint16_t start, uint8_t count,
                                  uint8_t code) = 0;
};

// The Modbus master proper: one request at a time, reply collected by a 5 ms receive tick,
// up to three attempts, four link counters. Every path reports through counters and state,
// never through exceptions.
class TransactionEngine {
public:
    static constexpr int kRxIntervalMs = 5;
    static constexpr int kSilenceBudgetMs = 60;
    static constexpr size_t kReplyCapacity = 100;
    // What the wait for a reply's first bytes allows beyond the sensor's reply delay and the
    // link's own delay: an adapter's latency (a USB adapter holds bytes up to 16 ms), a late
    // receive tick and the reply's first characters. 60 ms less this is the longest reply
    // delay that the fixed budget already holds: 20 ms.
    static constexpr int kReplyAllowanceMs = 40;
    // The longest reply delay ("serial delay") the tool sets a sensor to.
    static constexpr int kLongestReplyDelayMs = 100;

    TransactionEngine(serial::CommPort& port, Timer& rxTimer, EngineClient& client);

    // Send operations: start a transaction at once, whatever BusBusy() says.
    void ReadHoldingRegisters(uint16_t start, uint8_t count);
    void WriteSingleRegister(uint16_t reg, uint16_t value);
    void WriteMultipleRegisters(uint16_t start, uint8_t count, std::span<const uint16_t> values);

    // True while a request is outstanding or will still be re-sent.
    bool BusBusy() const { return TxState != TxIdle && FailStreak < AttemptLimit; }

    // The receive tick; the owner calls it whenever the receive timer fires.
    void TimerRXTimer();

    // Judges the bytes collected so far (run by the receive tick).
    void ValidateReply();

    // The disconnect path: no more receive ticks. TxState and FailStreak stay as they are;
    // the next send operation overwrites them.
    void stopReceiving() { m_rxTimer.stop(); }

    // Until a first attempt is answered within 20 ms, waits allow the longest reply delay:
    // for an owner that does not know the sensor's (ReplyDelayMs says what is known).
    void assumeSlowReplies() { m_slowReplies = true; }
    // What the replies' timing has shown so far, for an owner that keeps it per device (a bus
    // of sensors on one engine: one slow sensor must not lengthen the others' waits).
    bool slowReplies() const { return m_slowReplies; }
    void setSlowReplies(bool slow) { m_slowReplies = slow; }

    // Zeroes the four link counters and forgets what the replies' timing showed of the device
    // (done by Connect).
    void resetCounters() {
        TxCount = ErrorCount = TimeoutCount = NakCount = 0;
        EchoCount = 0;
        EchoSeen = false;
        m_slowReplies = false;
    }

    // The silence allowed from a send until the reply's first bytes: the fixed budget, or the
    // sensor's reply delay (ReplyDelayMs) plus the link's own delay (linkDelayMs) plus
    // kReplyAllowanceMs, whichever is longer. A sensor set to 20 ms or less on a local
    // port keeps the fixed 60 ms; one at 100 ms gets 140. Every received chunk restores the
    // fixed budget: the gaps within a reply do not grow with the delay before it. A device
    // that answered only after an attempt had heard nothing is given the longest reply delay
    // (kLongestReplyDelayMs) until a first attempt is answered within 20 ms again.
    int ReplyWaitMs() const;

    // State, named as the link's documentation names it; read freely, written by the owner
    // only where noted (NodeAddress, NewNodeAddress, SilenceTicks, ReplyDelayMs, LinkDelayMs).
    int NodeAddress = 1;
    // The reply delay of the sensor behind this link as its owner knows it (its serial delay
    // setting, milliseconds): read from the sensor, written to it, or told by the user. It lengthens
    // the wait for a reply (ReplyWaitMs) and says how soon a reply can come at the earliest,
    // so it is never a guess (see assumeSlowReplies).
    int ReplyDelayMs = 0;
    // The link's own delay as the owner knows it (a network relay that the port's measurement
    // at connect does not see); the port's own figure counts where it is longer.
    int LinkDelayMs = 0;
    int NewNodeAddress = 1;
    // Attempts a transaction gets before it fails: three, as the window has it. An owner that
    // asks a device it already believes silent may give it one, so a dead device costs one
    // wait instead of three (1..3; written by the owner between transactions).
    int AttemptLimit = 3;
    RequestBuilder request;
    std::array<uint8_t, kReplyCapacity> ReplyBuffer{};
    size_t ReplyLength = 0;
    uint8_t ExpectedFunction = 0;
    uint16_t ExpectedStart = 0;
    uint8_t ExpectedCount = 0;
    size_t ExpectedReplyLength = 0;
    int SilenceBudget = 0;
    uint8_t TxState = TxIdle;
    int FailStreak = 0;
    uint32_t TxCount = 0;
    uint32_t ErrorCount = 0;
    uint32_t TimeoutCount = 0;
    uint32_t NakCount = 0;
    int SilenceTicks = 0;
    // Echo handling (set by the owner), the copies of requests dropped, and whether the
    // adapter has shown that it echoes since the counters were reset. Echoes are no errors.
    EchoMode Echo = EchoMode::Auto;
    uint32_t EchoCount = 0;
    bool EchoSeen = false;

    // Frames and decisions for whoever watches the line; the engine never waits on it.
    LinkTap tap;

private:
    void startTransaction(uint8_t function, uint16_t start, uint8_t count);
    void resend();
    void timeOut();
    void judgeException();
    void crcError();
    void otherNode();
    void answered();
    void decodeRegisters();
    // Drops the echo of the request from the start of this attempt's bytes (ReplyLength old
    // bytes and `received` new ones); returns how many of the new bytes remain as reply bytes.
    size_t takeEcho(size_t received);
    bool beginsWithPartialEcho() const;
    int linkDelayMs() const { return std::max(LinkDelayMs, m_port.LinkDelayMs()); }
    bool tooEarly() const;
    void staleReply();
    void noteReplyTime();
    uint8_t addressByte() const { return static_cast<uint8_t>(NodeAddress); }
    // Reports to the tap; each is called only while someone listens.
    LinkEvent tapEvent(LinkEventKind kind) const;
    void reportSent() const;
    void reportBytes(bool accepted) const;
    void reportReply(LinkEventKind kind) const;
    void reportFailure(LinkEventKind kind) const;

    serial::CommPort& m_port;
    Timer& m_rxTimer;
    EngineClient& m_client;
    // Nominal milliseconds since the last send, counted by the receive ticks.
    int m_sinceSendMs = 0;
    // An attempt ended in silence: its reply may still come, late, while the next request is
    // awaited. Consumed by the next transaction's first send.
    bool m_lateReplyOwed = false;
    // That first send takes no bytes before the sensor's reply delay (and the link's) has
    // passed: they can only be the late reply.
    bool m_earlyRepliesStale = false;
    // This attempt met a stale reply: something came, so its silence owes nothing.
    bool m_frameThisAttempt = false;
    // This attempt's echo has been dropped, or its first bytes showed there is none.
    bool m_echoDone = false;
    // An attempt of this transaction heard nothing at all.
    bool m_silentThisTransaction = false;
    // Replies came later than the link was told: waits allow the longest reply delay.
    bool m_slowReplies = false;
};

}  // namespace dz::modbus
