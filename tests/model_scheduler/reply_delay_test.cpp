// The main window and a sensor set to a long reply delay: the link waits as long as the serial
// delay field says, which the user types, the finder puts there, or a read brings.
#include <gtest/gtest.h>

#include "fake_device.h"
#include "model_fixture.h"

using namespace dz;

namespace dz::test {
namespace {

constexpr uint32_t kPlainFw = 0x80000300;  // irradiance, 3 live registers
constexpr int kTicksOf100Ms = 100 / modbus::TransactionEngine::kRxIntervalMs;

// Silent receive ticks, then the reply: what a sensor at 100 ms looks like to the window.
void answerAfter100Ms(ModelRig& rig, const std::vector<uint8_t>& reply) {
    for (int i = 0; i < kTicksOf100Ms; ++i) rig.rxTick();
    rig.answer(reply);
}

// Polling ticks whose requests a sensor at 100 ms answers.
void pollAnsweringAfter100Ms(ModelRig& rig, FakeDevice& dev, int ticks) {
    for (int tick = 0; tick < ticks; ++tick) {
        const size_t mark = rig.sentCount();
        rig.pollTick();
        if (rig.sentCount() != mark) answerAfter100Ms(rig, dev.replyTo(rig.port.lastWritten()));
    }
}

TEST(ReplyDelay, ConnectWaitsAsLongAsTheSerialDelayFieldSays) {
    ModelRig rig;
    device::FormMainModel& m = rig.start();
    m.c.LabeledEditSerialDelay.setText("100");
    ASSERT_EQ(m.SerialDelayMs, 100);
    rig.connect();
    ASSERT_EQ(rig.last(), hex(readRequest(1, 0x8000, 4)));
    EXPECT_EQ(m.engine.ReplyWaitMs(), 140);

    answerAfter100Ms(rig, readReply(1, {0xE240, 0x0001, 0x8000, 0x0300}));
    EXPECT_EQ(m.c.LabeledEditSerialNumber.text(), "123456");
    EXPECT_EQ(m.engine.TxCount, 1u);
    EXPECT_EQ(m.engine.TimeoutCount, 0u);

    // The polling goes on at the same pace: every request is answered 100 ms late, cleanly.
    FakeDevice dev(kPlainFw);
    pollAnsweringAfter100Ms(rig, dev, 40);
    EXPECT_GT(m.engine.TxCount, 5u);
    EXPECT_EQ(m.c.StatusBar1.panel(2), "Timeouts: 0");
    EXPECT_EQ(m.c.StatusBar1.panel(1), "Errors: 0");
    EXPECT_EQ(m.c.StatusBar1.panel(3), "NAKs: 0");
    EXPECT_TRUE(m.connected());
}

TEST(ReplyDelay, ASensorNobodyToldOfCostsOneTimeOutAtConnect) {
    // The field still says 1 ms: the identity read's first attempt times out at 60 ms, its
    // reply lands 40 ms into the re-send, and from then on the link waits as for 100 ms.
    ModelRig rig;
    device::FormMainModel& m = rig.start();
    rig.connect();
    for (int i = 0; i < 12; ++i) rig.rxTick();
    ASSERT_EQ(m.engine.TimeoutCount, 1u);
    for (int i = 0; i < 7; ++i) rig.rxTick();
    rig.answer(readReply(1, {0xE240, 0x0001, 0x8000, 0x0300}));
    EXPECT_EQ(m.c.LabeledEditSerialNumber.text(), "123456");

    FakeDevice dev(kPlainFw);
    pollAnsweringAfter100Ms(rig, dev, 40);
    EXPECT_GT(m.engine.TxCount, 5u);
    EXPECT_EQ(m.c.StatusBar1.panel(2), "Timeouts: 1");
    EXPECT_EQ(m.c.LabeledEditSerialDelay.text(), "1") << "the field is the sensor's, not changed";
}

TEST(ReplyDelay, TheFieldsFactoryValueKeepsTheFixedBudget) {
    ModelRig rig;
    device::FormMainModel& m = rig.start();
    ASSERT_EQ(m.c.LabeledEditSerialDelay.text(), "1");
    rig.connect();
    EXPECT_EQ(m.engine.ReplyWaitMs(), 60);
    for (int i = 0; i < 11; ++i) rig.rxTick();
    EXPECT_EQ(m.engine.TimeoutCount, 0u);
    rig.rxTick();
    EXPECT_EQ(m.engine.TimeoutCount, 1u) << "the twelfth silent tick ends the attempt";
}

TEST(ReplyDelay, ADelayReadFromTheDeviceSetsTheWait) {
    ModelRig rig;
    device::FormMainModel& m = rig.start();
    rig.connectAs(kPlainFw);
    FakeDevice dev(kPlainFw);
    dev.regs[0x8007] = 100;
    size_t mark = rig.sentCount();
    m.c.ButtonRead.click();
    if (rig.sentCount() != mark) rig.answer(dev.replyTo(rig.port.lastWritten()));
    for (int tick = 0; tick < 12 && m.engine.ReplyDelayMs != 100; ++tick) {
        mark = rig.sentCount();
        rig.pollTick();
        if (rig.sentCount() != mark) rig.answer(dev.replyTo(rig.port.lastWritten()));
    }
    EXPECT_EQ(m.c.LabeledEditSerialDelay.text(), "100");
    EXPECT_EQ(m.engine.ReplyDelayMs, 100);
    EXPECT_EQ(m.engine.ReplyWaitMs(), 140);
}

TEST(ReplyDelay, AShorterDelayHoldsOnceTheDeviceAcknowledgedIt) {
    ModelRig rig;
    device::FormMainModel& m = rig.start();
    m.c.LabeledEditSerialDelay.setText("100");
    rig.connect();
    answerAfter100Ms(rig, readReply(1, {1, 0, 0x8000, 0x0300}));

    // Typed while connected: the write goes out at once and may still be answered after 100 ms.
    m.c.LabeledEditSerialDelay.setText("0");
    ASSERT_EQ(rig.last(), hex(writeSingleRequest(1, 0x8007, 0)));
    EXPECT_EQ(m.engine.ReplyWaitMs(), 140);
    answerAfter100Ms(rig, writeSingleEcho(1, 0x8007, 0));
    EXPECT_EQ(m.engine.TimeoutCount, 0u);
    EXPECT_EQ(m.engine.ReplyDelayMs, 0);
    EXPECT_EQ(m.engine.ReplyWaitMs(), 60);

    // A longer one holds from its own write on.
    m.c.LabeledEditSerialDelay.setText("100");
    EXPECT_EQ(m.engine.ReplyWaitMs(), 140);
}

TEST(ReplyDelay, ALateAcknowledgementIsNotTakenForTheNextWrite) {
    // The device was told 100 ms behind the window's back: the window waits 60 ms, times out,
    // re-sends, and the first echo of 0x8007 arrives during the next write, to 0x8009.
    ModelRig rig;
    device::FormMainModel& m = rig.start();
    rig.connectAs(kPlainFw);
    m.engine.WriteSingleRegister(0x8007, 100);
    for (int i = 0; i < 24; ++i) rig.rxTick();  // two silent attempts
    m.engine.WriteSingleRegister(0x8009, 0);
    rig.rxTick();
    rig.answer(writeSingleEcho(1, 0x8007, 100));
    EXPECT_TRUE(m.engine.BusBusy()) << "0x8009 := 0 taken as acknowledged";
    rig.answer(writeSingleEcho(1, 0x8009, 0));
    EXPECT_FALSE(m.engine.BusBusy());
    EXPECT_EQ(m.engine.TxState, modbus::TxIdle);
}

}  // namespace
}  // namespace dz::test
