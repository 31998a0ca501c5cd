#pragma once

#include <memory>
#include <string>

#include "port/comm_port.h"

namespace dz::serial {

// One OpenConnection of a port, run on a thread of its own: a network server whose host has
// gone answers nothing, and waiting for its time limit must not hold up the caller. The
// caller looks for the outcome whenever it likes; an attempt it drops before the end is
// closed on that thread once the open returns.
class BackgroundOpen final {
  public:
    // Starts opening `port`, whose name and settings are already set. An attempt whose thread
    // cannot be started fails at once.
    explicit BackgroundOpen(std::unique_ptr<CommPort> port);
    // Drops the attempt if its outcome was not taken.
    ~BackgroundOpen();
    BackgroundOpen(const BackgroundOpen&) = delete;
    BackgroundOpen& operator=(const BackgroundOpen&) = delete;

    bool finished() const;
    // Once finished: the open port, or null when it did not open (`error` says why). Taken
    // once; the attempt is then over.
    std::unique_ptr<CommPort> take();
    std::string error() const;

  private:
    struct State;
    // The thread's work: the open, then the outcome handed over or the port closed.
    static void run(const std::shared_ptr<State>& state, std::unique_ptr<CommPort> port);
    std::shared_ptr<State> m_state;
};

}  // namespace dz::serial
