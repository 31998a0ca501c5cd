// dz-bench: runs every benchmark of the tool beside its references and prints one table.
// Needs an X display (scripts/bench runs it under Xvfb). Usage: dz-bench [--quick] [--only PARTS]
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/child.h"
#include "bench/map_watch.h"
#include "bench/proc_stats.h"
#include "bench/stats.h"
#include "bench/table.h"

using namespace dz::bench;

namespace {

// The lengths and counts each part runs with. The defaults make the full run, and quickDurations
// shortens some of them. settleMs and hungEarlyS keep their values in both runs.
struct Durations {
    int startupRuns = 5;
    // benchTrend uses this too, as the metered seconds of each of its rounds.
    int connectedS = 30;       // per round
    int connectedRounds = 4;   // each with processes of its own
    int idleS = 30;
    // Splits the hung-up window in benchIdleAndHungUp. The early meter begins at second 0 and ends
    // at this second, and the late meter covers the rest up to idleS. With the full defaults that
    // gives 5 s and 25 s.
    int hungEarlyS = 5;  // after the hang-up, within the silence watchdog's 6 s
    int latencyReplies = 1000;
    int fidelityS = 300;
    double throughputS = 2;
    int settleMs = 3000;
    // Passed to dz-bench-finder. It also sets that run's time limit, in seconds, as this value
    // plus 120.
    int finderAddresses = 247;  // one line setting, every address
    // Also read elsewhere as a sign of a full run: benchBus and benchCommission pick their larger
    // counts only when this is above 2. That holds for 7 and not for the quick value of 2.
    int finderRuns = 7;         // finds of a sensor at address 1
};

// Starts from the full defaults and changes only the fields below. idleS stays above hungEarlyS
// (10 against 5), so both hung-up windows still have seconds to cover.
Durations quickDurations() {
    Durations d;
    d.startupRuns = 3;
    d.connectedS = 15;
    d.connectedRounds = 1;
    d.idleS = 10;
    d.latencyReplies = 200;
    d.fidelityS = 40;
    d.throughputS = 0.5;
    d.finderAddresses = 20;
    d.finderRuns = 2;
    return d;
}

// Directory of the bench's helper programs, such as the tool driver, the minimal window and the
// link, finder and bus programs. It comes from a compile definition.
const std::string kBenchDir = DZ_BENCH_DIR;
// Directory of the built tool and of dazaderi-sim. It also comes from a compile definition.
const std::string kBinDir = DZ_BIN_DIR;

// Set in main from mkdtemp before any part runs. Every scratchPath and runtimeDir call depends on
// it.
std::string g_scratch;
// One counter shared by every stem, so each path is unique across the whole run, not just for one
// stem.
int g_serial = 0;

// Tests execute permission (X_OK), not only presence, because every path checked here is a program
// to run.
bool exists(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

// Example: with g_scratch "/tmp/dz-bench-ab12cd" and g_serial at 2, scratchPath("sim.out") returns
// "/tmp/dz-bench-ab12cd/sim.out-3".
std::string scratchPath(const std::string& stem) {
    return g_scratch + "/" + stem + "-" + std::to_string(++g_serial);
}

// A per-user runtime directory of its own, so that a program started with it sees exactly the
// simulator ports announced there (one port: the tool selects it at start).
std::string runtimeDir() {
    // Mode 0700 keeps the directory to its owner, as a per-user runtime directory must be.
    const std::string dir = scratchPath("rt");
    ::mkdir(dir.c_str(), 0700);
    return dir;
}

// Reads whitespace-separated "key value" pairs until a pair fails to parse. A key seen twice keeps
// its last value. Empty text gives an empty map, which runReporting treats as no figures.
std::map<std::string, double> parseResults(const std::string& text) {
    std::map<std::string, double> values;
    std::istringstream in(text);
    std::string key;
    double value = 0;
    while (in >> key >> value) values[key] = value;
    return values;
}

// A missing key gives nullopt, which the table shows as no figure. Callers use this instead of
// operator[], which would insert a zero.
std::optional<double> get(const std::map<std::string, double>& m, const std::string& key) {
    const auto it = m.find(key);
    if (it == m.end()) return std::nullopt;
    return it->second;
}

// Progress goes to stderr, so stdout carries only the header and the table.
void progress(const std::string& text) { std::fprintf(stderr, "dz-bench: %s\n", text.c_str()); }

// A program of the bench or the tool, with its output kept in the scratch directory.
struct Program {
    // The name is the stem of the output file names, for example "tool.out-7".
    explicit Program(std::string n) : name(std::move(n)) {}
    std::string name;
    Child child;
    std::string out, err;

    // Each start picks new out and err paths, so a Program started again never overwrites the logs
    // of its earlier run. On failure it logs the reason and returns false.
    bool start(const std::vector<std::string>& argv, const std::vector<std::string>& env = {}) {
        out = scratchPath(name + ".out");
        err = scratchPath(name + ".err");
        std::string error;
        if (!child.start(argv, env, out, err, error)) {
            progress("cannot start " + argv[0] + ": " + error);
            return false;
        }
        return true;
    }
    // Reads the whole stdout file at the moment of the call, so it reflects whatever the child has
    // written by then.
    std::string output() const { return readFile(out); }
};

// The simulator program on a pty of its own, announced in a runtime directory of its own, with
// its traffic log, from which the live reads that each client made are counted.
struct SimProcess {
    // Members are initialised in declaration order. rtDir is therefore created when the SimProcess
    // is constructed, giving every simulator a fresh, empty runtime directory.
    Program program{"sim"};
    std::string rtDir = runtimeDir();
    std::string path;

    // --log makes the simulator log its traffic, which count() reads from the stderr file. The
    // first stdout line is taken as the pty path, with a wait of up to 5 s. An empty path means
    // failure.
    bool start(uint32_t baud = 19200) {
        if (!program.start({kBinDir + "/dazaderi-sim", "--log", "--baud", std::to_string(baud)},
                           {"XDG_RUNTIME_DIR=" + rtDir})) {
            return false;
        }
        path = waitForFirstLine(program.out, 5000);
        return !path.empty();
    }
    // Requests for the live block (function 3 from 0x100) handled so far.
    int liveReads() const { return count("RX 01 03 01 00 "); }
    // Counts every logged received frame, whatever its function.
    int requests() const { return count(" RX "); }
    // Polls every 50 ms. For example, 15000 ms allows about 300 polls. Each poll rereads the whole
    // log through count().
    bool waitForRequests(int n, int timeoutMs) const {
        for (int waited = 0; waited < timeoutMs; waited += 50) {
            if (requests() >= n) return true;
            sleepMs(50);
        }
        return false;
    }

  private:
    // Searches again from one byte past each hit. The whole stderr file is read on every call, so
    // the cost grows with the length of the log.
    int count(const std::string& needle) const {
        const std::string log = readFile(program.err);
        int n = 0;
        for (size_t at = log.find(needle); at != std::string::npos; at = log.find(needle, at + 1)) ++n;
        return n;
    }
};

// Meters for several processes over one window of time, sampled once a second.
struct Window {
    // Pointers the window does not own. The caller keeps each ProcMeter alive through run() and
    // its own later end() call.
    std::vector<ProcMeter*> meters;
    // Begins every meter, then once a second sleeps, samples each meter and calls eachSecond with
    // the second's number, 1 to seconds. The window lasts at least the given number of seconds.
    void run(int seconds, const std::function<void(int)>& eachSecond = {}) {
        for (auto* m : meters) m->begin();
        for (int s = 1; s <= seconds; ++s) {
            sleepMs(1000);
            for (auto* m : meters) m->sample();
            if (eachSecond) eachSecond(s);
        }
    }
};

// cpuNs/1e9 is seconds of CPU, dividing by wallS gives a fraction of a core, and times 100 gives
// percent, which together is /1e7. Example: 3e8 ns in 30 s gives 1.0%. A zero wall time gives 0.
double cpuPercent(const ProcCost& c) { return c.wallS > 0 ? c.cpuNs / 1e7 / c.wallS : 0; }
// Kilobytes to megabytes, for example 51200 kB gives 50.0 MB.
double mb(uint64_t kb) { return static_cast<double>(kb) / 1024.0; }

std::string describe(const ProcCost& c, const std::string& extra = {}) {
    // The totals line is cut to 160 bytes by snprintf. The extra text is appended after that
    // limit.
    char text[160];
    std::snprintf(text, sizeof text, "%.3f s CPU in %.1f s, %llu switches, %d threads, %.1f MB peak",
                  c.cpuNs / 1e9, c.wallS, static_cast<unsigned long long>(c.switches), c.threads,
                  mb(c.peakRssKb));
    std::string out = text + extra;
    // Adds one indented line per thread. Threads that neither used CPU nor switched in the window
    // are left out, so only the active ones show.
    for (const auto& t : c.perThread) {
        if (t.cpuNs == 0 && t.switches == 0) continue;
        char share[120];
        std::snprintf(share, sizeof share, "\n    %-16s %.4f s CPU, %llu switches", t.name.c_str(),
                      t.cpuNs / 1e9, static_cast<unsigned long long>(t.switches));
        out += share;
    }
    return out;
}

// ---- start-up ----------------------------------------------------------------------------

struct Startup {
    // The two vectors fill in step. A run whose window never showed adds to neither, and a shown
    // window adds to both.
    std::vector<double> ms;
    std::vector<double> rssMb;
};

// Measures from the child's start timestamp to the first window map that MapWatch reports, in
// nanoseconds, converted to ms. It waits up to 20 s.
void startOnce(MapWatch& watch, const std::vector<std::string>& argv, const std::string& rt,
               Startup& into) {
    Program p{"startup"};
    // Drains first, so a map event left from an earlier program is not taken as this program's
    // window.
    watch.drain();
    if (!p.start(argv, {"XDG_RUNTIME_DIR=" + rt})) return;
    const int64_t mapped = watch.waitForMap(20000);
    if (mapped < 0) {
        progress(argv[0] + " showed no window");
        return;
    }
    into.ms.push_back(static_cast<double>(mapped - p.child.startedNs()) / 1e6);
    sleepMs(800);  // the first paint and whatever the program does right after showing
    // Peak RSS is read while the process still runs, before stop().
    into.rssMb.push_back(mb(peakRssKb(p.child.pid())));
    p.child.stop();
}

// The tool and the minimal window alternate within each iteration, so both meet the machine in
// about the same state. Both use one empty runtime directory, so neither sees a simulator port.
void benchStartup(const Durations& d, std::vector<Row>& rows) {
    progress("start-up, " + std::to_string(d.startupRuns) + " runs each");
    MapWatch watch;
    std::string error;
    const std::string tool = kBinDir + "/dazaderi";
    // Without a map watch there is nothing to time. One row carrying the error stands in for the
    // whole part.
    if (!watch.open(error)) {
        rows.push_back({"Start-up: exec to main window mapped", "ms", {}, "", {}, "<= 1.3x minimal",
                        {}, error});
        return;
    }
    const std::string rt = runtimeDir();
    Startup t, m;
    for (int i = 0; i < d.startupRuns; ++i) {
        // When the tool is not built only the reference runs, and the table still gets the minimal
        // window's figures.
        if (exists(tool)) startOnce(watch, {tool}, rt, t);
        startOnce(watch, {kBenchDir + "/dz-bench-minimal-window"}, rt, m);
    }
    // Returns nullopt for no runs at all, instead of asking summarize for the median of nothing.
    auto median = [](const std::vector<double>& v) -> std::optional<double> {
        if (v.empty()) return std::nullopt;
        return summarize(v).median;
    };
    Row time{"Start-up: exec to main window mapped (median)", "ms", median(t.ms), "minimal Qt window",
             median(m.ms), "<= 1.3x"};
    Row rss{"Start-up: peak RSS after showing (median)", "MB", median(t.rssMb), "minimal Qt window",
            median(m.rssMb), "<= 1.3x"};
    // met is set only when both medians exist. A missing tool figure gets a note that tells "not
    // built" apart from "no window".
    for (Row* r : {&time, &rss}) {
        if (r->ratio()) r->met = *r->ratio() <= 1.3;
        if (!r->tool) r->note = exists(tool) ? "the tool showed no window" : tool + " is not built";
    }
    rows.push_back(time);
    rows.push_back(rss);
}

// ---- cost while connected ------------------------------------------------------------------

// Starts the bench's driver of the tool (the real main window, Connect clicked) on `sim`.
bool startToolDriver(Program& p, SimProcess& sim) {
    const std::string driver = kBenchDir + "/dz-bench-tool";
    if (!exists(driver)) return false;
    return p.start({driver}, {"XDG_RUNTIME_DIR=" + sim.rtDir});
}

// One client of the connected comparison, its cost summed over the rounds it took part in.
struct ConnectedClient {
    explicit ConnectedClient(std::string n) : name(std::move(n)) {}
    std::string name;
    ProcCost cost;
    int reads = 0;
    int rounds = 0;  // rounds in which it talked to its simulator
    // Called only for a client that talked in that round.
    void add(const ProcCost& c, int liveReads) {
        cost.cpuNs += c.cpuNs;
        cost.switches += c.switches;
        cost.wallS += c.wallS;
        cost.peakRssKb = std::max(cost.peakRssKb, c.peakRssKb);
        cost.threads = std::max(cost.threads, c.threads);
        reads += liveReads;
        ++rounds;
    }
};

// One round: the four clients started afresh, each on a simulator of its own, metered side by
// side. Returns the tool's requests since Connect (0 when it did not talk).
int connectedRound(const Durations& d, ConnectedClient& tool, ConnectedClient& mbpoll,
                   ConnectedClient& minimal, ConnectedClient& clocked) {
    SimProcess simT, simM, simW, simC;
    if (!simT.start() || !simM.start() || !simW.start() || !simC.start()) return -1;
    Program pt{"tool"}, pm{"mbpoll"}, pw{"minimal"}, pc{"minimal-clock"};
    // Only the tool's start result is kept. Every client is judged later by whether its simulator
    // received a request.
    const bool toolStarted = startToolDriver(pt, simT);
    // Per mbpoll's options this is RTU at address 1, 19200 baud, no parity, 3 holding registers
    // from 256 (0x100, zero-based), once every 1000 ms. Those requests match liveReads' needle.
    pm.start({"/usr/bin/mbpoll", "-m", "rtu", "-a", "1", "-b", "19200", "-P", "none", "-t", "4",
              "-0", "-r", "256", "-c", "3", "-l", "1000", simM.path});
    // The same register start and count as mbpoll, on its own simulator's pty.
    pw.start({kBenchDir + "/dz-bench-minimal-window", simW.path, "19200", "0x100", "3"});
    pc.start({kBenchDir + "/dz-bench-minimal-window", simC.path, "19200", "0x100", "3"},
             {"DZ_MINIMAL_TITLE_CLOCK=1"});

    struct Seat {
        ConnectedClient& client;
        Program& program;
        SimProcess& sim;
        bool talks;
    };
    // The waits run one after another, so the later ones find their clients already talking. The
    // tool gets 15 s because it must show its window and connect first.
    Seat seats[] = {{tool, pt, simT, toolStarted && simT.waitForRequests(1, 15000)},
                    {mbpoll, pm, simM, simM.waitForRequests(1, 10000)},
                    {minimal, pw, simW, simW.waitForRequests(1, 10000)},
                    {clocked, pc, simC, simC.waitForRequests(1, 10000)}};
    sleepMs(d.settleMs);  // past the identity read and the family's first commands

    std::vector<ProcMeter> meters;
    // The reserve is required. w.meters holds pointers into this vector, and a reallocation during
    // emplace_back would leave them dangling.
    meters.reserve(4);
    Window w;
    int readsBefore[4];
    // A meter is built for every seat, so indexes match seats, but only talking seats are sampled.
    // The read counts taken here leave out the settle phase.
    for (int i = 0; i < 4; ++i) {
        meters.emplace_back(seats[i].program.child.pid());
        if (seats[i].talks) w.meters.push_back(&meters[size_t(i)]);
        readsBefore[i] = seats[i].sim.liveReads();
    }
    w.run(d.connectedS);
    // Read counts are deltas over the metered window. A seat that did not talk adds nothing, so
    // its rounds count falls short of connectedRounds.
    for (int i = 0; i < 4; ++i) {
        const ProcCost cost = meters[size_t(i)].end();
        const int reads = seats[i].sim.liveReads() - readsBefore[i];
        if (seats[i].talks) {
            seats[i].client.add(cost, reads);
            progress(seats[i].client.name + ": " +
                     describe(cost, ", " + std::to_string(reads) + " live reads"));
        }
    }
    // requests() counts the whole log, so this figure covers everything since Connect, the
    // identity read included.
    const int toolRequests = seats[0].talks ? simT.requests() : 0;
    for (Seat& seat : seats) seat.program.child.stop();
    return toolRequests;
}

// Runs connectedRounds rounds of fresh processes and sums each client's cost over them. Per-read
// CPU is then total CPU divided by total live reads.
void benchConnected(const Durations& d, std::vector<Row>& rows) {
    progress("cost while connected, " + std::to_string(d.connectedRounds) + " rounds of " +
             std::to_string(d.connectedS) + " s, four clients side by side");
    ConnectedClient tool{"tool"}, mbpoll{"mbpoll"}, minimal{"minimal window"},
        clocked{"minimal window with a title clock"};
    // A process's CPU per wake-up differs from one start to the next on a virtual machine far
    // more than between two programs in one round, so the figures are sums over rounds of
    // fresh processes; each round's own ratio goes into the note.
    std::string roundRatios;
    int toolRequests = 0;
    for (int round = 1; round <= d.connectedRounds; ++round) {
        progress("round " + std::to_string(round));
        // Snapshots of the running sums, from which this round's own CPU and reads are taken after
        // the round.
        const double toolBefore = tool.cost.cpuNs, minimalBefore = minimal.cost.cpuNs;
        const int toolReadsBefore = tool.reads, minimalReadsBefore = minimal.reads;
        const int requests = connectedRound(d, tool, mbpoll, minimal, clocked);
        // A simulator failing to start ends the part with one row. Figures from earlier rounds are
        // not reported.
        if (requests < 0) {
            rows.push_back({"Connected: CPU", "% core", {}, "", {}, "", {}, "the simulator did not start"});
            return;
        }
        // Keeps the largest request count of any round for the reads note.
        toolRequests = std::max(toolRequests, requests);
        const int tr = tool.reads - toolReadsBefore, mr = minimal.reads - minimalReadsBefore;
        // Example: the tool spent 0.6 s on 30 reads (20 ms each) and the minimal window 0.3 s on
        // 30 (10 ms each), giving "2.00x". Rounds without reads or minimal CPU are skipped,
        // because they would divide by zero.
        if (tr > 0 && mr > 0 && minimal.cost.cpuNs > minimalBefore) {
            char ratio[32];
            std::snprintf(ratio, sizeof ratio, "%s%.2fx", roundRatios.empty() ? "" : ", ",
                          ((tool.cost.cpuNs - toolBefore) / tr) /
                              ((minimal.cost.cpuNs - minimalBefore) / mr));
            roundRatios += ratio;
        }
    }

    // All rounds or nothing: one round in which the tool stayed silent withholds every tool
    // figure.
    const bool toolTalks = tool.rounds == d.connectedRounds;
    auto talked = [&](const ConnectedClient& c) { return c.rounds == d.connectedRounds; };
    auto opt = [](bool ok, double v) { return ok ? std::optional<double>(v) : std::nullopt; };
    auto perRead = [](const ConnectedClient& c) {
        // Nanoseconds to milliseconds per read. Zero reads gives 0, but opt() callers hide that
        // case anyway.
        return c.reads > 0 ? static_cast<double>(c.cost.cpuNs) / 1e6 / c.reads : 0.0;
    };
    auto switchRate = [](const ConnectedClient& c) {
        // Switches per second of summed wall time. The 1e-9 floor avoids division by zero.
        return static_cast<double>(c.cost.switches) / std::max(c.cost.wallS, 1e-9);
    };
    // A not-built driver is reported ahead of a failed connection. When the tool talked in every
    // round, the note is empty.
    const std::string missing =
        !exists(kBenchDir + "/dz-bench-tool") ? "the tool's driver is not built (no app library yet)"
        : !toolTalks ? "the tool did not connect in every round (no request reached its simulator)"
                     : "";

    Row cpu{"Connected: CPU, all threads", "% core", opt(toolTalks, cpuPercent(tool.cost)),
            "minimal Qt window", opt(talked(minimal), cpuPercent(minimal.cost)), "< 1% of one core"};
    // met needs only the tool's figure, because the target is an absolute share of one core.
    if (cpu.tool) cpu.met = *cpu.tool < 1.0;
    // tool.reads converts to bool here, so zero reads also leaves the cell empty.
    Row per{"Connected: CPU per live read", "ms", opt(toolTalks && tool.reads, perRead(tool)),
            "minimal Qt window", opt(talked(minimal) && minimal.reads, perRead(minimal)), "<= 1.5x"};
    if (per.ratio()) per.met = *per.ratio() <= 1.5;
    if (!roundRatios.empty()) per.note = "ratio in each round: " + roundRatios;
    // The tool's per-read figure is repeated against each other reference, so each comparison gets
    // a row of its own.
    Row perM{"Connected: CPU per live read", "ms", per.tool, "mbpoll (paints nothing)",
             opt(talked(mbpoll) && mbpoll.reads, perRead(mbpoll)), "reported"};
    // The minimal window again, with the running clock the tool's title must show: how much
    // of the difference that clock makes by itself.
    Row perC{"Connected: CPU per live read", "ms", per.tool, "minimal window + title clock",
             opt(talked(clocked) && clocked.reads, perRead(clocked)), "reported"};
    Row wake{"Connected: context switches", "1/s", opt(toolTalks, switchRate(tool)),
             "minimal Qt window", opt(talked(minimal), switchRate(minimal)), "reported"};
    Row wakeM{"Connected: context switches", "1/s", wake.tool, "mbpoll",
              opt(talked(mbpoll), switchRate(mbpoll)), "reported"};
    Row wakeC{"Connected: context switches", "1/s", wake.tool, "minimal window + title clock",
              opt(talked(clocked), switchRate(clocked)), "reported"};
    Row rss{"Connected: peak RSS", "MB", opt(toolTalks, mb(tool.cost.peakRssKb)),
            "minimal Qt window", opt(talked(minimal), mb(minimal.cost.peakRssKb)), "reported"};
    Row reads{"Connected: live reads in the window", "count", opt(toolTalks, tool.reads),
              "minimal Qt window", opt(talked(minimal), minimal.reads), "about 1 per second"};
    // Rows that have a tool figure keep their own notes, such as the per-round ratios.
    for (Row* r : {&cpu, &per, &perM, &perC, &wake, &wakeM, &wakeC, &rss, &reads}) {
        if (!r->tool) r->note = missing;
    }
    // Only when the tool talked does the reads row note the round count, the tool's largest
    // request count since Connect, and its largest thread count.
    if (toolTalks) {
        const std::string rounds = d.connectedRounds == 1
                                       ? std::string("one round")
                                       : std::to_string(d.connectedRounds) + " rounds";
        reads.note = rounds + " of " + std::to_string(d.connectedS) +
                     " s; in a round the tool sent up to " +
                     std::to_string(toolRequests) + " requests in all since Connect; " +
                     std::to_string(tool.cost.threads) + " threads seen";
    }
    // The order here is the order of the rows in the table.
    rows.insert(rows.end(), {cpu, per, perM, perC, wake, wakeM, wakeC, rss, reads});
}

// ---- the trend plot ---------------------------------------------------------------------

// The tool with its trend plot open and a day of one-second values in it, once on the plot's
// first span (10 minutes) and once showing the whole day, beside the tool without the plot;
// each against a simulator of its own, rounds of fresh processes as above.
void benchTrend(const Durations& d, std::vector<Row>& rows) {
    progress("trend plot, " + std::to_string(d.connectedRounds) + " rounds of " +
             std::to_string(d.connectedS) + " s, the tool with and without the plot");
    const std::string driver = kBenchDir + "/dz-bench-tool";
    // env is the value given to DZ_BENCH_TREND: "1" for the ten-minute span, "day" for the whole
    // day, empty for no plot.
    struct Seat {
        ConnectedClient client;
        std::string env;  // DZ_BENCH_TREND, or empty for the tool without the plot
        std::string ratios;
    };
    Seat seats[] = {{ConnectedClient{"tool"}, "", ""},
                    {ConnectedClient{"tool, plot of 10 minutes"}, "1", ""},
                    {ConnectedClient{"tool, plot of the day"}, "day", ""}};
    for (int round = 1; round <= d.connectedRounds; ++round) {
        // Simulators and programs are local to the round. Each round starts fresh processes and
        // ends with their destructors.
        SimProcess sims[3];
        Program programs[3] = {Program{"tool"}, Program{"tool-trend"}, Program{"tool-trend-day"}};
        // talk starts false when the driver is missing. The first simulator or program that fails
        // stops the loop, so the rest are not started.
        bool talk = exists(driver);
        for (int i = 0; i < 3 && talk; ++i) {
            if (!sims[i].start()) talk = false;
            std::vector<std::string> env{"XDG_RUNTIME_DIR=" + sims[i].rtDir};
            if (!seats[i].env.empty()) env.push_back("DZ_BENCH_TREND=" + seats[i].env);
            if (talk) talk = programs[i].start({driver}, env);
        }
        // Every one of the three must reach its simulator within 15 s. One that stays silent voids
        // the round.
        for (int i = 0; i < 3 && talk; ++i) talk = sims[i].waitForRequests(1, 15000);
        // Past the identity read, and the day filled in (a second or two of CPU, not metered).
        sleepMs(d.settleMs + 3000);
        std::vector<ProcMeter> meters;
        // As in connectedRound, the reserve keeps the pointers in w.meters valid.
        meters.reserve(3);
        Window w;
        int before[3];
        for (int i = 0; i < 3; ++i) {
            meters.emplace_back(programs[i].child.pid());
            // Either all three are metered or none are, so the seats stay comparable within a
            // round.
            if (talk) w.meters.push_back(&meters[size_t(i)]);
            before[i] = sims[i].liveReads();
        }
        w.run(d.connectedS);
        ProcCost costs[3];
        int reads[3];
        // Costs are collected and all three tools stopped before the round is judged, so a voided
        // round leaves no process running.
        for (int i = 0; i < 3; ++i) {
            costs[i] = meters[size_t(i)].end();
            reads[i] = sims[i].liveReads() - before[i];
            programs[i].child.stop();
        }
        // A round counts only when all three made live reads. This keeps every seat's sums over
        // the same rounds and keeps the ratios below from dividing by zero.
        if (!talk || reads[0] == 0 || reads[1] == 0 || reads[2] == 0) continue;
        for (int i = 0; i < 3; ++i) {
            seats[i].client.add(costs[i], reads[i]);
            progress(seats[i].client.name + ": " +
                     describe(costs[i], ", " + std::to_string(reads[i]) + " live reads"));
        }
        // Each plot seat's CPU per read against the plain tool's in the same round. Example: 18 ms
        // against 10 ms gives "1.80x".
        for (int i = 1; i < 3; ++i) {
            char ratio[32];
            std::snprintf(ratio, sizeof ratio, "%s%.2fx", seats[i].ratios.empty() ? "" : ", ",
                          (static_cast<double>(costs[i].cpuNs) / reads[i]) /
                              (static_cast<double>(costs[0].cpuNs) / reads[0]));
            seats[i].ratios += ratio;
        }
    }
    auto opt = [](bool ok, double v) { return ok ? std::optional<double>(v) : std::nullopt; };
    auto perRead = [](const ConnectedClient& c) {
        return c.reads > 0 ? static_cast<double>(c.cost.cpuNs) / 1e6 / c.reads : 0.0;
    };
    const ConnectedClient& plain = seats[0].client;
    for (int i = 1; i < 3; ++i) {
        const ConnectedClient& c = seats[i].client;
        // Seats are added together, so in practice their round counts agree. ok is false only when
        // no round counted.
        const bool ok = plain.rounds > 0 && c.rounds > 0;
        const std::string what = i == 1 ? "Trend open on 10 min, a day in it: "
                                        : "Trend open on the day, a day in it: ";
        Row per{what + "CPU per live read", "ms", opt(ok, perRead(c)), "the tool without the plot",
                opt(ok, perRead(plain)), "<= 2x"};
        if (per.ratio()) per.met = *per.ratio() <= 2.0;
        per.note = ok ? "ratio in each round: " + seats[i].ratios : "the tools did not all connect";
        Row rss{what + "peak RSS", "MB", opt(ok, mb(c.cost.peakRssKb)), "the tool without the plot",
                opt(ok, mb(plain.cost.peakRssKb)), "< 50 MB more"};
        // The budget is an absolute difference: the plot may add less than 50 MB of peak RSS over
        // the plain tool.
        if (ok) rss.met = mb(c.cost.peakRssKb) - mb(plain.cost.peakRssKb) < 50.0;
        rows.insert(rows.end(), {per, rss});
    }
}

// ---- idle and hung up ----------------------------------------------------------------------

void benchIdleAndHungUp(const Durations& d, std::vector<Row>& rows) {
    progress("idle and hung-up cost, " + std::to_string(d.idleS) + " s side by side");
    const std::string toolBin = kBinDir + "/dazaderi";
    const std::string rt = runtimeDir();
    Program idle{"idle"}, idleRef{"idle-minimal"}, idleClock{"idle-minimal-clock"}, hung{"hung"};
    // The idle tool is metered only when its binary exists and started. The references are metered
    // in every case.
    const bool idleStarted = exists(toolBin) && idle.start({toolBin}, {"XDG_RUNTIME_DIR=" + rt});
    idleRef.start({kBenchDir + "/dz-bench-minimal-window"}, {"XDG_RUNTIME_DIR=" + rt});
    idleClock.start({kBenchDir + "/dz-bench-minimal-window"},
                    {"XDG_RUNTIME_DIR=" + rt, "DZ_MINIMAL_TITLE_CLOCK=1"});

    SimProcess simH;
    // Short-circuits: a simulator that fails to start never gets a driver, and the hung-up figures
    // come only from a tool that really talked.
    const bool hungTalks = simH.start() && startToolDriver(hung, simH) &&
                           simH.waitForRequests(1, 15000);
    sleepMs(d.settleMs);
    // Killing the simulator leaves the tool's pty without its far end, the hang-up that this part
    // meters.
    if (hungTalks) simH.program.child.stop();  // the far end of the tool's port goes away

    ProcMeter mi(idle.child.pid()), mr(idleRef.child.pid()), mc(idleClock.child.pid()),
        mhEarly(hung.child.pid()),
        mhLate(hung.child.pid());
    Window w;
    if (idleStarted) w.meters.push_back(&mi);
    w.meters.push_back(&mr);
    w.meters.push_back(&mc);
    // The early meter begins at second 0 alongside the window's meters. It is not in the window
    // because the callback below samples it.
    if (hungTalks) mhEarly.begin();
    ProcCost early;
    // Stays -1 if the tool holds the pty open through every checked second.
    int portClosedAtS = -1;  // when the tool let go of the dead port
    // Each second checks whether the tool still has the simulator's pty path open, and records the
    // first second it does not. Before hungEarlyS it samples the early meter. At hungEarlyS it
    // ends that meter and begins the late one. After that it samples the late meter.
    w.run(d.idleS, [&](int s) {
        if (!hungTalks) return;
        if (portClosedAtS < 0 && !holdsOpen(hung.child.pid(), simH.path)) portClosedAtS = s;
        if (s < d.hungEarlyS) {
            mhEarly.sample();
        } else if (s == d.hungEarlyS) {
            early = mhEarly.end();
            mhLate.begin();
        } else {
            mhLate.sample();
        }
    });
    // The late meter is ended only if it was begun. Otherwise an empty ProcCost stands in, and
    // opt() below hides it.
    const ProcCost ci = mi.end(), cr = mr.end(), cc = mc.end();
    const ProcCost late = hungTalks ? mhLate.end() : ProcCost{};
    idle.child.stop();
    idleRef.child.stop();
    idleClock.child.stop();
    hung.child.stop();
    if (idleStarted) progress("tool idle: " + describe(ci));
    progress("minimal window idle: " + describe(cr));
    progress("minimal window with a title clock, idle: " + describe(cc));
    if (hungTalks) {
        progress("tool hung up, first " + std::to_string(d.hungEarlyS) + " s: " + describe(early));
        progress("tool hung up, after that: " + describe(late));
    }

    auto opt = [](bool ok, double v) { return ok ? std::optional<double>(v) : std::nullopt; };
    // The reference columns are always filled, because the minimal windows run even when the tool
    // is not built.
    Row idleRow{"Disconnected, idle: CPU", "% core", opt(idleStarted, cpuPercent(ci)),
                "minimal Qt window, idle", cpuPercent(cr), "< 0.1% (no busy loop)"};
    Row idleWake{"Disconnected, idle: context switches", "1/s",
                 opt(idleStarted, ci.switches / std::max(ci.wallS, 1e-9)), "minimal Qt window, idle",
                 cr.switches / std::max(cr.wallS, 1e-9), "reported"};
    // The same idle window with a running clock in its title: what the one thing the idle
    // tool does (its title clock) costs in the plainest program on this machine.
    Row idleC{"Disconnected, idle: CPU", "% core", idleRow.tool, "minimal window + title clock",
              cpuPercent(cc), "reported"};
    Row idleWakeC{"Disconnected, idle: context switches", "1/s", idleWake.tool,
                  "minimal window + title clock", cc.switches / std::max(cc.wallS, 1e-9),
                  "reported"};
    Row hungEarly{"Hung up, first " + std::to_string(d.hungEarlyS) + " s: CPU",
                  "% core", opt(hungTalks, cpuPercent(early)), "", {}, "< 1% (no busy loop)"};
    Row hungLate{"Hung up, " + std::to_string(d.hungEarlyS) + " s to " + std::to_string(d.idleS) +
                     " s: CPU",
                 "% core", opt(hungTalks, cpuPercent(late)),
                 "minimal Qt window, idle", cpuPercent(cr), "< 0.1% (no busy loop)"};
    if (idleRow.tool) idleRow.met = *idleRow.tool < 0.1;
    if (hungEarly.tool) hungEarly.met = *hungEarly.tool < 1.0;
    if (hungLate.tool) hungLate.met = *hungLate.tool < 0.1;
    // One chained assignment gives all four idle rows the same note.
    if (!idleStarted) idleRow.note = idleWake.note = idleC.note = idleWakeC.note = toolBin + " is not built";
    if (!hungTalks) {
        // A driver that exists but never connected is told apart from a driver that was not built.
        hungEarly.note = hungLate.note = exists(kBenchDir + "/dz-bench-tool")
                                             ? "the tool did not connect"
                                             : "the tool's driver is not built (no app library yet)";
    } else {
        hungEarly.note = std::to_string(early.switches) + " context switches in the first " +
                         std::to_string(d.hungEarlyS) + " s";
        // portClosedAtS is the window second at which the pty was first seen closed, so it is only
        // as fine as the once-a-second check.
        hungLate.note = portClosedAtS < 0
                            ? "the tool still held the dead port open at the end"
                            : "the tool had closed the dead port " +
                                  std::to_string(portClosedAtS) +
                                  " s after its far end went away (checked once a second)";
    }
    rows.insert(rows.end(), {idleRow, idleWake, idleC, idleWakeC, hungEarly, hungLate});
}

// ---- programs that report their own figures -------------------------------------------------

std::optional<std::map<std::string, double>> runReporting(const std::string& name,
                                                          const std::vector<std::string>& argv,
                                                          int timeoutS) {
    Program p{name};
    if (!exists(argv[0]) || !p.start(argv)) return std::nullopt;
    // A program that overruns is stopped, but whatever it printed by then is still parsed.
    if (!p.child.wait(timeoutS * 1000)) {
        p.child.stop();
        progress(name + " did not finish in " + std::to_string(timeoutS) + " s");
    }
    // Anything on stderr is relayed through progress as a single message.
    const std::string err = readFile(p.err);
    if (!err.empty()) progress(name + ": " + err);
    auto values = parseResults(p.output());
    // Callers turn nullopt into an empty map, so every get() then gives nullopt and the rows carry
    // notes instead of figures.
    if (values.empty()) return std::nullopt;
    return values;
}

// The bare sleep loop that ran beside the tool's core (100 ms grid, nothing else to do): how
// late this machine woke a program that only sleeps, over the same minutes.
std::vector<Row> machineRows(const std::map<std::string, double>& v, const std::string& during) {
    Row p99{"Bare sleep loop beside it, " + during + ": wake-up delay (p99)", "ms",
            get(v, "machine_late_ms_p99"), "", {}, "reported"};
    Row max{"Bare sleep loop beside it, " + during + ": wake-up delay (max)", "ms",
            get(v, "machine_late_ms_max"), "", {}, "reported"};
    Row over{"Bare sleep loop beside it, " + during + ": woken > 10 ms late", "%",
             get(v, "machine_late_over_10ms_pct"), "", {}, "reported"};
    // The count and median go into a note only when the p99 figure exists.
    if (p99.tool) {
        char text[80];
        std::snprintf(text, sizeof text, "%.0f wake-ups, median delay %.2f ms",
                      get(v, "machine_late_ms_n").value_or(0),
                      get(v, "machine_late_ms_median").value_or(0));
        p99.note = text;
    }
    return {p99, max, over};
}

// The time limit is replies/5 + 120 s: 320 s for 1000 replies, 160 s for the quick 200.
void benchLatency(const Durations& d, std::vector<Row>& rows) {
    progress("reply latency, " + std::to_string(d.latencyReplies) + " replies at 115200 bit/s");
    const auto r = runReporting("latency", {kBenchDir + "/dz-bench-link", "latency",
                                            std::to_string(d.latencyReplies), "115200"},
                                d.latencyReplies / 5 + 120);
    const std::string why = "the tool's core did not connect to the simulator (see the log above)";
    std::map<std::string, double> v = r.value_or(std::map<std::string, double>{});
    // The reference is a fixed 5.0 ms receive tick, not a measured figure.
    Row med{"Reply latency, last byte to field (median)", "ms", get(v, "latency_ms_median"),
            "receive tick", 5.0, "< 6 ms"};
    Row p99{"Reply latency, last byte to field (p99)", "ms", get(v, "latency_ms_p99"),
            "receive tick", 5.0, "< 12 ms"};
    if (med.tool) med.met = *med.tool < 6;
    if (p99.tool) p99.met = *p99.tool < 12;
    // Without a median both rows get the same reason. Otherwise the median row notes the count,
    // extremes, time-outs and the simulator's own reply time.
    if (!med.tool) med.note = p99.note = why;
    else {
        char text[300];
        std::snprintf(text, sizeof text,
                      "%.0f replies, min %.2f ms, max %.2f ms, %.0f time-outs; the simulator's "
                      "reply was complete %.2f ms (median) after the request left",
                      get(v, "latency_ms_n").value_or(0), get(v, "latency_ms_min").value_or(0),
                      get(v, "latency_ms_max").value_or(0), get(v, "latency_timeouts").value_or(0),
                      get(v, "reply_after_send_ms_median").value_or(0));
        med.note = text;
    }
    rows.insert(rows.end(), {med, p99});
    // The machine rows follow only when the link run produced figures.
    if (med.tool) {
        const auto machine = machineRows(v, "latency run");
        rows.insert(rows.end(), machine.begin(), machine.end());
    }
}

// The same replies through a network serial server (ser2net on 127.0.0.1, tcp://) and on the
// pty directly, one run after the other, so both meet the same machine.
void benchNetLatency(const Durations& d, std::vector<Row>& rows) {
    const std::string n = std::to_string(d.latencyReplies);
    progress("reply latency over tcp:// to ser2net and on the pty, " + n + " replies each");
    // Both runs get the same time limit, computed as in benchLatency.
    const int limit = d.latencyReplies / 5 + 120;
    const auto net = runReporting("netlatency", {kBenchDir + "/dz-bench-link", "netlatency", n,
                                                 "115200"}, limit);
    const auto pty = runReporting("ptylatency", {kBenchDir + "/dz-bench-link", "latency", n,
                                                 "115200"}, limit);
    std::map<std::string, double> v = net.value_or(std::map<std::string, double>{});
    std::map<std::string, double> r = pty.value_or(std::map<std::string, double>{});
    Row med{"Reply latency over tcp:// via ser2net (median)", "ms", get(v, "latency_ms_median"),
            "pty directly", get(r, "latency_ms_median"), "reported"};
    Row p99{"Reply latency over tcp:// via ser2net (p99)", "ms", get(v, "latency_ms_p99"),
            "pty directly", get(r, "latency_ms_p99"), "reported"};
    if (!med.tool) {
        med.note = p99.note = "no figures over tcp:// (is ser2net installed? see the log above)";
    } else {
        char text[300];
        std::snprintf(text, sizeof text,
                      "%.0f replies over tcp://, %.0f time-outs; on the pty %.0f replies, %.0f "
                      "time-outs; from the simulator's last byte written to its pty",
                      get(v, "latency_ms_n").value_or(0), get(v, "latency_timeouts").value_or(0),
                      get(r, "latency_ms_n").value_or(0), get(r, "latency_timeouts").value_or(0));
        med.note = text;
    }
    rows.insert(rows.end(), {med, p99});
}

void benchThroughput(const Durations& d, std::vector<Row>& rows) {
    progress("engine throughput");
    char budget[32];
    // %g keeps the budget short: 2 becomes "2" and 0.5 becomes "0.5".
    std::snprintf(budget, sizeof budget, "%g", d.throughputS);
    const auto r = runReporting("throughput", {kBenchDir + "/dz-bench-throughput", budget}, 120);
    std::map<std::string, double> v = r.value_or(std::map<std::string, double>{});
    // The most a 115200 bit/s line can carry of the largest live read: 8 request bytes and 27
    // reply bytes of 10 bits each, plus two 3.5-character silences.
    const double lineMax = 115200.0 / ((8 + 27 + 7) * 10);
    const char* why = "the transaction engine is not built yet";
    struct Case {
        const char* key;
        const char* what;
    };
    // All three cases are judged against the same line limit.
    for (const Case c : {Case{"engine_whole_reply", "Engine: requests judged, reply in one tick"},
                         Case{"engine_split_reply", "Engine: requests judged, reply over 4 ticks"},
                         Case{"engine_with_decoder", "Engine + decoder + field models"}}) {
        Row row{c.what, "1/CPU s", get(v, c.key), "115200 bit/s line, most", lineMax,
                ">= 100x line"};
        if (row.ratio()) row.met = *row.ratio() >= 100;
        if (!row.tool) row.note = why;
        rows.push_back(row);
    }
}

// The time limit is the run's length plus 120 s: 420 s for the full 300 s run.
void benchFidelity(const Durations& d, std::vector<Row>& rows) {
    progress("timing fidelity, " + std::to_string(d.fidelityS) +
             " s of the real scheduler, every 10th reply dropped");
    const auto r = runReporting("fidelity", {kBenchDir + "/dz-bench-link", "fidelity",
                                             std::to_string(d.fidelityS), "19200"},
                                d.fidelityS + 120);
    std::map<std::string, double> v = r.value_or(std::map<std::string, double>{});
    const char* why = "the tool's core did not connect to the simulator (see the log above)";
    Row med{"Live read period (median)", "s", get(v, "period_s_median"), "", {}, "1.0 - 1.1 s"};
    Row lo{"Live read period (min)", "s", get(v, "period_s_min"), "", {}, "reported"};
    Row hi{"Live read period (max)", "s", get(v, "period_s_max"), "", {}, "reported"};
    // The bare sleep loop's one-second spans, judged by the same rule: what the machine itself
    // allowed a perfect scheduler during the same five minutes.
    Row share{"Live read periods in 1.0 - 1.1 s (+-10 ms)", "%", get(v, "period_in_range_pct"),
              "bare sleep loop, 1 s spans", get(v, "machine_spans_in_range_pct"), ">= 95%"};
    // The same periods where the tool wrote the requests: the simulator's thread wakes late
    // now and then too, and each late wake-up there spoils a period the tool kept.
    Row sentShare{"Live read periods in 1.0 - 1.1 s, as the tool sent them", "%",
                  get(v, "sent_period_in_range_pct"), "bare sleep loop, 1 s spans",
                  get(v, "machine_spans_in_range_pct"), ">= 95%"};
    // met accepts a median from 0.995 s to 1.105 s.
    if (med.tool) med.met = *med.tool >= 0.995 && *med.tool <= 1.105;
    if (share.tool) share.met = *share.tool >= 95;
    if (sentShare.tool) sentShare.met = *sentShare.tool >= 95;
    for (Row* row : {&med, &lo, &hi, &share, &sentShare}) {
        if (!row->tool) row->note = why;
    }
    if (med.tool) {
        med.note = std::to_string(static_cast<int>(get(v, "period_s_n").value_or(0))) +
                   " periods, measured where the simulator received the requests; the scheduler "
                   "sends one every 10 or 11 ticks of 100 ms";
    }
    Row tmed{"Reply time-out, request to re-send (median)", "ms", get(v, "timeout_ms_median"),
             "12 ticks of 5 ms", 60.0, "60 - 70 ms"};
    Row tmax{"Reply time-out, request to re-send (max)", "ms", get(v, "timeout_ms_max"),
             "12 ticks of 5 ms", 60.0, "60 - 70 ms"};
    Row sentTmax{"Reply time-out (max), as the tool sent the re-send", "ms", get(v, "sent_timeout_ms_max"),
                 "12 ticks of 5 ms", 60.0, "60 - 70 ms"};
    // The reference is 12 ticks of 5 ms, which is 60 ms. A figure between 59 and 70 ms meets the
    // target.
    for (Row* row : {&tmed, &tmax, &sentTmax}) {
        if (row->tool) row->met = *row->tool >= 59 && *row->tool <= 70;
        else row->note = why;
    }
    if (tmed.tool) {
        tmed.note = std::to_string(static_cast<int>(get(v, "timeout_ms_n").value_or(0))) +
                    " re-sends seen by the simulator";
    }
    // A run is only sound if the link lasted: say when the requests stopped and whether the
    // connection still stood at the end.
    if (const auto last = get(v, "fidelity_last_request_s"); last && *last < d.fidelityS - 5) {
        char text[200];
        std::snprintf(text, sizeof text,
                      "the requests stopped %.0f s into the %d s run (connected at the end: %s); "
                      "the figures cover only the time before",
                      *last, d.fidelityS, get(v, "fidelity_connected_at_end").value_or(0) ? "yes" : "no");
        med.note = text;
        med.met = false;
    }
    // The p99 latency under the scheduler's own pacing at 19200 bit/s, judged against the same 12
    // ms as benchLatency.
    Row lat{"Reply latency at the scheduler's pace (p99)", "ms", get(v, "cadence_latency_ms_p99"),
            "receive tick", 5.0, "< 12 ms"};
    if (lat.tool) {
        lat.met = *lat.tool < 12;
        char text[120];
        std::snprintf(text, sizeof text, "%.0f replies at 19200 bit/s, median %.2f ms",
                      get(v, "cadence_latency_ms_n").value_or(0),
                      get(v, "cadence_latency_ms_median").value_or(0));
        lat.note = text;
    } else {
        lat.note = why;
    }
    rows.insert(rows.end(), {med, lo, hi, share, sentShare, tmed, tmax, sentTmax, lat});
    if (med.tool) {
        const auto machine = machineRows(v, "fidelity run");
        rows.insert(rows.end(), machine.begin(), machine.end());
    }
}

// The time limit is one second per address plus 120 s: 367 s for 247 addresses.
void benchFinder(const Durations& d, std::vector<Row>& rows) {
    progress("finder: a scan of " + std::to_string(d.finderAddresses) +
             " addresses at one line setting, and a sensor at address 1");
    const auto r = runReporting("finder",
                                {kBenchDir + "/dz-bench-finder", std::to_string(d.finderAddresses),
                                 std::to_string(d.finderRuns)},
                                d.finderAddresses + 120);
    const std::map<std::string, double> v = r.value_or(std::map<std::string, double>{});
    const auto sum = get(v, "finder_scan_sum_s");
    // Stays as this text when there is no scan sum. Both scan rows take this note either way.
    char perProbe[120] = "the finder is not built";
    if (sum) {
        // Per-probe ms is sum*1000/probes, with probes floored at 1. Example: 4.94 s over 247
        // probes gives 20.00 ms.
        std::snprintf(perProbe, sizeof perProbe, "%.0f probes of %.2f ms, nobody answering",
                      get(v, "finder_scan_probes").value_or(0),
                      *sum * 1000 / std::max(1.0, get(v, "finder_scan_probes").value_or(1)));
    }
    Row scanQt{"Finder: one line setting scanned, window's 1 ms timer", "s",
               get(v, "finder_scan_qt_s"), "sum of per-probe waits", sum, "<= 1.1x"};
    Row scanLoop{"Finder: one line setting scanned, sleeping loop", "s",
                 get(v, "finder_scan_loop_s"), "sum of per-probe waits", sum, "<= 1.1x"};
    for (Row* row : {&scanQt, &scanLoop}) {
        if (row->ratio()) row->met = *row->ratio() <= 1.1;
        row->note = perProbe;
    }
    Row firstQt{"Finder: sensor at address 1, 19200 8N1, found (median)", "ms",
                get(v, "finder_first_qt_ms_median"), "", {}, "< 500 ms"};
    Row firstLoop{"Finder: the same, sleeping loop (median)", "ms",
                  get(v, "finder_first_loop_ms_median"), "", {}, "< 500 ms"};
    // Pairs each first-find row with the key of its longest run for the note. Rows without a
    // median are skipped.
    for (auto [row, max] : {std::pair{&firstQt, "finder_first_qt_ms_max"},
                            std::pair{&firstLoop, "finder_first_loop_ms_max"}}) {
        if (!row->tool) continue;
        row->met = *row->tool < 500;
        char text[80];
        std::snprintf(text, sizeof text, "%d runs, longest %.1f ms", d.finderRuns,
                      get(v, max).value_or(0));
        row->note = text;
    }
    rows.insert(rows.end(), {scanQt, scanLoop, firstQt, firstLoop});
}

void benchBus(const Durations& d, std::vector<Row>& rows) {
    const int sensors = 40;
    // 10 cycles on a full run, 3 on a quick one, told apart by finderRuns as above.
    const int cycles = d.finderRuns > 2 ? 10 : 3;
    progress("bus: " + std::to_string(sensors) + " simulated sensors polled in turn, at 19200 and "
             "115200 bit/s");
    const auto r = runReporting("bus",
                                {kBenchDir + "/dz-bench-bus", kBinDir + "/dazaderi-sim",
                                 std::to_string(sensors), std::to_string(cycles), "3"},
                                600);
    const std::map<std::string, double> v = r.value_or(std::map<std::string, double>{});
    // The bus window's poller on the same bus, its thread and link as in the window.
    const auto w = runReporting("bus window",
                                {kBenchDir + "/dz-bench-bus-window", kBinDir + "/dazaderi-sim",
                                 std::to_string(sensors), d.finderRuns > 2 ? "8" : "3"},
                                120);
    const std::map<std::string, double> wv = w.value_or(std::map<std::string, double>{});
    for (const char* baud : {"19200", "115200"}) {
        // The per-speed key suffix, for example "bus_cycle_input_ms" + "_19200".
        const std::string at = std::string("_") + baud;
        const auto exact = get(v, "bus_wire_exact_ms" + at);
        // The sensors' transactions as the bus met them: each request sent to its reply taken,
        // the sensor's turn-around and the wake-ups on both ends of the pty included.
        Row input{std::string("Bus: cycle of 40 sensors at ") + baud + ", replies taken as they come",
                  "ms", get(v, "bus_cycle_input_ms" + at),
                  "sum of its transactions, request sent to reply taken",
                  get(v, "bus_transactions_ms" + at), "<= 1.1x"};
        // Same measured cycle as the input row, but against the exact wire time. It has no target,
        // so met is never set.
        Row wire{std::string("Bus: the same against the wire alone"), "ms",
                 get(v, "bus_cycle_input_ms" + at), "sum of transactions on the wire, exact", exact,
                 ""};
        Row tick{std::string("Bus: the same on the 5 ms receive tick"), "ms",
                 get(v, "bus_cycle_tick_ms" + at), "sum of transactions on the wire, exact", exact,
                 ""};
        // What a cycle would take on a line whose sensors answer at the exact wire time: that
        // time and the bus's own, which replies at once show.
        std::optional<double> exactCycle;
        // The exact wire time plus the bus's own time per cycle. A missing own time counts as 0.
        if (exact) exactCycle = *exact + get(v, "bus_own_ms_per_cycle" + at).value_or(0);
        Row own{std::string("Bus: exact wire time plus its own time per cycle at ") + baud, "ms",
                exactCycle, "sum of transactions on the wire, exact", exact, "<= 1.1x"};
        Row dead{std::string("Bus: one dead sensor among 40 at ") + baud + ", cycle grows by",
                 "ms", get(v, "bus_dead_extra_ms_per_cycle" + at), "", {},
                 "one time-out per pause"};
        if (input.ratio()) input.met = *input.ratio() <= 1.1;
        if (own.ratio()) own.met = *own.ratio() <= 1.1;
        // One buffer serves three notes. Each snprintf overwrites it only after the previous note
        // has been copied into its std::string.
        char text[120];
        std::snprintf(text, sizeof text,
                      "spread %.1f ms; the bus's turn %.0f us, a reply %.0f us after the wire",
                      get(v, "bus_cycle_input_spread_ms" + at).value_or(0),
                      get(v, "bus_between_us" + at).value_or(0),
                      get(v, "bus_await_beyond_wire_us" + at).value_or(0));
        input.note = text;
        std::snprintf(text, sizeof text, "own time %.2f ms a cycle, replies at once",
                      get(v, "bus_own_ms_per_cycle" + at).value_or(0));
        own.note = text;
        std::snprintf(text, sizeof text, "%.3f time-outs a cycle",
                      get(v, "bus_dead_timeouts_per_cycle" + at).value_or(0));
        dead.note = text;
        // The bus window's cycle comes from the second program's figures but is judged against the
        // first program's transaction sum at the same speed.
        Row window{std::string("Bus window: cycle of 40 sensors at ") + baud + ", no minimum cycle",
                   "ms", get(wv, std::string("bus_window_cycle_ms_") + baud),
                   "sum of its transactions, request sent to reply taken",
                   get(v, "bus_transactions_ms" + at), "<= 1.1x"};
        if (window.ratio()) window.met = *window.ratio() <= 1.1;
        rows.insert(rows.end(), {input, window, wire, tick, own, dead});
    }
}

void benchCommission(const Durations& d, std::vector<Row>& rows) {
    // 8 sensors on a full run, 4 on a quick one.
    const int sensors = d.finderRuns > 2 ? 8 : 4;
    progress("commission: " + std::to_string(sensors) +
             " simulated factory-set sensors, one after the other, to 57600 8E1");
    const auto r = runReporting("commission",
                                {kBenchDir + "/dz-bench-commission", kBinDir + "/dazaderi-sim",
                                 std::to_string(sensors), "57600", "1"},
                                300);
    const std::map<std::string, double> v = r.value_or(std::map<std::string, double>{});
    Row one{"Commissioning: a sensor's answer to its line in the record, verified", "ms",
            get(v, "commission_ms"), "its transactions on the wire, with its reply delay",
            get(v, "commission_wire_ms"), "<= 1.3x"};
    if (one.ratio()) one.met = *one.ratio() <= 1.3;
    // Filled even when the program gave no figures, in which case every value prints as 0.
    char text[120];
    std::snprintf(text, sizeof text, "median of %.0f; worst %.2fx; spread %.1f ms; %.0f time-outs",
                  get(v, "commission_sensors").value_or(0),
                  get(v, "commission_ratio_worst").value_or(0),
                  get(v, "commission_spread_ms").value_or(0),
                  get(v, "commission_timeouts").value_or(0));
    one.note = text;
    Row notice{"Commissioning: a plugged sensor noticed after", "ms", get(v, "commission_notice_ms"),
               "", {}, "<= 500 ms"};
    // met is judged on the worst case, not the median that the row shows.
    if (const auto worst = get(v, "commission_notice_worst_ms")) {
        notice.met = *worst <= 500;
        std::snprintf(text, sizeof text, "median; worst %.0f ms", *worst);
        notice.note = text;
    }
    rows.insert(rows.end(), {one, notice});
}

// Cuts /proc/loadavg at its third space, leaving the three averages: "0.52 0.40 0.35 1/234 5678"
// gives "0.52 0.40 0.35". An empty file gives an empty string.
std::string loadAverage() {
    std::string text = readFile("/proc/loadavg");
    return text.substr(0, text.find(' ', text.find(' ', text.find(' ') + 1) + 1));
}

}  // namespace

int main(int argc, char** argv) {
    Durations d;
    bool quick = false;
    // Each part by the name --only takes; a run of one part is for tuning, not for the record.
    const std::vector<std::pair<std::string, void (*)(const Durations&, std::vector<Row>&)>>
        parts = {{"startup", benchStartup},       {"connected", benchConnected},
                 {"idle", benchIdleAndHungUp},    {"latency", benchLatency},
                 {"throughput", benchThroughput}, {"fidelity", benchFidelity},
                 {"finder", benchFinder},         {"trend", benchTrend},
                 {"net", benchNetLatency}, {"bus", benchBus},
                 {"commission", benchCommission}};
    std::vector<std::string> only;
    // Returns 2, which main hands on as its exit status.
    auto usage = [&] {
        std::fprintf(stderr, "usage: %s [--quick] [--only PART[,PART...]]\nparts:", argv[0]);
        for (const auto& [name, run] : parts) std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // --quick replaces all the durations, wherever it appears among the arguments.
        if (arg == "--quick") {
            d = quickDurations();
            quick = true;
        } else if (arg == "--only" && i + 1 < argc) {
            std::string list = argv[++i];
            // Splits on commas: "idle,net" gives "idle" and "net". A trailing comma gives an empty
            // name, which matches no part and ends in usage. A repeated --only adds to the list.
            for (size_t from = 0; from <= list.size();) {
                const size_t comma = std::min(list.find(',', from), list.size());
                only.push_back(list.substr(from, comma - from));
                from = comma + 1;
            }
            for (const std::string& name : only) {
                if (std::none_of(parts.begin(), parts.end(),
                                 [&](const auto& part) { return part.first == name; }))
                    return usage();
            }
        } else {
            // An unknown argument, or --only with no value after it, also ends in usage.
            return usage();
        }
    }
    // mkdtemp rewrites the X's in place, so the template must be a writable array.
    char scratch[] = "/tmp/dz-bench-XXXXXX";
    if (!::mkdtemp(scratch)) {
        std::perror("mkdtemp");
        return 1;
    }
    g_scratch = scratch;
    const std::string loadBefore = loadAverage();
    const int64_t began = monotonicNs();

    std::vector<Row> rows;
    // Each selected part appends its rows to the shared vector. A name listed twice still runs
    // once.
    for (const auto& [name, run] : parts) {
        if (only.empty() || std::find(only.begin(), only.end(), name) != only.end()) run(d, rows);
    }

    // "quick" takes precedence over "partial", so a quick run of some parts is labelled quick.
    std::printf("DAzaderi benchmarks (%s run, %.0f s; %ld CPUs; load average %s before, %s after)\n",
                quick ? "quick" : only.empty() ? "full" : "partial", static_cast<double>(monotonicNs() - began) / 1e9,
                ::sysconf(_SC_NPROCESSORS_ONLN), loadBefore.c_str(), loadAverage().c_str());
    std::printf("CPU figures are CPU time from /proc/PID/task/*/schedstat, not wall time.\n\n");
    std::printf("%s", formatTable(rows).c_str());
    std::string keep = g_scratch;
    // The scratch directory is removed unless DZ_BENCH_KEEP is set to any value, even an empty
    // one. Then the logs stay and their path is printed.
    if (!std::getenv("DZ_BENCH_KEEP")) {
        [[maybe_unused]] int rc = std::system(("rm -rf '" + keep + "'").c_str());
    } else {
        std::printf("\nLogs kept in %s\n", keep.c_str());
    }
    return 0;
}
