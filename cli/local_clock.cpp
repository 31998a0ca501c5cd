#include "cli/local_clock.h"

#include <chrono>
#include <ctime>

namespace dz::cli {

device::LocalTimestamp localNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    std::tm utc{};
#ifdef _WIN32
    localtime_s(&local, &t);
    gmtime_s(&utc, &t);
#else
    localtime_r(&t, &local);
    gmtime_r(&t, &utc);
#endif
    // The offset is local minus UTC as calendar times, so it holds on either side of a
    // daylight saving change and on systems without tm_gmtoff.
    utc.tm_isdst = local.tm_isdst;
    const auto offset = static_cast<long>(std::difftime(std::mktime(&local), std::mktime(&utc)));
    device::LocalTimestamp ts;
    ts.year = local.tm_year + 1900;
    ts.month = local.tm_mon + 1;
    ts.day = local.tm_mday;
    ts.hour = local.tm_hour;
    ts.minute = local.tm_min;
    ts.second = local.tm_sec;
    ts.millisecond =
        static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    ts.utcOffsetMinutes = static_cast<int>(offset / 60);
    return ts;
}

}  // namespace dz::cli
