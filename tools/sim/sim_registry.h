#pragma once

#include <sys/types.h>

#include <string>

namespace dz::sim {

// The per-user directory where simulators announce their ports, so that port lists can show
// them: $XDG_RUNTIME_DIR/dazaderi/ports, or /tmp/dazaderi-<uid>/ports without that variable
// (or with it empty).
std::string portsDirectory(const char* xdgRuntimeDir, uid_t uid);

// Creates the last two levels of `dir` (the ports directory and its parent) with mode 0700.
// A level that exists must be ours and not a symbolic link, since others could otherwise
// redirect the links we make. On failure returns false with the reason in `error`.
bool ensurePrivateDirectory(const std::string& dir, std::string& error);

// Removes the links "sim-<anything>-<pid>" in `dir` whose process is gone or whose target no
// longer exists. Other entries are never touched. Returns how many were removed.
int removeStaleLinks(const std::string& dir);

// One link in the ports directory, removed again when the object goes.
class PortRegistration {
public:
    PortRegistration() = default;
    PortRegistration(const PortRegistration&) = delete;
    PortRegistration& operator=(const PortRegistration&) = delete;
    ~PortRegistration() { remove(); }

    // Makes `dir`/`name` a symbolic link to `target`, replacing an older link of that name.
    bool create(const std::string& dir, const std::string& name, const std::string& target,
                std::string& error);

    // Idempotent; only removes the link if it still points at our target.
    void remove();

    const std::string& linkPath() const { return m_linkPath; }

private:
    std::string m_linkPath;
    std::string m_target;
};

}  // namespace dz::sim
