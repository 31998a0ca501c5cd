/*
 * Turns the simulator's command line into Options, checking every value before anything is opened.
 * parseOptions walks the arguments, handles the plain flags itself and passes each other option's
 * value to parseValue. It only records --bus and --sequence, because their sensors take the single
 * device's settings as defaults, whatever the argument order. It resolves those two after the loop
 * through parseBusArgument or parseSensorList, then spreads the sensors' site readings. helpText
 * builds the usage text, including a table of the known families.
 */
#include "tools/sim/sim_options.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

#include "tools/sim/sim_bus.h"
#include "tools/sim/sim_bus_file.h"
#include "tools/sim/sim_faults.h"

namespace dz::sim {

namespace {

// The position in this array is the framing index stored in the line settings; "SL" is index 4,
// which framingIndex also returns for its two longer spellings.
constexpr std::array<std::string_view, 5> kFramingNames{"8N1", "8E1", "8O1", "8N2", "SL"};

std::string upper(std::string_view text) {
    std::string s(text);
    // The cast to unsigned char keeps std::toupper defined for bytes above 127.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string familyNames() {
    std::string names;
    // A comma-separated list of the family names for the error text of an unknown --family.
    for (const auto& f : families()) names += (names.empty() ? "" : ", ") + std::string(f.name);
    return names;
}

// Only options listed here may appear with a value. parseOptions handles --help, -h, --version and
// --log before it calls this, so any other name that is missing here is refused as unknown.
bool takesValue(std::string_view option) {
    for (std::string_view known :
         {"--family", "--address", "--serial", "--options", "--baud", "--framing", "--reply-delay",
          "--reset-ms", "--fault", "--bus", "--write-bus", "--spread", "--sequence",
          "--auto-unplug"}) {
        if (option == known) return true;
    }
    return false;
}

// Sensors of one kind read alike only where they stand alike: the nth reads its irradiance
// -2, -1, 0, +1, +2 times `percent` off the line's and its temperatures 0.2 K a step.
void spreadSites(int percent, std::vector<DeviceConfig>& sensors) {
    if (percent == 0) return;
    for (size_t n = 0; n < sensors.size(); ++n) {
        // The step cycles -2, -1, 0, +1, +2 by position. With percent 10, sensor 0 gets gain 0.8
        // and offset -0.4 K, sensor 3 gets 1.1 and +0.2 K, and sensor 5 starts again at 0.8.
        const int step = static_cast<int>(n % 5) - 2;
        sensors[n].siteGain = 1.0 + step * percent / 100.0;
        sensors[n].siteOffsetC = step * 0.2;
    }
}

// Sets `out` from `text` or returns the complaint.
std::string parseValue(std::string_view option, std::string_view text, Options& out) {
    // Each numeric option passes its own upper bound, so parseUnsigned rejects out-of-range text
    // as well as malformed text.
    auto number = [&](uint64_t max) { return parseUnsigned(text, max); };
    auto bad = [&](std::string_view expected) {
        return "invalid value '" + std::string(text) + "' for " + std::string(option) +
               ": expected " + std::string(expected);
    };
    // These options change the single device. For --bus and --sequence that device later serves as
    // the defaults of every sensor.
    DeviceConfig& d = out.device;
    if (option == "--family") {
        d.family = findFamily(text);
        if (!d.family) return "unknown family '" + std::string(text) + "'; known: " + familyNames();
    } else if (option == "--address") {
        const auto n = number(247);
        // The parser's bound of 247 and the check for zero give node addresses 1 to 247.
        if (!n || *n < 1) return bad("a node address from 1 to 247");
        d.address = static_cast<uint8_t>(*n);
    } else if (option == "--serial") {
        const auto n = number(0xFFFFFFFFull);
        if (!n) return bad("a serial number from 0 to 4294967295");
        d.serial = static_cast<uint32_t>(*n);
    } else if (option == "--options") {
        const auto n = number(0xFFFF);
        if (!n) return bad("an OPTIONS word from 0 to 0xFFFF, e.g. 0x30");
        d.options = static_cast<uint16_t>(*n);
    } else if (option == "--baud") {
        const auto n = number(1000000);
        size_t index = 0;
        while (index < kBitrates.size() && (!n || kBitrates[index] != *n)) ++index;
        if (index == kBitrates.size()) return bad("9600, 19200, 38400, 57600 or 115200");
        d.line.bitrateIndex = static_cast<uint16_t>(index);
    } else if (option == "--framing") {
        // framingIndex ignores case, so "8e1" and "8E1" both work.
        const auto index = framingIndex(text);
        if (!index) return bad("8N1, 8E1, 8O1, 8N2 or SL");
        d.line.framingIndex = *index;
    } else if (option == "--reply-delay") {
        const auto n = number(60000);
        if (!n) return bad("milliseconds from 0 to 60000");
        d.replyDelayMs = static_cast<uint16_t>(*n);
    } else if (option == "--reset-ms") {
        const auto n = number(60000);
        if (!n) return bad("milliseconds from 0 to 60000");
        d.resetMs = static_cast<int64_t>(*n);
    } else if (option == "--spread") {
        const auto n = number(20);
        if (!n) return bad("a percentage from 0 to 20");
        out.spreadPercent = static_cast<int>(*n);
    } else if (option == "--auto-unplug") {
        const auto n = number(600000);
        if (!n) return bad("milliseconds from 0 to 600000");
        out.autoUnplugMs = static_cast<int64_t>(*n);
    } else if (option == "--write-bus") {
        if (text.empty()) return bad("a file name");
        out.writeBus = std::string(text);
    } else if (option == "--fault") {
        // The spec is tried on a throwaway injector at time 0 only to catch errors now. Only the
        // text is kept, and each accepted --fault adds one entry, so repeats accumulate.
        FaultInjector trial;
        if (std::string error = trial.apply(text, 0); !error.empty()) return error;
        out.faults.emplace_back(text);
    } else {
        // Reached by any option that none of the branches above handles. parseOptions intercepts
        // --bus and --sequence before calling this.
        return "unknown option '" + std::string(option) + "'";
    }
    return {};
}

}  // namespace

namespace {

// "40": that many sensors at addresses 1 upwards, every family in turn.
std::string countedSensors(uint64_t count, const DeviceConfig& defaults,
                           std::vector<DeviceConfig>& out) {
    // "0" passes the digit check and the bound, so the lower limit is enforced here.
    if (count < 1) return "invalid --bus '0': a bus needs 1 to 247 sensors";
    out.clear();
    const auto all = families();
    for (uint64_t i = 0; i < count; ++i) {
        DeviceConfig d = defaults;
        // Sensor i gets family i modulo the number of families, so the families repeat once the
        // count exceeds them.
        d.family = &all[i % all.size()];
        // Addresses run from 1 to count. Since count is at most 247, each one fits in a byte.
        d.address = static_cast<uint8_t>(i + 1);
        // Serials count up from --serial: with --serial 100, the third sensor gets 102.
        d.serial = defaults.serial + static_cast<uint32_t>(i);
        out.push_back(d);
    }
    return {};
}

bool allDigits(std::string_view text) {
    // An empty text is not all digits, so an empty --bus value goes on to the file or list parser.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

// What --sequence cannot go with.
std::string sequenceProblem(std::string_view bus, bool oneSensor, const Options& o) {
    // A string_view that was never assigned has null data. A value taken from the arguments points
    // into them even when it is empty ("--bus="), so this tells "not given" from "given empty".
    if (bus.data() != nullptr) return "give --sequence or --bus, not both";
    if (oneSensor)
        return "--sequence names each sensor's family (and address); leave out --family and "
               "--address";
    if (!o.writeBus.empty())
        return "--write-bus describes a bus; a sequence has one sensor on the line at a time";
    return {};
}

}  // namespace

std::string parseBusArgument(std::string_view text, const DeviceConfig& defaults,
                             std::vector<DeviceConfig>& out) {
    // Digits only means a count: "40" makes 40 sensors, while "300" fails the bound of 247 and
    // gets its own message.
    if (allDigits(text)) {
        const auto count = parseUnsigned(text, 247);
        if (!count) return "invalid --bus '" + std::string(text) + "': at most 247 sensors";
        return countedSensors(*count, defaults, out);
    }
    // Text that namesBusFile accepts is read as a bus file; anything else is parsed as a
    // FAMILY@ADDRESS list.
    if (namesBusFile(text)) return readBusFile(std::string(text), defaults, out);
    return parseBus(text, defaults, out);
}

std::optional<uint16_t> framingIndex(std::string_view text) {
    const std::string name = upper(text);
    // The comparison runs after upper(), so "sl comp" and "SlComp" also give index 4, the same as
    // "SL".
    if (name == "SLCOMP" || name == "SL COMP") return 4;
    for (size_t index = 0; index < kFramingNames.size(); ++index)
        if (kFramingNames[index] == name) return static_cast<uint16_t>(index);
    return std::nullopt;
}

ParsedOptions parseOptions(std::span<const std::string_view> args) {
    ParsedOptions result;
    Options& o = result.options;
    // The default family is set before the loop so that a --family anywhere on the line replaces
    // it.
    o.device.family = findFamily("irradiance");
    std::string_view bus;
    std::string_view sequence;
    bool oneSensor = false;  // --family or --address given
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        // These flags take no value and may be repeated without effect.
        if (arg == "--help" || arg == "-h") {
            o.help = true;
            continue;
        }
        if (arg == "--version") {
            o.version = true;
            continue;
        }
        if (arg == "--log") {
            o.log = true;
            continue;
        }
        // Anything not starting with "--" is refused here, which includes single-dash forms other
        // than -h.
        if (arg.substr(0, 2) != "--") {
            result.error = "unexpected argument '" + std::string(arg) + "'";
            return result;
        }
        // Only the name before '=' is looked up. When there is no '=', find gives npos and substr
        // keeps the whole argument.
        if (!takesValue(arg.substr(0, arg.find('=')))) {
            result.error = "unknown option '" + std::string(arg) + "'";
            return result;
        }
        std::string_view value;
        // "--name=value" takes everything after the first '=', which may be empty. Otherwise the
        // next argument is consumed as the value even if it starts with "--": "--family --log"
        // asks for a family named "--log".
        if (const size_t eq = arg.find('='); eq != std::string_view::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            result.error = "option '" + std::string(arg) + "' needs a value";
            return result;
        }
        // --bus and --sequence are only remembered here; a repeated one keeps its last value.
        if (arg == "--bus") {
            bus = value;
            continue;
        }
        if (arg == "--sequence") {
            sequence = value;
            continue;
        }
        oneSensor = oneSensor || arg == "--family" || arg == "--address";
        // The first bad value ends parsing, and the arguments after it are not looked at.
        if (std::string error = parseValue(arg, value, o); !error.empty()) {
            result.error = error;
            return result;
        }
    }
    if (sequence.data() != nullptr) {
        // The sensor list is parsed only if the combination of options is acceptable. The list's
        // sensors take the single device's settings as defaults.
        result.error = sequenceProblem(bus, oneSensor, o);
        if (result.error.empty())
            result.error = parseSensorList(sequence, o.device, o.sensors, "--sequence", true);
        // The sequence flag is set even when an error was reported; callers go by result.error.
        o.sequence = true;
        // The device becomes the first sensor of the list, the one that starts on the line.
        if (result.error.empty()) o.device = o.sensors.front();
    } else if (o.autoUnplugMs >= 0) {
        result.error = "--auto-unplug moves the sensors of a --sequence; give one";
    } else if (bus.data() == nullptr) {
        // Without --bus or --sequence, the line holds just the single configured device.
        o.sensors = {o.device};
    } else if (oneSensor) {
        result.error =
            "--bus names each sensor's family and address; leave out --family and --address";
    } else {
        // The sensors take the other options (serial, OPTIONS word, line) as their defaults.
        result.error = parseBusArgument(bus, o.device, o.sensors);
        // As with a sequence, the device is set to the bus's first sensor.
        if (result.error.empty()) o.device = o.sensors.front();
    }
    // The spread is applied by position to whatever sensor list resulted, after every path above,
    // including a failed one.
    spreadSites(o.spreadPercent, o.sensors);
    return result;
}

std::string helpText() {
    std::string families;
    for (const auto& f : dz::sim::families()) {
        char line[160];
        // Each row pads the name to 12 columns and prints both firmware words as four hex digits;
        // snprintf cuts off any row longer than the buffer.
        std::snprintf(line, sizeof line, "  %-12s %04X %04X  %s\n", std::string(f.name).c_str(),
                      f.fwHigh, f.fwLow, std::string(f.summary).c_str());
        families += line;
    }
    // The first literal is wrapped in std::string so that the following + operations with families
    // and kFaultHelp build one string.
    return std::string(
               "Usage: dazaderi-sim [options]\n"
               "\n"
               "A Modbus RTU slave that behaves like a Quorlex sensor, on a pseudo-terminal.\n"
               "The first line on standard output is the path of the port to open (the\n"
               "device end of the pty, e.g. /dev/pts/5). The port is also announced as a link\n"
               "sim-<family>-<pid> in $XDG_RUNTIME_DIR/dazaderi/ports/ (or\n"
               "/tmp/dazaderi-<uid>/ports/), removed again on exit, SIGINT and SIGTERM.\n"
               "\n"
               "Options:\n"
               "  --family NAME     device family (default irradiance), see below\n"
               "  --address N       node address 1..247 (default 1)\n"
               "  --serial N        serial number, 0x8000 low / 0x8001 high word (default 230517)\n"
               "  --options 0xNN    OPTIONS word, register 0x9003 (qx2 families: bit 1 SL comp,\n"
               "                    bit 4 anemometer, bit 5 statistics, bit 7 2nd temperature\n"
               "                    on qx2rev5)\n"
               "  --baud N          bitrate the device listens at: 9600, 19200 (default),\n"
               "                    38400, 57600, 115200\n"
               "  --framing F       8N1 (default), 8E1, 8O1, 8N2 or SL (\"SL comp\", 8N1 on the wire)\n"
               "  --reply-delay N   register 0x8007 at start: the device waits N ms before\n"
               "                    each reply (default 0; the tool sets 0 to 100)\n"
               "  --reset-ms N      silence after a reset command (default 1000)\n"
               "  --spread PCT      on a bus, the sensors read apart as sensors in different\n"
               "                    places do: irradiance up to 2 x PCT % (0..20) and\n"
               "                    temperatures up to 0.4 K off one another (default 0)\n"
               "  --bus LIST        several sensors on the one port, as on an RS-485 bus, in\n"
               "                    place of --family and --address: a comma-separated list\n"
               "                    of FAMILY@ADDRESS[:BAUD[:FRAMING]], e.g.\n"
               "                    \"qx2rev5@5,wind@9:57600:8E1,stats@17\". Each sensor answers\n"
               "                    its own address at its own line settings (--baud and\n"
               "                    --framing are the default) and stays silent at others;\n"
               "                    the nth sensor has serial number --serial + n. Sensors\n"
               "                    at one address answer together: their replies collide\n"
               "                    into garbled bytes. Faults apply to every sensor, the\n"
               "                    console to the first ('status' lists them all).\n"
               "  --bus N           N sensors (1..247) at addresses 1 to N, the families below\n"
               "                    in turn, e.g. --bus 40\n"
               "  --bus FILE        the sensors of the tool's bus file (a name ending in .json,\n"
               "                    or an existing file): each at its address, family (the\n"
               "                    tool's names: irradiance, irradiance tilt, QX2, QX2 rev5,\n"
               "                    VK5 tilt, wind, air, string, dual temperature; none is\n"
               "                    irradiance) and serial number, all at the file's bitrate\n"
               "                    and framing. Its port is ignored: the simulator makes its\n"
               "                    own. A file that cannot be used is refused (exit status 2)\n"
               "  --sequence LIST   new sensors handed in one after the other, as on a\n"
               "                    commissioning bench: FAMILY[@ADDRESS[:BAUD[:FRAMING]]],...,\n"
               "                    e.g. \"qx2,qx2rev5,wind\"; a sensor without its own settings\n"
               "                    is at the factory's, address 1 at 19200 8N1 (--baud and\n"
               "                    --framing change that). Only one is on the line at a time,\n"
               "                    the first at start; the nth has serial number --serial + n.\n"
               "                    The console's commands go to the one on the line\n"
               "  --auto-unplug MS  with --sequence: MS milliseconds after a save that changed\n"
               "                    its address or line settings the sensor leaves the line and\n"
               "                    the next one comes (a commissioning test's operator)\n"
               "  --write-bus FILE  once the port is open, describe the line as a bus file the\n"
               "                    tool opens: the port (its announced link), the first\n"
               "                    sensor's bitrate and framing, and every address with\n"
               "                    label \"sim FAMILY ADDRESS\", family and serial number\n"
               "  --fault SPEC      switch a fault on at start; repeatable (see below)\n"
               "  --log             every request and reply in hex with a timestamp, on stderr\n"
               "  -h, --help        this text\n"
               "  --version         the program's version\n"
               "\n"
               "Families (firmware version 0x8002 0x8003):\n") +
           families +
           "\n"
           "Registers: live block 0x100..0x10A (values drift slowly; 0x102 status of a healthy\n"
           "device: calibration OK, settings saved, input open, PT100 OK, output OK, statistics\n"
           "OK); identity 0x8000..0x8003 (read only); configuration 0x8004..0x800B and wind\n"
           "constant 0x8030 (read/write); 0x8100=1 save, 0x8101=1 reset (unsaved settings and\n"
           "NV words are lost), 0x8300 statistics 0x1111/0x2222/0x3333/0x4444 clear,\n"
           "0xABCD save; internal temperature 0x8801; NV block 0x9000..0x900F (read/write),\n"
           "0x97FF=0xAA55 stores it with a new CRC in word 0, 0x97E0=0xA521/0xA522 measures\n"
           "the X/Y accelerometer offset (0x900B high byte / 0x900C low byte, 200 ms later).\n"
           "Functions 3, 6 and 16. Exceptions: 1 unknown function, 2 register not there or\n"
           "read only (the anemometer family refuses reads of 0x108..0x10A), 3 bad count or\n"
           "value. Requests with a bad CRC or for another address get no answer.\n"
           "A new node address (0x8004), bitrate (0x8005) or framing (0x8006) is acknowledged\n"
           "with the old one and used from the next request on. The device answers only while\n"
           "the speed, stop bits and parity set on the port match its own; otherwise it stays\n"
           "silent and says so on stderr. A pty drops the parity-enable flag, so even parity\n"
           "and no parity cannot be told apart there; odd parity can.\n"
           "\n"
           "Faults (--fault SPEC, or on standard input 'fault SPEC...'):\n" +
           kFaultHelp +
           "\n"
           "Commands on standard input, one per line; answers on standard output:\n"
           "  fault SPEC...     switch faults, e.g. 'fault drop=3 delay=100'\n"
           "  fault clear       all faults off\n"
           "  get REG [COUNT]   the values of COUNT registers (default 1) from REG, e.g.\n"
           "                    'get 0x8004 8' -> 'registers 0x8004=1 0x8005=1 ...'\n"
           "  status            counters of requests, replies and faults, and the active faults;\n"
           "                    on a bus the line's totals, then per sensor its address,\n"
           "                    family, line and requests/replies\n"
           "  status ADDRESS    the full counters of the sensors at ADDRESS\n"
           "  off ADDRESS       the sensors at ADDRESS leave the line: they hear and answer\n"
           "                    nothing, as with their wires cut ('off 9' -> 'off 9: 1 sensor')\n"
           "  on ADDRESS        they are back, their registers as they were\n"
           "  plug              with --sequence: the next sensor of the sequence is on the\n"
           "                    line (the present one leaves first)\n"
           "  plug all          with --sequence: every sensor on the line at once, at the\n"
           "                    settings each has now (as installed together)\n"
           "  unplug            with --sequence: the present sensor leaves; nothing answers\n"
           "  vanish S          the port goes (the pty closes, its announced name is removed)\n"
           "                    and comes back S seconds later under the same name, as a USB\n"
           "                    adapter pulled out and plugged in again\n"
           "  help              the command list\n"
           "  quit              end the simulator\n"
           "On exit the counters are printed on stderr.\n"
           "\n"
           "Exit status: 0 after quit or a signal, 1 when no pty could be opened or the\n"
           "--write-bus file not written, 2 for a bad argument or bus file.\n"
           "\n"
           "Examples:\n"
           "  dazaderi-sim --family qx2rev5 --options 0xB0\n"
           "  dazaderi-sim --family wind --address 7 --baud 57600 --log\n"
           "  dazaderi-sim --family stats --fault drop=5 --fault delay=80\n"
           "  dazaderi-sim --bus qx2rev5@5,wind@9:57600:8E1,stats@17\n"
           "  dazaderi-sim --bus 40 --fault noise=20 --write-bus /tmp/sim-bus.json\n"
           "  dazaderi-sim --sequence qx2,qx2rev5,wind --auto-unplug 500\n";
}

}  // namespace dz::sim
