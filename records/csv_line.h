#pragma once

// One line of a CSV log as every log of this tool writes it: cells quoted where they must be,
// the line flushed at once so a crash or a pulled cable loses at most the line being written,
// and a refused write told back instead of thrown.
#include <ostream>
#include <string>
#include <vector>

namespace dz::device {

// A cell as CSV needs it: quoted when it holds a comma, a quote or a line break.
std::string csvCell(const std::string& text);

// Writes `cells` as one line and flushes it. Never throws, whatever exceptions the stream is
// set to; false when the stream refused the line, with `why` the system's reason (empty when
// it gave none).
bool putCsvLine(std::ostream& out, const std::vector<std::string>& cells, std::string& why);

}  // namespace dz::device
