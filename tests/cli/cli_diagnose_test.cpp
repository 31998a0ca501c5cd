// dazaderi-cli diagnose against dazaderi-sim: each line fault the simulator makes gives its
// finding, a clean line only "healthy", with the exit status and the JSON document a script
// reads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "cli_program.h"
#include "sim_child.h"

namespace dz::test {
namespace {

using sim::test::ProgramResult;
using sim::test::runProgram;
using sim::test::SimChild;

// The diagnosis of the simulator started with `simArgs`, as JSON.
struct Diagnosis {
    // Declared first, the simulator member is started before the body runs, so the CLI can be
    // given its port; `result` and `doc` are filled in afterwards. Everything runs inside the
    // constructor, so a Diagnosis is always a finished run.
    Diagnosis(std::vector<std::string> simArgs, std::vector<std::string> cliArgs,
              int limitMs = 30000)
        : sim(simArgs) {
        // "--json" goes before the "diagnose" subcommand as a global option, and the caller's
        // diagnose options are appended after it.
        std::vector<std::string> argv{cliPath(), "--port", sim.portPath(), "--json", "diagnose"};
        argv.insert(argv.end(), cliArgs.begin(), cliArgs.end());
        result = runProgram(argv, limitMs);
        // The non-throwing parse gives a discarded value when the output is not JSON, so callers
        // check `is_object()` before reading fields.
        doc = nlohmann::json::parse(result.out, nullptr, false);
    }
    // Returns the set of finding keys, so a key reported twice appears once. If the output did not
    // parse, it returns an empty set instead of touching `doc`.
    std::set<std::string> keys() const {
        std::set<std::string> out;
        if (doc.is_object())
            for (const auto& f : doc["findings"]) out.insert(f["key"].get<std::string>());
        return out;
    }
    SimChild sim;
    ProgramResult result;
    nlohmann::json doc;
};

struct FaultCase {
    const char* fault;
    const char* key;
    const char* severity;
};

// Each simulator fault must produce its own finding key with the listed severity. Only "info"
// findings leave the line healthy with exit status 0.
TEST(CliDiagnose, EachLineFaultGivesItsFinding) {
    const FaultCase cases[] = {
        {"echo=full", "echo", "info"},
        {"echo=skip1", "echo", "warning"},
        {"noise=100", "idle-noise", "warning"},
        {"invert", "inverted", "fault"},
        {"uart=9600", "other-bitrate", "fault"},
        {"slow=110", "slow-replies", "warning"},  // 79 % of the 140 ms allowed
        {"badcrc=2", "bad-replies", "warning"},
        {"drop=3", "missed-replies", "warning"},
    };
    // An ASSERT inside the loop ends the whole test at the first fault that fails, and the failure
    // message names that fault.
    for (const FaultCase& c : cases) {
        // The simulator and the CLI both use address 5, so every fault shows up on a sensor that
        // is being polled.
        Diagnosis d({"--address", "5", "--fault", c.fault}, {"--address", "5", "--seconds", "2"});
        ASSERT_TRUE(d.doc.is_object()) << c.fault << "\n" << describe(d.result);
        const auto keys = d.keys();
        ASSERT_TRUE(keys.count(c.key)) << c.fault << "\n" << describe(d.result);
        // Every finding with the expected key is checked, not just the first one.
        for (const auto& f : d.doc["findings"]) {
            if (f["key"] == c.key) {
                EXPECT_EQ(f["severity"], c.severity) << c.fault;
            }
        }
        // The echo an adapter has and the tool removes is no alarm: the line still works.
        const bool alarm = std::string(c.severity) != "info";
        EXPECT_EQ(d.result.exitCode, alarm ? 1 : 0) << c.fault << "\n" << describe(d.result);
        EXPECT_EQ(d.doc["healthy"], !alarm) << c.fault;
        // The "healthy" finding appears alongside an info finding (echo=full gives {"echo",
        // "healthy"}) and never alongside a warning or a fault.
        EXPECT_EQ(keys.count("healthy"), alarm ? 0u : 1u) << c.fault << "\n" << describe(d.result);
    }
}

// With no fault, the only finding key is "healthy", and the document's fixed fields show what the
// CLI used when no line options were given.
TEST(CliDiagnose, ACleanLineIsHealthyAndNothingElse) {
    Diagnosis d({"--address", "5"}, {"--address", "5", "--seconds", "2"});
    ASSERT_TRUE(d.doc.is_object()) << describe(d.result);
    EXPECT_EQ(d.result.exitCode, 0) << describe(d.result);
    EXPECT_EQ(d.keys(), std::set<std::string>{"healthy"}) << describe(d.result);
    // The document's shape, as a script reads it.
    EXPECT_EQ(d.doc["port"], d.sim.portPath());
    // No --baud or framing was given, so these are the defaults the tool reports.
    EXPECT_EQ(d.doc["baud"], 19200);
    EXPECT_EQ(d.doc["framing"], "8N1");
    EXPECT_EQ(d.doc["addresses"], nlohmann::json::array({5}));
    EXPECT_EQ(d.doc["healthy"], true);
    const auto& f = d.doc["findings"][0];
    EXPECT_EQ(f["severity"], "ok");
    EXPECT_TRUE(f["text"].get<std::string>().starts_with("The line looks healthy: "));
    // More than two reads in two seconds, and every read answered: no reply was missed.
    EXPECT_GT(f["evidence"]["reads"].get<int>(), 2);
    EXPECT_EQ(f["evidence"]["reads"], f["evidence"]["answered"]);
    // A pseudo-terminal cannot show parity and framing errors: said, not guessed.
    ASSERT_EQ(f["notes"].size(), 1u);
    EXPECT_NE(f["notes"][0].get<std::string>().find("parity and framing"), std::string::npos);
}

// Sensors answer at 5 and 9 but not at 12. The silent address alone makes the exit status 1.
TEST(CliDiagnose, ABusOfTwoAndASilentAddress) {
    Diagnosis d({"--bus", "qx2rev5@5,wind@9"}, {"--addresses", "5,9,12", "--seconds", "3"});
    ASSERT_TRUE(d.doc.is_object()) << describe(d.result);
    EXPECT_EQ(d.result.exitCode, 1);
    // The test reads the findings by index, so it relies on their order: "no-answer" first, then
    // "answered".
    EXPECT_EQ(d.keys(), (std::set<std::string>{"no-answer", "answered"})) << describe(d.result);
    EXPECT_NE(d.doc["findings"][0]["text"].get<std::string>().find("address 12"),
              std::string::npos);
    // How the two sensors fared is said all the same.
    const std::string answered = d.doc["findings"][1]["text"];
    EXPECT_NE(answered.find("at address 5"), std::string::npos) << answered;
    EXPECT_NE(answered.find("at address 9"), std::string::npos) << answered;
}

// Without --json, each finding prints as "[severity] text" with an indented "what to do:" line
// under it.
TEST(CliDiagnose, PlainTextSaysEachFindingWithWhatToDo) {
    SimChild sim({"--address", "5", "--fault", "invert"});
    const ProgramResult r = runProgram(
        {cliPath(), "--port", sim.portPath(), "--address", "5", "diagnose", "--seconds", "1"},
        20000);
    EXPECT_EQ(r.exitCode, 1) << describe(r);
    EXPECT_NE(r.out.find("[fault] Bytes at address 5 are the bit-inverse of a valid reply"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("    what to do: Swap the A and B wires"), std::string::npos) << r.out;
}

// Each bad option set must exit 2. Every set has two elements, so args[1] is always there for the
// message.
TEST(CliDiagnose, BadOptionsAreUsageErrors) {
    SimChild sim({"--address", "5"});
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--seconds", "0"}, {"--seconds", "601"},
          {"--addresses", "0,300"}, {"--addresses", "five"}}) {
        std::vector<std::string> argv{cliPath(), "--port", sim.portPath(), "diagnose"};
        argv.insert(argv.end(), args.begin(), args.end());
        const ProgramResult r = runProgram(argv, 10000);
        EXPECT_EQ(r.exitCode, 2) << args[0] << " " << args[1] << "\n" << describe(r);
    }
}

// A minute of a clean line: no noise, echo, slow reply or missed one shows up by chance.
TEST(CliDiagnose, AMinuteOfACleanLineRaisesNoAlarm) {
    // 80 s allows for the 60 s diagnosis plus start-up and reporting before runProgram gives up.
    Diagnosis d({"--address", "5"}, {"--address", "5", "--seconds", "60"}, 80000);
    ASSERT_TRUE(d.doc.is_object()) << describe(d.result);
    EXPECT_EQ(d.result.exitCode, 0) << describe(d.result);
    EXPECT_EQ(d.keys(), std::set<std::string>{"healthy"}) << describe(d.result);
}

}  // namespace
}  // namespace dz::test
