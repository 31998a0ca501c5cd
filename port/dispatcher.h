#pragma once

#include <functional>

namespace dz::serial {

// Hands a task to the user-interface thread. Called from the event thread, so it must be
// thread-safe, and it must not block (queue the task and return): the component joins the
// event thread on close and a blocking hand-over would wait for the very thread doing the join.
using Dispatcher = std::function<void(std::function<void()>)>;

}  // namespace dz::serial
