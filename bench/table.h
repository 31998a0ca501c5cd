#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dz::bench {

// One figure of the tool beside its reference. A value that could not be measured is empty
// and `note` says why; the ratio is the tool's value over the reference's.
struct Row {
    Row(std::string measure, std::string unit, std::optional<double> tool,
        std::string reference = {}, std::optional<double> referenceValue = {},
        std::string goal = {}, std::optional<bool> met = {}, std::string note = {})
        : measure(std::move(measure)),
          unit(std::move(unit)),
          tool(tool),
          reference(std::move(reference)),
          referenceValue(referenceValue),
          goal(std::move(goal)),
          met(met),
          note(std::move(note)) {}

    std::string measure;
    std::string unit;
    std::optional<double> tool;
    std::string reference;  // what the tool is held against, "" for an absolute goal
    std::optional<double> referenceValue;
    std::string goal;
    std::optional<bool> met;
    std::string note;

    std::optional<double> ratio() const;
};

// The bench's single table: measure, unit, DAzaderi, reference, its value, ratio, goal, met.
std::string formatTable(const std::vector<Row>& rows);

// A number with about four significant digits, without exponent for everyday magnitudes.
std::string formatNumber(double value);

}  // namespace dz::bench
