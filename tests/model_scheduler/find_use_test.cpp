// A find put into the main window's controls: what Connect then opens.
#include "model/find_use.h"

#include <gtest/gtest.h>

#include "model_fixture.h"

using namespace dz;
using namespace dz::device;

namespace {

Find sensorAt(uint8_t address, LineSetting setting, bool slComp = false) {
    Find f;
    f.address = address;
    f.setting = setting;
    f.slComp = slComp;
    return f;
}

// A find on the second listed port, at a setting and address differing from the window's, must
// steer the next Connect entirely.
TEST(UseFind, ConnectOpensTheFindsPortAtItsSettingsAndAddress) {
    test::ModelRig rig;
    rig.ports = {{"/dev/ttyUSB0", "/dev/ttyUSB0"}, {"/dev/ttyUSB1", "/dev/ttyUSB1"}};
    FormMainModel& m = rig.start();
    // The window starts at 19200 8N1, so the checks after useFind show the find's setting replaced
    // it.
    EXPECT_EQ(windowLineSetting(m), (LineSetting{19200, Framing::N1}));

    useFind(m, sensorAt(200, {57600, Framing::E1}), "/dev/ttyUSB1");
    EXPECT_EQ(portToConnect(m), "/dev/ttyUSB1");
    EXPECT_EQ(windowLineSetting(m), (LineSetting{57600, Framing::E1}));
    rig.connect();
    ASSERT_TRUE(m.connected());
    EXPECT_EQ(rig.port.port, "/dev/ttyUSB1");
    EXPECT_EQ(rig.port.openedWith.back(),
              (test::ScriptedPort::Settings{57600, serial::TParity::even_parity,
                                            serial::TStopBits::stop1}));
    // The first frame after Connect is the four-register identity read at 0x8000, addressed to the
    // find's 200 rather than the default 1.
    EXPECT_EQ(rig.port.lastWritten(), test::readRequest(200, 0x8000, 4));
}

TEST(UseFind, UnlistedPortIsTypedAndSLCompOnlyWhereOffered) {
    test::ModelRig rig;
    FormMainModel& m = rig.start();
    // The start-up list still offers "SL comp".
    useFind(m, sensorAt(7, {9600, Framing::N1}, true), "/dev/pts/9");
    EXPECT_EQ(m.c.ComboBoxComPort.text(), "/dev/pts/9");
    EXPECT_EQ(portToConnect(m), "/dev/pts/9");
    // Index 4 is the start-up list's "SL comp" item, chosen because the find has slComp set.
    EXPECT_EQ(m.c.RadioGroupSerialConfig.itemIndex(), 4);
    EXPECT_EQ(windowLineSetting(m), (LineSetting{9600, Framing::N1}));

    // With that item removed, the same find must fall back to the plain 8N1 item.
    m.c.RadioGroupSerialConfig.deleteItem(4);
    useFind(m, sensorAt(7, {9600, Framing::N1}, true), "/dev/pts/9");
    EXPECT_EQ(m.c.RadioGroupSerialConfig.itemIndex(), 0) << "8N1, not the last item 8N2";
}

TEST(UseFind, TheSensorsReplyDelayIsWhatConnectWaitsFor) {
    test::ModelRig rig;
    FormMainModel& m = rig.start();
    Find f = sensorAt(5, {19200, Framing::N1});
    f.replyDelayMs = 100;
    useFind(m, f, "/dev/ttyUSB0");
    EXPECT_EQ(m.c.LabeledEditSerialDelay.text(), "100");
    rig.connect();
    // A 100 ms reply delay gives a 140 ms wait, against 60 ms at the field's factory value of 1.
    EXPECT_EQ(m.engine.ReplyWaitMs(), 140);
    EXPECT_EQ(rig.port.written.size(), 1u) << "only the identity read: nothing was written";

    // A find that was not read in full leaves the field as it was.
    rig.connect();  // the button is toggled: this disconnects
    ASSERT_FALSE(m.connected());
    // sensorAt leaves replyDelayMs at Find's default, which stands for a delay that was not read.
    useFind(m, sensorAt(6, {19200, Framing::N1}), "/dev/ttyUSB0");
    EXPECT_EQ(m.c.LabeledEditSerialDelay.text(), "100");
}

TEST(UseFind, NothingChangesWhileConnected) {
    test::ModelRig rig;
    FormMainModel& m = rig.start();
    rig.connect();
    ASSERT_TRUE(m.connected());
    useFind(m, sensorAt(9, {115200, Framing::O1}), "/dev/ttyUSB3");
    // Address and line setting keep their defaults of 1 and 19200 8N1, not the find's 9 and 115200
    // O1.
    EXPECT_EQ(m.engine.NodeAddress, 1);
    EXPECT_EQ(windowLineSetting(m), (LineSetting{19200, Framing::N1}));
    EXPECT_EQ(rig.port.written.size(), 1u) << "no write of a new address or bitrate";
}

}  // namespace
