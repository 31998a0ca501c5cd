#include "app/window_texts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <array>

#include "numbers/local_number_text.h"

namespace dz::app {

namespace {

QString translated(const char* source) {
    return QCoreApplication::translate(kWindowTextContext, source);
}

// Texts of the layers below the models, which cannot carry the models' marker: the register
// table's names and status words, the item lists, and what the connection and the polling
// put into the status bar. Listed here so that the translators' tool finds them; the window
// tests check that every text of the register table is among them.
[[maybe_unused]] constexpr const char* kBelowModels[] = {
    // status words
    QT_TRANSLATE_NOOP("Window", "OK"), QT_TRANSLATE_NOOP("Window", "FAIL"),
    QT_TRANSLATE_NOOP("Window", "SAVE"), QT_TRANSLATE_NOOP("Window", "OPEN"),
    QT_TRANSLATE_NOOP("Window", "CLOSE"), QT_TRANSLATE_NOOP("Window", "SAVED"),
    QT_TRANSLATE_NOOP("Window", "UNSAVED"),
    // status and reading names
    QT_TRANSLATE_NOOP("Window", "Cal."), QT_TRANSLATE_NOOP("Window", "NV par."),
    QT_TRANSLATE_NOOP("Window", "Dig. inp."), QT_TRANSLATE_NOOP("Window", "An. out."),
    QT_TRANSLATE_NOOP("Window", "Wdg."), QT_TRANSLATE_NOOP("Window", "NV stats"),
    QT_TRANSLATE_NOOP("Window", "Stats pending"), QT_TRANSLATE_NOOP("Window", "PT100"), QT_TRANSLATE_NOOP("Window", "Air t"),
    QT_TRANSLATE_NOOP("Window", "Wind speed"), QT_TRANSLATE_NOOP("Window", "String V"),
    QT_TRANSLATE_NOOP("Window", "Temp. 1"), QT_TRANSLATE_NOOP("Window", "Irrad"),
    QT_TRANSLATE_NOOP("Window", "Air HR"), QT_TRANSLATE_NOOP("Window", "Wind dir"),
    QT_TRANSLATE_NOOP("Window", "String I"), QT_TRANSLATE_NOOP("Window", "Temp. 2"),
    QT_TRANSLATE_NOOP("Window", "PT100 t"), QT_TRANSLATE_NOOP("Window", "Power on events"),
    QT_TRANSLATE_NOOP("Window", "Pitch"), QT_TRANSLATE_NOOP("Window", "Amb. temp"),
    QT_TRANSLATE_NOOP("Window", "Energy"), QT_TRANSLATE_NOOP("Window", "Roll"),
    QT_TRANSLATE_NOOP("Window", "Energy > thr"), QT_TRANSLATE_NOOP("Window", "Energy ext. enable"),
    QT_TRANSLATE_NOOP("Window", "Internal t"),
    // settings
    QT_TRANSLATE_NOOP("Window", "Address"), QT_TRANSLATE_NOOP("Window", "Bitrate"),
    QT_TRANSLATE_NOOP("Window", "Serial config"), QT_TRANSLATE_NOOP("Window", "Serial delay"),
    QT_TRANSLATE_NOOP("Window", "Analog output mode"),
    QT_TRANSLATE_NOOP("Window", "Analog output selection"),
    QT_TRANSLATE_NOOP("Window", "PT100 temperature reading"),
    QT_TRANSLATE_NOOP("Window", "Energy thr"), QT_TRANSLATE_NOOP("Window", "Wind K"),
    // item lists
    QT_TRANSLATE_NOOP("Window", "disabled"), QT_TRANSLATE_NOOP("Window", "irradiation"),
    QT_TRANSLATE_NOOP("Window", "PT100 temperature"),
    QT_TRANSLATE_NOOP("Window", "select by digital input"),
    QT_TRANSLATE_NOOP("Window", "by Modbus register"), QT_TRANSLATE_NOOP("Window", "10 minutes"),
    QT_TRANSLATE_NOOP("Window", "40 minutes"), QT_TRANSLATE_NOOP("Window", "8 hours"),
    QT_TRANSLATE_NOOP("Window", "always on"), QT_TRANSLATE_NOOP("Window", "always off"),
    QT_TRANSLATE_NOOP("Window", "off"), QT_TRANSLATE_NOOP("Window", "on"),
    // the connect button and the status bar
    QT_TRANSLATE_NOOP("Window", "Cancel"), QT_TRANSLATE_NOOP("Window", "Disconnect"),
    QT_TRANSLATE_NOOP("Window", "TxCount:"), QT_TRANSLATE_NOOP("Window", "Errors:"),
    QT_TRANSLATE_NOOP("Window", "Timeouts:"), QT_TRANSLATE_NOOP("Window", "NAKs:"),
    QT_TRANSLATE_NOOP("Window", "adapter echoes"),
};

// Texts built at run time from fixed words and parts: each part is a group of the pattern
// and a place (%1, %2) in the translated text.
struct Pattern {
    const char* expression;
    const char* source;
};
constexpr std::array kPatterns{
    Pattern{R"(^TxCount: (-?\d+)$)", QT_TRANSLATE_NOOP("Window", "TxCount: %1")},
    Pattern{R"(^Errors: (-?\d+)$)", QT_TRANSLATE_NOOP("Window", "Errors: %1")},
    Pattern{R"(^Timeouts: (-?\d+)$)", QT_TRANSLATE_NOOP("Window", "Timeouts: %1")},
    Pattern{R"(^NAKs: (-?\d+)$)", QT_TRANSLATE_NOOP("Window", "NAKs: %1")},
    Pattern{R"(^Connecting to (.+)\.\.\.$)", QT_TRANSLATE_NOOP("Window", "Connecting to %1...")},
    Pattern{R"(^no reply for (\d+) s: disconnected$)",
            QT_TRANSLATE_NOOP("Window", "no reply for %1 s: disconnected")},
    Pattern{R"(^this sensor holds (.+), which the window cannot show$)",
            QT_TRANSLATE_NOOP("Window", "this sensor holds %1, which the window cannot show")},
    // the caption's mark of the service mode
    Pattern{R"(^(.+) \(SERVICE mode\)$)", QT_TRANSLATE_NOOP("Window", "%1 (SERVICE mode)")},
    // the port of the connection comes and goes
    Pattern{R"(^(.+) went away: waiting for it to come back$)",
            QT_TRANSLATE_NOOP("Window", "%1 went away: waiting for it to come back")},
    Pattern{R"(^(.+) is back$)", QT_TRANSLATE_NOOP("Window", "%1 is back")},
    // a port the system would not open for this user (port/open_refusals.h); the command
    // stays as it is, to be pasted into a shell
    Pattern{R"(^no permission to open (.+): add yourself to the (\S+) group )"
            R"(\(sudo adduser \$USER (\S+)\) and log in again$)",
            QT_TRANSLATE_NOOP("Window", "no permission to open %1: add yourself to the %2 group "
                                        "(sudo adduser $USER %3) and log in again")},
    Pattern{R"(^no permission to open (.+): ask the administrator for read and write access to it$)",
            QT_TRANSLATE_NOOP("Window", "no permission to open %1: ask the administrator for read "
                                        "and write access to it")},
    // a plain TCP link to a serial server cannot set the server's line
    Pattern{R"(^Set the serial server of (.+) to (.+) too: a tcp:// port leaves the server's )"
            R"(line settings as they are$)",
            QT_TRANSLATE_NOOP("Window", "Set the serial server of %1 to %2 too: a tcp:// port "
                                        "leaves the server's line settings as they are")},
    // what the finder says of the line and the port
    Pattern{R"(^traffic at (.+), no valid frame$)",
            QT_TRANSLATE_NOOP("Window", "traffic at %1, no valid frame")},
    Pattern{R"(^(.+) is open already; disconnect first$)",
            QT_TRANSLATE_NOOP("Window", "%1 is open already; disconnect first")},
    Pattern{R"(^cannot open (.+)$)", QT_TRANSLATE_NOOP("Window", "cannot open %1")},
    Pattern{R"(^(.+) takes no data any more \(unplugged\?\)$)",
            QT_TRANSLATE_NOOP("Window", "%1 takes no data any more (unplugged?)")},
    Pattern{R"(^Modbus device, not a sensor of this kind \(exception (\d+)\)$)",
            QT_TRANSLATE_NOOP("Window", "Modbus device, not a sensor of this kind (exception %1)")},
    // A label with its unit ("Irrad [W/m2]", "&Bitrate [kBit/s]"): the unit stays.
    Pattern{R"(^(.+) \[(.*)\]$)", QT_TRANSLATE_NOOP("Window", "%1 [%2]")},
};

struct CompiledPattern {
    QRegularExpression expression;
    const char* source;
};

const std::vector<CompiledPattern>& compiledPatterns() {
    static const std::vector<CompiledPattern> compiled = [] {
        std::vector<CompiledPattern> out;
        for (const Pattern& p : kPatterns)
            out.push_back({QRegularExpression(QString::fromUtf8(p.expression)), p.source});
        return out;
    }();
    return compiled;
}

// Digits with a sign, a point or a comma: a value, never a text to look up.
bool isNumber(const std::string& text) {
    return text.find_first_not_of("0123456789+-.,") == std::string::npos;
}

// The parts of a pattern are shown texts themselves (a label's name), except a unit.
QString byPattern(const QString& text) {
    for (const CompiledPattern& p : compiledPatterns()) {
        const QRegularExpressionMatch m = p.expression.match(text);
        if (!m.hasMatch()) continue;
        QString out = translated(p.source);
        const bool labelWithUnit = p.source == kPatterns.back().source;
        for (int i = 1; i <= m.lastCapturedIndex(); ++i) {
            const QString part = m.captured(i);
            const bool unit = labelWithUnit && i == 2;
            out = out.arg(unit ? part : shownText(part.toStdString()));
        }
        return out;
    }
    return text;
}

}  // namespace

bool decimalCommaShown() {
    return QLocale().decimalPoint() == QStringLiteral(",");
}

QString shownText(const std::string& text) {
    if (text.empty()) return {};
    if (isNumber(text))
        return QString::fromStdString(decimalCommaShown() ? device::withDecimalComma(text) : text);
    const QString source = QString::fromStdString(text);
    const QString whole = translated(text.c_str());
    if (whole != source) return whole;
    return byPattern(source);
}

}  // namespace dz::app
