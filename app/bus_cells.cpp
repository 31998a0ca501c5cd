/*
 * Builds the text of each bus table column from one BusRow, in the shown language. Where the row
 * has a seen snapshot with an identity, what the device reported wins; otherwise the values
 * expected for the row are used. Numbers pass through shownText so their decimal mark matches the
 * window. When a decimal comma is shown, lists are joined with "; " instead of ", ". Ages are
 * measured against a caller's `nowMs`, and times of day come from the caller's LocalTimeText.
 */
#include "app/bus_cells.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "app/window_texts.h"
#include "sensor/register_meanings.h"
#include "session/reference_comparison.h"

namespace dz::app {

// The context of the table's texts for the translators.
struct BusTable {
    // Gives BusTable a tr() whose translation context is "BusTable".
    Q_DECLARE_TR_FUNCTIONS(BusTable)
};

namespace {

QString number(uint64_t n) {
    return QString::number(n);
}

}  // namespace

QString lineSettingText(const device::LineSetting& setting) {
    return QString("%1 %2")
        .arg(setting.baud)
        .arg(QString::fromStdString(std::string(device::framingName(setting.framing))));
}

// A device that answers with another family than the row expects shows its own family here.
QString familyCell(const BusRow& row) {
    if (row.seen && row.seen->identity)
        return QString::fromStdString(device::familyName(row.seen->identity->features));
    return QString::fromStdString(row.expectedFamily);
}

QString serialCell(const BusRow& row) {
    if (row.seen && row.seen->identity) return number(row.seen->identity->serial);
    return row.expectedSerial ? number(*row.expectedSerial) : QString();
}

QString firmwareCell(const BusRow& row) {
    if (!row.seen || !row.seen->identity) return {};
    return QString::fromStdString(device::firmwareText(row.seen->identity->firmware));
}

QString readingsCell(const BusRow& row) {
    if (!row.seen) return {};
    // A decimal comma would run into a comma between readings.
    const QString between = decimalCommaShown() ? "; " : ", ";
    QStringList parts;
    for (const device::SensorReading& r : row.seen->readings) {
        QString part =
            shownText(r.meaning->name) + ' ' + shownText(device::readingText(*r.meaning, r.raw));
        // A reading with an empty unit gets neither the unit nor the space before it.
        if (*r.unit) part += ' ' + QString::fromUtf8(r.unit);
        parts << part;
    }
    return parts.join(between);
}

// Checks run in order and the first that applies decides. For example, a held row whose move
// failed is red even when it has readings, and a row moving shows only that.
StatusCell statusCell(const BusRow& row, const LocalTimeText& localTime) {
    if (row.moving) return {BusTable::tr("moving to the bus's line settings..."), std::nullopt};
    if (row.held && !row.heldAt.isEmpty() && !row.moveProblem.isEmpty())
        return {BusTable::tr("at %1: not polled; the move failed: %2")
                    .arg(row.heldAt, row.moveProblem),
                device::Color::Red};
    if (row.held && !row.heldAt.isEmpty())
        return {BusTable::tr("at %1: not polled").arg(row.heldAt), device::Color::Yellow};
    if (row.held) return {BusTable::tr("held"), std::nullopt};
    if (!row.seen) return {BusTable::tr("waiting"), std::nullopt};
    const bus::MemberState& state = row.seen->state;
    if (state.silentTurns > 0 && state.silentSinceMs) {
        // Turns the steady-clock start of the silence into wall time through the offset between
        // the two clocks at the snapshot. For example, seenAtMs 50,000, silentSinceMs 44,000 and
        // seenAtWallMs W give W − 6,000.
        const int64_t since = row.seenAtWallMs - (row.seenAtMs - *state.silentSinceMs);
        return {BusTable::tr("not answering since %1").arg(localTime(since)), device::Color::Red};
    }
    if (state.foreignSerial)
        return {BusTable::tr("another device: serial %1, expected %2")
                    .arg(number(*state.foreignSerial),
                         state.expectedSerial ? number(*state.expectedSerial) : QString("?")),
                device::Color::Yellow};
    if (state.foreignFamily)
        return {BusTable::tr("another device: %1, expected %2")
                    .arg(QString::fromStdString(*state.foreignFamily),
                         QString::fromStdString(state.expectedFamily)),
                device::Color::Yellow};
    // Answering but not yet identified still counts as waiting.
    if (!row.seen->identity) return {BusTable::tr("waiting"), std::nullopt};
    if (const device::StatusBitState* fault = device::firstFault(row.seen->status))
        return {shownText(fault->meaning->name) + ' ' + shownText(fault->text()),
                device::Color::Red};
    // With no status bits known there is nothing to judge: empty text and no colour.
    if (row.seen->status.empty()) return {QString(), std::nullopt};
    return {shownText("OK"), device::Color::Green};
}

QString referenceCell(const BusRow& row, const BusRow* reference) {
    if (!reference) return {};
    if (reference->address == row.address) return BusTable::tr("reference");
    if (!row.seen || !reference->seen) return {};
    const QString between = decimalCommaShown() ? "; " : ", ";
    QStringList parts;
    for (const device::Deviation& d :
         device::deviations(row.seen->readings, reference->seen->readings)) {
        const bool percent = d.kind == device::DeviationKind::Percent;
        // Percentages always show one decimal; kelvin deviations show the reading's decimals, but
        // at least one.
        const int decimals = percent ? 1 : std::max(1, d.meaning->decimals);
        const QString magnitude = shownText(QString::number(std::abs(d.value), 'f', decimals)
                                                .toStdString());
        // Rounded to nothing is no deviation either way.
        const bool zero = QString::number(0.0, 'f', decimals) ==
                          QString::number(std::abs(d.value), 'f', decimals);
        const QString sign = zero ? QString() : d.value < 0 ? QString("-") : QString("+");
        parts << shownText(d.meaning->name) + ' ' + sign + magnitude + (percent ? " %" : " K");
    }
    return parts.join(between);
}

QString linkCell(const BusRow& row) {
    if (!row.seen) return {};
    const device::LinkStatistics& s = row.seen->statistics;
    return BusTable::tr("%1 requests, %2 errors, %3 time-outs")
        .arg(number(s.requests), number(s.failures), number(s.timeouts));
}

QString linkDetails(const BusRow& row) {
    if (!row.seen) return {};
    const device::LinkStatistics& s = row.seen->statistics;
    return BusTable::tr(
               "Requests sent: %1\nAnswered: %2\nNot answered: %3\nAttempts timed out: %4\n"
               "Damaged replies: %5\nRefusals: %6")
        .arg(number(s.requests), number(s.answered), number(s.failures), number(s.timeouts),
             number(s.damaged), number(s.exceptions));
}

std::optional<int64_t> lastAnswerAge(const BusRow& row, int64_t nowMs) {
    if (!row.seen || !row.seen->statistics.lastAnswerMs) return std::nullopt;
    // Clamped so an answer stamped after `nowMs` shows age 0, not a negative age.
    return std::max<int64_t>(0, nowMs - *row.seen->statistics.lastAnswerMs);
}

QString lastAnswerCell(const BusRow& row, int64_t nowMs) {
    const auto age = lastAnswerAge(row, nowMs);
    if (!age) return {};
    // Under 10 s the age has one decimal (3456 ms → "3.5 s ago"). Beyond that it is whole units by
    // integer division: 23456 ms → "23 s ago", 125000 ms → "2 min ago", 7,300,000 ms → "2 h ago".
    if (*age < 10000)
        return BusTable::tr("%1 s ago")
            .arg(shownText(QString::number(*age / 1000.0, 'f', 1).toStdString()));
    if (*age < 60000) return BusTable::tr("%1 s ago").arg(*age / 1000);
    if (*age < 3600000) return BusTable::tr("%1 min ago").arg(*age / 60000);
    return BusTable::tr("%1 h ago").arg(*age / 3600000);
}

}  // namespace dz::app
