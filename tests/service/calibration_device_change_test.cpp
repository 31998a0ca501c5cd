// The calibration window across a change of sensor: words raised for one device, or while
// none was connected, never reach the next one, and the ordinary edits of a device's own block
// still go out. The whole core runs on the scripted port with hand-ticked timers; the frames
// are checked byte by byte.
#include <gtest/gtest.h>

#include "fake_device.h"
#include "service/calibration_model.h"

namespace dz::test {
namespace {

constexpr uint32_t kTiltFw = 0x96000000;        // accelerometer family
constexpr uint32_t kIrradianceFw = 0x90050100;  // irradiance, generation with the 2nd sensor

// A tilt sensor: X offset 0x7F with "X inverted" set in word 11, Z and Y offsets in word 12.
FakeDevice tiltSensor() {
    FakeDevice dev(kTiltFw, 111);
    for (uint16_t k = 0; k < 16; ++k) dev.regs[static_cast<uint16_t>(0x9000 + k)] = 0x0100 + k;
    dev.regs[0x900B] = 0x7F10;
    dev.regs[0x900C] = 0x2233;
    return dev;
}

// An irradiance sensor whose 0x900B/0x900C are its second temperature sensor's offset and gain.
FakeDevice irradianceSensor() {
    FakeDevice dev(kIrradianceFw, 222);
    for (uint16_t k = 0; k < 16; ++k) dev.regs[static_cast<uint16_t>(0x9000 + k)] = 0x0200 + k;
    dev.regs[0x9003] = 0x0020;  // OPTIONS: energy statistics
    dev.regs[0x900B] = 0x0C35;  // offset of the 2nd temperature sensor
    dev.regs[0x900C] = 0x8A12;  // its gain
    return dev;
}

std::vector<uint16_t> blockOf(const FakeDevice& dev) {
    std::vector<uint16_t> words;
    for (uint16_t k = 0; k < 16; ++k)
        words.push_back(dev.regs.at(static_cast<uint16_t>(0x9000 + k)));
    return words;
}

std::vector<uint16_t> imageOf(const device::FormMainModel& m) {
    return {m.NvImage.begin(), m.NvImage.end()};
}

// Both functions that change a register.
bool isWrite(const std::vector<uint8_t>& frame) {
    return frame.size() > 1 && (frame[1] == 0x06 || frame[1] == 0x10);
}

struct DeviceChange : ::testing::Test {
    ModelRig rig;
    device::FormMainModel& m = rig.start();
    service::CalibrationModel calib{m};

    void disconnect() {
        m.c.SpeedButtonConnect.press();
        ASSERT_FALSE(m.connected());
    }
    // Every frame written from `mark` on that changes a register, as text.
    std::vector<std::string> writesSince(size_t mark) const {
        std::vector<std::string> out;
        for (size_t i = mark; i < rig.port.written.size(); ++i)
            if (isWrite(rig.port.written[i])) out.push_back(hex(rig.port.written[i]));
        return out;
    }
};

const std::string kBlockRead = hex(readRequest(1, 0x9000, 16));

TEST_F(DeviceChange, TiltFlagsRaisedWhileDisconnectedNeverReachAnIrradianceSensor) {
    FakeDevice tilt = tiltSensor();
    connectTo(rig, tilt);
    runTicks(rig, tilt, 3);  // its block, read by itself after the connect
    ASSERT_TRUE(m.FamilyVK5);
    ASSERT_EQ(imageOf(m), blockOf(tilt));
    disconnect();

    // Shown while disconnected: "X inverted" follows word 11 and raises the flags' write.
    calib.FormShow();
    ASSERT_TRUE(calib.CheckBoxAccelInvX().checked());
    ASSERT_TRUE(m.pending.CmdAccelOffsetsWrite);
    calib.FormClose();

    FakeDevice irradiance = irradianceSensor();
    const auto deviceBlock = blockOf(irradiance);
    const size_t mark = rig.sentCount();
    connectTo(rig, irradiance);
    const auto ticks = runTicks(rig, irradiance, 14);
    const std::vector<std::string> expected{
        kBlockRead,  // slot 1: its own block, nothing written
        "-",
        hex(readRequest(1, 0x100, 10)),  // the cycle with its statistics layout
        "-",
        "-",
        "-",
        "-",
        "-",
        "-",
        "-",
        "-",
        "-",
        hex(readRequest(1, 0x100, 10)),
        hex(readRequest(1, 0x8000, 4)),
    };
    EXPECT_EQ(ticks, expected);
    EXPECT_EQ(writesSince(mark), std::vector<std::string>{});
    EXPECT_EQ(blockOf(irradiance), deviceBlock);
    EXPECT_EQ(imageOf(m), deviceBlock) << "the grid shows the sensor's own words";
    EXPECT_TRUE(m.QX2Rev5);

    // The window over the new sensor, and its "Save": the sensor stores only its own words.
    calib.FormShow();
    EXPECT_EQ(calib.AdvStringGridNV_Config.cell(1, 12), "0x0C35");
    calib.ButtonSaveCalib.click();
    EXPECT_EQ(writesSince(mark),
              (std::vector<std::string>{hex(writeSingleRequest(1, 0x97FF, 0xAA55))}));
    rig.answer(irradiance.replyTo(rig.port.lastWritten()));
    runTicks(rig, irradiance, 12);
    EXPECT_EQ(writesSince(mark).size(), 1u);
    EXPECT_EQ(blockOf(irradiance), deviceBlock);
}

// Opened the moment the next sensor is connected, before its block has come: the boxes follow
// the words left from the sensor before, and their write must not carry those words.
TEST_F(DeviceChange, WindowOpenedBeforeTheNewBlockArrivesWritesOnlyTheNewSensorsWords) {
    FakeDevice first = tiltSensor();
    connectTo(rig, first);
    runTicks(rig, first, 3);
    disconnect();

    FakeDevice second(kTiltFw, 333);
    for (uint16_t k = 0; k < 16; ++k) second.regs[static_cast<uint16_t>(0x9000 + k)] = 0x0300 + k;
    second.regs[0x900B] = 0x0520;  // X offset 5, "Y inverted"
    second.regs[0x900C] = 0x1111;
    const size_t mark = rig.sentCount();
    rig.connect();
    calib.FormShow();  // the identity has not been answered yet
    ASSERT_TRUE(calib.CheckBoxAccelInvX().checked()) << "the first sensor's flag";
    rig.answer(second.replyTo(rig.port.lastWritten()));

    auto ticks = runTicks(rig, second, 3);
    EXPECT_EQ(ticks, (std::vector<std::string>{"-", kBlockRead, hex(readRequest(1, 0x100, 5))}));
    EXPECT_EQ(writesSince(mark), std::vector<std::string>{});

    // The block on the screen: the boxes follow the second sensor's flags and write them back,
    // its own words.
    m.Timer1sTimer();
    EXPECT_FALSE(calib.CheckBoxAccelInvX().checked());
    EXPECT_TRUE(calib.CheckBoxAccelInvY().checked());
    runTicks(rig, second, 2);
    EXPECT_EQ(writesSince(mark),
              (std::vector<std::string>{hex(writeMultipleRequest(1, 0x900B, {0x0520, 0x1111}))}));
    EXPECT_EQ(second.regs[0x900B], 0x0520);
    EXPECT_EQ(second.regs[0x900C], 0x1111);
}

// The ordinary work on the sensor connected now: a typed word with "W", an option box and
// "Write all" each reach the device as the window shows them.
TEST_F(DeviceChange, EditsOfTheConnectedSensorsBlockAreWritten) {
    FakeDevice dev = irradianceSensor();
    connectTo(rig, dev);
    runTicks(rig, dev, 3);
    m.PollCountdown = 100;  // command slots only from here
    calib.FormShow();
    const size_t mark = rig.sentCount();

    ASSERT_TRUE(calib.AdvStringGridNV_ConfigCellValidate(1, 6, "0x2EE0"));
    calib.selectRow(6);
    calib.ButtonWriteCalib.click();
    EXPECT_EQ(runTicks(rig, dev, 1)[0], hex(writeMultipleRequest(1, 0x9005, {0x2EE0})));
    EXPECT_EQ(dev.regs[0x9005], 0x2EE0);

    calib.CheckBoxEasyView().setChecked(true);
    EXPECT_EQ(runTicks(rig, dev, 1)[0], hex(writeMultipleRequest(1, 0x9003, {0x0028})));
    EXPECT_EQ(dev.regs[0x9003], 0x0028);

    ASSERT_TRUE(calib.AdvStringGridNV_ConfigCellValidate(1, 13, "-2"));
    calib.ButtonWriteAllCalib.click();
    EXPECT_EQ(runTicks(rig, dev, 1)[0], hex(writeMultipleRequest(1, 0x9000, imageOf(m))));
    EXPECT_EQ(blockOf(dev), imageOf(m));
    EXPECT_EQ(dev.regs[0x900C], 0xFFFE);
    EXPECT_EQ(writesSince(mark).size(), 3u);
}

// A tilt sensor's flags changed by the user after its block was read go out with its words.
TEST_F(DeviceChange, AccelerometerFlagClickedAfterTheReadIsWritten) {
    FakeDevice dev = tiltSensor();
    connectTo(rig, dev);
    runTicks(rig, dev, 3);
    m.PollCountdown = 100;
    calib.FormShow();
    runTicks(rig, dev, 1);  // the first showing writes back the flags the sensor holds
    const size_t mark = rig.sentCount();

    calib.CheckBoxAccelSwapXY().setChecked(true);
    EXPECT_EQ(runTicks(rig, dev, 1)[0], hex(writeMultipleRequest(1, 0x900B, {0x7F90, 0x2233})));
    EXPECT_EQ(dev.regs[0x900B], 0x7F90);
    EXPECT_EQ(writesSince(mark).size(), 1u);
}

}  // namespace
}  // namespace dz::test
