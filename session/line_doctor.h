#pragma once

// The line doctor: a short run on an open port that tells what is wrong with the line in
// words a technician acts on. It listens to the silent line, then reads the identity block of
// each address to judge, watching every frame and verdict on the link's tap, and hands the
// counts to judgeLine. It owns no time: the clock and the waiting are seams, so a program runs
// it in real time and a test on a clock it moves.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "modbus/link_tap.h"
#include "port/comm_port.h"
#include "session/device_link.h"
#include "session/line_findings.h"

namespace dz::device {

struct DoctorOptions {
    std::vector<int> addresses{1};  // the addresses to judge
    int64_t runMs = 10000;          // the whole run: silence first, then the reads
    // The pause between two reads; the reads go on until the run's time is up, each address
    // read at least kFewestReads times.
    int gapMs = 100;
    static constexpr int kFewestReads = 2;
    // The part of the run spent listening to the silent line, within these bounds.
    static constexpr int64_t kShortestSilenceMs = 500;
    static constexpr int64_t kLongestSilenceMs = 5000;
    int64_t silenceMs() const;
};

// Where the run stands, for a progress bar: `done` of `total` milliseconds of the run.
struct DoctorProgress {
    std::string phase;  // "listening to the silent line", "reading address 5"
    int64_t done = 0;
    int64_t total = 0;
};

// What the doctor runs on. The link is open on `port` at the line to judge.
struct DoctorLine {
    serial::CommPort& port;
    DeviceLink& link;
    std::function<int64_t()> clockUs;    // microseconds, steady
    std::function<void(int ms)> wait;    // lets the time pass (the port's timers run)
    // The driver's error counts so far; nothing when the port keeps none.
    std::function<std::optional<LineErrorCounts>()> lineErrors;
    std::function<bool()> stop;          // the user ends the run early
};

class LineDoctor : private modbus::LinkListener {
  public:
    LineDoctor(DoctorLine line, DoctorOptions options);
    LineDoctor(const LineDoctor&) = delete;
    LineDoctor& operator=(const LineDoctor&) = delete;

    // Runs to its end (or the stop) and returns the findings; the tally stays readable.
    std::vector<Finding> run(const std::function<void(const DoctorProgress&)>& progress = {});
    const LineTally& tally() const { return m_tally; }

  private:
    void listen(const std::function<void(const DoctorProgress&)>& progress);
    void readAll(const std::function<void(const DoctorProgress&)>& progress);
    bool readOnce(AddressTally& a);
    bool stopped() const { return m_line.stop && m_line.stop(); }
    double sinceUs(int64_t fromUs) const;
    void linkEvent(const modbus::LinkEvent& event) override;
    // The bytes kept last were no damaged reply after all (a late one, a refusal).
    void dropLastKept(AddressTally& a);

    DoctorLine m_line;
    DoctorOptions m_options;
    LineTally m_tally;
    int64_t m_startUs = 0;
    // The read under way.
    AddressTally* m_current = nullptr;
    std::vector<uint8_t> m_request;
    int64_t m_sentUs = 0;
    bool m_silentAttempt = false;
    bool m_heardThisAttempt = false;
    bool m_keptLast = false;
};

}  // namespace dz::device
