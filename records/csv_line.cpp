/*
 * Quotes cells where CSV needs it and writes one flushed line at a time, turning any stream
 * failure or exception into false with the system's reason.
 */
#include "records/csv_line.h"

#include <cerrno>
#include <cstring>

namespace dz::device {

std::string csvCell(const std::string& text) {
    // Plain text passes unchanged; a,b becomes "a,b" and a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char ch : text) {
        if (ch == '"') out += '"';
        out += ch;
    }
    return out + "\"";
}

bool putCsvLine(std::ostream& out, const std::vector<std::string>& cells, std::string& why) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) line += (i ? "," : "") + csvCell(cells[i]);
    line += "\n";
    // Cleared so that only an errno set during this write is reported as the reason.
    errno = 0;
    bool written = false;
    try {
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
        out.flush();
        written = !out.fail();
    } catch (...) {
        // A stream set to throw fails like any other: reported, not thrown on.
    }
    why = written || errno == 0 ? std::string() : std::strerror(errno);
    return written;
}

}  // namespace dz::device
