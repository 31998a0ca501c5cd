// The window when the host of its network serial server vanishes mid-connection (power, cable,
// VPN): the tool's own program (runProgram: application, main window, event loop) with one
// start-up hook that plays the user and holds the stopwatch.
//
// The hook connects the window to DZ_VANISH_PORT ("tcp://HOST:PORT") and, once replies have
// come for DZ_VANISH_AFTER_S seconds (5), runs DZ_VANISH_CMD, the shell command that makes the
// host vanish, on a thread of its own so the event loop never waits for it. After the
// watchdog has let go it presses Connect once more, with the host still gone, and waits for
// that open to end. Throughout, a 5 ms timer on the event loop notes the longest gap between
// two of its ticks: a window held up by anything (a connect waiting on the network) shows
// there. DZ_VANISH_BLOCKING_OPEN=1 makes the window's port open before it returns, for the
// comparison with a window that waits on the network.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "app/application.h"
#include "app/form_main.h"

namespace {

enum class Phase { Connecting, Polling, Vanished, Reconnecting, Done };

const char* phaseName(Phase p) {
    switch (p) {
        case Phase::Connecting:
            return "connecting";
        case Phase::Polling:
            return "connected, host there";
        case Phase::Vanished:
            return "host vanished, until the watchdog let go";
        case Phase::Reconnecting:
            return "Connect pressed with the host gone, until that open ended";
        default:
            return "done";
    }
}

struct Run : std::enable_shared_from_this<Run> {
    dz::app::FormMain* window = nullptr;
    QAbstractButton* button = nullptr;
    QElapsedTimer clock;
    Phase phase = Phase::Connecting;
    int64_t lastTickMs = -1;
    int64_t longestGapMs[5] = {};
    int64_t firstReplyMs = -1;
    int64_t lastReplyMs = -1;
    int64_t vanishStartMs = -1;
    int64_t phaseStartMs = 0;
    std::atomic<int64_t> vanishDoneMs{-1};
    std::atomic<int> vanishStatus{0};
    int64_t afterMs = 5000;
    std::string command;
};

std::string env(const char* name, const char* fallback = "") {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

void enter(Run& r, Phase p, int64_t now) {
    r.phase = p;
    r.phaseStartMs = now;
}

void finish(Run& r) {
    for (Phase p : {Phase::Connecting, Phase::Polling, Phase::Vanished, Phase::Reconnecting})
        std::printf("longest event-loop gap, %s: %lld ms\n", phaseName(p),
                    static_cast<long long>(r.longestGapMs[static_cast<int>(p)]));
    std::fflush(stdout);
    QApplication::exit(0);
}

void tick(Run& r) {
    const int64_t now = r.clock.elapsed();
    if (r.lastTickMs >= 0) {
        int64_t& longest = r.longestGapMs[static_cast<int>(r.phase)];
        longest = std::max(longest, now - r.lastTickMs);
    }
    r.lastTickMs = now;
    auto& model = r.window->model();
    const bool connected = model.connected() && !model.Connecting;
    // The engine zeroes the silence count on every accepted reply; the polling tick counts it
    // up again, so a 5 ms look sees every reply's zero.
    if (connected && model.engine.SilenceTicks == 0 && model.engine.TxCount > 0) {
        if (r.firstReplyMs < 0) r.firstReplyMs = now;
        r.lastReplyMs = now;
    }
    switch (r.phase) {
        case Phase::Connecting:
            if (r.firstReplyMs >= 0) enter(r, Phase::Polling, now);
            if (now > 20000) {
                std::printf("no reply within 20 s: %s\n", model.c.StatusBar1.message().c_str());
                finish(r);
            }
            break;
        case Phase::Polling:
            if (now - r.firstReplyMs < r.afterMs || r.vanishStartMs >= 0) break;
            r.vanishStartMs = now;
            std::thread([keep = r.shared_from_this()] {
                keep->vanishStatus = std::system(keep->command.c_str());
                keep->vanishDoneMs = keep->clock.elapsed();
            }).detach();
            enter(r, Phase::Vanished, now);
            break;
        case Phase::Vanished:
            if (model.connected()) {
                if (now - r.vanishStartMs > 60000) {
                    std::printf("still connected 60 s after the host vanished\n");
                    finish(r);
                }
                break;
            }
            std::printf("replies for %.1f s; the host vanished at %.2f s (command took %lld ms, "
                        "exit %d), %.2f s after the last accepted reply\n",
                        (r.lastReplyMs - r.firstReplyMs) / 1000.0, r.vanishStartMs / 1000.0,
                        static_cast<long long>(r.vanishDoneMs - r.vanishStartMs),
                        r.vanishStatus.load(), (r.vanishDoneMs - r.lastReplyMs) / 1000.0);
            std::printf("watchdog let go %.2f s after the last accepted reply; status bar: "
                        "\"%s\"; TxCount %u, timeouts %u\n",
                        (now - r.lastReplyMs) / 1000.0, model.c.StatusBar1.message().c_str(),
                        model.engine.TxCount, model.engine.TimeoutCount);
            std::fflush(stdout);
            enter(r, Phase::Reconnecting, now);
            r.button->click();
            break;
        case Phase::Reconnecting:
            if (model.connected() && now - r.phaseStartMs < 20000) break;
            std::printf("Connect with the host gone ended after %.2f s; status bar: \"%s\"; "
                        "panels \"%s\" \"%s\"\n",
                        (now - r.phaseStartMs) / 1000.0, model.c.StatusBar1.message().c_str(),
                        model.c.StatusBar1.panel(0).c_str(), model.c.StatusBar1.panel(2).c_str());
            enter(r, Phase::Done, now);
            finish(r);
            break;
        case Phase::Done:
            break;
    }
}

void startWhenShown() {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll] {
        dz::app::FormMain* window = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "FormMain" && w->isVisible())
                window = qobject_cast<dz::app::FormMain*>(w);
        if (!window) return;
        poll->stop();
        poll->deleteLater();
        auto run = std::make_shared<Run>();
        run->window = window;
        run->button = window->findChild<QAbstractButton*>("SpeedButtonConnect");
        run->command = env("DZ_VANISH_CMD", "true");
        run->afterMs = static_cast<int64_t>(std::atof(env("DZ_VANISH_AFTER_S", "5").c_str()) * 1000);
        if (env("DZ_VANISH_BLOCKING_OPEN") == "1") window->port().setOpensInBackground(false);
        auto& box = window->model().c.ComboBoxComPort;
        box.setItemIndex(-1);
        box.setText(env("DZ_VANISH_PORT", "tcp://127.0.0.1:4001"));
        run->clock.start();
        auto* stopwatch = new QTimer(qApp);
        stopwatch->setTimerType(Qt::PreciseTimer);
        QObject::connect(stopwatch, &QTimer::timeout, [run] { tick(*run); });
        stopwatch->start(5);
        run->button->click();
    });
    poll->start(20);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startWhenShown)

int main() {
    return dz::app::runProgram();
}
