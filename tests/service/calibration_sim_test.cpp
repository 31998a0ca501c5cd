// The calibration window's real widgets over the whole core on a real link: the window model
// with Qt timers, the serial component on a pty and the sensor simulator behind it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "app/qt_timer.h"
#include "model/form_main_model.h"
#include "grid_typing.h"
#include "qt_app.h"
#include "port/zcomm.h"
#include "service/form_calibration.h"
#include "core_link_wait.h"
#include "sim_process.h"
#include "tools/sim/sim_families.h"

namespace dz::test {
namespace {

// The application's own core timer, ticking through the Qt event loop.
using LoopTimer = app::QtTimer;

// The simulator reports this serial, and SetUp waits for word 1 of the block to hold its low 16
// bits. For example, 230517 & 0xFFFF = 230517 − 3·65536 = 33909.
constexpr uint32_t kSerial = 230517;

// Each test gets its own simulator process of family(), a main model over a real serial port and
// the Qt timers, and a link that is already connected. The device's block is already read into
// NvImage, and the calibration window is shown and active.
class CalibrationOnSim : public ::testing::Test {
  protected:
    void SetUp() override {
        // The simulator's path is the pty the port opens. An empty path means the process did not
        // come up, and error() gives the reason.
        sim = std::make_unique<SimProcess>(std::vector<std::string>{
            "--family", family(), "--baud", "19200", "--serial", std::to_string(kSerial)});
        ASSERT_FALSE(sim->path().empty()) << sim->error();
        serial::UseToolPortSettings(port);
        // The seams hand the model the port and two of the timers. They also give it a fixed clock
        // string and a port list holding only the simulator's pty, as both fields of the entry.
        model = std::make_unique<device::FormMainModel>(device::Seams{
            port, rxTimer, pollingTimer, [] { return std::string("12:00:00"); },
            [this] {
                return std::vector<device::PortEntry>{{sim->path(), sim->path()}};
            },
            device::VersionInfo{"dazaderi", std::string("DAzaderi"), std::string("2.7.0.0")}});
        model->initialise(600);
        window = std::make_unique<service::FormCalibration>(*model);
        // Only the one-second timer is started here. The RX and polling timers reach the model
        // through the seams.
        secondTimer.start();

        // connected() must hold straight after the press, before any reply has come back.
        model->c.SpeedButtonConnect.press();
        ASSERT_TRUE(model->connected());
        // The connect to a QX2 device reads the block by itself.
        ASSERT_TRUE(runUntil(
            [&] {
                // SetUp waits for three things: a family flag set from the identity reply, word 1
                // matching the simulator's serial, and a quiet link. Every test then starts from
                // the device's own block with nothing in flight.
                return (model->FamilyQX2 || model->FamilyVK5) &&
                       model->NvImage[1] == (kSerial & 0xFFFF) && settled();
            },
            5000))
            << counters();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // The window is built over *model, so it goes first. FormClose runs while the port still
    // exists, and the simulator goes last.
    void TearDown() override {
        window.reset();
        // The guard is needed because SetUp may have stopped at its first assertion, before the
        // model was made.
        if (model) model->FormClose();
        model.reset();
        sim.reset();
    }

    // Runs the event loop until `done` holds or `limitMs` have passed.
    bool runUntil(const std::function<bool()>& done, int limitMs) {
        return runEventLoopUntil(done, limitMs);
    }
    // Quiet means no command waits in the pending set and the engine reports no exchange on the
    // bus.
    bool settled() const {
        return !model->pending.any() && !model->engine.BusBusy();
    }
    std::string counters() const { return linkCounters(model->engine); }

    QTableWidget* grid() { return window->grid(); }
    // Rows here are register rows 1..16, so row 1 is table row 0. Column 1 is the value.
    QString cellText(int row) { return grid()->item(row - 1, 1)->text(); }
    void click(const QString& caption) {
        for (auto* b : window->findChildren<QPushButton*>())
            if (b->text() == caption) return QTest::mouseClick(b, Qt::LeftButton);
        // The failure is non-fatal, so the test goes on and its next assertion shows what the
        // missing click left undone.
        ADD_FAILURE() << "no button " << caption.toStdString();
    }
    void typeInto(int row, const QString& text) {
        dz::test::typeIntoValueCell(grid(), row, text);
    }

    // The simulated device; VK5 tests say so.
    virtual const char* family() const { return "qx2"; }

    std::unique_ptr<SimProcess> sim;
    serial::ZComm port;
    std::unique_ptr<device::FormMainModel> model;
    // Each timer callback calls into *model. The timers are declared after model, so they are
    // destroyed before it.
    LoopTimer rxTimer{5, [this] { model->TimerRXTimer(); }};
    LoopTimer pollingTimer{100, [this] { model->TimerPollingTimer(); }};
    LoopTimer secondTimer{1000, [this] { model->Timer1sTimer(); }};
    std::unique_ptr<service::FormCalibration> window;
};

// Row 6 is word 5. The typed value is stored locally at once. After W, the local word is zeroed
// and R brings 0x2EE0 back, which proves the write reached the device.
TEST_F(CalibrationOnSim, TypedRowWrittenWithWLandsInTheDevice) {
    EXPECT_EQ(cellText(2).toStdString(), service::FormatNvValue(kSerial & 0xFFFF, 0));
    typeInto(6, "0x2EE0");
    ASSERT_EQ(model->NvImage[5], 0x2EE0);
    click("W");
    ASSERT_TRUE(runUntil([&] { return settled(); }, 3000)) << counters();

    // Forget it here, then read that row back from the device.
    typeInto(6, "0");
    ASSERT_EQ(model->NvImage[5], 0);
    click("R");
    ASSERT_TRUE(runUntil([&] { return cellText(6) == "0x2EE0"; }, 3000)) << counters();
    EXPECT_EQ(model->NvImage[5], 0x2EE0);
    // A clean run leaves both the error count and the NAK count at zero.
    EXPECT_EQ(model->engine.ErrorCount + model->engine.NakCount, 0u) << counters();
}

// R reads the row that is current when the scheduler serves the command, not the one selected at
// the click. The selection moves to row 9 before the polling tick, so word 8 returns to the
// device's value while word 2 keeps its local 7.
TEST_F(CalibrationOnSim, RReadsTheRowSelectedWhenTheCommandIsServed) {
    // This is a copy of the block as the device sent it at connect.
    const auto device = model->NvImage;
    typeInto(3, "7");  // 0x9002, changed here only
    typeInto(9, "8");  // 0x9008, changed here only
    grid()->setCurrentCell(2, 1);
    click("R");
    grid()->setCurrentCell(8, 1);  // moved before the next polling tick
    ASSERT_TRUE(runUntil([&] { return model->NvImage[8] == device[8] && settled(); }, 3000))
        << counters();
    EXPECT_EQ(model->NvImage[2], 7) << "the row selected at the click was not read";
}

TEST_F(CalibrationOnSim, SaveMakesTheDeviceStoreTheBlockAndReadAllShowsItsNewCrc) {
    const uint16_t crcBefore = model->NvImage[0];
    // Word 0 is the block's CRC, and at connect it matches the simulator's own computation.
    ASSERT_EQ(crcBefore, sim::nvBlockCrc(model->NvImage)) << "the device's own block";
    typeInto(8, "4660");  // 0x1234
    click("W");
    ASSERT_TRUE(runUntil([&] { return settled(); }, 3000)) << counters();
    click("Save");
    ASSERT_TRUE(runUntil([&] { return settled(); }, 3000)) << counters();
    // Save only makes the device store its block. The local CRC word stays as it was until a read.
    EXPECT_EQ(model->NvImage[0], crcBefore) << "Save reads nothing back";

    click("Read all");
    ASSERT_TRUE(runUntil([&] { return model->NvImage[0] != crcBefore && settled(); }, 3000))
        << counters();
    EXPECT_EQ(model->NvImage[7], 0x1234);
    // After Read all, the CRC word matches the new contents, including 0x1234 at word 7.
    EXPECT_EQ(model->NvImage[0], sim::nvBlockCrc(model->NvImage));
    // The grid text follows NvImage through the event loop, so the test waits for it.
    ASSERT_TRUE(runUntil(
        [&] { return cellText(1) == service::FormatNvValue(model->NvImage[0], 0).c_str(); }, 2000));
}

// Closing zeroes the firmware version at once. The identity and the block are then read again,
// which restores the version, replaces the local 1 in word 9 with the device's word and sets the
// family anew.
TEST_F(CalibrationOnSim, ClosingReReadsTheIdentityAndTheBlock) {
    const uint32_t fw = model->FwVersion();
    ASSERT_NE(fw, 0u);
    const uint16_t deviceWord = model->NvImage[9];
    typeInto(10, "1");  // changed here only
    ASSERT_EQ(model->NvImage[9], 1);
    click("Close");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(model->FwVersion(), 0u);
    ASSERT_TRUE(runUntil(
        [&] { return model->FwVersion() == fw && model->NvImage[9] == deviceWord && settled(); },
        5000))
        << counters();
    EXPECT_TRUE(model->FamilyQX2) << "detected again from the identity";
}

}  // namespace
}  // namespace dz::test

namespace dz::test {
namespace {

// The fixture runs the same SetUp against the vk5 simulator. The SetUp wait already accepts
// FamilyVK5.
class Vk5OnSim : public CalibrationOnSim {
  protected:
    const char* family() const override { return "vk5"; }
};

// X auto-offset makes the device measure and change the high byte of word 11. The low byte must
// come back unchanged.
TEST_F(Vk5OnSim, AutoOffsetLetsTheDeviceMeasureAndReadAllShowsItsOffset) {
    ASSERT_TRUE(model->FamilyVK5);
    const uint16_t before = model->NvImage[11];
    click("X auto-offset");
    ASSERT_TRUE(runUntil([&] { return settled(); }, 3000)) << counters();
    // The device takes a moment to measure; the automatic read-back may come before it is
    // done, so read the block until the new X offset shows.
    auto offsetChanged = [&] { return (model->NvImage[11] >> 8) != (before >> 8); };
    // The test issues at most ten Read all rounds, each waiting for a quiet link, before it
    // concludes that the offset never changed.
    for (int attempt = 0; attempt < 10 && !offsetChanged(); ++attempt) {
        click("Read all");
        ASSERT_TRUE(runUntil([&] { return settled(); }, 3000)) << counters();
    }
    ASSERT_TRUE(offsetChanged()) << "word 11 still " << model->NvImage[11];
    EXPECT_EQ(model->NvImage[11] & 0xFF, before & 0xFF) << "flags kept";
    ASSERT_TRUE(runUntil(
        [&] { return cellText(12).toStdString() == service::FormatNvValue(model->NvImage[11], 0); },
        2000));
    // The extra read rounds must not cost any errors or NAKs.
    EXPECT_EQ(model->engine.ErrorCount + model->engine.NakCount, 0u) << counters();
}

}  // namespace
}  // namespace dz::test
