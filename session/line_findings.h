#pragma once

// What a run of the line doctor measured, and the findings it supports: each a sentence a
// technician acts on, the counts behind it and what to do. Judging is a pure function of the
// counts, so every finding can be shown from a tally written by hand.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "numbers/phrase.h"
#include "port/line_errors.h"
#include "port/line_settings.h"

namespace dz::device {

enum class Severity : uint8_t { Ok, Info, Warning, Fault };
// "ok", "info", "warning", "fault".
std::string_view severityName(Severity s);

struct Finding {
    Severity severity = Severity::Info;
    // A stable name a script can test: "echo", "idle-noise", "other-bitrate", "inverted",
    // "line-errors", "slow-replies", "missed-replies", "bad-replies", "exceptions",
    // "no-answer", "port-gone", "answered" (how each address fared on a line that is not
    // healthy), "healthy".
    std::string key;
    std::string text;    // the sentence, with the counts it rests on
    std::string advice;  // what to do; empty when nothing is to be done
    // The counts the run measured for it, by name.
    std::vector<std::pair<std::string, int64_t>> evidence;
    // Further observations: bytes seen, what this port could not show.
    std::vector<std::string> notes;
    // The same words for the window to show in its language: the text, the advice (empty
    // when there is none) and each note. The English above is their English text.
    Phrase said;
    Phrase todo;
    std::vector<Phrase> seen;
};

using serial::LineErrorCounts;

// What happened at one address.
struct AddressTally {
    int address = 1;
    int reads = 0;        // reads of the identity block
    int answered = 0;     // reads that got their reply
    int attempts = 0;     // requests sent, re-sends included
    int silent = 0;       // attempts that heard nothing at all
    int crcErrors = 0;
    int exceptions = 0;
    uint8_t exceptionCode = 0;  // the last one
    int otherNode = 0;    // sound frames from another address
    int late = 0;         // replies that came after their attempt had timed out
    // Request sent to reply taken, per read answered without an attempt that heard nothing.
    std::vector<double> replyMs;
    int shortestWaitMs = 0;       // the least time the engine allowed a reply here
    // The bytes of failed attempts (a few are enough to see a pattern).
    std::vector<std::vector<uint8_t>> failedReplies;
};

struct LineTally {
    uint32_t baud = 19200;
    Framing framing = Framing::N1;
    int64_t silenceMs = 0;       // how long the line was listened to with nobody asked
    uint64_t idleBytes = 0;      // bytes that came meanwhile
    std::vector<uint8_t> idleSample;  // the first of them
    int sent = 0;                // requests sent, all addresses
    int echoes = 0;              // copies of a request dropped ahead of the reply
    int partialEchoes = 0;       // copies that lacked the request's first byte
    int echoesLeft = 0;          // exact copies left in front of a reply (echo removal off)
    bool echoRemoval = true;     // whether the engine drops copies (auto or on)
    // Nothing when the port keeps no counts (a pseudo-terminal, a network port).
    std::optional<LineErrorCounts> lineErrors;
    std::vector<AddressTally> addresses;
    std::string portGone;  // why the port closed during the run, when it did
    bool stopped = false;  // cut short by the user
};

// The findings the tally supports, the worst first. A tally with every read answered and
// nothing amiss gives the one finding "healthy".
std::vector<Finding> judgeLine(const LineTally& tally);

// Whether any finding calls for action (a warning or a fault).
bool anyAlarm(const std::vector<Finding>& findings);

// "3–4 ms (median 3.4)": a range of reply times as findings give it.
std::string replyTimeText(std::vector<double> ms);

}  // namespace dz::device
