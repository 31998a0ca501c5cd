// The configuration controls' handlers on the wire: send at once on a free link, defer while
// it is busy, the nested re-run on a rewritten text, and the write-back after Read all.
#include <gtest/gtest.h>

#include "fake_device.h"

namespace dz::test {
namespace {

constexpr uint32_t kPlainFw = 0x80000300;

// Connected to a plain device with nothing outstanding, in the middle of the command slots.
struct Idle : ::testing::Test {
    ModelRig rig;
    device::FormMainModel& m = rig.start();
    FakeDevice dev{kPlainFw};
    void SetUp() override {
        connectTo(rig, dev);
        m.PollCountdown = 100;
        m.InfoCountdown = 5;
        ASSERT_FALSE(m.engine.BusBusy());
    }
    void reply() { rig.answer(dev.replyTo(rig.port.lastWritten())); }
    // Each keystroke leaves the field with this text.
    void type(device::Edit& field, std::initializer_list<const char*> texts) {
        for (const char* t : texts) field.setText(t);
    }
};

TEST_F(Idle, OutOfRangeAddressRestoresAndSendsTheLastOneTwice) {
    const size_t mark = rig.sentCount();
    m.c.LabeledEditNodeAddress.setText("300");
    EXPECT_EQ(m.c.LabeledEditNodeAddress.text(), "1");
    // The nested run on "1" found the link free; the outer run found it busy.
    EXPECT_EQ(rig.sentSince(mark), (std::vector<std::string>{"01 06 80 04 00 01 20 0B"}));
    EXPECT_TRUE(m.pending.CmdNodeAddress);
    reply();
    EXPECT_EQ(runTicks(rig, dev, 1)[0], "01 06 80 04 00 01 20 0B");
    EXPECT_FALSE(m.pending.CmdNodeAddress);
}

TEST_F(Idle, EmptyOrNonIntegerAddressTakesNodeAddress) {
    for (const char* typed : {"", "abc"}) {
        m.engine.NewNodeAddress = 5;  // entered earlier, not acknowledged
        m.c.LabeledEditNodeAddress.setText(typed);
        EXPECT_EQ(m.c.LabeledEditNodeAddress.text(), "1") << typed;
        EXPECT_EQ(m.engine.NewNodeAddress, 1) << typed;
        EXPECT_EQ(rig.last(), hex(writeSingleRequest(1, 0x8004, 1))) << typed;
        reply();
        runTicks(rig, dev, 1);  // the outer run's deferred write
        EXPECT_EQ(m.engine.NodeAddress, 1);
    }
}

TEST_F(Idle, AddressZeroIsOutOfRange) {
    m.c.LabeledEditNodeAddress.setText("0");
    EXPECT_EQ(m.c.LabeledEditNodeAddress.text(), "1");
    EXPECT_EQ(m.engine.NewNodeAddress, 1);
    EXPECT_EQ(rig.last(), hex(writeSingleRequest(1, 0x8004, 1)));
}

// The acknowledgement of the write of 2 arrives after 25 was typed: the tool must follow the
// device to 2, the address that write carried, not jump ahead to 25.
TEST_F(Idle, TypingTwoThenFiveMovesTheDeviceToTwoFirst) {
    const size_t mark = rig.sentCount();
    type(m.c.LabeledEditNodeAddress, {"2", "25"});
    EXPECT_EQ(rig.sentSince(mark),
              (std::vector<std::string>{hex(writeSingleRequest(1, 0x8004, 2))}));
    EXPECT_TRUE(m.pending.CmdNodeAddress);
    rig.answer(writeSingleEcho(1, 0x8004, 2));
    EXPECT_EQ(m.engine.NodeAddress, 2);
    // The device now answers at 2, and the deferred write of 25 goes there.
    dev.address = 2;
    EXPECT_EQ(runTicks(rig, dev, 1)[0], hex(writeSingleRequest(2, 0x8004, 25)));
    EXPECT_EQ(m.engine.NodeAddress, 25);
}

TEST(NodeAddressDisconnected, TypedAddressIsUsedByTheNextRequests) {
    ModelRig rig;
    auto& m = rig.start();
    m.c.LabeledEditNodeAddress.setText("7");
    EXPECT_EQ(m.engine.NodeAddress, 7);
    EXPECT_TRUE(rig.port.written.empty());
    EXPECT_FALSE(m.pending.CmdNodeAddress);
    rig.connect();
    EXPECT_EQ(rig.last(), hex(readRequest(7, 0x8000, 4)));
}

TEST_F(Idle, SerialDelayHundredIsAcceptedHundredAndOneIsNot) {
    m.c.LabeledEditSerialDelay.setText("100");
    EXPECT_EQ(m.SerialDelayMs, 100);
    EXPECT_EQ(rig.last(), hex(writeSingleRequest(1, 0x8007, 100)));
    reply();
    const size_t mark = rig.sentCount();
    m.c.LabeledEditSerialDelay.setText("101");
    EXPECT_EQ(m.SerialDelayMs, 100);
    EXPECT_EQ(m.c.LabeledEditSerialDelay.text(), "100");
    // The unchanged value is written once now and once more from its pending command.
    EXPECT_EQ(rig.sentSince(mark),
              (std::vector<std::string>{hex(writeSingleRequest(1, 0x8007, 100))}));
    EXPECT_TRUE(m.pending.CmdSerialDelay);
}

TEST_F(Idle, EverySpinnerClickSendsTheDelay) {
    m.c.UpDownLabeledEditSerialDelay.step(+1);
    EXPECT_EQ(rig.last(), hex(writeSingleRequest(1, 0x8007, 2)));
    reply();
    m.c.UpDownLabeledEditSerialDelay.step(-1);
    EXPECT_EQ(rig.last(), hex(writeSingleRequest(1, 0x8007, 1)));
}

// A click steps from what the field shows after Read all, never from a position of the
// spinner's own: a device read at address 20 goes to 21, not to 2.
TEST(SpinnerAfterReadAll, StepsFromTheValuesTheDeviceReported) {
    struct Case {
        const char* name;
        device::Spinner device::FormMainControls::*spinner;
        uint16_t reg;
        int delta;
        uint16_t written;
    };
    const Case cases[] = {
        {"address up", &device::FormMainControls::UpDownLabeledEditNodeAddress, 0x8004, +1, 21},
        {"address down", &device::FormMainControls::UpDownLabeledEditNodeAddress, 0x8004, -1, 19},
        {"delay up", &device::FormMainControls::UpDownLabeledEditSerialDelay, 0x8007, +1, 51},
        {"threshold up", &device::FormMainControls::UpDownEnergyAccThr, 0x800B, +1, 1501},
        {"threshold down", &device::FormMainControls::UpDownEnergyAccThr, 0x800B, -1, 1499},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModelRig rig;
        auto& m = rig.start();
        m.c.LabeledEditNodeAddress.setText("20");  // reaching the device where it is
        FakeDevice dev(0x80000300);
        dev.address = 20;
        dev.regs[0x8004] = 20;
        dev.regs[0x8007] = 50;
        dev.regs[0x800B] = 1500;
        connectTo(rig, dev);
        m.HasStats = true;  // so that Read all takes in the energy threshold too
        m.PollCountdown = 100;
        m.InfoCountdown = 5;
        m.c.ButtonRead.click();
        runTicks(rig, dev, 3);
        ASSERT_EQ(m.c.LabeledEditNodeAddress.text(), "20");
        ASSERT_EQ(m.c.LabeledEditSerialDelay.text(), "50");
        ASSERT_EQ(m.c.LabeledEditEnergyThr.text(), "1500");
        ASSERT_FALSE(m.engine.BusBusy());
        const size_t mark = rig.sentCount();
        (m.c.*c.spinner).step(c.delta);
        EXPECT_EQ(rig.sentSince(mark),
                  (std::vector<std::string>{hex(writeSingleRequest(20, c.reg, c.written))}));
    }
}

TEST_F(Idle, SpinnerStepsFromATypedValue) {
    type(m.c.LabeledEditSerialDelay, {"3", "30"});
    reply();
    runTicks(rig, dev, 2);  // the deferred write of 30
    ASSERT_EQ(dev.regs[0x8007], 30);
    m.c.UpDownLabeledEditSerialDelay.step(+1);
    EXPECT_EQ(rig.last(), hex(writeSingleRequest(1, 0x8007, 31)));
}

TEST(SerialDelayDisconnected, AcceptedButNeverSent) {
    ModelRig rig;
    auto& m = rig.start();
    m.c.LabeledEditSerialDelay.setText("40");
    EXPECT_EQ(m.SerialDelayMs, 40);
    EXPECT_FALSE(m.pending.CmdSerialDelay);
    FakeDevice dev(kPlainFw);
    connectTo(rig, dev);
    EXPECT_EQ(runTicks(rig, dev, 2), (std::vector<std::string>{"-", "-"}));
}

TEST_F(Idle, EnergyThresholdTwoThousandAcceptedTwoThousandOneNot) {
    m.c.LabeledEditEnergyThr.setText("2000");
    EXPECT_EQ(rig.last(), hex(writeSingleRequest(1, 0x800B, 2000)));
    reply();
    const size_t mark = rig.sentCount();
    m.c.LabeledEditEnergyThr.setText("2001");
    EXPECT_EQ(m.EnergyThreshold, 2000);
    EXPECT_EQ(m.c.LabeledEditEnergyThr.text(), "2000");
    // No change, no send.
    EXPECT_EQ(rig.sentCount(), mark);
    EXPECT_FALSE(m.pending.CmdEnergyThr);
}

TEST_F(Idle, EnergyThresholdFiftyToEightyByKeystrokes) {
    const size_t mark = rig.sentCount();
    type(m.c.LabeledEditEnergyThr, {"0", "80"});  // delete the 5, type 8
    EXPECT_EQ(rig.sentSince(mark),
              (std::vector<std::string>{hex(writeSingleRequest(1, 0x800B, 0))}));
    EXPECT_TRUE(m.pending.CmdEnergyThr);
    reply();
    EXPECT_EQ(runTicks(rig, dev, 2),
              (std::vector<std::string>{hex(writeSingleRequest(1, 0x800B, 80)), "-"}));
    EXPECT_EQ(dev.regs[0x800B], 80);
}

// The spinner writes 1000 as "1,000"; the field takes it, so the spinner can step past 999.
TEST_F(Idle, EnergyThresholdSpinnerStepsThroughTheThousandsGroup) {
    m.c.LabeledEditEnergyThr.setText("999");
    reply();
    m.c.UpDownEnergyAccThr.step(+1);
    EXPECT_EQ(m.EnergyThreshold, 1000);
    EXPECT_EQ(m.c.LabeledEditEnergyThr.text(), "1000");
    EXPECT_EQ(rig.last(), hex(writeSingleRequest(1, 0x800B, 1000)));
    reply();
    m.c.UpDownEnergyAccThr.step(+1);
    EXPECT_EQ(m.EnergyThreshold, 1001);
    EXPECT_EQ(rig.last(), hex(writeSingleRequest(1, 0x800B, 1001)));
}

TEST_F(Idle, IntegerFieldsTakeTheThousandsGroup) {
    m.c.LabeledEditSerialDelay.setText("1,00");  // not a group of three
    EXPECT_EQ(m.SerialDelayMs, 1);
    reply();
    runTicks(rig, dev, 1);
    m.c.LabeledEditEnergyThr.setText("1,234");
    EXPECT_EQ(m.EnergyThreshold, 1234);
    EXPECT_EQ(m.c.LabeledEditEnergyThr.text(), "1234");
}

TEST_F(Idle, BitrateClickIdleSendsAtOnceBusyDefersTheLatestChoice) {
    m.c.RadioGroupBitrate.setItemIndex(3);  // "57.6"
    EXPECT_EQ(rig.last(), "01 06 80 05 00 03 F0 0A");
    EXPECT_FALSE(m.pending.CmdBitrate);
    const size_t mark = rig.sentCount();
    m.c.RadioGroupBitrate.setItemIndex(0);  // while the write is outstanding
    m.c.RadioGroupBitrate.setItemIndex(2);
    EXPECT_EQ(rig.sentCount(), mark);
    EXPECT_TRUE(m.pending.CmdBitrate);
    reply();
    EXPECT_EQ(runTicks(rig, dev, 1)[0], hex(writeSingleRequest(1, 0x8005, 2)));
    EXPECT_FALSE(m.pending.CmdBitrate);
}

TEST(RadioGroupsDisconnected, SendNothingAndRaiseNothing) {
    ModelRig rig;
    auto& m = rig.start();
    m.c.RadioGroupBitrate.setItemIndex(0);
    m.c.RadioGroupSerialConfig.setItemIndex(2);
    m.c.RadioGroupAnalogOutMode.setItemIndex(0);
    m.c.RadioGroupAnalogOutSel.setItemIndex(0);
    m.c.RadioGroupLedsSwitchOffTime.setItemIndex(0);
    m.c.CheckBoxPT100ReadingEnable.setChecked(false);
    m.c.ButtonRead.onClick();
    m.c.ButtonWrite.onClick();
    EXPECT_TRUE(rig.port.written.empty());
    for (auto flag : device::PendingCommands::kServiceOrder) EXPECT_FALSE(m.pending.*flag);
}

TEST_F(Idle, OtherSettingsSendTheirRegisters) {
    const struct {
        std::function<void()> act;
        std::vector<uint8_t> frame;
    } cases[] = {
        {[&] { m.c.RadioGroupSerialConfig.setItemIndex(3); }, writeSingleRequest(1, 0x8006, 3)},
        {[&] { m.c.RadioGroupAnalogOutMode.setItemIndex(4); }, writeSingleRequest(1, 0x8008, 4)},
        {[&] { m.c.RadioGroupAnalogOutSel.setItemIndex(0); }, writeSingleRequest(1, 0x8009, 0)},
        {[&] { m.c.CheckBoxPT100ReadingEnable.setChecked(false); },
         writeSingleRequest(1, 0x800A, 0)},
        {[&] { m.c.CheckBoxPT100ReadingEnable.setChecked(true); },
         writeSingleRequest(1, 0x800A, 1)},
        {[&] { m.c.ButtonSave.click(); }, writeSingleRequest(1, 0x8100, 1)},
        {[&] { m.c.ButtonReset.click(); }, writeSingleRequest(1, 0x8101, 1)},
        {[&] { m.c.ButtonStatsSaveForcing.onClick(); }, writeSingleRequest(1, 0x8300, 0xABCD)},
    };
    for (const auto& c : cases) {
        c.act();
        EXPECT_EQ(rig.last(), hex(c.frame));
        reply();
    }
}

TEST_F(Idle, StatisticsClearCodeFollowsTheSelectedItem) {
    const uint16_t codes[] = {0x1111, 0x2222, 0x3333, 0x4444};
    for (int item = 0; item < 4; ++item) {
        m.c.RadioGroupStatsReset.setItemIndex(item);
        m.c.ButtonStatsClear.click();
        EXPECT_EQ(rig.last(), hex(writeSingleRequest(1, 0x8300, codes[item])));
        reply();
    }
    m.c.RadioGroupStatsReset.setItemIndex(-1);
    m.c.ButtonStatsClear.click();
    EXPECT_EQ(rig.last(), hex(writeSingleRequest(1, 0x8300, 0)));
}

TEST_F(Idle, LedCodeCountsFromAlwaysOff) {
    auto& leds = m.c.RadioGroupLedsSwitchOffTime;
    leds.setItems(device::kLedServiceItems);
    leds.setItemIndex(0);  // "always off"
    EXPECT_EQ(rig.last(), hex(writeSingleRequest(1, 0x8008, 0)));
    reply();
    leds.setItems(device::kLedItems);
    leds.setItemIndex(-1);
    leds.setItemIndex(0);  // "10 minutes" in the short list
    EXPECT_EQ(rig.last(), hex(writeSingleRequest(1, 0x8008, 1)));
    reply();
    leds.setItemIndex(-1);
    EXPECT_EQ(m.ledCode(), 0);
}

TEST_F(Idle, WindConstantOnEnterOrLeavingTheField) {
    auto& k = m.c.LabeledEditWindK;
    k.setText("0.1");
    m.LabeledEditWindKKeyDown(false);  // any other key: nothing yet
    EXPECT_EQ(k.text(), "0.1");
    EXPECT_FALSE(m.pending.CmdWindK);
    m.LabeledEditWindKKeyDown(true);
    EXPECT_EQ(k.text(), "0.10009766");
    EXPECT_EQ(m.WindKText, "0.10009766");
    EXPECT_TRUE(m.pending.CmdWindK);
    // Always left to the scheduler, even on a free link.
    const size_t mark = rig.sentCount();
    EXPECT_EQ(rig.sentCount(), mark);
    runTicks(rig, dev, 1);
    EXPECT_FALSE(m.pending.CmdWindK);

    m.LabeledEditWindKKeyDown(true);  // no edit: nothing
    EXPECT_FALSE(m.pending.CmdWindK);
    k.setText("xyz");
    m.LabeledEditWindKExit();
    EXPECT_EQ(k.text(), "0.10009766");
    EXPECT_FALSE(m.pending.CmdWindK);
    k.setText("1,5");
    m.LabeledEditWindKExit();
    EXPECT_EQ(k.text(), "1.50000000");
    EXPECT_TRUE(m.pending.CmdWindK);
}

TEST(WindConstantDisconnected, ShownQuantisedButNotSent) {
    ModelRig rig;
    auto& m = rig.start();
    m.c.LabeledEditWindK.setText("2");
    m.LabeledEditWindKKeyDown(true);
    EXPECT_EQ(m.c.LabeledEditWindK.text(), "2.00000000");
    EXPECT_FALSE(m.pending.CmdWindK);
}

TEST_F(Idle, SaveWhileBusyIsDeferred) {
    m.c.ButtonReset.click();
    m.c.ButtonSave.click();
    EXPECT_TRUE(m.pending.CmdSave);
    EXPECT_EQ(m.PollCountdown, 100);
}

TEST_F(Idle, ReadAllWritesBackAChangedSelectionOneSlotLater) {
    dev.regs[0x8005] = 1;
    dev.regs[0x8006] = 0;
    dev.regs[0x8007] = 1;
    dev.regs[0x8008] = 2;
    dev.regs[0x8009] = 0;  // the window shows item 2
    dev.regs[0x800A] = 1;
    m.c.ButtonRead.click();
    const auto ticks = runTicks(rig, dev, 3);
    EXPECT_EQ(m.c.RadioGroupAnalogOutSel.itemIndex(), 0);
    EXPECT_EQ(ticks, (std::vector<std::string>{hex(readRequest(1, 0x8004, 7)),
                                               "01 06 80 09 00 00 70 08", "-"}));
}

// A value past the last item selects the last item, which the device never sent: nothing is
// written back for it, while values that name an item exactly still are.
TEST_F(Idle, ReadAllWritesBackOnlyValuesThatNamedAnItem) {
    m.c.RadioGroupBitrate.setItemIndex(0);
    reply();
    m.pending.CmdBitrate = true;  // as if the user's click had found the link busy
    dev.regs[0x8005] = 7;         // five bit rates: selects "115.2"
    dev.regs[0x8006] = 0;
    dev.regs[0x8007] = 1;
    dev.regs[0x8008] = 9;  // five modes: selects "4 ÷ 20 mA"
    dev.regs[0x8009] = 1;  // exact, and differs from the shown item 2
    dev.regs[0x800A] = 1;
    m.c.ButtonRead.click();
    const auto ticks = runTicks(rig, dev, 4);
    EXPECT_EQ(m.c.RadioGroupBitrate.itemIndex(), 4);
    EXPECT_EQ(m.c.RadioGroupAnalogOutMode.itemIndex(), 4);
    EXPECT_EQ(ticks, (std::vector<std::string>{hex(readRequest(1, 0x8004, 7)),
                                               hex(writeSingleRequest(1, 0x8009, 1)), "-", "-"}));
    EXPECT_EQ(dev.regs[0x8005], 7);
    EXPECT_EQ(dev.regs[0x8008], 9);
    // The user's own choice afterwards is sent as always.
    m.c.RadioGroupBitrate.setItemIndex(2);
    EXPECT_EQ(rig.last(), hex(writeSingleRequest(1, 0x8005, 2)));
}

}  // namespace
}  // namespace dz::test
