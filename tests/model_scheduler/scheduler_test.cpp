// The polling tick on the wire: the first ticks after a connect, the cycle's periods, the
// pending commands in their service order, the two-phase Read all and Write all, Save's hold
// on the cyclic read and the silence watchdog.
#include <gtest/gtest.h>

#include "fake_device.h"

namespace dz::test {
namespace {

using device::Color;

constexpr uint32_t kPlainFw = 0x80000300;  // irradiance, 3 live registers
constexpr uint32_t kQX2Rev5Fw = 0x90050100;
constexpr uint32_t kWindFw = 0x80200100;   // anemometer input, 4 live registers
constexpr uint32_t kProbeFw = 0x80010000;  // statistics unknown until probed

const std::string kIdentity = hex(readRequest(1, 0x8000, 4));

TEST(PollingTicks, FirstTicksOnAQX2DeviceServeItsBlockReadThenTheCycle) {
    ModelRig rig;
    auto& m = rig.start();
    FakeDevice dev(kQX2Rev5Fw);
    dev.regs[0x9003] = 0x20;  // OPTIONS: energy statistics
    connectTo(rig, dev);
    ASSERT_TRUE(m.pending.CmdCalibReadAll);

    const auto ticks = runTicks(rig, dev, 14);
    const std::vector<std::string> expected{
        hex(readRequest(1, 0x9000, 16)),  // command slot 1: the block with OPTIONS
        "-",                              // command slot 2: nothing pending
        hex(readRequest(1, 0x100, 10)),   // first cyclic read, statistics layout
        "-",
        "-",
        "-",
        "-",
        "-",
        "-",
        "-",
        "-",
        "-",                             // nine command slots
        hex(readRequest(1, 0x100, 10)),  // second cyclic read brings InfoCountdown to 0
        kIdentity,                       // first free slot re-reads the identity
    };
    EXPECT_EQ(ticks, expected);
    EXPECT_TRUE(m.HasStats);
    EXPECT_EQ(m.InfoCountdown, 9);
}

TEST(PollingTicks, ReadingsAndStatisticsFieldsTurnYellowWhenRequested) {
    ModelRig rig;
    auto& m = rig.start();
    FakeDevice dev(kQX2Rev5Fw);
    dev.regs[0x9003] = 0x20;
    connectTo(rig, dev);
    runTicks(rig, dev, 2);
    for (auto* f : m.c.ReadingSlots) f->setColor(Color::Window);
    rig.pollTick();  // cyclic read, not answered yet
    for (auto* f : m.c.ReadingSlots) EXPECT_EQ(f->color(), Color::Yellow) << f->name();
    for (auto* f : m.c.StatsValueFields) EXPECT_EQ(f->color(), Color::Yellow) << f->name();
    rig.answer(dev.replyTo(rig.port.lastWritten()));
    EXPECT_EQ(m.c.ReadingSlots[m.SlotIrradiance]->color(), Color::Window);
    EXPECT_EQ(m.c.LabeledEditEnergyAcc.color(), Color::Window);
}

TEST(PollingTicks, LiveReadCountFollowsTheFeatures) {
    const struct {
        uint32_t fw;
        uint16_t options;  // QX2 OPTIONS word
        uint16_t count;
    } cases[] = {
        {kPlainFw, 0, 3},       {kWindFw, 0, 4}, {0x80120000, 0, 5},  // tilt
        {kQX2Rev5Fw, 0x80, 4},                                        // ambient temperature
        {kQX2Rev5Fw, 0x90, 5},                                        // wind + ambient
        {kQX2Rev5Fw, 0xA0, 11},                                       // statistics + ambient
    };
    for (const auto& c : cases) {
        ModelRig rig;
        rig.start();
        FakeDevice dev(c.fw);
        dev.regs[0x9003] = c.options;
        connectTo(rig, dev);
        const auto ticks = runTicks(rig, dev, 3);
        EXPECT_EQ(ticks[2], hex(readRequest(1, 0x100, c.count))) << std::hex << c.fw;
    }
}

TEST(PollingTicks, TheProbeThenTheWindLayoutOnRefusal) {
    ModelRig rig;
    auto& m = rig.start();
    FakeDevice dev(kProbeFw);
    connectTo(rig, dev);
    ASSERT_TRUE(m.StatsProbe);
    runTicks(rig, dev, 2);
    rig.pollTick();
    EXPECT_EQ(rig.last(), hex(readRequest(1, 0x108, 2)));
    for (auto* f : m.c.ReadingSlots) EXPECT_EQ(f->color(), Color::Yellow);
    rig.answer(exceptionReply(1, 3, 2));
    EXPECT_TRUE(m.HasWind);
    EXPECT_EQ(m.engine.NakCount, 0u);
    EXPECT_EQ(m.PollCountdown, 0);
    // The very next tick reads the live block with the new layout.
    rig.pollTick();
    EXPECT_EQ(rig.last(), hex(readRequest(1, 0x100, 4)));
}

TEST(PollingTicks, InternalTemperatureTickInServiceModeMakesTheCycleElevenTicks) {
    ModelRig rig;
    auto& m = rig.start();
    FakeDevice dev(kPlainFw);
    dev.regs[0x8801] = 100;  // 25.00 °C
    connectTo(rig, dev);
    m.ServiceMode = true;
    m.Timer1sTimer();
    ASSERT_TRUE(m.c.ReadingSlots[m.SlotInternalTemp]->visible());

    const auto ticks = runTicks(rig, dev, 15);
    const std::string live = hex(readRequest(1, 0x100, 3));
    const std::string temp = hex(readRequest(1, 0x8801, 1));
    const std::vector<std::string> expected{
        "-", "-", live, temp, "-", "-", "-", "-", "-", "-", "-", "-", "-", live, temp,
    };
    EXPECT_EQ(ticks, expected);
    EXPECT_EQ(m.c.ReadingSlots[m.SlotInternalTemp]->text(), "25.00");
}

TEST(PollingTicks, IdentityIsReReadAfterEveryNinthCyclicRead) {
    ModelRig rig;
    rig.start();
    FakeDevice dev(kPlainFw);
    connectTo(rig, dev);
    const auto ticks = runTicks(rig, dev, 120);
    std::vector<int> identityTicks;
    std::vector<int> cyclicTicks;
    for (size_t i = 0; i < ticks.size(); ++i) {
        if (ticks[i] == kIdentity) identityTicks.push_back(static_cast<int>(i) + 1);
        if (ticks[i] == hex(readRequest(1, 0x100, 3)))
            cyclicTicks.push_back(static_cast<int>(i) + 1);
    }
    EXPECT_EQ(identityTicks, (std::vector<int>{14, 104}));
    EXPECT_EQ(cyclicTicks, (std::vector<int>{3, 13, 23, 33, 43, 53, 63, 73, 83, 93, 103, 113}));
}

TEST(PollingTicks, BusyCommandSlotsStillRunDownAndTheCyclicReadWaitsForAFreeBus) {
    ModelRig rig;
    auto& m = rig.start();
    FakeDevice dev(kPlainFw);
    connectTo(rig, dev);
    runTicks(rig, dev, 3);  // two slots and the first cyclic read
    ASSERT_EQ(m.PollCountdown, 9);
    m.c.ButtonReset.click();  // goes out now; left unanswered, the bus stays busy
    m.c.ButtonRead.click();
    const size_t mark = rig.sentCount();
    for (int i = 0; i < 9; ++i) rig.pollTick();
    EXPECT_EQ(m.PollCountdown, 0);
    EXPECT_EQ(rig.sentCount(), mark);
    EXPECT_TRUE(m.pending.CmdReadAll);
    rig.pollTick();  // cyclic, but still busy: tried again next tick
    EXPECT_EQ(rig.sentCount(), mark);
    rig.answer(writeSingleEcho(1, 0x8101, 1));
    rig.pollTick();
    EXPECT_EQ(rig.last(), hex(readRequest(1, 0x100, 3)));
    EXPECT_TRUE(m.pending.CmdReadAll);  // the next free slot serves it
}

TEST(PendingCommands, EveryCommandInServiceOrderWithItsRequest) {
    ModelRig rig;
    auto& m = rig.start();
    FakeDevice dev(kPlainFw);
    connectTo(rig, dev);
    m.PollCountdown = 100;  // command slots only
    m.InfoCountdown = 5;
    m.c.LabeledEditWindK.setText("1");
    m.CalibrationGridRow = 3;
    // The device holds what the window shows, so the reads change no control on the way; its
    // block is read first, as the writes of the block need.
    const uint16_t config[] = {1, 1, 0, 1, 2, 2, 1};
    for (uint16_t k = 0; k < 7; ++k) dev.regs[static_cast<uint16_t>(0x8004 + k)] = config[k];
    for (uint16_t k = 0; k < 16; ++k)
        dev.regs[static_cast<uint16_t>(0x9000 + k)] = static_cast<uint16_t>(0x1100 + k);
    m.pending.CmdCalibReadAll = true;
    runTicks(rig, dev, 1);
    ASSERT_EQ(m.NvImage[15], 0x110F);
    for (auto flag : device::PendingCommands::kServiceOrder) m.pending.*flag = true;

    const auto ticks = runTicks(rig, dev, 27);
    std::vector<uint16_t> block;
    for (int i = 0; i < 16; ++i) block.push_back(static_cast<uint16_t>(0x1100 + i));
    const std::vector<std::string> expected{
        hex(readRequest(1, 0x8004, 7)),                               // Read all
        hex(writeMultipleRequest(1, 0x8004, {1, 1, 0, 1, 2, 2, 1})),  // Write all
        hex(writeMultipleRequest(1, 0x8030, {2048})),                 // wind constant
        hex(writeSingleRequest(1, 0x8100, 1)),                        // Save
        hex(writeSingleRequest(1, 0x8101, 1)),                        // Reset
        hex(writeSingleRequest(1, 0x8004, 1)),                        // node address
        hex(writeSingleRequest(1, 0x8005, 1)),                        // bitrate
        hex(writeSingleRequest(1, 0x8006, 0)),                        // framing
        hex(writeSingleRequest(1, 0x8007, 1)),                        // reply delay
        hex(writeSingleRequest(1, 0x8008, 2)),                        // analog output mode
        hex(writeSingleRequest(1, 0x8008, 2)),       // LED code of "40 minutes" in the short list
        hex(writeSingleRequest(1, 0x8009, 2)),       // analog output selection
        hex(writeSingleRequest(1, 0x800A, 1)),       // PT100 reading
        hex(writeSingleRequest(1, 0x800B, 50)),      // energy threshold
        hex(writeSingleRequest(1, 0x8300, 0x4444)),  // statistics clear
        hex(writeSingleRequest(1, 0x8300, 0xABCD)),  // forcing save
        hex(writeSingleRequest(1, 0x97FF, 0xAA55)),  // block save
        hex(writeSingleRequest(1, 0x97E0, 0xA521)),  // X auto-offset
        hex(writeSingleRequest(1, 0x97E0, 0xA522)),  // Y auto-offset
        hex(writeMultipleRequest(1, 0x900B, {0x110B, 0x110C})),  // accelerometer flags
        hex(readRequest(1, 0x900B, 2)),                          // offsets read back
        hex(readRequest(1, 0x9000, 16)),                         // block read
        hex(writeMultipleRequest(1, 0x9003, {0x1103})),          // OPTIONS write
        hex(writeMultipleRequest(1, 0x9000, block)),             // block write
        hex(readRequest(1, 0x9002, 1)),                          // grid row 3 read
        hex(writeMultipleRequest(1, 0x9002, {0x1102})),          // grid row 3 write
        "-",
    };
    EXPECT_EQ(ticks, expected);
    for (auto flag : device::PendingCommands::kServiceOrder) EXPECT_FALSE(m.pending.*flag);
}

TEST(PendingCommands, AutoOffsetReadsTheOffsetsBackAtALaterSlot) {
    ModelRig rig;
    auto& m = rig.start();
    FakeDevice dev(0x96000000);  // tilt family with an accelerometer
    connectTo(rig, dev);
    m.PollCountdown = 100;
    m.InfoCountdown = 5;
    m.pending.CmdCalibReadAll = false;
    dev.regs[0x900B] = 0x0A10;
    dev.regs[0x900C] = 0x0B0C;
    m.ButtonAccelY_AutoOffsetClick();
    EXPECT_EQ(rig.last(), hex(writeSingleRequest(1, 0x97E0, 0xA522)));
    EXPECT_TRUE(m.pending.CmdAccelOffsetsRead);
    rig.answer(dev.replyTo(rig.port.lastWritten()));
    EXPECT_EQ(runTicks(rig, dev, 1)[0], hex(readRequest(1, 0x900B, 2)));
    EXPECT_EQ(m.NvImage[11], 0x0A10);
    EXPECT_EQ(m.NvImage[12], 0x0B0C);
}

TEST(PendingCommands, CalibrationRowCommandsUseTheRowCurrentWhenServed) {
    ModelRig rig;
    auto& m = rig.start();
    FakeDevice dev(kPlainFw);
    connectTo(rig, dev);
    m.PollCountdown = 100;
    m.InfoCountdown = 5;
    m.pending.CmdCalibReadAll = true;
    runTicks(rig, dev, 1);  // the block of this device, so its words may be written
    m.NvImage[5] = 0x1234;
    m.CalibrationGridRow = 2;
    m.pending.CmdCalibWriteRow = true;  // pressed on row 2 ...
    m.CalibrationGridRow = 6;           // ... then the user moved to row 6
    const auto sent = runTicks(rig, dev, 1)[0];
    EXPECT_EQ(sent, hex(writeMultipleRequest(1, 0x9005, {0x1234})));
    EXPECT_EQ(sent.substr(0, 26), "01 10 90 05 00 01 02 12 34");
    EXPECT_EQ(dev.regs[0x9005], 0x1234);
}

// A grid row outside the block sends nothing (never a neighbouring word) and holds up no
// command behind it.
TEST(PendingCommands, CalibrationRowOutsideTheGridSendsNothing) {
    using P = device::PendingCommands;
    for (int row : {0, 17, -1}) {
        for (bool P::*flag : {&P::CmdCalibReadRow, &P::CmdCalibWriteRow}) {
            SCOPED_TRACE(row);
            ModelRig rig;
            auto& m = rig.start();
            FakeDevice dev(kPlainFw);
            connectTo(rig, dev);
            m.PollCountdown = 100;
            m.InfoCountdown = 5;
            m.pending.CmdCalibReadAll = true;
            runTicks(rig, dev, 1);
            const auto before = dev.regs;
            m.CalibrationGridRow = row;
            m.pending.*flag = true;
            EXPECT_EQ(runTicks(rig, dev, 1), std::vector<std::string>{"-"});
            EXPECT_FALSE(m.pending.*flag);
            EXPECT_EQ(dev.regs, before);
            m.pending.CmdAccelOffsetsRead = true;
            EXPECT_EQ(runTicks(rig, dev, 1)[0], hex(readRequest(1, 0x900B, 2)));
        }
    }
}

// A write of the block takes its words from NvImage; until the whole block of the device
// connected now has been read, those are zeros or another device's, and the write is dropped.
TEST(PendingCommands, BlockWritesWaitForTheWholeBlockOfThisConnection) {
    using P = device::PendingCommands;
    const struct {
        bool P::*flag;
        uint16_t start;
        std::vector<int> words;  // of the block, as the write carries them
    } cases[] = {
        {&P::CmdAccelOffsetsWrite, 0x900B, {11, 12}},
        {&P::CmdOptionsWrite, 0x9003, {3}},
        {&P::CmdCalibWriteAll, 0x9000, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {&P::CmdCalibWriteRow, 0x9007, {7}},  // grid row 8
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        ModelRig rig;
        auto& m = rig.start();
        FakeDevice dev(kPlainFw);  // a family whose block is not read by itself
        for (uint16_t k = 0; k < 16; ++k)
            dev.regs[static_cast<uint16_t>(0x9000 + k)] = static_cast<uint16_t>(0x5A00 + k);
        for (auto& w : m.NvImage) w = 0xDEAD;  // left from another sensor
        m.CalibrationGridRow = 8;
        connectTo(rig, dev);
        const auto before = dev.regs;
        m.PollCountdown = 100;
        m.InfoCountdown = 5;

        // Not read yet; then only parts of it.
        m.pending.*c.flag = true;
        EXPECT_EQ(runTicks(rig, dev, 1), std::vector<std::string>{"-"});
        EXPECT_FALSE(m.pending.*c.flag) << "dropped, not held for later";
        m.pending.CmdCalibReadRow = true;
        m.pending.CmdAccelOffsetsRead = true;
        runTicks(rig, dev, 2);
        m.pending.*c.flag = true;
        EXPECT_EQ(runTicks(rig, dev, 1), std::vector<std::string>{"-"});
        EXPECT_EQ(dev.regs, before);

        // Read whole: the write carries the device's own words.
        m.pending.CmdCalibReadAll = true;
        runTicks(rig, dev, 1);
        m.pending.*c.flag = true;
        std::vector<uint16_t> words;
        for (int w : c.words) words.push_back(static_cast<uint16_t>(0x5A00 + w));
        EXPECT_EQ(runTicks(rig, dev, 1)[0], hex(writeMultipleRequest(1, c.start, words)));

        // A new connection, even to the same sensor, reads the block again first.
        rig.connect();  // up
        connectTo(rig, dev);
        m.PollCountdown = 100;
        m.InfoCountdown = 5;
        m.pending.*c.flag = true;
        EXPECT_EQ(runTicks(rig, dev, 1), std::vector<std::string>{"-"});
    }
}

// A "Read all" and "Write all" on a device with the anemometer input take two slots each.
struct WindDevice : ::testing::Test {
    ModelRig rig;
    device::FormMainModel& m = rig.start();
    FakeDevice dev{kWindFw};
    void SetUp() override {
        dev.regs[0x8004] = 1;
        dev.regs[0x8005] = 2;
        dev.regs[0x8006] = 3;
        dev.regs[0x8007] = 20;
        dev.regs[0x8008] = 4;
        dev.regs[0x8009] = 1;
        dev.regs[0x800A] = 0;
        dev.regs[0x8030] = 3072;  // 1.5 m/s per pulse
        // These cases are about the frames; the question before unread values is asked
        // elsewhere.
        m.AskWriteAll = [](const auto&) { return true; };
        connectTo(rig, dev);
        ASSERT_TRUE(m.HasWind);
        m.PollCountdown = 100;
        m.InfoCountdown = 5;
    }
};

TEST_F(WindDevice, ReadAllTakesTheBlockThenTheWindConstant) {
    m.c.ButtonRead.click();
    auto ticks = runTicks(rig, dev, 2);
    EXPECT_EQ(ticks, (std::vector<std::string>{hex(readRequest(1, 0x8004, 7)),
                                               hex(readRequest(1, 0x8030, 1))}));
    EXPECT_EQ(m.TwoPhaseStep, 0);
    EXPECT_FALSE(m.pending.CmdReadAll);
    EXPECT_EQ(m.c.LabeledEditWindK.text(), "1.50000000");
    EXPECT_EQ(m.WindKText, "1.50000000");
    EXPECT_EQ(m.c.LabeledEditSerialDelay.text(), "20");
    // The read values that changed the controls are written back one per slot, unchanged.
    ticks = runTicks(rig, dev, 7);
    EXPECT_EQ(ticks, (std::vector<std::string>{
                         hex(writeSingleRequest(1, 0x8005, 2)),
                         hex(writeSingleRequest(1, 0x8006, 3)),
                         hex(writeSingleRequest(1, 0x8007, 20)),
                         hex(writeSingleRequest(1, 0x8008, 4)),
                         hex(writeSingleRequest(1, 0x8009, 1)),
                         hex(writeSingleRequest(1, 0x800A, 0)),
                         "-",
                     }));
    // A second Read all starts again with the block.
    m.c.ButtonRead.click();
    EXPECT_EQ(runTicks(rig, dev, 1)[0], hex(readRequest(1, 0x8004, 7)));
}

TEST_F(WindDevice, WriteAllTakesTheBlockThenTheWindConstant) {
    m.c.LabeledEditWindK.setText("0.1");
    m.c.ButtonWrite.click();
    const auto ticks = runTicks(rig, dev, 3);
    EXPECT_EQ(ticks, (std::vector<std::string>{
                         hex(writeMultipleRequest(1, 0x8004, {1, 1, 0, 1, 2, 2, 1})),
                         "01 10 80 30 00 01 02 00 CD E3 FD",
                         "-",
                     }));
    EXPECT_EQ(m.TwoPhaseStep, 0);
    EXPECT_FALSE(m.pending.CmdWriteAll);
}

TEST_F(WindDevice, WriteAllSendsNoWindConstantThatDoesNotParse) {
    m.c.LabeledEditWindK.setText("abc");
    m.c.ButtonWrite.click();
    const auto ticks = runTicks(rig, dev, 3);
    EXPECT_EQ(ticks[1], "-");
    EXPECT_FALSE(m.pending.CmdWriteAll);
    EXPECT_EQ(m.TwoPhaseStep, 0);
}

TEST_F(WindDevice, BothPendingServeReadAllsTwoPhasesFirst) {
    m.c.LabeledEditWindK.setText("2");
    m.c.ButtonWrite.click();
    m.c.ButtonRead.click();
    const auto ticks = runTicks(rig, dev, 4);
    EXPECT_EQ(ticks, (std::vector<std::string>{
                         hex(readRequest(1, 0x8004, 7)),
                         hex(readRequest(1, 0x8030, 1)),
                         // Read all set the controls from the device, and Write all sends them.
                         hex(writeMultipleRequest(1, 0x8004, {1, 2, 3, 20, 4, 1, 0})),
                         hex(writeMultipleRequest(1, 0x8030, {3072})),
                     }));
}

// A Read all pressed after the first phase of a Write all still reads the configuration block,
// and the Write all then starts again from its block.
TEST_F(WindDevice, ReadAllBetweenTheTwoPhasesOfWriteAllReadsTheBlock) {
    m.c.LabeledEditWindK.setText("2");
    m.c.ButtonWrite.click();
    EXPECT_EQ(runTicks(rig, dev, 1)[0],
              hex(writeMultipleRequest(1, 0x8004, {1, 1, 0, 1, 2, 2, 1})));
    m.c.ButtonRead.click();
    const auto ticks = runTicks(rig, dev, 4);
    EXPECT_EQ(ticks, (std::vector<std::string>{
                         hex(readRequest(1, 0x8004, 7)),
                         hex(readRequest(1, 0x8030, 1)),
                         hex(writeMultipleRequest(1, 0x8004, {1, 1, 0, 1, 2, 2, 1})),
                         // The constant just read replaced the typed one.
                         hex(writeMultipleRequest(1, 0x8030, {3072})),
                     }));
}

// A connect clears Read all; one pressed on the new connection starts with the block even if
// the last connection ended between the two phases.
TEST_F(WindDevice, ReadAllAfterAReconnectBetweenPhasesReadsTheBlock) {
    m.c.ButtonRead.click();
    runTicks(rig, dev, 1);
    ASSERT_EQ(m.TwoPhaseStep, 1);
    m.c.SpeedButtonConnect.press();
    connectTo(rig, dev);
    EXPECT_EQ(m.TwoPhaseStep, 1);
    m.PollCountdown = 100;
    m.InfoCountdown = 5;
    m.c.ButtonRead.click();
    EXPECT_EQ(runTicks(rig, dev, 2), (std::vector<std::string>{hex(readRequest(1, 0x8004, 7)),
                                                               hex(readRequest(1, 0x8030, 1))}));
}

TEST(PendingCommands, WriteAllWithStatisticsAndTheLedCodeOnARev5Device) {
    ModelRig rig;
    auto& m = rig.start();
    FakeDevice dev(kQX2Rev5Fw);
    dev.regs[0x9003] = 0x20;
    connectTo(rig, dev);
    runTicks(rig, dev, 1);  // the block read raised by the detection
    m.PollCountdown = 100;
    m.InfoCountdown = 5;
    m.Timer1sTimer();  // the LED list of a rev. 5 device
    ASSERT_EQ(m.c.RadioGroupLedsSwitchOffTime.count(), 4);
    m.c.RadioGroupLedsSwitchOffTime.setItemIndex(2);  // "8 hours", sent at once
    rig.answer(dev.replyTo(rig.port.lastWritten()));
    EXPECT_EQ(dev.regs[0x8008], 3);
    m.c.LabeledEditEnergyThr.setText("1,500");
    rig.answer(dev.replyTo(rig.port.lastWritten()));
    m.AskWriteAll = [](const auto&) { return true; };  // the serial delay was never read
    m.c.ButtonWrite.click();
    EXPECT_EQ(runTicks(rig, dev, 1)[0],
              hex(writeMultipleRequest(1, 0x8004, {1, 1, 0, 1, 3, 2, 1, 1500})));
}

TEST(WindConstantCommand, QuantisedValuesOnTheWire) {
    const struct {
        const char* typed;
        const char* shown;
        uint16_t raw;
    } cases[] = {
        {"0.1", "0.10009766", 205},
        {"1,5", "1.50000000", 3072},
        {"32", "0.00000000", 0},
        {"-1", "31.00048828", 63489},
    };
    for (const auto& c : cases) {
        ModelRig rig;
        auto& m = rig.start();
        FakeDevice dev(kWindFw);
        connectTo(rig, dev);
        m.c.LabeledEditWindK.setText(c.typed);
        m.LabeledEditWindKKeyDown(true);
        EXPECT_EQ(m.c.LabeledEditWindK.text(), c.shown);
        EXPECT_TRUE(m.pending.CmdWindK);
        EXPECT_EQ(runTicks(rig, dev, 1)[0], hex(writeMultipleRequest(1, 0x8030, {c.raw})))
            << c.typed;
        EXPECT_EQ(dev.regs[0x8030], c.raw);
    }
}

TEST(SaveHold, SaveRaisesTheCountdownToTenButNeverLowersIt) {
    for (const int before : {3, 12}) {
        ModelRig rig;
        auto& m = rig.start();
        FakeDevice dev(kPlainFw);
        connectTo(rig, dev);
        runTicks(rig, dev, 3);  // the first cyclic read leaves PollCountdown at 9
        m.PollCountdown = before;
        m.c.ButtonSave.click();
        EXPECT_EQ(rig.last(), hex(writeSingleRequest(1, 0x8100, 1)));
        rig.answer(dev.replyTo(rig.port.lastWritten()));
        const int expected = before < 10 ? 10 : before;
        EXPECT_EQ(m.PollCountdown, expected);
        const auto ticks = runTicks(rig, dev, expected + 1);
        for (int i = 0; i < expected; ++i) EXPECT_EQ(ticks[static_cast<size_t>(i)], "-") << i;
        EXPECT_EQ(ticks.back(), hex(readRequest(1, 0x100, 3))) << before;
    }
}

TEST(SaveHold, DeferredSaveRaisesTheCountdownOnlyWhenSent) {
    ModelRig rig;
    auto& m = rig.start();
    FakeDevice dev(kPlainFw);
    rig.connect();  // identity read outstanding: busy
    m.c.ButtonSave.click();
    EXPECT_TRUE(m.pending.CmdSave);
    EXPECT_EQ(m.PollCountdown, 2);
    rig.answer(dev.replyTo(rig.port.lastWritten()));
    rig.pollTick();
    EXPECT_EQ(rig.last(), hex(writeSingleRequest(1, 0x8100, 1)));
    EXPECT_EQ(m.PollCountdown, 10);
    EXPECT_FALSE(m.pending.CmdSave);
}

TEST(Watchdog, SixtiethSilentTickDisconnects) {
    ModelRig rig;
    auto& m = rig.start();
    FakeDevice dev(kPlainFw);
    connectTo(rig, dev);
    // From here on the device is silent; the outstanding requests never finish.
    for (int tick = 1; tick <= 59; ++tick) {
        rig.pollTick();
        ASSERT_TRUE(m.connected()) << tick;
    }
    EXPECT_EQ(m.engine.SilenceTicks, 59);
    rig.pollTick();
    EXPECT_FALSE(m.connected());
    EXPECT_FALSE(rig.pollingTimer.active());
    EXPECT_FALSE(rig.port.connected);
    EXPECT_EQ(m.c.SpeedButtonConnect.caption(), "Connect");
}

TEST(Watchdog, SaysWhyItEnded) {
    ModelRig rig;
    auto& m = rig.start();
    FakeDevice dev(kPlainFw);
    connectTo(rig, dev);
    for (int tick = 1; tick <= 59; ++tick) rig.pollTick();
    EXPECT_EQ(m.c.StatusBar1.message(), "");
    rig.pollTick();
    ASSERT_FALSE(m.connected());
    EXPECT_EQ(m.c.StatusBar1.message(), "no reply for 6 s: disconnected");
    rig.connect();
    EXPECT_EQ(m.c.StatusBar1.message(), "") << "a new connection clears the reason";
}

// With "Reconnect when the adapter comes back" a connection whose port has gone (the engine's
// reopens failed) is not ended: the port is tried once a second, and when it opens again the
// device is identified afresh at the same settings and polled, the counters going on. A port
// that is still there but silent ends the connection as always, and Disconnect ends the wait.
TEST(Watchdog, AnAdapterThatComesBackIsAwaitedWhenAsked) {
    ModelRig rig;
    auto& m = rig.start();
    m.ReconnectWhenBack = true;
    FakeDevice dev(kPlainFw);
    connectTo(rig, dev);
    rig.port.openSucceeds = false;  // the adapter is pulled out: every reopen fails
    for (int tick = 1; tick <= 60; ++tick) {
        rig.pollTick();
        rig.letRequestFail();
    }
    ASSERT_TRUE(m.connected());
    EXPECT_TRUE(m.AwaitingPort);
    EXPECT_EQ(m.c.SpeedButtonConnect.caption(), "Disconnect");
    EXPECT_NE(m.c.StatusBar1.message().find("went away: waiting for it to come back"),
              std::string::npos)
        << m.c.StatusBar1.message();
    const uint32_t timeouts = m.engine.TimeoutCount;
    const int opens = rig.port.openCount;
    const size_t sent = rig.sentCount();
    for (int tick = 0; tick < 20; ++tick) rig.pollTick();
    EXPECT_EQ(rig.port.openCount, opens + 2) << "one try a second";
    EXPECT_EQ(rig.sentCount(), sent) << "nothing is sent to a port that is not there";

    rig.port.openSucceeds = true;
    for (int tick = 0; tick < 10; ++tick) rig.pollTick();
    EXPECT_FALSE(m.AwaitingPort);
    EXPECT_TRUE(m.connected());
    EXPECT_NE(m.c.StatusBar1.message().find("is back"), std::string::npos);
    EXPECT_EQ(m.engine.TimeoutCount, timeouts) << "the counters go on";
    // The device is identified afresh, then polled as after Connect.
    ASSERT_GT(rig.sentCount(), sent);
    rig.answer(dev.replyTo(rig.port.lastWritten()));
    EXPECT_EQ(m.c.LabeledEditFwVersion.text().empty(), false);

    // Gone again, and the user gives up: Disconnect ends the wait.
    rig.port.openSucceeds = false;
    for (int tick = 1; tick <= 60 && !m.AwaitingPort; ++tick) {
        rig.pollTick();
        rig.letRequestFail();
    }
    ASSERT_TRUE(m.AwaitingPort);
    rig.connect();
    EXPECT_FALSE(m.connected());
    EXPECT_FALSE(m.AwaitingPort);
    EXPECT_FALSE(rig.pollingTimer.active());
}

TEST(Watchdog, ASilentSensorOnAPortThatIsThereStillEndsTheConnection) {
    ModelRig rig;
    auto& m = rig.start();
    m.ReconnectWhenBack = true;
    FakeDevice dev(kPlainFw);
    connectTo(rig, dev);
    for (int tick = 1; tick <= 60; ++tick) rig.pollTick();
    EXPECT_FALSE(m.connected());
    EXPECT_FALSE(m.AwaitingPort);
    EXPECT_EQ(m.c.StatusBar1.message(), "no reply for 6 s: disconnected");
}

// Ticks that come late (a loaded machine, a window that was held up) do not stretch the six
// seconds: the watchdog ends the connection at the first tick 6 s after the silence began,
// or at the sixtieth tick, whichever comes first.
TEST(Watchdog, EndsSixSecondsAfterTheLastReplyHoweverFewTicksCame) {
    struct Case {
        int64_t stepMs;   // time between two ticks
        int endingTick;   // the tick after the first silent one that ends the connection
    };
    for (const Case& c : {Case{100, 59}, Case{99, 59}, Case{101, 59}, Case{1000, 6},
                          Case{3000, 2}, Case{5999, 2}, Case{6000, 1}, Case{35000, 1}}) {
        SCOPED_TRACE(c.stepMs);
        ModelRig rig;
        auto& m = rig.start();
        FakeDevice dev(kPlainFw);
        connectTo(rig, dev);
        rig.pollTick();  // the first tick after the reply: the silence begins here
        for (int tick = 1; tick < c.endingTick; ++tick) {
            rig.nowMs += c.stepMs;
            rig.pollTick();
            ASSERT_TRUE(m.connected()) << tick;
        }
        rig.nowMs += c.stepMs;
        rig.pollTick();
        EXPECT_FALSE(m.connected());
        EXPECT_FALSE(rig.pollingTimer.active());
        EXPECT_EQ(m.c.StatusBar1.message(), "no reply for 6 s: disconnected");
    }
}

TEST(Watchdog, AReplyRestartsTheSixSeconds) {
    ModelRig rig;
    auto& m = rig.start();
    FakeDevice dev(kPlainFw);
    connectTo(rig, dev);
    rig.pollTick();
    for (int second = 1; second <= 5; ++second) {
        rig.nowMs += 1000;
        rig.pollTick();
        rig.letRequestFail();
    }
    ASSERT_TRUE(m.connected());
    // The device answers again: the next request's reply is accepted.
    for (int tick = 0; tick < 20 && m.engine.SilenceTicks != 0; ++tick) {
        const size_t mark = rig.sentCount();
        rig.pollTick();
        if (rig.sentCount() != mark) rig.answer(dev.replyTo(rig.port.lastWritten()));
    }
    ASSERT_EQ(m.engine.SilenceTicks, 0);
    rig.pollTick();
    for (int second = 1; second <= 5; ++second) {
        rig.nowMs += 1000;
        rig.pollTick();
        rig.letRequestFail();
        ASSERT_TRUE(m.connected()) << second;
    }
    rig.nowMs += 1000;
    rig.pollTick();
    EXPECT_FALSE(m.connected());
}

// The heartbeat may sleep through ticks that only count; the one that ends a silent
// connection by the clock is not among them.
TEST(Watchdog, TheTickThatEndsBySixSecondsIsNeverSleptThrough) {
    ModelRig rig;
    auto& m = rig.start();
    FakeDevice dev(kPlainFw);
    connectTo(rig, dev);
    runTicks(rig, dev, 25);  // past the first cycles: nothing pending, identity read done
    rig.pollTick();          // silence from here
    rig.letRequestFail();
    rig.pollTick();
    ASSERT_GT(m.IdlePollingTicksAhead(), 2);
    rig.nowMs += 5750;
    EXPECT_EQ(m.IdlePollingTicksAhead(), 2);
    rig.nowMs += 250;
    EXPECT_EQ(m.IdlePollingTicksAhead(), 0);
}

TEST(Watchdog, ResetRestartsTheCount) {
    ModelRig rig;
    auto& m = rig.start();
    FakeDevice dev(kPlainFw);
    connectTo(rig, dev);
    for (int tick = 1; tick <= 30; ++tick) {
        rig.pollTick();
        rig.letRequestFail();  // silent device: every request times out three times
    }
    EXPECT_EQ(m.engine.SilenceTicks, 30);
    m.c.ButtonReset.click();
    EXPECT_EQ(rig.last(), hex(writeSingleRequest(1, 0x8101, 1)));
    EXPECT_EQ(m.engine.SilenceTicks, 0);
    for (int tick = 1; tick <= 59; ++tick) {
        rig.pollTick();
        rig.letRequestFail();
        ASSERT_TRUE(m.connected()) << tick;
    }
    rig.pollTick();
    EXPECT_FALSE(m.connected());
}

TEST(StatusBar, EveryTickShowsTheFourCounters) {
    ModelRig rig;
    auto& m = rig.start();
    FakeDevice dev(kPlainFw);
    connectTo(rig, dev);
    m.c.ButtonSave.click();
    rig.answer(exceptionReply(1, 6, 4));  // NAK, sent again at once
    m.engine.ErrorCount = 2;
    m.engine.TimeoutCount = 3;
    rig.pollTick();
    EXPECT_EQ(m.c.StatusBar1.panel(0), "TxCount: 3");
    EXPECT_EQ(m.c.StatusBar1.panel(1), "Errors: 2");
    EXPECT_EQ(m.c.StatusBar1.panel(2), "Timeouts: 3");
    EXPECT_EQ(m.c.StatusBar1.panel(3), "NAKs: 1");
}

}  // namespace
}  // namespace dz::test
