#include "port/background_open.h"

#include <mutex>
#include <system_error>
#include <thread>

namespace dz::serial {

struct BackgroundOpen::State {
    mutable std::mutex mutex;
    bool finished = false;
    bool dropped = false;
    std::unique_ptr<CommPort> port;  // the open port once finished, null if it failed
    std::string error;
};

BackgroundOpen::BackgroundOpen(std::unique_ptr<CommPort> port)
    : m_state(std::make_shared<State>()) {
    // The port goes to the thread; it comes back through the state when the open ends.
    auto* raw = port.release();
    try {
        std::thread([state = m_state, raw] { run(state, std::unique_ptr<CommPort>(raw)); })
            .detach();
    } catch (const std::system_error& e) {
        delete raw;
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->finished = true;
        m_state->error = std::string("the port could not be opened: ") + e.what();
    }
}

void BackgroundOpen::run(const std::shared_ptr<State>& state, std::unique_ptr<CommPort> port) {
    const bool opened = port->OpenConnection() != 0 && port->Connected() != 0;
    std::string error = opened ? std::string() : port->LastError();
    {
        std::lock_guard<std::mutex> lock(state->mutex);
        if (!state->dropped) {
            state->finished = true;
            state->error = std::move(error);
            if (opened) state->port = std::move(port);
            return;
        }
    }
    // Nobody wants this connection any more: it is closed here, with the port.
    port.reset();
}

BackgroundOpen::~BackgroundOpen() {
    std::unique_ptr<CommPort> unwanted;
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->dropped = true;
        unwanted = std::move(m_state->port);
    }
    // An open port that was never taken is closed here; closing never waits on the network.
}

bool BackgroundOpen::finished() const {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->finished;
}

std::unique_ptr<CommPort> BackgroundOpen::take() {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return std::move(m_state->port);
}

std::string BackgroundOpen::error() const {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->error;
}

}  // namespace dz::serial
