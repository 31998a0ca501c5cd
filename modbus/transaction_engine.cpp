#include "modbus/transaction_engine.h"

#include <algorithm>

#include "modbus/reply_parser.h"

namespace dz::modbus {

namespace {

constexpr int kMaxAttempts = 3;

}  // namespace

TransactionEngine::TransactionEngine(serial::CommPort& port, Timer& rxTimer, EngineClient& client)
    : m_port(port), m_rxTimer(rxTimer), m_client(client) {}

void TransactionEngine::ReadHoldingRegisters(uint16_t start, uint8_t count) {
    request.buildReadHolding(static_cast<uint8_t>(NodeAddress), start, count);
    startTransaction(kFnReadHolding, start, count);
}

void TransactionEngine::WriteSingleRegister(uint16_t reg, uint16_t value) {
    request.buildWriteSingle(static_cast<uint8_t>(NodeAddress), reg, value);
    startTransaction(kFnWriteSingle, reg, 1);
}

void TransactionEngine::WriteMultipleRegisters(uint16_t start, uint8_t count,
                                               std::span<const uint16_t> values) {
    request.buildWriteMultiple(static_cast<uint8_t>(NodeAddress), start, count, values);
    startTransaction(kFnWriteMultiple, start, count);
}

void TransactionEngine::startTransaction(uint8_t function, uint16_t start, uint8_t count) {
    m_port.PurgeCommPort(serial::kPurgeAll);
    ReplyLength = 0;
    SilenceBudget = ReplyWaitMs();
    FailStreak = 0;
    // The purge took what had come; a late reply to a request that went unanswered can still
    // come while this one is awaited.
    m_earlyRepliesStale = m_lateReplyOwed;
    m_lateReplyOwed = false;
    m_silentThisTransaction = false;
    m_sinceSendMs = 0;
    m_frameThisAttempt = false;
    m_echoDone = false;
    m_port.WriteComm(request.RequestFrame.data(), static_cast<long>(request.RequestLength));
    ExpectedFunction = function;
    ExpectedStart = start;
    ExpectedCount = count;
    ExpectedReplyLength = request.ExpectedReplyLength;
    TxState = TxAwaiting;
    ++TxCount;
    m_rxTimer.start();
    if (tap.listening()) reportSent();
}

void TransactionEngine::resend() {
    // The same frame again: no purge, and the attempt count carries on. A late reply to an
    // earlier attempt answers the same question, so it is taken.
    ReplyLength = 0;
    SilenceBudget = ReplyWaitMs();
    m_earlyRepliesStale = false;
    m_sinceSendMs = 0;
    m_frameThisAttempt = false;
    m_echoDone = false;
    m_port.WriteComm(request.RequestFrame.data(), static_cast<long>(request.RequestLength));
    TxState = TxAwaiting;
    ++TxCount;
    m_rxTimer.start();
    if (tap.listening()) reportSent();
}

int TransactionEngine::ReplyWaitMs() const {
    const int delay = m_slowReplies ? std::max(ReplyDelayMs, kLongestReplyDelayMs) : ReplyDelayMs;
    return std::max(kSilenceBudgetMs, delay + linkDelayMs() + kReplyAllowanceMs);
}

void TransactionEngine::TimerRXTimer() {
    m_sinceSendMs += kRxIntervalMs;
    // Never ask for more than the free room: a flood of bytes cannot overrun the buffer.
    const size_t room = kReplyCapacity - std::min(ReplyLength, kReplyCapacity);
    const unsigned long got =
        room == 0 ? 0 : m_port.ReadComm(ReplyBuffer.data() + ReplyLength, static_cast<long>(room));
    size_t n = std::min<size_t>(got, room);
    // The adapter's copy of the request comes before anything of the reply and is no part of
    // it: neither its bytes nor its early arrival count.
    if (n > 0) {
        n = takeEcho(n);
        if (n == 0) return;  // only echo: the reply is still to come, its budget set there
    }

    if (n > 0 && tooEarly()) {
        // Sooner than this request's reply can be on its way: bytes of an earlier one.
        ReplyLength += n;
        staleReply();
        return;
    }
    if (n > 0) {
        SilenceBudget = kSilenceBudgetMs;
    } else {
        SilenceBudget -= kRxIntervalMs;
        if (SilenceBudget > 0) return;
        timeOut();
    }

    ReplyLength += n;
    ValidateReply();
    if (SilenceBudget > 0) return;

    m_rxTimer.stop();
    if (TxState != TxIdle && FailStreak < AttemptLimit) resend();
}

void TransactionEngine::timeOut() {
    // A line that stayed silent through a retry may have a dead driver behind it: reopen
    // before counting the second and third timeouts. Results are not looked at; a port that
    // stays shut just times out again until the watchdog disconnects.
    const bool reopen = FailStreak > 0;
    // Nothing at all came: the reply may only be late, and still come.
    if (ReplyLength == 0 && !m_frameThisAttempt) m_lateReplyOwed = m_silentThisTransaction = true;
    if (reopen) {
        m_port.CloseConnection();
        m_port.OpenConnection();
        m_port.PurgeCommPort(serial::kPurgeAll);
    }
    TxState = TxTimeout;
    ++TimeoutCount;
    ++FailStreak;
    if (tap.listening()) {
        // What came of this attempt, if anything, then the verdict and the reopen before it.
        if (ReplyLength > 0) reportBytes(false);
        reportFailure(LinkEventKind::Timeout);
        if (reopen) {
            LinkEvent e = tapEvent(LinkEventKind::PortReopened);
            e.reopened = m_port.Connected() != 0;
            tap.report(e);
        }
    }
}

void TransactionEngine::ValidateReply() {
    const std::span<const uint8_t> bytes(ReplyBuffer.data(), std::min(ReplyLength, kReplyCapacity));
    const ReplyExpectation expected{addressByte(), ExpectedFunction, ExpectedCount,
                                    request.frame()};
    switch (JudgeReply(bytes, expected)) {
        case ReplyVerdict::Incomplete:
            // Noise or another node's exception leaves the budget alone so the attempt can time
            // out; any other length keeps collecting until the expected one or the time-out.
            return;
        case ReplyVerdict::Exception:
            return judgeException();
        case ReplyVerdict::CrcError:
            return crcError();
        case ReplyVerdict::OtherNode:
            return otherNode();
        case ReplyVerdict::EarlierWrite:
            return staleReply();
        case ReplyVerdict::Answer:
            return answered();
    }
}

void TransactionEngine::judgeException() {
    noteReplyTime();
    SilenceBudget = 0;
    m_port.PurgeCommPort(serial::kPurgeAll);
    if (m_client.ExceptionAnswers(ExpectedFunction, ExpectedStart, ExpectedCount, ReplyBuffer[2])) {
        TxState = TxIdle;
        FailStreak = kMaxAttempts;
        SilenceTicks = 0;
        if (tap.listening()) reportReply(LinkEventKind::Exception);
        return;
    }
    TxState = TxNak;
    ++NakCount;
    ++FailStreak;
    if (tap.listening()) reportReply(LinkEventKind::Exception);
}

void TransactionEngine::crcError() {
    m_port.PurgeCommPort(serial::kPurgeAll);
    TxState = TxCrcError;
    ++ErrorCount;
    ++FailStreak;
    SilenceBudget = 0;
    if (tap.listening()) reportReply(LinkEventKind::CrcError);
}

void TransactionEngine::otherNode() {
    // Not ours: end the attempt and send again at once, without counting a failure.
    SilenceBudget = 0;
    if (tap.listening()) reportReply(LinkEventKind::WrongAddress);
}

void TransactionEngine::answered() {
    noteReplyTime();
    switch (ExpectedFunction) {
        case kFnReadHolding:
            decodeRegisters();
            TxState = TxIdle;
            break;
        case kFnWriteSingle:
            TxState = TxIdle;
            m_client.SingleWriteAcknowledged(ExpectedStart);
            break;
        default:
            TxState = TxIdle;
            break;
    }
    FailStreak = kMaxAttempts;
    SilenceTicks = 0;
    SilenceBudget = 0;
    // Reported after the client has taken the values, so a listener sees them in place.
    if (tap.listening()) reportReply(LinkEventKind::Received);
}

size_t TransactionEngine::takeEcho(size_t received) {
    if (Echo == EchoMode::Off || m_echoDone) return received;
    const size_t total = ReplyLength + received;
    const size_t echoLength = request.RequestLength;
    const bool copy = std::equal(ReplyBuffer.begin(), ReplyBuffer.begin() + std::min(total, echoLength),
                                 request.RequestFrame.begin());
    if (Echo == EchoMode::Auto && !copy) {
        m_echoDone = true;
        return received;
    }
    if (total < echoLength) {
        // The rest of the echo is still to come, or these are the first bytes of a reply,
        // which begins as its request does: they wait here, and bytes are coming.
        ReplyLength = total;
        SilenceBudget = std::max(SilenceBudget, kSilenceBudgetMs);
        return 0;
    }
    // A write of one register is acknowledged with a copy of itself: alone, the copy is the
    // answer, unless the adapter has shown that it echoes.
    if (Echo == EchoMode::Auto && ExpectedFunction == kFnWriteSingle && !EchoSeen &&
        total == echoLength) {
        m_echoDone = true;
        ReplyLength = total - received;
        return received;
    }
    if (tap.listening()) {
        LinkEvent e = tapEvent(LinkEventKind::Echo);
        e.bytes = {ReplyBuffer.data(), echoLength};
        e.attempt = FailStreak + 1;
        e.exactEcho = copy;
        tap.report(e);
    }
    std::copy(ReplyBuffer.begin() + echoLength, ReplyBuffer.begin() + total, ReplyBuffer.begin());
    ReplyLength = 0;
    ++EchoCount;
    EchoSeen = true;
    m_echoDone = true;
    // The echo follows the send at once: the whole wait for the reply is still ahead.
    if (total == echoLength) SilenceBudget = ReplyWaitMs();
    return total - echoLength;
}

bool TransactionEngine::beginsWithPartialEcho() const {
    // An adapter that drops the echo's first byte: the rest of the request ahead of the reply.
    const size_t rest = request.RequestLength > 0 ? request.RequestLength - 1 : 0;
    return rest > 0 && ReplyLength >= rest &&
           std::equal(ReplyBuffer.begin(), ReplyBuffer.begin() + rest, request.RequestFrame.begin() + 1);
}

bool TransactionEngine::tooEarly() const {
    // The sensor waits its reply delay before it answers, and the link adds its round trip,
    // so bytes that come sooner after this send belong to a request before it. Half the link's
    // figure, as a connect's measurement may be up to half a round trip long; one tick of
    // slack for a tick that came early (100 ms: bytes read at the 19th tick or before).
    return m_earlyRepliesStale && m_sinceSendMs + kRxIntervalMs <= ReplyDelayMs + linkDelayMs() / 2;
}

void TransactionEngine::staleReply() {
    // Not this request's answer: its bytes go, no counter moves, and the wait starts again, as
    // this request's own reply is still to come.
    if (tap.listening()) {
        reportBytes(false);
        reportFailure(LinkEventKind::StaleReply);
    }
    ReplyLength = 0;
    SilenceBudget = ReplyWaitMs();
    m_frameThisAttempt = true;
}

void TransactionEngine::noteReplyTime() {
    // A reply heard after an attempt that heard nothing may be that attempt's, late: the device
    // or the link is slower than the link was told (a sensor's delay nobody typed in). A first
    // attempt answered within what the fixed budget holds shows a fast one again.
    if (m_silentThisTransaction)
        m_slowReplies = true;
    else if (FailStreak == 0 && !m_frameThisAttempt &&
             m_sinceSendMs + kReplyAllowanceMs <= kSilenceBudgetMs)
        m_slowReplies = false;
}

void TransactionEngine::decodeRegisters() {
    const std::vector<uint16_t> words =
        ReplyWords({ReplyBuffer.data(), std::min(ReplyLength, kReplyCapacity)}, ExpectedCount);
    for (size_t k = 0; k < words.size(); ++k)
        m_client.DecodeRegister(static_cast<uint16_t>(ExpectedStart + k), words[k]);
}

LinkEvent TransactionEngine::tapEvent(LinkEventKind kind) const {
    LinkEvent e;
    e.kind = kind;
    e.request = {ExpectedFunction, ExpectedStart, ExpectedCount};
    e.maxAttempts = AttemptLimit;
    return e;
}

void TransactionEngine::reportSent() const {
    LinkEvent e = tapEvent(LinkEventKind::Sent);
    e.bytes = request.frame();
    e.attempt = FailStreak + 1;
    tap.report(e);
}

void TransactionEngine::reportBytes(bool accepted) const {
    LinkEvent e = tapEvent(LinkEventKind::Received);
    e.bytes = {ReplyBuffer.data(), std::min(ReplyLength, kReplyCapacity)};
    e.partialEcho = !accepted && beginsWithPartialEcho();
    e.final = accepted;
    e.accepted = accepted;
    tap.report(e);
}

void TransactionEngine::reportReply(LinkEventKind kind) const {
    // The bytes of the attempt first, then what the engine made of them.
    reportBytes(TxState == TxIdle);
    if (kind != LinkEventKind::Received) reportFailure(kind);
}

void TransactionEngine::reportFailure(LinkEventKind kind) const {
    LinkEvent e = tapEvent(kind);
    // A wrong address is no failed attempt: the same attempt is sent again; after a stale
    // reply the same attempt goes on waiting. An exception taken as an answer ends the
    // transaction with its attempts counted as used.
    const bool sameAttempt =
        kind == LinkEventKind::WrongAddress || kind == LinkEventKind::StaleReply;
    e.attempt = sameAttempt ? FailStreak + 1 : FailStreak;
    if (ReplyLength > 0) e.address = ReplyBuffer[0];
    if (kind == LinkEventKind::Exception && ReplyLength > 2) e.code = ReplyBuffer[2];
    // Over when accepted (the probe's answer) or when no attempt is left.
    e.accepted = TxState == TxIdle;
    e.final = e.accepted || FailStreak >= AttemptLimit;
    tap.report(e);
}

}  // namespace dz::modbus
