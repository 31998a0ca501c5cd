#pragma once

#include <optional>
#include <ostream>

namespace dz::app {

// The window's command line: --help and --version answered on the given streams without
// starting the window or needing a display; anything else is refused, since the program takes
// no other arguments. The exit code when the command line was answered; none when the window
// is to start.
std::optional<int> answerCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err);

}  // namespace dz::app
