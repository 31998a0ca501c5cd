/*
 * Builds the bench's single text table. Each row becomes nine cell strings, with numbers passed
 * through formatNumber and ratios through Row::ratio; each column is then as wide as its longest
 * cell or header, and the output is the header, a dash rule, the rows, and the notes in order of
 * first use.
 */
#include "bench/table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace dz::bench {

std::optional<double> Row::ratio() const {
    // No tool value, no reference value or a reference of zero gives no ratio, so the table shows
    // an empty cell instead of dividing by zero.
    if (!tool || !referenceValue || *referenceValue == 0) return std::nullopt;
    return *tool / *referenceValue;
}

std::string formatNumber(double value) {
    char text[32];
    const double magnitude = std::fabs(value);
    // Worked: 12345678 gives "1.23e+07", 250.4 gives "250", 42 gives "42", 3.14159 gives "3.14"
    // and 0.012345 gives "0.0123"; using the magnitude sends negative values down the same branch.
    if (magnitude >= 1e7) {
        std::snprintf(text, sizeof text, "%.3g", value);
    } else if (magnitude >= 100 || value == std::floor(value)) {
        std::snprintf(text, sizeof text, "%.0f", value);
    } else if (magnitude >= 1) {
        std::snprintf(text, sizeof text, "%.2f", value);
    } else {
        std::snprintf(text, sizeof text, "%.3g", value);
    }
    return text;
}

std::string formatTable(const std::vector<Row>& rows) {
    const std::vector<std::string> header{"Measure", "Unit", "DAzaderi", "Reference", "Ref. value",
                                          "Ratio", "Goal", "Met", "Note"};
    // Notes are numbered once each; rows that share one point at the same number.
    std::vector<std::string> notes;
    auto noteNumber = [&](const std::string& note) -> std::string {
        if (note.empty()) return "";
        auto it = std::find(notes.begin(), notes.end(), note);
        // The first sighting appends the note, so numbering follows first use: notes a, b, a give
        // [1], [2], [1].
        if (it == notes.end()) it = notes.insert(notes.end(), note);
        return "[" + std::to_string(it - notes.begin() + 1) + "]";
    };
    std::vector<std::vector<std::string>> cells;
    for (const Row& r : rows) {
        const auto ratio = r.ratio();
        std::string met = r.met ? (*r.met ? "yes" : "NO") : "";
        // A row with no tool value reads "n/a" under Met whatever met holds.
        if (!r.tool) met = "n/a";
        cells.push_back({r.measure, r.unit, r.tool ? formatNumber(*r.tool) : "-", r.reference,
                         r.referenceValue ? formatNumber(*r.referenceValue) : "",
                         ratio ? formatNumber(*ratio) + "x" : "", r.goal, met,
                         noteNumber(r.note)});
    }
    std::vector<size_t> width(header.size());
    for (size_t c = 0; c < header.size(); ++c) {
        width[c] = header[c].size();
        for (const auto& row : cells) width[c] = std::max(width[c], row[c].size());
    }
    auto line = [&](const std::vector<std::string>& row) {
        std::string out = "|";
        for (size_t c = 0; c < row.size(); ++c) {
            out += " " + row[c] + std::string(width[c] - row[c].size(), ' ') + " |";
        }
        return out + "\n";
    };
    std::string out = line(header);
    std::string rule = "|";
    // Two dashes more than each width, matching the space on each side of a cell.
    for (size_t w : width) rule += std::string(w + 2, '-') + "|";
    out += rule + "\n";
    for (const auto& row : cells) out += line(row);
    if (!notes.empty()) out += "\n";
    for (size_t i = 0; i < notes.size(); ++i) {
        out += "[" + std::to_string(i + 1) + "] " + notes[i] + "\n";
    }
    return out;
}

}  // namespace dz::bench
