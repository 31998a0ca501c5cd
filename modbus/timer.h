#pragma once

namespace dz {

// A periodic timer as the core sees it: the owner of the handler decides when it runs, the
// timer only reports ticks. The application binds it to a QTimer; tests tick it by hand.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool active() const = 0;
};

// A timer that never fires by itself: tests and the headless core tick it by hand.
class ManualTimer final : public Timer {
public:
    void start() override { m_active = true; }
    void stop() override { m_active = false; }
    bool active() const override { return m_active; }

private:
    bool m_active = false;
};

}  // namespace dz
