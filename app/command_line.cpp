/*
 * Answers the window program's command line before any application object exists. Help and version
 * print to `out` with exit code 0. Parse errors and stray positional arguments print to `err` with
 * code 2. Otherwise no code is returned, and a path given with --bus is passed back so the window
 * starts on it.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QStringList>

#ifndef DAZADERI_PRODUCT_VERSION
// Empty when the build defines no version, so --version then prints just the program name.
#define DAZADERI_PRODUCT_VERSION ""
#endif

namespace dz::app {

namespace {

constexpr const char* kProgram = "dazaderi";

}  // namespace

std::optional<int> answerCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err, std::string* busFile) {
    // The parser takes the first entry as the program name, so the fixed name goes first and
    // argv[0] is skipped.
    QStringList arguments{QString::fromLatin1(kProgram)};
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // With no arguments, the window starts without any parsing.
    if (arguments.size() == 1) return std::nullopt;

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Configure and monitor a Quorlex field sensor over Modbus RTU: pick the serial port and\n"
        "the line settings in the window and press Connect. dazaderi-cli does the same from a\n"
        "script; dazaderi-sim plays a sensor on a pseudo-terminal.");
    // Qt's own help option would also offer --help-all with Qt's options, which this program
    // does not take.
    const QCommandLineOption help({"h", "help"}, "Shows this help and exits.");
    const QCommandLineOption version({"v", "version"}, "Shows the version and exits.");
    const QCommandLineOption bus(
        "bus", "Opens the bus window on this bus file and polls its sensors.", "FILE");
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(bus);
    // Unknown options, and --bus with no FILE after it, end here with code 2.
    if (!parser.parse(arguments)) {
        err << kProgram << ": " << parser.errorText().toStdString() << "\n"
            << "Try '" << kProgram << " --help'.\n";
        return 2;
    }
    if (!parser.positionalArguments().isEmpty()) {
        err << kProgram << ": unexpected argument '"
            << parser.positionalArguments().first().toStdString() << "'\n"
            << "Try '" << kProgram << " --help'.\n";
        return 2;
    }
    // Help is checked before version, so when both are given only the help is printed.
    if (parser.isSet(help)) {
        // Without an application object the parser does not know the program's name.
        out << parser.helpText()
                   .replace(QLatin1String("<executable_name>"), QLatin1String(kProgram))
                   .toStdString();
        return 0;
    }
    if (parser.isSet(version)) {
        out << kProgram << " " << DAZADERI_PRODUCT_VERSION << "\n";
        return 0;
    }
    // Encoded back to the local 8-bit encoding that argv was read in. Without a `busFile` pointer,
    // --bus is accepted and ignored.
    if (busFile && parser.isSet(bus)) *busFile = parser.value(bus).toLocal8Bit().toStdString();
    return std::nullopt;
}

}  // namespace dz::app
