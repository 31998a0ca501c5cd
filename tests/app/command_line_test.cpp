// The window's command line: --help and --version answered without a display, a bus file taken
// for the window, the rest refused.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace dz::app {
namespace {

// What answerCommandLine produced: an exit code when the program should end at once, or no code
// when the window should start, plus what it wrote to each stream.
struct Answer {
    std::optional<int> code;
    std::string out;
    std::string err;
};

// Prepends a program path as argv[0], as a real launch has, so each test lists only its options.
Answer answer(std::vector<const char*> args) {
    args.insert(args.begin(), "/usr/bin/dazaderi");
    std::ostringstream out, err;
    // args.data() stays valid through the call because args lives until the function returns.
    const auto code = answerCommandLine(static_cast<int>(args.size()), args.data(), out, err);
    return {code, out.str(), err.str()};
}

TEST(CommandLine, NoArgumentsStartTheWindow) {
    const Answer a = answer({});
    EXPECT_FALSE(a.code.has_value());
    // Starting the window prints nothing on either stream.
    EXPECT_EQ(a.out + a.err, "");
}

TEST(CommandLine, VersionIsTheProjects) {
    for (const char* option : {"--version", "-v"}) {
        const Answer a = answer({option});
        EXPECT_EQ(a.code, 0) << option;
        // The version macro is joined to the literals around it at compile time.
        EXPECT_EQ(a.out, "dazaderi " DAZADERI_VERSION "\n") << option;
        EXPECT_EQ(a.err, "") << option;
    }
}

TEST(CommandLine, HelpNamesTheProgramAndItsOptions) {
    for (const char* option : {"--help", "-h"}) {
        const Answer a = answer({option});
        EXPECT_EQ(a.code, 0) << option;
        // rfind from position 0 matches only at the start, so the usage line must come first.
        EXPECT_EQ(a.out.rfind("Usage: dazaderi [options]", 0), 0u) << a.out;
        for (const char* word : {"--help", "--version", "Modbus RTU", "dazaderi-cli"})
            EXPECT_NE(a.out.find(word), std::string::npos) << word << " in\n" << a.out;
    }
}

TEST(CommandLine, ABusFileIsHandedToTheWindow) {
    // A path with a space arrives as one argument and must reach busFile whole.
    std::vector<const char*> args{"/usr/bin/dazaderi", "--bus", "/srv/plant/line 2.json"};
    std::ostringstream out, err;
    std::string busFile;
    const auto code =
        answerCommandLine(static_cast<int>(args.size()), args.data(), out, err, &busFile);
    EXPECT_FALSE(code.has_value()) << err.str();
    EXPECT_EQ(busFile, "/srv/plant/line 2.json");
    EXPECT_NE(answer({"--help"}).out.find("--bus <FILE>"), std::string::npos);
}

TEST(CommandLine, AnythingElseIsRefusedWithExitTwo) {
    // An unknown option, Qt's own -platform, a bare port, an extra word after --version, and --bus
    // without its file: each refused the same way.
    const std::vector<std::vector<const char*>> cases{
        {"--colour"}, {"-platform", "offscreen"}, {"/dev/ttyUSB0"}, {"--version", "extra"},
        {"--bus"}};
    for (const auto& args : cases) {
        const Answer a = answer(args);
        EXPECT_EQ(a.code, 2) << args[0];
        EXPECT_EQ(a.out, "") << args[0];
        EXPECT_NE(a.err.find("Try 'dazaderi --help'."), std::string::npos) << a.err;
    }
}

}  // namespace
}  // namespace dz::app
