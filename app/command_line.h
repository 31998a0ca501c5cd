#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace dz::app {

// The window's command line: --help and --version answered on the given streams without
// starting the window or needing a display; --bus FILE names a bus file for the bus window to
// open and poll at start (into `busFile`); anything else is refused. The exit code when the
// command line was answered; none when the window is to start.
std::optional<int> answerCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err, std::string* busFile = nullptr);

}  // namespace dz::app
