/*
 * Turns the counts of a line doctor's run into findings a technician reads. judgeLine walks a
 * Judge through a fixed order of checks: port loss, idle noise, echo, driver line errors, each
 * address in turn, reply times, and last the healthy verdict. Each check reads the tally and
 * appends findings through add, which renders the translatable phrases to English text. The
 * healthy check looks at the findings gathered before it, so it must run last. The result is then
 * stable-sorted by severity, keeping the check order within each severity.
 */
#include "session/line_findings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <set>

#include "modbus/exception_names.h"
#include "modbus/frames.h"
#include "modbus/reply_diagnosis.h"
#include "numbers/translation_mark.h"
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
// hexBytes shows at most this many bytes, then appends " ..." so that a long reply stays one
// readable line.
constexpr size_t kBytesShown = 16;

// Builds a phrase under the line doctor's translation context; the parts fill the pattern's %1, %2
// and so on, in order.
Phrase said(const char* pattern, std::vector<Phrase> parts = {}) {
    return PatternPhrase(kLineDoctorContext, pattern, std::move(parts));
}

Phrase number(int64_t n) {
    return NumberPhrase(n);
}

// Lets unsigned counts such as idleBytes pick an overload without ambiguity; the value is cast to
// signed before it becomes a phrase.
Phrase number(uint64_t n) {
    return NumberPhrase(static_cast<int64_t>(n));
}

Phrase number(int n) {
    return NumberPhrase(n);
}

// Formats bytes as uppercase two-digit hex separated by spaces. For example {0x01, 0x03, 0xAB}
// gives "01 03 AB", 20 bytes give the first 16 followed by " ...", and an empty vector gives "".
std::string hexBytes(const std::vector<uint8_t>& bytes) {
    std::string out;
    char b[4];
    for (size_t i = 0; i < bytes.size() && i < kBytesShown; ++i) {
        // The buffer holds two hex digits and the terminator, which is enough for one uint8_t.
        std::snprintf(b, sizeof b, "%02X", bytes[i]);
        out += (i ? " " : "") + std::string(b);
    }
    if (bytes.size() > kBytesShown) out += " ...";
    return out;
}

Phrase firstBytes(const std::vector<uint8_t>& bytes) {
    return said(DZ_TRANSLATE_NOOP("Line doctor", "first bytes: %1"),
                {ValuePhrase(hexBytes(bytes))});
}

// Times of 10 ms or more, and times within 0.05 of a whole number, print without decimals; others
// print with one. For example 12.4 gives "12", 3.02 gives "3" and 3.4 gives "3.4".
std::string msText(double ms) {
    char b[32];
    if (ms >= 10 || std::abs(ms - std::round(ms)) < 0.05)
        std::snprintf(b, sizeof b, "%.0f", ms);
    else
        std::snprintf(b, sizeof b, "%.1f", ms);
    return b;
}

// Whole seconds print as an integer and others with one decimal: 2000 gives "2 s" and 1500 gives
// "1.5 s".
std::string secondsText(int64_t ms) {
    char b[32];
    if (ms % 1000 == 0)
        std::snprintf(b, sizeof b, "%lld s", static_cast<long long>(ms / 1000));
    else
        std::snprintf(b, sizeof b, "%.1f s", static_cast<double>(ms) / 1000);
    return b;
}

// The bitrate followed by the framing's name, quoted in advice so the sensor can be set to match.
std::string lineText(const LineTally& t) {
    return std::to_string(t.baud) + " " + std::string(framingName(t.framing));
}

// "3–4 ms (median 3.4)", "3.4 ms", "unknown".
Phrase replyTimePhrase(std::vector<double> ms) {
    // With no reply times at all, the phrase says the time is unknown rather than showing a range.
    if (ms.empty()) return said(DZ_TRANSLATE_NOOP("Line doctor", "unknown"));
    std::sort(ms.begin(), ms.end());
    const size_t n = ms.size();
    // The vector is sorted first. An odd count takes the middle value, so {3.0, 3.4, 4.1} gives
    // 3.4; an even count averages the two middle values, so {3, 4} gives 3.5.
    const double median = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    const std::string low = msText(ms.front());
    const std::string high = msText(ms.back());
    // The comparison is made on the formatted texts. Times of 2.98 and 3.01 both print "3", so the
    // phrase is the single "3 ms" instead of a range.
    if (low == high) return said(DZ_TRANSLATE_NOOP("Line doctor", "%1 ms"), {ValuePhrase(low)});
    return said(DZ_TRANSLATE_NOOP("Line doctor", "%1–%2 ms (median %3)"),
                {ValuePhrase(low), ValuePhrase(high), ValuePhrase(msText(median))});
}

// "a, b, c": items listed; "a, b or c" with `lastJoin` "%1 or %2".
Phrase listed(std::vector<Phrase> items, const char* lastJoin) {
    // Folds the items left to right. With a, b and c, i=1 joins with "%1, %2" to give "a, b", and
    // i=2, the last item, uses lastJoin to give "a, b or c". Two items use lastJoin directly ("a
    // or b"), one item stands alone, and no items give a default Phrase.
    Phrase out;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i == 0)
            out = std::move(items[i]);
        else
            out =
                said(i + 1 == items.size() ? lastJoin : DZ_TRANSLATE_NOOP("Line doctor", "%1, %2"),
                     {std::move(out), std::move(items[i])});
    }
    return out;
}

Phrase listedWithOr(std::vector<Phrase> items) {
    return listed(std::move(items), DZ_TRANSLATE_NOOP("Line doctor", "%1 or %2"));
}

// Passing the comma pattern as the last join as well keeps "or" out of the list entirely.
Phrase listedWithCommas(std::vector<Phrase> items) {
    return listed(std::move(items), DZ_TRANSLATE_NOOP("Line doctor", "%1, %2"));
}

// The singular form is used only for exactly 1; zero and any larger count take the plural.
Phrase replies(int64_t n) {
    return said(n == 1 ? DZ_TRANSLATE_NOOP("Line doctor", "%1 reply")
                       : DZ_TRANSLATE_NOOP("Line doctor", "%1 replies"),
                {number(n)});
}

Phrase noLineErrorCounts() {
    return said(DZ_TRANSLATE_NOOP(
        "Line doctor",
        "this port keeps no count of parity and framing errors (a pseudo-terminal or a network "
        "port), so they cannot be judged here"));
}

using Evidence = std::vector<std::pair<std::string, int64_t>>;

// A finding from its words; its English is written from them where it is added.
Finding finding(Severity severity, std::string key, Phrase text, Phrase advice, Evidence evidence,
                std::vector<Phrase> notes = {}) {
    Finding f;
    f.severity = severity;
    f.key = std::move(key);
    f.said = std::move(text);
    f.todo = std::move(advice);
    f.evidence = std::move(evidence);
    f.seen = std::move(notes);
    return f;
}

// Holds the tally by reference, so the tally must outlive the Judge. Every check reads t and
// appends to out, and later checks may look at what earlier ones appended.
struct Judge {
    const LineTally& t;
    std::vector<Finding> out;

    void add(Finding f) {
        f.text = EnglishText(f.said);
        f.advice = EnglishText(f.todo);
        // Advice is a sentence, also where it begins with a clause that others use inside one.
        if (!f.advice.empty())
            f.advice[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(f.advice[0])));
        // Notes are rebuilt from seen every time, so anything already in notes is discarded.
        f.notes.clear();
        for (const Phrase& n : f.seen) f.notes.push_back(EnglishText(n));
        out.push_back(std::move(f));
    }

    void portGone() {
        // An empty portGone text means the port stayed open for the whole run.
        if (t.portGone.empty()) return;
        add(finding(Severity::Fault, "port-gone",
                    said(DZ_TRANSLATE_NOOP("Line doctor", "The port closed during the run: %1."),
                         {ValuePhrase(t.portGone)}),
                    said(DZ_TRANSLATE_NOOP(
                        "Line doctor",
                        "Check that the adapter is plugged in, then run the diagnosis again.")),
                    {}));
    }

    void idleNoise() {
        // A count of 0 or 1 idle byte is ignored; from 2 bytes the line is reported as noisy.
        if (t.idleBytes < kStrayBytes) return;
        Finding f = finding(
            Severity::Warning, "idle-noise",
            said(DZ_TRANSLATE_NOOP("Line doctor",
                                   "Bytes arrive while nobody is talking (%1 in %2 of silence): "
                                   "a missing bias or terminator, or another master on the line."),
                 {said(t.idleBytes == 1 ? DZ_TRANSLATE_NOOP("Line doctor", "%1 byte")
                                        : DZ_TRANSLATE_NOOP("Line doctor", "%1 bytes"),
                       {number(t.idleBytes)}),
                  ValuePhrase(secondsText(t.silenceMs))}),
            said(DZ_TRANSLATE_NOOP("Line doctor",
                                   "Check the bias resistors and the 120 Ω terminators at both "
                                   "ends of the line, and that no other master polls it.")),
            {{"idle_bytes", static_cast<int64_t>(t.idleBytes)}, {"silence_ms", t.silenceMs}});
        // The sample is attached only when bytes were kept, so a count with no sample still gives
        // the finding without a note.
        if (!t.idleSample.empty()) f.seen.push_back(firstBytes(t.idleSample));
        add(std::move(f));
    }

    void echo() {
        // At most one echo finding is added. Partial echoes rank first, then echoes left in front
        // of replies, then echoes that were removed. All three share the key "echo".
        if (t.partialEchoes > 0) {
            add(finding(
                Severity::Warning, "echo",
                said(DZ_TRANSLATE_NOOP("Line doctor",
                                       "The adapter echoes requests without their first byte (%1 "
                                       "of %2): such a copy cannot be told from a reply, so "
                                       "replies fail."),
                     {number(t.partialEchoes), number(t.sent)}),
                said(DZ_TRANSLATE_NOOP("Line doctor",
                                       "Switch the adapter's echo off (a switch or jumper for "
                                       "receiving while sending) or use another adapter.")),
                {{"partial_echoes", t.partialEchoes}, {"requests", t.sent}}));
        } else if (t.echoesLeft > 0) {
            add(finding(Severity::Warning, "echo",
                        said(DZ_TRANSLATE_NOOP("Line doctor",
                                               "The adapter echoes requests (%1 of %2) but echo "
                                               "removal is off: the copy stands in front of each "
                                               "reply."),
                             {number(t.echoesLeft), number(t.sent)}),
                        said(DZ_TRANSLATE_NOOP("Line doctor", "Turn echo removal on (auto).")),
                        {{"echoes", t.echoesLeft}, {"requests", t.sent}}));
        } else if (t.echoes > 0) {
            // "every" holds when the echo count reaches the request count, for example 10 of 10; 7
            // of 10 gives the "some requests" wording.
            const bool every = t.echoes >= t.sent;
            add(finding(
                Severity::Info, "echo",
                said(every
                         ? DZ_TRANSLATE_NOOP(
                               "Line doctor",
                               "The adapter echoes every request (%1 of %2): echo removal is on.")
                         : DZ_TRANSLATE_NOOP(
                               "Line doctor",
                               "The adapter echoes some requests (%1 of %2): echo removal is on."),
                     {number(t.echoes), number(t.sent)}),
                said(DZ_TRANSLATE_NOOP("Line doctor",
                                       "Nothing to do here; other programs on this adapter need "
                                       "echo removal too.")),
                {{"echoes", t.echoes}, {"requests", t.sent}}));
        }
    }

    void lineErrors() {
        // No finding is made when the port keeps no counts (nullopt) or when every count is zero.
        // The missing-counts note is attached by badReplies and healthy instead.
        if (!t.lineErrors || t.lineErrors->total() == 0) return;
        const LineErrorCounts& e = *t.lineErrors;
        add(finding(
            Severity::Warning, "line-errors",
            said(
                DZ_TRANSLATE_NOOP("Line doctor",
                                  "Replies arrive with parity/framing errors (%1 parity, %2 "
                                  "framing, %3 overrun, %4 break reports from the port's driver)."),
                {number(static_cast<uint64_t>(e.parity)), number(static_cast<uint64_t>(e.framing)),
                 number(static_cast<uint64_t>(e.overrun)),
                 number(static_cast<uint64_t>(e.breaks))}),
            said(DZ_TRANSLATE_NOOP("Line doctor",
                                   "Check that the sensor uses %1 (parity and stop bits too), then "
                                   "the terminators and the cable's shield."),
                 {ValuePhrase(lineText(t))}),
            {{"parity_errors", static_cast<int64_t>(e.parity)},
             {"framing_errors", static_cast<int64_t>(e.framing)},
             {"overruns", static_cast<int64_t>(e.overrun)},
             {"breaks", static_cast<int64_t>(e.breaks)}}));
    }

    // The inverted, other-bitrate and no-answer cases each return early, so at most one of them is
    // reported per address. Otherwise bad-replies, exceptions and missed-replies may all be added,
    // in that order.
    void address(const AddressTally& a) {
        // An address that was never read gets no finding, for example when the run stopped before
        // reaching it.
        if (a.reads == 0) return;
        // The reply shapes expected for the identity-block read at this address; they are used to
        // test failed bytes for inversion and for other bitrates.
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
        const auto failedReplies = static_cast<int64_t>(a.failedReplies.size());
        // Needs inverted replies to be at least half of the failed ones. With 6 failed replies, 3
        // inverted gives 6 >= 6 and a fault, while 2 inverted gives 4 < 6 and no fault. inverted >
        // 0 guarantees failedReplies is non-empty, so front() is valid.
        if (inverted > 0 && inverted * 2 >= static_cast<int>(a.failedReplies.size())) {
            add(finding(
                Severity::Fault, "inverted",
                said(DZ_TRANSLATE_NOOP("Line doctor",
                                       "Bytes at address %1 are the bit-inverse of a valid reply "
                                       "(%2 of %3 failed replies): A and B are probably swapped."),
                     {number(a.address), number(inverted), number(failedReplies)}),
                said(DZ_TRANSLATE_NOOP("Line doctor",
                                       "Swap the A and B wires at the adapter (makers label them "
                                       "both ways round).")),
                {{"inverted_replies", inverted}, {"failed_replies", failedReplies}},
                {firstBytes(a.failedReplies.front())}));
            return;
        }
        // Only the non-inverted failures are resampled, and only when no read was answered. A
        // non-empty rate list needs at least one reply in rest, so failedReplies.front() inside
        // otherBitrate has an element.
        if (const auto rates = ratesOfAll(rest, shapes); !rates.empty() && a.answered == 0) {
            otherBitrate(a, rates);
            return;
        }
        // On a line that talks by itself, what comes where nobody answers is that noise.
        const bool onlyNoise =
            t.idleBytes >= kStrayBytes && a.otherNode == 0 &&
            WhatCame(a.failedReplies, static_cast<uint8_t>(a.address), modbus::kFnReadHolding)
                .what.empty();
        // silent >= attempts means every attempt was silent. Either that or noise-only bytes, with
        // no answer and no exception, make the address a no-answer fault.
        if (a.answered == 0 && a.exceptions == 0 && (a.silent >= a.attempts || onlyNoise)) {
            add(finding(
                Severity::Fault, "no-answer",
                said(DZ_TRANSLATE_NOOP("Line doctor",
                                       "No sensor answered at address %1 (0 of %2 reads, %3): "
                                       "nothing to judge the replies by."),
                     {number(a.address), number(a.reads),
                      a.silent >= a.attempts
                          ? said(DZ_TRANSLATE_NOOP("Line doctor", "every attempt silent"))
                          : said(DZ_TRANSLATE_NOOP("Line doctor",
                                                   "only bytes like the idle line's noise"))}),
                said(DZ_TRANSLATE_NOOP("Line doctor",
                                       "Check the wiring and the sensor's power, address and line "
                                       "settings; Find looks for a sensor at any address and "
                                       "setting.")),
                {{"reads", a.reads}, {"silent_attempts", a.silent}}));
            return;
        }
        // Adds nothing when there are no failed replies and no reply from another address.
        badReplies(a);
        if (a.exceptions > 0) {
            add(finding(
                Severity::Warning, "exceptions",
                said(DZ_TRANSLATE_NOOP("Line doctor",
                                       "The device at address %1 refuses the identity read with "
                                       "exception %2 (%3, %4 of %5 requests)."),
                     {number(a.address), number(int{a.exceptionCode}),
                      // The exception's name as the traffic monitor translates it.
                      PatternPhrase("Traffic", modbus::ExceptionName(a.exceptionCode)),
                      number(a.exceptions), number(a.attempts)}),
                said(DZ_TRANSLATE_NOOP("Line doctor",
                                       "Check that this is one of the tool's sensors; another kind "
                                       "of device may sit at this address.")),
                {{"exceptions", a.exceptions}, {"requests", a.attempts}}));
        }
        // The number of reads that never got an answer. For example, 20 reads with 18 answered
        // gives 2.
        const int missed = a.reads - a.answered;
        // Requires at least one answer as well as some silence. A fully silent address with no
        // exceptions was already reported as no-answer above.
        if (a.answered > 0 && a.silent > 0) {
            add(finding(
                Severity::Warning, "missed-replies",
                said(DZ_TRANSLATE_NOOP("Line doctor",
                                       "Some requests at address %1 got no reply at all (%2 of %3 "
                                       "requests; %4 of %5 reads failed after three attempts)."),
                     {number(a.address), number(a.silent), number(a.attempts), number(missed),
                      number(a.reads)}),
                said(DZ_TRANSLATE_NOOP("Line doctor",
                                       "Check the connections and the terminators; a sensor that "
                                       "restarts or a collision with another master also does "
                                       "it.")),
                {{"silent_attempts", a.silent},
                 {"requests", a.attempts},
                 {"failed_reads", missed},
                 {"reads", a.reads}}));
        }
    }

    // The bitrates that explain every checked reply.
    static std::vector<uint32_t> ratesOfAll(const std::vector<const std::vector<uint8_t>*>& replies,
                                            const std::vector<ReplyShape>& shapes, uint32_t baud,
                                            Framing framing) {
        // Intersects the bitrates explaining up to kRepliesResampled distinct replies. A repeated
        // byte string is skipped and does not count toward the limit. For example {4800, 19200}
        // then {19200} gives {19200}. The result is empty as soon as the intersection is empty,
        // and also when replies is empty.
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
                // std::set_intersection needs both ranges sorted ascending; common stays sorted
                // because it is built only from the first list and from earlier intersections.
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
        // Resamples against the bitrate and framing the run actually used.
        return ratesOfAll(replies, shapes, t.baud, t.framing);
    }

    void otherBitrate(const AddressTally& a, const std::vector<uint32_t>& rates) {
        std::vector<Phrase> each;
        for (const uint32_t rate : rates) each.push_back(number(int64_t{rate}));
        // Every candidate rate goes into the text, for example "4800 or 19200". The evidence below
        // records only the first one.
        const Phrase rate = listedWithOr(std::move(each));
        const auto failedReplies = static_cast<int64_t>(a.failedReplies.size());
        add(finding(
            Severity::Fault, "other-bitrate",
            said(DZ_TRANSLATE_NOOP("Line doctor",
                                   "Something answers at address %1 but every reply fails at %2 "
                                   "(%3, 0 of %4 reads answered), and the bytes look like a %5 "
                                   "bit/s reply: the sensor is set to %5 — use Find."),
                 {number(a.address), ValuePhrase(lineText(t)), replies(failedReplies),
                  number(a.reads), rate}),
            said(DZ_TRANSLATE_NOOP("Line doctor",
                                   "Run Find (dazaderi-cli scan) to confirm the sensor's bitrate, "
                                   "then connect at it or set the sensor to %1."),
                 {number(int64_t{t.baud})}),
            {{"failed_replies", failedReplies},
             {"reads", a.reads},
             {"bitrate", static_cast<int64_t>(rates.front())}},
            {firstBytes(a.failedReplies.front())}));
    }

    void badReplies(const AddressTally& a) {
        // With no failed bytes and no reply from another address, there is nothing to report for
        // this address.
        if (a.failedReplies.empty() && a.otherNode == 0) return;
        const int failed = static_cast<int>(a.failedReplies.size());
        Finding f = finding(
            Severity::Warning, "bad-replies",
            said(DZ_TRANSLATE_NOOP("Line doctor",
                                   "Replies at address %1 fail (%2 of %3 requests, %4), and the "
                                   "bytes match no known fault of the line."),
                 {number(a.address), number(failed), number(a.attempts),
                  said(a.crcErrors == 1 ? DZ_TRANSLATE_NOOP("Line doctor", "%1 bad CRC")
                                        : DZ_TRANSLATE_NOOP("Line doctor", "%1 bad CRCs"),
                       {number(a.crcErrors)})}),
            said(DZ_TRANSLATE_NOOP("Line doctor",
                                   "Check the framing (parity, stop bits) of the sensor and of the "
                                   "tool, the terminators and the cable's shield and ground.")),
            {{"failed_replies", failed},
             {"crc_errors", a.crcErrors},
             {"other_address", a.otherNode},
             {"requests", a.attempts}});
        // When WhatCame recognizes the bytes, its words replace the generic text and advice. The
        // evidence and the notes stay the same.
        WhatCameBack came =
            WhatCame(a.failedReplies, static_cast<uint8_t>(a.address), modbus::kFnReadHolding);
        if (!came.what.empty()) {
            f.said = said(
                DZ_TRANSLATE_NOOP("Line doctor",
                                  "Replies at address %1 fail (%2 of %3 requests): %4."),
                {number(a.address), number(failed), number(a.attempts), std::move(came.whatSaid)});
            // Wraps the hint so it ends as a sentence; add then capitalizes its first letter.
            f.todo = said(DZ_TRANSLATE_NOOP("Line doctor", "%1."), {std::move(came.hintSaid)});
        }
        if (!a.failedReplies.empty()) f.seen.push_back(firstBytes(a.failedReplies.front()));
        // Without driver counts, parity and framing errors cannot be ruled out, so the note says
        // so next to the failed bytes.
        if (!t.lineErrors) f.seen.push_back(noLineErrorCounts());
        add(std::move(f));
    }

    // "3–4 ms (median 3.5) at address 5 (60 ms allowed, 1 reply after their time-out)".
    static Phrase replyTimeAt(const AddressTally& a, bool near) {
        // Without near, only the time and the address are given. When near, the shortest allowed
        // wait is added, and the late-reply count too if any reply came after its time-out.
        const Phrase time = replyTimePhrase(a.replyMs);
        if (!near)
            return said(DZ_TRANSLATE_NOOP("Line doctor", "%1 at address %2"),
                        {time, number(a.address)});
        if (a.late == 0)
            return said(DZ_TRANSLATE_NOOP("Line doctor", "%1 at address %2 (%3 ms allowed)"),
                        {time, number(a.address), number(a.shortestWaitMs)});
        return said(DZ_TRANSLATE_NOOP("Line doctor",
                                      "%1 at address %2 (%3 ms allowed, %4 after their time-out)"),
                    {time, number(a.address), number(a.shortestWaitMs), replies(a.late)});
    }

    void replyTimes() {
        std::vector<Phrase> ranges;
        bool slow = false;
        int late = 0;
        Evidence evidence;
        for (const AddressTally& a : t.addresses) {
            if (a.replyMs.empty()) continue;
            // Safe because addresses without reply times were skipped just above.
            const double longest = *std::max_element(a.replyMs.begin(), a.replyMs.end());
            // Near means any late reply, or a longest reply above 75% of the shortest wait. With
            // 60 ms allowed, 48 ms is over 45 and counts as near, while 40 ms does not. A wait of
            // 0 leaves only late replies to decide.
            const bool near =
                a.late > 0 || (a.shortestWaitMs > 0 && longest > kNearTimeOut * a.shortestWaitMs);
            slow = slow || near;
            late += a.late;
            // Once any address is slow, every address with replies appears in the sentence,
            // including those that are not near.
            ranges.push_back(replyTimeAt(a, near));
            evidence.emplace_back("longest_reply_ms_" + std::to_string(a.address),
                                  std::llround(longest));
            evidence.emplace_back("allowed_ms_" + std::to_string(a.address), a.shortestWaitMs);
        }
        // When no address is near the time-out, the ranges and evidence gathered above are
        // dropped.
        if (!slow) return;
        evidence.emplace_back("late_replies", late);
        add(finding(Severity::Warning, "slow-replies",
                    said(DZ_TRANSLATE_NOOP("Line doctor", "Reply time %1: near the time-out."),
                         {listedWithCommas(std::move(ranges))}),
                    said(DZ_TRANSLATE_NOOP("Line doctor",
                                           "Raise the reply delay the tool allows for the sensor "
                                           "(its serial delay, --reply-delay) or lower the "
                                           "sensor's serial delay; a slow adapter or relay adds "
                                           "to it.")),
                    evidence));
    }

    // Where the line is not healthy: how each address fared all the same.
    void answered() {
        // Called only from healthy when an alarm exists. The read and answer totals include every
        // address, but only addresses with at least one answer are listed.
        std::vector<Phrase> each;
        int reads = 0;
        int answered = 0;
        for (const AddressTally& a : t.addresses) {
            reads += a.reads;
            answered += a.answered;
            if (a.answered == 0) continue;
            each.push_back(said(
                DZ_TRANSLATE_NOOP("Line doctor", "%1 of %2 reads at address %3 (reply time %4)"),
                {number(a.answered), number(a.reads), number(a.address),
                 replyTimePhrase(a.replyMs)}));
        }
        // When no address answered anything, there is no summary to add.
        if (each.empty()) return;
        add(finding(Severity::Info, "answered",
                    said(DZ_TRANSLATE_NOOP("Line doctor", "Answered: %1."),
                         {listedWithCommas(std::move(each))}),
                    {}, {{"reads", reads}, {"answered", answered}}));
    }

    void healthy() {
        // out already holds every earlier finding at this point, which is why healthy runs last.
        // Any warning or fault replaces the healthy verdict with the per-address summary.
        if (anyAlarm(out)) return answered();
        int reads = 0;
        int answered = 0;
        std::vector<double> all;
        for (const AddressTally& a : t.addresses) {
            reads += a.reads;
            answered += a.answered;
            all.insert(all.end(), a.replyMs.begin(), a.replyMs.end());
        }
        // Every read must have been answered: 40 of 40 is healthy, while 39 of 40 with no alarm
        // adds no finding at all. No reads also gives nothing.
        if (reads == 0 || answered != reads) return;
        Finding f = finding(
            Severity::Ok, "healthy",
            said(DZ_TRANSLATE_NOOP("Line doctor",
                                   "The line looks healthy: %1 of %2 requests answered, reply "
                                   "time %3."),
                 {number(answered), number(reads), replyTimePhrase(all)}),
            {},
            {{"reads", reads},
             {"answered", answered},
             {"idle_bytes", static_cast<int64_t>(t.idleBytes)}});
        if (!t.lineErrors) f.seen.push_back(noLineErrorCounts());
        // A stopped run can still be healthy, but the note says its counts are from a shortened
        // run.
        if (t.stopped)
            f.seen.push_back(
                said(DZ_TRANSLATE_NOOP("Line doctor", "the run was stopped before its end")));
        add(std::move(f));
    }
};

}  // namespace

// The return after the switch covers a value outside the listed enumerators.
std::string_view severityName(Severity s) {
    switch (s) {
        case Severity::Ok:
            return "ok";
        case Severity::Info:
            return "info";
        case Severity::Warning:
            return "warning";
        case Severity::Fault:
            return "fault";
    }
    return "info";
}

// Only warnings and faults count as alarms; Ok and Info findings never do.
bool anyAlarm(const std::vector<Finding>& findings) {
    return std::any_of(findings.begin(), findings.end(), [](const Finding& f) {
        return f.severity == Severity::Warning || f.severity == Severity::Fault;
    });
}

// The same wording as in the findings, in English, for example "3.4 ms" or "3–4 ms (median 3.5)".
std::string replyTimeText(std::vector<double> ms) {
    return EnglishText(replyTimePhrase(std::move(ms)));
}

std::vector<Finding> judgeLine(const LineTally& tally) {
    // The calls must keep this order: healthy reads the findings that the checks before it
    // appended.
    Judge j{tally, {}};
    j.portGone();
    j.idleNoise();
    j.echo();
    j.lineErrors();
    for (const AddressTally& a : tally.addresses) j.address(a);
    j.replyTimes();
    j.healthy();
    // Sorts by the severity's underlying integer, larger first. Being stable, it keeps findings of
    // equal severity in the order the checks added them.
    std::stable_sort(j.out.begin(), j.out.end(), [](const Finding& a, const Finding& b) {
        return static_cast<int>(a.severity) > static_cast<int>(b.severity);
    });
    return j.out;
}

}  // namespace dz::device
