// dz-bench-commission: the commissioning loop with the command line's real-time loop and the
// real serial component, against the simulator's sequence of factory-set sensors whose replies
// come as late as a real line would carry them (--fault wire).
//   commission: from a sensor's answer at the factory's settings to its line in the record,
//     verified, beside the wire time of the transactions in between at the bitrate each ran at,
//     plus the sensor's reply delay for each;
//   notice: from the moment a sensor is plugged in (the simulator's console) to the loop
//     having it, the plug falling anywhere in the loop's watch interval.
// Prints "key value" lines.
// Usage: dz-bench-commission DAZADERI_SIM [SENSORS [BAUD FRAMING [after]]]; with `after` the
// address is asked for only once the sensor has answered, as before the loop looked ahead.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/child.h"
#include "bench/stats.h"
#include "pace/paced_link.h"
#include "modbus/timer.h"
#include "port/line_settings.h"
#include "port/zcomm.h"
#include "records/commission_record.h"
#include "session/commission_loop.h"

using namespace dz;

namespace {

int64_t steadyUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// The wire time of the answered transactions the tap sees, at the settings each ran at.
struct WireCount final : modbus::LinkListener {
    WireCount(device::DeviceLink& link, int replyDelayMs) : link(link), replyDelayMs(replyDelayMs) {}
    device::DeviceLink& link;
    int replyDelayMs;
    size_t sentBytes = 0;
    double wireMs = 0;
    double tickedMs = 0;  // the same as a sensor on a millisecond tick takes it: rounded up
    int transactions = 0;
    int timeouts = 0;
    void linkEvent(const modbus::LinkEvent& e) override {
        if (e.kind == modbus::LinkEventKind::Sent) sentBytes = e.bytes.size();
        if (e.kind == modbus::LinkEventKind::Timeout) ++timeouts;
        if (e.kind != modbus::LinkEventKind::Received || !e.accepted) return;
        const device::LineSettings& line = link.line();
        const int bits = device::bitsPerCharacter(device::wireFraming(line.framing));
        const double ms =
            static_cast<double>(sentBytes + e.bytes.size()) * bits * 1000.0 / line.baud;
        wireMs += ms + replyDelayMs;
        tickedMs += std::ceil(ms) + replyDelayMs;
        ++transactions;
    }
};

// The record's time stamps in UTC: the bench needs no time zone.
device::LocalTimestamp utcNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&t, &utc);
    device::LocalTimestamp ts;
    ts.year = utc.tm_year + 1900;
    ts.month = utc.tm_mon + 1;
    ts.day = utc.tm_mday;
    ts.hour = utc.tm_hour;
    ts.minute = utc.tm_min;
    ts.second = utc.tm_sec;
    ts.millisecond =
        static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return ts;
}

double median(const std::vector<double>& v) { return bench::summarize(v).median; }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: dz-bench-commission DAZADERI_SIM [SENSORS [BAUD FRAMING [after]]]\n");
        return 2;
    }
    const std::string simProgram = argv[1];
    const int sensors = argc > 2 ? std::atoi(argv[2]) : 8;
    const uint32_t baud = argc > 3 ? static_cast<uint32_t>(std::atoi(argv[3])) : 57600;
    const uint16_t framing = argc > 4 ? static_cast<uint16_t>(std::atoi(argv[4])) : 1;  // 8E1
    const bool lookAhead = !(argc > 5 && std::string(argv[5]) == "after");
    const std::string dir = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp";

    // Two families in turn, all at the factory's settings.
    std::string sequence;
    for (int i = 0; i < sensors; ++i) sequence += (i ? "," : "") + std::string(i % 2 ? "wind" : "qx2");
    bench::Child sim;
    std::string error;
    const std::string out = dir + "/dz-bench-commission-sim.out";
    if (!sim.start({simProgram, "--sequence", sequence, "--fault", "wire"}, {}, out, out + ".err",
                   error)) {
        std::fprintf(stderr, "dz-bench-commission: %s\n", error.c_str());
        return 1;
    }
    const std::string port = bench::waitForFirstLine(out, 5000);
    if (port.empty()) {
        std::fprintf(stderr, "dz-bench-commission: the simulator announced no port\n");
        return 1;
    }

    serial::ZComm zcomm;
    serial::UseToolPortSettings(zcomm);
    pace::PacedLink paced(zcomm);
    device::DeviceLink& link = paced.link();
    const device::LineSettings factory{port, device::kFactoryBaud, 0, device::kFactoryAddress};
    if (!link.open(factory)) {
        std::fprintf(stderr, "dz-bench-commission: cannot open %s\n", port.c_str());
        return 1;
    }
    ManualTimer scanTick;
    device::CommissionLoop commissioning(
        {link, zcomm, scanTick, steadyUs,
         [&](int ms) {
             paced.loop().runFor(ms);
             return true;
         }},
        factory, {});
    const std::string recordPath = dir + "/dz-bench-commission.csv";
    std::filesystem::remove(recordPath);
    std::filesystem::remove(std::filesystem::path(recordPath).replace_extension(".json"));
    device::CommissionRecord record(recordPath, utcNow);
    device::BusFile line;
    line.port = port;
    line.baud = baud;
    line.framing = framing;
    if (std::string why = record.open(line); !why.empty()) {
        std::fprintf(stderr, "dz-bench-commission: %s\n", why.c_str());
        return 1;
    }
    const device::LineSettings target{port, baud, framing, 10};
    device::AddressPlan plan = device::AddressPlan::upwards(10, 0);

    std::vector<double> took, wire, ticked, ratio, notice;
    int transactions = 0;
    int failed = 0, timeouts = 0;
    std::mt19937 random(12345);
    // Where in the watch interval a plug falls.
    std::uniform_int_distribution<int> plugAfterMs(0, 600);
    for (int i = 0; i < sensors; ++i) {
        std::vector<std::string> notes;
        if (lookAhead && !commissioning.lookAhead(plan, target, notes)) {
            std::fprintf(stderr, "dz-bench-commission: no address free ahead\n");
            return 1;
        }
        // The first sensor is on the line from the start; each next one is plugged in while
        // the loop watches.
        std::atomic<int64_t> pluggedUs{0};
        std::thread plugger;
        if (i > 0) {
            const int afterMs = plugAfterMs(random);
            plugger = std::thread([&, afterMs] {
                std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
                pluggedUs = steadyUs();
                sim.send("plug");
            });
        }
        device::Detected d;
        std::string why;
        const auto end = commissioning.waitForSensor(d, why);
        const int64_t arrivedUs = steadyUs();
        if (plugger.joinable()) plugger.join();
        if (end != device::CommissionLoop::End::Sensor) {
            std::fprintf(stderr, "dz-bench-commission: no sensor came: %s\n", why.c_str());
            return 1;
        }
        if (i > 0) notice.push_back(static_cast<double>(arrivedUs - pluggedUs) / 1000.0);
        const auto delay = d.configuration.find("serial-delay");
        WireCount count(link, delay == d.configuration.end() ? 0 : delay->second);
        link.tap().add(count);
        const int64_t startUs = steadyUs();
        const auto address = commissioning.freeAddress(plan, target, d.identity.serial, notes);
        bool taken = false;
        const device::SensorOutcome o =
            address ? commissioning.commission(d, {}, *address, target, taken) : device::SensorOutcome{};
        const bool recorded = record.add(o);
        const double ms = static_cast<double>(steadyUs() - startUs) / 1000.0;
        link.tap().remove(count);
        if (!recorded || o.result != device::CommissionResult::Done || !o.verified) {
            std::fprintf(stderr, "dz-bench-commission: sensor %d not done: %s %s\n", i + 1,
                         o.message.c_str(), record.error().c_str());
            ++failed;
            continue;
        }
        plan.advance();
        took.push_back(ms);
        wire.push_back(count.wireMs);
        ticked.push_back(count.tickedMs);
        transactions = count.transactions;
        ratio.push_back(ms / count.wireMs);
        timeouts += count.timeouts;
        if (i + 1 < sensors) {
            // Taken off the line; the loop sees it gone before the next comes.
            sim.send("unplug");
            if (commissioning.waitForLeave(o.listens, o.identity.serial, why) !=
                device::CommissionLoop::End::Left) {
                std::fprintf(stderr, "dz-bench-commission: the sensor did not leave: %s\n",
                             why.c_str());
                return 1;
            }
        }
    }
    link.close();
    sim.stop();
    bench::printValue("commission_sensors", static_cast<double>(took.size()));
    bench::printValue("commission_failed", failed);
    bench::printValue("commission_ms", median(took));
    bench::printValue("commission_spread_ms", bench::spread(took));
    bench::printValue("commission_wire_ms", median(wire));
    bench::printValue("commission_ticked_ms", median(ticked));
    bench::printValue("commission_transactions", transactions);
    bench::printValue("commission_ratio", median(ratio));
    bench::printValue("commission_ratio_worst", ratio.empty() ? 0 : *std::max_element(ratio.begin(), ratio.end()));
    bench::printValue("commission_timeouts", timeouts);
    bench::printValue("commission_notice_ms", median(notice));
    bench::printValue("commission_notice_worst_ms", notice.empty() ? 0 : *std::max_element(notice.begin(), notice.end()));
    return failed == 0 ? 0 : 1;
}
