#pragma once

// The simulator stands in for a sensor, which answers on a processor of its own however busy
// the technician's computer is. On a test machine running many tests at once it would queue
// behind them instead, and a reply held up past the tool's 60 ms of silence is a time-out the
// tool rightly counts but the test did not cause. A higher scheduling priority lets it answer
// when its turn comes, as the device would.
#include <sys/resource.h>
#include <sys/types.h>

namespace dz::test {

// Best effort: without the right to raise a priority the simulator runs as it is.
inline void letTheDeviceKeepItsPace(pid_t simulator) {
    if (simulator > 0) ::setpriority(PRIO_PROCESS, static_cast<id_t>(simulator), -10);
}

}  // namespace dz::test
