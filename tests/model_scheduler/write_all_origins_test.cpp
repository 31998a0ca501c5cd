// "Write all" never puts values into a sensor that nobody read from it or chose for it without
// asking first: the window's start-up values, an earlier sensor's settings, a list item that
// stands in for a value the window cannot show.
#include <gtest/gtest.h>

#include <string_view>

#include "fake_device.h"

namespace dz::test {
namespace {

constexpr uint32_t kPlainFw = 0x80000300;  // irradiance, 3 live registers

struct WriteAllOrigins : ::testing::Test {
    ModelRig rig;
    device::FormMainModel& m = rig.start();
    FakeDevice dev{kPlainFw};
    // The questions asked and the answer given.
    std::vector<std::vector<device::FormMainModel::WriteAllValue>> asked;
    bool answer = false;

    void SetUp() override {
        dev.regs[0x8005] = 1;    // 19.2, as the window connects
        dev.regs[0x8007] = 5;    // serial delay
        dev.regs[0x8008] = 2;    // analog output 0..5 V
        dev.regs[0x8009] = 1;
        dev.regs[0x800A] = 1;
        m.AskWriteAll = [this](const auto& values) {
            asked.push_back(values);
            return answer;
        };
    }
    void connect() {
        connectTo(rig, dev);
        m.PollCountdown = 100;
        m.InfoCountdown = 5;
    }
    void readAll() {
        m.c.ButtonRead.click();
        runTicks(rig, dev, 12);  // the block read and the write-backs of what changed
    }
    // The line of the last question about one setting.
    const device::FormMainModel::WriteAllValue& value(std::string_view key) {
        for (const auto& v : asked.back())
            if (v.setting->key == key) return v;
        ADD_FAILURE() << "no value for " << key;
        static device::FormMainModel::WriteAllValue none{};
        return none;
    }
};

TEST_F(WriteAllOrigins, UnreadValuesAreListedAndNothingIsWrittenWithoutYes) {
    connect();
    m.c.ButtonWrite.click();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(m.pending.CmdWriteAll);
    EXPECT_EQ(runTicks(rig, dev, 3), (std::vector<std::string>{"-", "-", "-"}));
    EXPECT_EQ(dev.regs[0x8007], 5);

    // Every value that would go out, in the order it would, with where it came from.
    std::vector<std::string> keys;
    for (const auto& v : asked.back()) keys.push_back(v.setting->key);
    EXPECT_EQ(keys, (std::vector<std::string>{"address", "bitrate", "framing", "serial-delay",
                                              "analog-mode", "analog-source", "pt100"}));
    EXPECT_TRUE(value("address").vouched);
    EXPECT_EQ(value("bitrate").source, "the settings this connection uses");
    EXPECT_FALSE(value("serial-delay").vouched);
    EXPECT_EQ(value("serial-delay").value, 1);
    EXPECT_EQ(value("serial-delay").source,
              "the window's start-up value, not read from this sensor");

    // Yes: the values go out as shown.
    answer = true;
    m.c.ButtonWrite.click();
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(runTicks(rig, dev, 1)[0], hex(writeMultipleRequest(1, 0x8004, {1, 1, 0, 1, 2, 2, 1})));
}

TEST_F(WriteAllOrigins, AfterReadAllNothingIsAsked) {
    connect();
    readAll();
    m.c.ButtonWrite.click();
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(runTicks(rig, dev, 1)[0], hex(writeMultipleRequest(1, 0x8004, {1, 1, 0, 5, 2, 1, 1})));
}

TEST_F(WriteAllOrigins, AnEarlierSensorsValuesAreNotThisOnes) {
    connect();
    readAll();
    m.c.LabeledEditEnergyThr.setText("300");  // not on this device: kept, not sent
    rig.connect();                            // disconnect
    FakeDevice other{kPlainFw};
    other.regs[0x8005] = 1;
    other.regs[0x8007] = 9;
    dev = other;
    connect();
    m.c.ButtonWrite.click();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(value("serial-delay").vouched);
    EXPECT_EQ(value("serial-delay").value, 5);
    EXPECT_EQ(value("serial-delay").source, "read from the sensor connected before");
}

TEST_F(WriteAllOrigins, EntriesForThisSensorAreVouchedFor) {
    // Typed before Connect: meant for the sensor about to be connected.
    m.c.LabeledEditSerialDelay.setText("12");
    m.c.CheckBoxPT100ReadingEnable.setChecked(false);
    connect();
    // Chosen while connected: sent at once, and the user's choice for this sensor.
    m.c.RadioGroupAnalogOutMode.setItemIndex(3);
    rig.answer(dev.replyTo(rig.port.lastWritten()));
    m.c.RadioGroupAnalogOutSel.setItemIndex(1);
    rig.answer(dev.replyTo(rig.port.lastWritten()));
    m.c.ButtonWrite.click();
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(m.pending.CmdWriteAll);

    // The next sensor gets no entry made for this one without a question.
    m.pending.CmdWriteAll = false;
    rig.connect();
    connect();
    m.c.ButtonWrite.click();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(value("analog-mode").source, "entered while another sensor was connected");
}

TEST_F(WriteAllOrigins, AValueTheListCannotShowIsNotVouchedFor) {
    dev.regs[0x8009] = 9;  // past the last item: the group shows the last one
    connect();
    readAll();
    m.c.ButtonWrite.click();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(value("analog-source").vouched);
    EXPECT_EQ(value("analog-source").value, 3);
    EXPECT_EQ(value("analog-source").source, "this sensor holds 9, which the window cannot show");
    EXPECT_TRUE(value("serial-delay").vouched);
    EXPECT_EQ(value("serial-delay").source, "read from this sensor");
}

// A wind constant is asked about like the block; read, it goes out without a question.
TEST_F(WriteAllOrigins, TheWindConstantToo) {
    FakeDevice wind{0x80200100};
    wind.regs[0x8005] = 1;
    wind.regs[0x8030] = 3072;
    dev = wind;
    connect();
    ASSERT_TRUE(m.HasWind);
    readAll();
    m.c.LabeledEditWindK.setText("2");  // typed, no Enter: Write all takes it as it stands
    m.c.ButtonWrite.click();
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(runTicks(rig, dev, 2)[1], hex(writeMultipleRequest(1, 0x8030, {4096})));
}

}  // namespace
}  // namespace dz::test
