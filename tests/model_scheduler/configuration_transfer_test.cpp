// Saving and loading a configuration over the window's own engine, with the receive and
// polling timers ticked by hand: the polling holds still, one request at a time, the file's
// values land in the device, and the window follows the device to new line settings.
#include "model/configuration_transfer.h"

#include <gtest/gtest.h>

#include <functional>

#include "fake_device.h"

namespace dz::test {
namespace {

using namespace dz::device;

constexpr uint32_t kWindFw = 0x80200100;     // anemometer input: wind constant too
constexpr uint32_t kQX2Rev5Fw = 0x90050100;  // another family

// The window's model on a scripted port with a sensor behind it that listens at one bitrate
// and one address, and answers each request once.
struct Bench {
    ModelRig rig;
    FakeDevice dev{kWindFw};
    uint32_t devBaud = 19200;
    size_t answered = 0;
    int pollTicksDuring = 0;
    int rxTicks = 0;
    size_t sentByPolls = 0;

    Bench() {
        dev.regs[0x8005] = 1;  // 19.2 kBit/s
        dev.regs[0x8007] = 3;
        dev.regs[0x8030] = 2048;
        rig.start();
        rig.connect();
        serveAndTick();
    }

    void serveAndTick() {
        if (rig.port.written.size() > answered) {
            const auto req = rig.port.written[answered++];
            const bool heard = req[0] == dev.address && rig.port.baudRate == devBaud;
            if (heard) {
                rig.port.feed(dev.replyTo(req));
                const uint16_t reg = static_cast<uint16_t>(req[2] << 8 | req[3]);
                const uint16_t value = static_cast<uint16_t>(req[4] << 8 | req[5]);
                if (req[1] == 6 && reg == 0x8004) dev.address = static_cast<uint8_t>(value);
                if (req[1] == 6 && reg == 0x8005) devBaud = bitrateAt(value);
            }
        }
        rig.rxTick();
    }

    // The window's timers go on beside the transfer: a polling tick every third receive
    // tick, and none of them may send. Each request is answered one tick after it went out.
    DeviceLink::Pump pump() {
        return [this](const std::function<bool()>& done, int limitMs) {
            for (int t = 0; t < limitMs / 5; ++t) {
                if (done()) return true;
                // A request the link sent before the last one was answered would be a second
                // one on the wire.
                EXPECT_LE(rig.port.written.size(), answered + 1);
                serveAndTick();
                if (++rxTicks % 3 == 0 && rig.model->TransferRunning) {
                    const size_t before = rig.port.written.size();
                    rig.pollTick();
                    sentByPolls += rig.port.written.size() - before;
                    ++pollTicksDuring;
                }
            }
            return done();
        };
    }

    // Polling ticks with the device answering, as the window runs between transfers.
    void poll(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            rig.pollTick();
            for (int k = 0; k < 4; ++k) serveAndTick();
        }
    }
};

TEST(ConfigurationTransfer, SaveWaitsForThePollInFlightAndReadsWhatBackupReads) {
    Bench b;
    b.poll(3);
    // A polling request goes out and is not answered yet.
    for (int i = 0; i < 20 && !b.rig.model->engine.BusBusy(); ++i) b.rig.pollTick();
    const size_t inFlight = b.rig.port.written.size();
    ASSERT_TRUE(b.rig.model->engine.BusBusy());
    const uint32_t txBefore = b.rig.model->engine.TxCount;
    Backup backup;
    {
        ConfigurationTransfer t(*b.rig.model, b.pump());
        // The poll's reply was taken before the link sent anything.
        EXPECT_EQ(b.rig.port.written.size(), inFlight);
        EXPECT_FALSE(b.rig.model->engine.BusBusy());
        ASSERT_TRUE(t.readBackup(backup));
        EXPECT_TRUE(b.rig.model->TransferRunning);
    }
    EXPECT_EQ(backup.identity.serial, 123456u);
    EXPECT_TRUE(backup.identity.features.hasWind);
    EXPECT_EQ(backup.configuration.at("serial-delay"), 3);
    EXPECT_EQ(backup.configuration.at("bitrate"), 1);
    EXPECT_EQ(backup.configuration.at("wind-k"), 2048);
    EXPECT_EQ(b.sentByPolls, 0u);
    EXPECT_GT(b.pollTicksDuring, 0);
    // The window's counters count the transfer's requests: it used the window's engine.
    EXPECT_GE(b.rig.model->engine.TxCount, txBefore + 3);
    EXPECT_FALSE(b.rig.model->TransferRunning);
    EXPECT_TRUE(b.rig.model->pending.CmdReadAll);
}

TEST(ConfigurationTransfer, LoadWritesTheDifferencesLineSettingsLastAndTheWindowFollows) {
    Bench b;
    b.poll(12);
    Backup file;
    {
        ConfigurationTransfer t(*b.rig.model, b.pump());
        ASSERT_TRUE(t.readBackup(file));
    }
    file.configuration["serial-delay"] = 7;
    file.configuration["bitrate"] = 3;  // 57.6 kBit/s
    file.configuration["wind-k"] = 1024;
    b.poll(12);

    RestorePlan plan;
    ApplyReport report;
    {
        ConfigurationTransfer t(*b.rig.model, b.pump());
        ASSERT_TRUE(t.plan(file, plan));
        ASSERT_TRUE(plan.refused.empty());
        const auto rows = differenceRows(plan);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows.back().deviceValue, "19.2");
        EXPECT_EQ(rows.back().fileValue, "57.6");
        report = t.apply(plan);
    }
    ASSERT_TRUE(report.outcome) << report.outcome.message;
    EXPECT_EQ(b.dev.regs[0x8007], 7);
    EXPECT_EQ(b.dev.regs[0x8005], 3);
    EXPECT_EQ(b.dev.regs[0x8030], 1024);
    EXPECT_EQ(b.dev.regs[0x8100], 1);  // saved
    EXPECT_EQ(b.rig.port.baudRate, 57600u);
    EXPECT_EQ(b.sentByPolls, 0u);

    // The window's Read all brings the new values into its fields and keeps the link up.
    b.poll(30);
    EXPECT_TRUE(b.rig.model->connected());
    EXPECT_EQ(b.rig.model->c.RadioGroupBitrate.itemIndex(), 3);
    EXPECT_EQ(b.rig.model->c.LabeledEditSerialDelay.text(), "7");
    EXPECT_EQ(b.rig.port.baudRate, 57600u);
}

TEST(ConfigurationTransfer, AFileOfAnotherFamilyIsRefusedWithNothingWritten) {
    Bench b;
    b.poll(12);
    Backup file;
    file.identity.firmware = kQX2Rev5Fw;
    file.identity.features = featuresOfFirmware(kQX2Rev5Fw);
    file.configuration["serial-delay"] = 9;
    RestorePlan plan;
    {
        ConfigurationTransfer t(*b.rig.model, b.pump());
        ASSERT_TRUE(t.plan(file, plan));
    }
    EXPECT_FALSE(plan.refused.empty());
    EXPECT_TRUE(plan.changes.empty());
    for (const auto& f : b.rig.port.written) EXPECT_NE(f[1], 6) << hex(f);
    EXPECT_EQ(b.dev.regs[0x8007], 3);
}

}  // namespace
}  // namespace dz::test
