#include "session/line_findings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "modbus/exception_names.h"
#include "modbus/frames.h"
#include "modbus/reply_diagnosis.h"
#include "sensor/poll_plan.h"
#include "session/misheard_reply.h"

namespace dz::device {

namespace {

// Idle bytes below this are a transceiver switching on, not a line that talks by itself.
constexpr uint64_t kStrayBytes = 2;
// A reply that uses more of its wait than this leaves too little for a busy line or a slow
// adapter.
constexpr double kNearTimeOut = 0.75;
// Replies checked against other bitrates: enough to see they all agree.
constexpr size_t kRepliesResampled = 4;
constexpr size_t kBytesShown = 16;

std::string plural(int64_t n, const std::string& one, const std::string& many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string ofText(int64_t n, int64_t of) {
    return std::to_string(n) + " of " + std::to_string(of);
}

std::string hexBytes(const std::vector<uint8_t>& bytes) {
    std::string out;
    char b[4];
    for (size_t i = 0; i < bytes.size() && i < kBytesShown; ++i) {
        std::snprintf(b, sizeof b, "%02X", bytes[i]);
        out += (i ? " " : "") + std::string(b);
    }
    if (bytes.size() > kBytesShown) out += " ...";
    return out;
}

std::string msText(double ms) {
    char b[32];
    if (ms >= 10 || std::abs(ms - std::round(ms)) < 0.05)
        std::snprintf(b, sizeof b, "%.0f", ms);
    else
        std::snprintf(b, sizeof b, "%.1f", ms);
    return b;
}

std::string secondsText(int64_t ms) {
    char b[32];
    if (ms % 1000 == 0)
        std::snprintf(b, sizeof b, "%lld s", static_cast<long long>(ms / 1000));
    else
        std::snprintf(b, sizeof b, "%.1f s", static_cast<double>(ms) / 1000);
    return b;
}

std::string lineText(const LineTally& t) {
    return std::to_string(t.baud) + " " + std::string(framingName(t.framing));
}

const char* const kNoLineErrorCounts =
    "this port keeps no count of parity and framing errors (a pseudo-terminal or a network "
    "port), so they cannot be judged here";

struct Judge {
    const LineTally& t;
    std::vector<Finding> out;

    void add(Finding f) { out.push_back(std::move(f)); }

    void portGone() {
        if (t.portGone.empty()) return;
        add({Severity::Fault, "port-gone",
             "The port closed during the run: " + t.portGone + ".",
             "Check that the adapter is plugged in, then run the diagnosis again.",
             {},
             {}});
    }

    void idleNoise() {
        if (t.idleBytes < kStrayBytes) return;
        Finding f{Severity::Warning, "idle-noise",
                  "Bytes arrive while nobody is talking (" + plural(t.idleBytes, "byte", "bytes") +
                      " in " + secondsText(t.silenceMs) +
                      " of silence): a missing bias or terminator, or another master on the "
                      "line.",
                  "Check the bias resistors and the 120 Ω terminators at both ends of the line, "
                  "and that no other master polls it.",
                  {{"idle_bytes", static_cast<int64_t>(t.idleBytes)},
                   {"silence_ms", t.silenceMs}},
                  {}};
        if (!t.idleSample.empty()) f.notes.push_back("first bytes: " + hexBytes(t.idleSample));
        add(std::move(f));
    }

    void echo() {
        if (t.partialEchoes > 0) {
            add({Severity::Warning, "echo",
                 "The adapter echoes requests without their first byte (" +
                     ofText(t.partialEchoes, t.sent) +
                     "): such a copy cannot be told from a reply, so replies fail.",
                 "Switch the adapter's echo off (a switch or jumper for receiving while sending) "
                 "or use another adapter.",
                 {{"partial_echoes", t.partialEchoes}, {"requests", t.sent}},
                 {}});
        } else if (t.echoesLeft > 0) {
            add({Severity::Warning, "echo",
                 "The adapter echoes requests (" + ofText(t.echoesLeft, t.sent) +
                     ") but echo removal is off: the copy stands in front of each reply.",
                 "Turn echo removal on (auto).",
                 {{"echoes", t.echoesLeft}, {"requests", t.sent}},
                 {}});
        } else if (t.echoes > 0) {
            const bool every = t.echoes >= t.sent;
            add({Severity::Info, "echo",
                 std::string("The adapter echoes ") + (every ? "every request" : "some requests") +
                     " (" + ofText(t.echoes, t.sent) + "): echo removal is on.",
                 "Nothing to do here; other programs on this adapter need echo removal too.",
                 {{"echoes", t.echoes}, {"requests", t.sent}},
                 {}});
        }
    }

    void lineErrors() {
        if (!t.lineErrors || t.lineErrors->total() == 0) return;
        const LineErrorCounts& e = *t.lineErrors;
        add({Severity::Warning, "line-errors",
             "Replies arrive with parity/framing errors (" + std::to_string(e.parity) +
                 " parity, " + std::to_string(e.framing) + " framing, " +
                 std::to_string(e.overrun) + " overrun, " + std::to_string(e.breaks) +
                 " break reports from the port's driver).",
             "Check that the sensor uses " + lineText(t) +
                 " (parity and stop bits too), then the terminators and the cable's shield.",
             {{"parity_errors", static_cast<int64_t>(e.parity)},
              {"framing_errors", static_cast<int64_t>(e.framing)},
              {"overruns", static_cast<int64_t>(e.overrun)},
              {"breaks", static_cast<int64_t>(e.breaks)}},
             {}});
    }

    void address(const AddressTally& a) {
        const std::string at = "address " + std::to_string(a.address);
        if (a.reads == 0) return;
        const std::vector<ReplyShape> shapes =
            readReplyShapes(static_cast<uint8_t>(a.address), kIdentityBlock.count);
        // Failed replies that are a real reply turned over, or sent at another rate.
        int inverted = 0;
        std::vector<const std::vector<uint8_t>*> rest;
        for (const auto& bytes : a.failedReplies) {
            if (isBitInverseOfReply(bytes, shapes))
                ++inverted;
            else
                rest.push_back(&bytes);
        }
        if (inverted > 0 && inverted * 2 >= static_cast<int>(a.failedReplies.size())) {
            add({Severity::Fault, "inverted",
                 "Bytes at " + at + " are the bit-inverse of a valid reply (" +
                     ofText(inverted, static_cast<int64_t>(a.failedReplies.size())) +
                     " failed replies): A and B are probably swapped.",
                 "Swap the A and B wires at the adapter (makers label them both ways round).",
                 {{"inverted_replies", inverted},
                  {"failed_replies", static_cast<int64_t>(a.failedReplies.size())}},
                 {"first bytes: " + hexBytes(a.failedReplies.front())}});
            return;
        }
        if (const auto rates = ratesOfAll(rest, shapes); !rates.empty() && a.answered == 0) {
            otherBitrate(a, rates, shapes);
            return;
        }
        // On a line that talks by itself, what comes where nobody answers is that noise.
        const bool onlyNoise = t.idleBytes >= kStrayBytes && a.otherNode == 0 &&
                               WhatCame(a.failedReplies, static_cast<uint8_t>(a.address),
                                        modbus::kFnReadHolding)
                                   .what.empty();
        if (a.answered == 0 && a.exceptions == 0 && (a.silent >= a.attempts || onlyNoise)) {
            Finding f{Severity::Fault, "no-answer",
                      "No sensor answered at " + at + " (" + ofText(0, a.reads) + " reads, " +
                          (a.silent >= a.attempts ? "every attempt silent"
                                                  : "only bytes like the idle line's noise") +
                          "): nothing to judge the replies by.",
                      "Check the wiring and the sensor's power, address and line settings; Find "
                      "looks for a sensor at any address and setting.",
                      {{"reads", a.reads}, {"silent_attempts", a.silent}},
                      {}};
            add(std::move(f));
            return;
        }
        badReplies(a, shapes);
        if (a.exceptions > 0) {
            add({Severity::Warning, "exceptions",
                 "The device at " + at + " refuses the identity read with exception " +
                     std::to_string(a.exceptionCode) + " (" +
                     modbus::ExceptionName(a.exceptionCode) + ", " +
                     ofText(a.exceptions, a.attempts) + " requests).",
                 "Check that this is one of the tool's sensors; another kind of device may sit "
                 "at this address.",
                 {{"exceptions", a.exceptions}, {"requests", a.attempts}},
                 {}});
        }
        const int missed = a.reads - a.answered;
        if (a.answered > 0 && a.silent > 0) {
            add({Severity::Warning, "missed-replies",
                 "Some requests at " + at + " got no reply at all (" +
                     ofText(a.silent, a.attempts) + " requests; " + ofText(missed, a.reads) +
                     " reads failed after three attempts).",
                 "Check the connections and the terminators; a sensor that restarts or a "
                 "collision with another master also does it.",
                 {{"silent_attempts", a.silent}, {"requests", a.attempts},
                  {"failed_reads", missed}, {"reads", a.reads}},
                 {}});
        }
    }

    // The bitrates that explain every checked reply.
    static std::vector<uint32_t> ratesOfAll(const std::vector<const std::vector<uint8_t>*>& replies,
                                            const std::vector<ReplyShape>& shapes,
                                            uint32_t baud, Framing framing) {
        std::vector<uint32_t> common;
        size_t checked = 0;
        std::set<std::vector<uint8_t>> seen;
        for (const auto* bytes : replies) {
            if (checked == kRepliesResampled) break;
            if (!seen.insert(*bytes).second) continue;
            const auto rates = bitratesExplaining(*bytes, shapes, baud, framing);
            if (checked++ == 0) {
                common = rates;
            } else {
                std::vector<uint32_t> both;
                std::set_intersection(common.begin(), common.end(), rates.begin(), rates.end(),
                                      std::back_inserter(both));
                common = both;
            }
            if (common.empty()) return {};
        }
        return common;
    }
    std::vector<uint32_t> ratesOfAll(const std::vector<const std::vector<uint8_t>*>& replies,
                                     const std::vector<ReplyShape>& shapes) const {
        return ratesOfAll(replies, shapes, t.baud, t.framing);
    }

    void otherBitrate(const AddressTally& a, const std::vector<uint32_t>& rates,
                      const std::vector<ReplyShape>&) {
        std::string said;
        for (size_t i = 0; i < rates.size(); ++i)
            said += (i == 0 ? "" : i + 1 == rates.size() ? " or " : ", ") + std::to_string(rates[i]);
        const std::string at = "address " + std::to_string(a.address);
        add({Severity::Fault, "other-bitrate",
             "Something answers at " + at + " but every reply fails at " + lineText(t) +
                 " (" + plural(static_cast<int64_t>(a.failedReplies.size()), "reply", "replies") +
                 ", " + ofText(0, a.reads) + " reads answered), and the bytes look like a " + said +
                 " bit/s reply: the sensor is set to " + said + " — use Find.",
             "Run Find (dazaderi-cli scan) to confirm the sensor's bitrate, then connect at it or "
             "set the sensor to " + std::to_string(t.baud) + ".",
             {{"failed_replies", static_cast<int64_t>(a.failedReplies.size())},
              {"reads", a.reads},
              {"bitrate", static_cast<int64_t>(rates.front())}},
             {"first bytes: " + hexBytes(a.failedReplies.front())}});
    }

    void badReplies(const AddressTally& a, const std::vector<ReplyShape>&) {
        if (a.failedReplies.empty() && a.otherNode == 0) return;
        const std::string at = "address " + std::to_string(a.address);
        const int failed = static_cast<int>(a.failedReplies.size());
        Finding f{Severity::Warning, "bad-replies",
                  "Replies at " + at + " fail (" + ofText(failed, a.attempts) + " requests, " +
                      plural(a.crcErrors, "bad CRC", "bad CRCs") +
                      "), and the bytes match no known fault of the line.",
                  "Check the framing (parity, stop bits) of the sensor and of the tool, the "
                  "terminators and the cable's shield and ground.",
                  {{"failed_replies", failed}, {"crc_errors", a.crcErrors},
                   {"other_address", a.otherNode}, {"requests", a.attempts}},
                  {}};
        const WhatCameBack came =
            WhatCame(a.failedReplies, static_cast<uint8_t>(a.address), modbus::kFnReadHolding);
        if (!came.what.empty()) {
            f.text = "Replies at " + at + " fail (" + ofText(failed, a.attempts) +
                     " requests): " + came.what + ".";
            f.advice = came.hint + ".";
            f.advice[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(f.advice[0])));
        }
        if (!a.failedReplies.empty()) f.notes.push_back("first bytes: " + hexBytes(a.failedReplies.front()));
        if (!t.lineErrors) f.notes.push_back(kNoLineErrorCounts);
        add(std::move(f));
    }

    void replyTimes() {
        std::string ranges;
        bool slow = false;
        int late = 0;
        std::vector<std::pair<std::string, int64_t>> evidence;
        for (const AddressTally& a : t.addresses) {
            if (a.replyMs.empty()) continue;
            const double longest = *std::max_element(a.replyMs.begin(), a.replyMs.end());
            const bool near = a.late > 0 || (a.shortestWaitMs > 0 &&
                                             longest > kNearTimeOut * a.shortestWaitMs);
            slow = slow || near;
            late += a.late;
            ranges += std::string(ranges.empty() ? "" : ", ") + replyTimeText(a.replyMs) +
                      " at address " + std::to_string(a.address) +
                      (near ? " (" + std::to_string(a.shortestWaitMs) + " ms allowed" +
                                  (a.late > 0 ? ", " + plural(a.late, "reply", "replies") +
                                                    " after their time-out"
                                              : "") +
                                  ")"
                            : "");
            evidence.emplace_back("longest_reply_ms_" + std::to_string(a.address),
                                  std::llround(longest));
            evidence.emplace_back("allowed_ms_" + std::to_string(a.address), a.shortestWaitMs);
        }
        if (!slow) return;
        evidence.emplace_back("late_replies", late);
        std::string text = "Reply time " + ranges + ": near the time-out";
        add({Severity::Warning, "slow-replies", text + ".",
             "Raise the reply delay the tool allows for the sensor (its serial delay, "
             "--reply-delay) or lower the sensor's serial delay; a slow adapter or relay adds "
             "to it.",
             evidence,
             {}});
    }

    // Where the line is not healthy: how each address fared all the same.
    void answered() {
        std::string said;
        int reads = 0;
        int answered = 0;
        for (const AddressTally& a : t.addresses) {
            reads += a.reads;
            answered += a.answered;
            if (a.answered == 0) continue;
            said += std::string(said.empty() ? "" : ", ") + ofText(a.answered, a.reads) +
                    " reads at address " + std::to_string(a.address) + " (reply time " +
                    replyTimeText(a.replyMs) + ")";
        }
        if (said.empty()) return;
        add({Severity::Info, "answered", "Answered: " + said + ".", "",
             {{"reads", reads}, {"answered", answered}}, {}});
    }

    void healthy() {
        if (anyAlarm(out)) return answered();
        int reads = 0;
        int answered = 0;
        std::vector<double> all;
        for (const AddressTally& a : t.addresses) {
            reads += a.reads;
            answered += a.answered;
            all.insert(all.end(), a.replyMs.begin(), a.replyMs.end());
        }
        if (reads == 0 || answered != reads) return;
        Finding f{Severity::Ok, "healthy",
                  "The line looks healthy: " + ofText(answered, reads) +
                      " requests answered, reply time " + replyTimeText(all) + ".",
                  "",
                  {{"reads", reads}, {"answered", answered}, {"idle_bytes", static_cast<int64_t>(t.idleBytes)}},
                  {}};
        if (!t.lineErrors) f.notes.push_back(kNoLineErrorCounts);
        if (t.stopped) f.notes.push_back("the run was stopped before its end");
        add(std::move(f));
    }
};

}  // namespace

std::string_view severityName(Severity s) {
    switch (s) {
        case Severity::Ok: return "ok";
        case Severity::Info: return "info";
        case Severity::Warning: return "warning";
        case Severity::Fault: return "fault";
    }
    return "info";
}

bool anyAlarm(const std::vector<Finding>& findings) {
    return std::any_of(findings.begin(), findings.end(), [](const Finding& f) {
        return f.severity == Severity::Warning || f.severity == Severity::Fault;
    });
}

std::string replyTimeText(std::vector<double> ms) {
    if (ms.empty()) return "unknown";
    std::sort(ms.begin(), ms.end());
    const size_t n = ms.size();
    const double median = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    const std::string low = msText(ms.front());
    const std::string high = msText(ms.back());
    if (low == high) return low + " ms";
    return low + "–" + high + " ms (median " + msText(median) + ")";
}

std::vector<Finding> judgeLine(const LineTally& tally) {
    Judge j{tally, {}};
    j.portGone();
    j.idleNoise();
    j.echo();
    j.lineErrors();
    for (const AddressTally& a : tally.addresses) j.address(a);
    j.replyTimes();
    j.healthy();
    std::stable_sort(j.out.begin(), j.out.end(), [](const Finding& a, const Finding& b) {
        return static_cast<int>(a.severity) > static_cast<int>(b.severity);
    });
    return j.out;
}

}  // namespace dz::device
