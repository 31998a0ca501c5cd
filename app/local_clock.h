#pragma once

#include <ctime>
#include <string>

namespace dz::app {

// The title clock's text for a moment: local time of day "hh:nn:ss", hours 00 to 23. The
// machine's time zone is looked up again on each call, so the clock follows a laptop that
// is moved to another zone while the tool runs.
std::string localTimeOfDay(std::time_t moment);

// The same for now.
std::string localTimeOfDay();

}  // namespace dz::app
