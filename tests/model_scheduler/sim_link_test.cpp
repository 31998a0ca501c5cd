// The whole core on a real link: the window model with Qt timers in an event loop (no window)
// and the real serial component on a pty, against the sensor simulator.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <functional>
#include <memory>

#include "app/qt_timer.h"
#include "model/form_main_model.h"
#include "port/zcomm.h"
#include "core_link_wait.h"
#include "sim_process.h"

namespace dz::test {
namespace {

// The application's own core timer, ticking through the Qt event loop.
using LoopTimer = app::QtTimer;

int argc = 1;
char arg0[] = "device_scheduler_sim_test";
char* argv[] = {arg0, nullptr};

struct SimLink {
    explicit SimLink(std::vector<std::string> options) : sim(std::move(options)) {
        serial::UseToolPortSettings(port);
        model = std::make_unique<device::FormMainModel>(device::Seams{
            port, rxTimer, pollingTimer, [] { return std::string("12:00:00"); },
            [this] {
                return std::vector<device::PortEntry>{{sim.path(), sim.path()}};
            },
            device::VersionInfo{"dazaderi", std::string("DAzaderi"), std::string("2.7.0.0")}});
        model->initialise(600);
    }
    ~SimLink() { model->FormClose(); }

    // Runs the event loop until `done` holds or `limitMs` have passed.
    bool runUntil(const std::function<bool()>& done, int limitMs) {
        return runEventLoopUntil(done, limitMs);
    }
    bool idle() const { return !model->engine.BusBusy(); }
    bool nothingPending() const {
        return !model->pending.any();
    }
    std::string counters() const { return linkCounters(model->engine); }
    // Corrupted or refused replies. Time-outs are left out: on a loaded machine the simulator
    // may miss the 60 ms reply window now and then, and the retries cover that.
    uint32_t failures() const { return model->engine.ErrorCount + model->engine.NakCount; }
    // The reading field of the wind speed, refreshed from yellow back to the window colour.
    bool freshReading() const {
        const auto& field = *model->c.ReadingSlots[model->SlotWindSpeed];
        return !field.text().empty() && field.color() == device::Color::Window;
    }

    QCoreApplication app{argc, argv};
    SimProcess sim;
    serial::ZComm port;
    std::unique_ptr<device::FormMainModel> model;
    LoopTimer rxTimer{5, [this] { model->TimerRXTimer(); }};
    LoopTimer pollingTimer{100, [this] { model->TimerPollingTimer(); }};
};

const std::vector<std::string> kWindLegacy{"--family", "wind-legacy", "--baud", "19200"};

TEST(SimLink, ReadingsArriveAndABitrateChangeCarriesOnAtTheNewSpeed) {
    SimLink link(kWindLegacy);
    ASSERT_FALSE(link.sim.path().empty()) << link.sim.error();
    auto& m = *link.model;
    ASSERT_EQ(m.PortPath, link.sim.path());
    m.c.SpeedButtonConnect.press();
    ASSERT_TRUE(m.connected());
    ASSERT_TRUE(link.runUntil([&] { return m.HasWind && link.freshReading(); }, 4000));
    EXPECT_FALSE(m.c.LabeledEditFwVersion.text().empty());
    EXPECT_EQ(link.failures(), 0u) << link.counters();

    m.c.RadioGroupBitrate.setItemIndex(3);  // 57.6 kbit/s
    ASSERT_TRUE(link.runUntil([&] { return link.port.BaudRate() == 57600; }, 3000));
    ASSERT_TRUE(link.port.Connected());
    // Readings keep coming at the new speed without a failure: two more cyclic reads, each
    // turning the field yellow and its answer back again.
    const auto tx = m.engine.TxCount;
    auto& field = *m.c.ReadingSlots[m.SlotWindSpeed];
    int refreshed = 0;
    bool stale = false;
    field.observe([&] {
        if (field.color() == device::Color::Yellow) stale = true;
        if (field.color() == device::Color::Window && stale) {
            stale = false;
            ++refreshed;
        }
    });
    ASSERT_TRUE(link.runUntil([&] { return refreshed >= 2; }, 4000));
    EXPECT_TRUE(m.connected());
    EXPECT_GE(m.engine.TxCount, tx + 2);
    EXPECT_EQ(link.failures(), 0u) << link.counters();
    EXPECT_EQ(m.c.StatusBar1.panel(1), "Errors: 0");
    EXPECT_EQ(m.c.StatusBar1.panel(3), "NAKs: 0");
}

TEST(SimLink, WriteAllLandsInTheDevice) {
    SimLink link(kWindLegacy);
    ASSERT_FALSE(link.sim.path().empty()) << link.sim.error();
    auto& m = *link.model;
    // Settings changed while disconnected are not sent; Write all sends them.
    m.c.LabeledEditSerialDelay.setText("37");
    m.c.LabeledEditWindK.setText("1.25");
    m.LabeledEditWindKExit();
    m.c.SpeedButtonConnect.press();
    ASSERT_TRUE(link.runUntil([&] { return m.HasWind && link.idle(); }, 4000));
    // The analog output and PT100 were neither read nor entered: the user says yes.
    m.AskWriteAll = [](const auto&) { return true; };
    m.c.ButtonWrite.click();
    ASSERT_TRUE(link.runUntil([&] { return link.nothingPending() && link.idle(); }, 4000));
    EXPECT_EQ(link.failures(), 0u) << link.counters();

    // Forget them in the window, then read the device's configuration back.
    m.c.SpeedButtonConnect.press();
    m.c.LabeledEditSerialDelay.setText("5");
    m.c.LabeledEditWindK.setText("2");
    m.LabeledEditWindKExit();
    m.c.SpeedButtonConnect.press();
    ASSERT_TRUE(link.runUntil([&] { return m.HasWind && link.idle(); }, 4000));
    m.c.ButtonRead.click();
    ASSERT_TRUE(link.runUntil([&] { return !m.pending.CmdReadAll && link.idle(); }, 4000));
    EXPECT_EQ(m.c.LabeledEditSerialDelay.text(), "37");
    EXPECT_EQ(m.SerialDelayMs, 37);
    EXPECT_EQ(m.c.LabeledEditWindK.text(), "1.25000000");
    EXPECT_EQ(link.failures(), 0u) << link.counters();
}

}  // namespace
}  // namespace dz::test
