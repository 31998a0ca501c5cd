#pragma once

#include <cstdint>
#include <string>

struct xcb_connection_t;

namespace dz::bench {

// Watches the X display for top-level windows being mapped, so that the start-up of any
// program, the tool's own binary included, can be timed from outside without touching it.
// Open it before starting the program so that no map is missed.
class MapWatch {
  public:
    MapWatch() = default;
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;
    ~MapWatch();

    // Connects to $DISPLAY; false with the reason when there is no display.
    bool open(std::string& error);
    // Waits up to `timeoutMs` for the next top-level, non-override-redirect window to be
    // mapped; returns CLOCK_MONOTONIC ns of its arrival, or -1 on timeout.
    int64_t waitForMap(int timeoutMs);
    // Drops events that came before now.
    void drain();

  private:
    xcb_connection_t* m_conn = nullptr;
};

}  // namespace dz::bench
