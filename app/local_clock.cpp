#include "app/local_clock.h"

#include <time.h>

namespace dz::app {

namespace {

void putTwoDigits(char* at, int value) {
    at[0] = static_cast<char>('0' + value / 10 % 10);
    at[1] = static_cast<char>('0' + value % 10);
}

}  // namespace

// The clock runs every second for as long as the tool does, so it is built from the C
// library's conversion directly rather than through a locale-aware date formatter.
std::string localTimeOfDay(std::time_t moment) {
    tzset();
    std::tm local{};
#ifdef _WIN32
    if (localtime_s(&local, &moment) != 0) return "00:00:00";
#else
    if (localtime_r(&moment, &local) == nullptr) return "00:00:00";
#endif
    std::string text = "00:00:00";
    putTwoDigits(&text[0], local.tm_hour);
    putTwoDigits(&text[3], local.tm_min);
    putTwoDigits(&text[6], local.tm_sec);
    return text;
}

// Not std::time on Linux: there it reads the coarse clock, which turns to the next second up
// to a scheduler tick after the real one (and after Qt's clock).
std::string localTimeOfDay() {
#ifdef _WIN32
    return localTimeOfDay(std::time(nullptr));
#else
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return localTimeOfDay(now.tv_sec);
#endif
}

}  // namespace dz::app
