// The paced polling heartbeat: the pacer on its own with a hand-moved clock, then the whole
// model ticked every period beside the same model ticked through the pacer, on one virtual
// clock with the same device and the same user, which must put the same frames on the wire at
// the same moments, end a silent link at the same moment, and show the same counters.
#include <gtest/gtest.h>

#include <optional>

#include "session/tick_pacer.h"
#include "fake_device.h"

namespace dz::test {
namespace {

using device::TickPacer;

// A pacer over a clock the test moves; "wake-ups" are delivered by `advanceTo`, with the
// event-loop boundaries around each, as the application delivers them.
struct PacerRig {
    int64_t nowUs = 0;
    std::optional<int64_t> armedAtUs;
    int idleAhead = 0;
    int ticks = 0;
    int wakeUps = 0;
    std::function<void()> duringTick;
    TickPacer pacer{100,
                    [this] {
                        ++ticks;
                        if (duringTick) duringTick();
                    },
                    [this] { return idleAhead; },
                    TickPacer::Seams{[this] { return nowUs; },
                                     [this](int64_t delayUs) { armedAtUs = nowUs + delayUs; },
                                     [this] { armedAtUs.reset(); }}};

    void advanceTo(int64_t us) {
        while (armedAtUs && *armedAtUs <= us) {
            nowUs = *armedAtUs;
            armedAtUs.reset();
            ++wakeUps;
            pacer.catchUp();
            pacer.wake();
            pacer.replan();
        }
        nowUs = us;
    }
    // Something else happens now (a key, a reply): the boundaries around it.
    void event(const std::function<void()>& what = {}) {
        pacer.catchUp();
        if (what) what();
        pacer.replan();
    }
};

TEST(TickPacer, WithNothingIdleItTicksEveryPeriodLikeAPeriodicTimer) {
    PacerRig rig;
    rig.pacer.start();
    EXPECT_TRUE(rig.pacer.active());
    EXPECT_EQ(rig.armedAtUs, 100'000);
    rig.advanceTo(1'000'000);
    EXPECT_EQ(rig.ticks, 10);
    EXPECT_EQ(rig.wakeUps, 10);
    rig.pacer.stop();
    EXPECT_FALSE(rig.pacer.active());
    EXPECT_FALSE(rig.armedAtUs);
    rig.advanceTo(2'000'000);
    EXPECT_EQ(rig.ticks, 10);
}

TEST(TickPacer, SleepsThroughIdleTicksAndRunsThemWithTheNextBusyOne) {
    PacerRig rig;
    rig.idleAhead = 9;
    rig.pacer.start();
    EXPECT_EQ(rig.armedAtUs, 1'000'000);  // nine idle ticks, then the tenth is due
    rig.advanceTo(999'999);
    EXPECT_EQ(rig.ticks, 0);
    rig.advanceTo(1'000'000);
    EXPECT_EQ(rig.ticks, 10);
    EXPECT_EQ(rig.wakeUps, 1);
}

TEST(TickPacer, AnEventFirstRunsTheIdleTicksWhoseTimeHasComeAndMayShortenTheSleep) {
    PacerRig rig;
    rig.idleAhead = 9;
    rig.pacer.start();
    rig.advanceTo(350'000);
    int ticksSeenByTheEvent = -1;
    rig.event([&] {
        ticksSeenByTheEvent = rig.ticks;
        rig.idleAhead = 0;  // the event gave the next tick work
    });
    EXPECT_EQ(ticksSeenByTheEvent, 3);  // 100, 200 and 300 ms ran before it
    EXPECT_EQ(rig.armedAtUs, 400'000);  // the grid holds
    rig.advanceTo(400'000);
    EXPECT_EQ(rig.ticks, 4);

    // An event can lengthen the sleep as well, on the same grid.
    rig.event([&] { rig.idleAhead = 5; });
    EXPECT_EQ(rig.armedAtUs, 1'000'000);
}

TEST(TickPacer, ATickThatStopsOrRestartsItEndsTheRunOfIdleTicks) {
    PacerRig stopping;
    stopping.idleAhead = 9;
    stopping.duringTick = [&] {
        if (stopping.ticks == 4) stopping.pacer.stop();
    };
    stopping.pacer.start();
    stopping.advanceTo(2'000'000);
    EXPECT_EQ(stopping.ticks, 4);
    EXPECT_FALSE(stopping.pacer.active());
    EXPECT_FALSE(stopping.armedAtUs);

    PacerRig restarting;
    restarting.duringTick = [&] {
        if (restarting.ticks == 2) restarting.pacer.start();
    };
    restarting.pacer.start();
    restarting.advanceTo(250'000);
    EXPECT_EQ(restarting.ticks, 2);
    EXPECT_EQ(restarting.armedAtUs, 300'000);  // a new grid from the restart at 200 ms
}

TEST(TickPacer, AWakeUpMoreThanAPeriodLateDropsTheMissedTicks) {
    PacerRig rig;
    rig.pacer.start();
    rig.nowUs = 430'000;  // the program was held up; the 100 ms wake-up comes now
    rig.armedAtUs.reset();
    rig.pacer.wake();
    EXPECT_EQ(rig.ticks, 1);
    EXPECT_EQ(rig.armedAtUs, 530'000);
}

// ---- the model, ticked every period and through the pacer ----

constexpr int kPeriodMs = 100;
constexpr int kRxMs = 5;
constexpr int kReplyAfterMs = 2;
constexpr uint32_t kPlainFw = 0x80000300;  // irradiance, 3 live registers

// One model on a virtual millisecond clock: polling ticks on the 100 ms grid (plain) or from
// a pacer over the same clock (paced), receive ticks every 5 ms from the moment the receive
// timer starts, and a device that answers 2 ms after each request unless told to be silent.
class Timeline {
  public:
    explicit Timeline(bool paced) {
        if (paced) {
            m_pacer = std::make_unique<TickPacer>(
                kPeriodMs, [this] { rig.model->TimerPollingTimer(); },
                [this] { return rig.model->IdlePollingTicksAhead(); },
                TickPacer::Seams{[this] { return m_nowMs * 1000; },
                                 [this](int64_t delayUs) { m_wakeAtMs = m_nowMs + delayUs / 1000; },
                                 [this] { m_wakeAtMs.reset(); }});
            rig.pollingSeam = m_pacer.get();
        }
        dev.regs[0x100] = 812;
        dev.regs[0x101] = 215;
        rig.start();
    }

    // What the user does, by the millisecond.
    std::map<int64_t, std::function<void(device::FormMainModel&)>> user;
    // From then on the device answers nothing.
    std::optional<int64_t> silentFromMs;

    void run(int64_t untilMs) {
        for (m_nowMs = 0; m_nowMs <= untilMs; ++m_nowMs) step();
    }

    ModelRig rig;
    FakeDevice dev{kPlainFw};
    std::vector<std::string> wire;       // "time: frame" per request
    std::vector<std::string> counters;   // "time: panels" whenever the status bar changed
    std::optional<int64_t> releasedAtMs;  // when the connection ended
    int pollWakeUps = 0;

  private:
    // Every event as the application delivers it: between the two event-loop boundaries.
    void around(const std::function<void()>& what) {
        if (m_pacer) m_pacer->catchUp();
        what();
        if (m_pacer) m_pacer->replan();
        follow();
    }

    void step() {
        // At one moment: the polling tick first, then the receive tick, the device, the user.
        if (m_pacer && m_wakeAtMs && *m_wakeAtMs <= m_nowMs) {
            m_wakeAtMs.reset();
            ++pollWakeUps;
            around([this] { m_pacer->wake(); });
        } else if (!m_pacer && m_pollStartMs && m_nowMs > *m_pollStartMs &&
                   (m_nowMs - *m_pollStartMs) % kPeriodMs == 0) {
            ++pollWakeUps;
            around([this] { rig.pollTick(); });
        }
        if (m_rxStartMs && m_nowMs > *m_rxStartMs && (m_nowMs - *m_rxStartMs) % kRxMs == 0)
            around([this] { rig.rxTick(); });
        if (m_replyAtMs && *m_replyAtMs == m_nowMs) {
            m_replyAtMs.reset();
            rig.port.feed(dev.replyTo(rig.port.lastWritten()));
        }
        if (auto it = user.find(m_nowMs); it != user.end()) around([&] { it->second(*rig.model); });
    }

    // The timers' starts as Qt timers see them, the device's side of each new request, and
    // what the window shows.
    void follow() {
        if (rig.pollingTimer.active() && !m_pollStartMs) m_pollStartMs = m_nowMs;
        if (!rig.pollingTimer.active()) m_pollStartMs.reset();
        if (rig.rxTimer.active() && !m_rxStartMs) m_rxStartMs = m_nowMs;
        if (!rig.rxTimer.active()) m_rxStartMs.reset();
        while (m_seen < rig.port.written.size()) {
            wire.push_back(std::to_string(m_nowMs) + ": " + hex(rig.port.written[m_seen++]));
            if (!silentFromMs || m_nowMs < *silentFromMs) m_replyAtMs = m_nowMs + kReplyAfterMs;
        }
        const auto& bar = rig.model->c.StatusBar1;
        const std::string shown =
            bar.panel(0) + " " + bar.panel(1) + " " + bar.panel(2) + " " + bar.panel(3);
        if (counters.empty() || counters.back().substr(counters.back().find(':') + 2) != shown)
            counters.push_back(std::to_string(m_nowMs) + ": " + shown);
        const bool linked = rig.model->c.SpeedButtonConnect.down();
        if (m_wasLinked && !linked && !releasedAtMs) releasedAtMs = m_nowMs;
        m_wasLinked = linked;
    }

    std::unique_ptr<TickPacer> m_pacer;
    int64_t m_nowMs = 0;
    std::optional<int64_t> m_wakeAtMs;
    std::optional<int64_t> m_pollStartMs;
    std::optional<int64_t> m_rxStartMs;
    std::optional<int64_t> m_replyAtMs;
    size_t m_seen = 0;
    bool m_wasLinked = false;
};

// The same story told to both timelines.
void tell(Timeline& t) {
    t.user[10] = [](device::FormMainModel& m) { m.c.SpeedButtonConnect.press(); };
    // A Read all between two cyclic reads, then a Save pressed while a reply is awaited.
    t.user[3'456] = [](device::FormMainModel& m) { m.c.ButtonRead.click(); };
    t.user[5'001] = [](device::FormMainModel& m) { m.c.ButtonSave.click(); };
    // A new energy threshold typed in.
    t.user[7'777] = [](device::FormMainModel& m) { m.c.LabeledEditEnergyThr.setText("250"); };
    // The device goes quiet for good: attempts fail, counters move, the watchdog ends it.
    t.silentFromMs = 12'050;
}

TEST(PacedPolling, PutsTheSameFramesOnTheWireAtTheSameMomentsWithAFractionOfTheWakeUps) {
    Timeline plain(false);
    Timeline paced(true);
    tell(plain);
    tell(paced);
    plain.run(25'000);
    paced.run(25'000);

    ASSERT_GT(plain.wire.size(), 20u);
    EXPECT_EQ(paced.wire, plain.wire);
    EXPECT_EQ(paced.counters, plain.counters);
    ASSERT_TRUE(plain.releasedAtMs);
    EXPECT_EQ(paced.releasedAtMs, plain.releasedAtMs);
    EXPECT_EQ(paced.rig.model->engine.SilenceTicks, plain.rig.model->engine.SilenceTicks);
    EXPECT_EQ(paced.rig.model->PollCountdown, plain.rig.model->PollCountdown);
    // While the link is healthy the paced timeline wakes about once per cyclic read.
    EXPECT_LT(paced.pollWakeUps * 3, plain.pollWakeUps);
}

// What makes a coming tick busy, one cause at a time, on a healthy link between two reads.
TEST(PacedPolling, IdleTicksAheadEndAtTheFirstTickWithWork) {
    struct Case {
        const char* what;
        std::function<void(device::FormMainModel&)> change;
        int expected;
    };
    const std::vector<Case> cases{
        {"nothing: the command slots up to the next read", [](auto&) {}, 6},
        {"a pending command", [](auto& m) { m.pending.CmdSave = true; }, 0},
        {"the internal temperature due", [](auto& m) { m.ExtraReadingDue = true; }, 0},
        {"the identity read due", [](auto& m) { m.InfoCountdown = 0; }, 0},
        {"a count the status bar does not show yet", [](auto& m) { ++m.engine.TimeoutCount; }, 0},
        {"the watchdog's last tick comes first", [](auto& m) { m.engine.SilenceTicks = 56; }, 3},
        {"the watchdog's tick is the next", [](auto& m) { m.engine.SilenceTicks = 59; }, 0},
    };
    for (const Case& c : cases) {
        ModelRig rig;
        auto& m = rig.start();
        FakeDevice dev(kPlainFw);
        connectTo(rig, dev);
        runTicks(rig, dev, 5);  // two slots, the first read, two slots: six slots to go
        ASSERT_EQ(m.PollCountdown, 7) << c.what;
        rig.pollTick();  // shows the counters of the last read
        c.change(m);
        EXPECT_EQ(m.IdlePollingTicksAhead(), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace dz::test
