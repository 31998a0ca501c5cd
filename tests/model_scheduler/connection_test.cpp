// Start-up, the port list and the two paths of the connect button, on the scripted port.
#include <gtest/gtest.h>

#include "model_fixture.h"

namespace dz::test {
namespace {

using device::Color;
using serial::TParity;
using serial::TStopBits;

// Used as the firmware version the identity reply reports; connectAs and answerIdentity take it,
// and the echo test checks FwVersion against it after the reply is parsed.
constexpr uint32_t kPlainFw = 0x80000300;  // irradiance sensor without extras

// Each case sets the two optional version strings before start and checks the whole caption. A
// missing or empty name falls back to the executable path, and a missing or empty version falls
// back to "v0". The case with both strings empty gives the same caption as both missing.
TEST(StartUp, CaptionFromVersionInformationAndItsFallbacks) {
    const struct {
        std::optional<std::string> name;
        std::optional<std::string> version;
        const char* caption;
    } cases[] = {
        {"DAzaderi", "2.7.0.0", "DAzaderi v2.7.0.0 - 12:34:56"},
        {std::nullopt, std::nullopt, "/usr/bin/dazaderi v0 - 12:34:56"},
        {"DAzaderi", std::nullopt, "DAzaderi v0 - 12:34:56"},
        {"", "", "/usr/bin/dazaderi v0 - 12:34:56"},
        {std::nullopt, "2.7.0.0", "/usr/bin/dazaderi v2.7.0.0 - 12:34:56"},
    };
    for (const auto& c : cases) {
        // A fresh rig for each case, so a caption built by one start cannot carry into the next.
        ModelRig rig;
        rig.version.productName = c.name;
        rig.version.productVersion = c.version;
        auto& m = rig.start();
        EXPECT_EQ(m.c.FormMain.caption(), c.caption);
        // Checked beside the caption: the caption is TitlePrefix followed by the same time suffix
        // in every case, so only the prefix varies with the version information.
        EXPECT_EQ(m.TitlePrefix + " - 12:34:56", c.caption);
    }
}

// A started but unconnected window: the height is 151 below FullHeight while the statistics panel
// is hidden. The defaults of 1 ms and 50 are mirrored into their edits, and neither timer runs nor
// anything reaches the port.
TEST(StartUp, IdleDisconnectedWindow) {
    ModelRig rig;
    auto& m = rig.start();
    EXPECT_EQ(m.FullHeight, ModelRig::kFullHeight);
    EXPECT_EQ(m.c.FormMain.height(), ModelRig::kFullHeight - 151);
    EXPECT_FALSE(m.c.PanelStats.visible());
    EXPECT_EQ(m.SerialDelayMs, 1);
    EXPECT_EQ(m.EnergyThreshold, 50);
    EXPECT_EQ(m.c.LabeledEditSerialDelay.text(), "1");
    EXPECT_EQ(m.c.LabeledEditEnergyThr.text(), "50");
    EXPECT_EQ(m.WindKText, "");
    EXPECT_FALSE(m.connected());
    EXPECT_EQ(m.c.SpeedButtonConnect.caption(), "Connect");
    EXPECT_FALSE(m.c.ButtonRead.enabled());
    EXPECT_FALSE(m.c.ButtonStatsClear.enabled());
    EXPECT_FALSE(rig.pollingTimer.active());
    EXPECT_FALSE(rig.rxTimer.active());
    EXPECT_FALSE(rig.port.connected);
    EXPECT_TRUE(rig.port.written.empty());
}

// A single listed port is selected at start and becomes PortPath. With two ports nothing is
// selected, so PortPath stays empty and PortNumber stays 0 until the user picks one.
TEST(PortList, OneEntryIsChosenAtStartSeveralAreNot) {
    ModelRig one;
    // Each entry pairs the path that is opened with the text shown in the list.
    one.ports = {{"/dev/ttyUSB3", "/dev/ttyUSB3"}};
    auto& m1 = one.start();
    EXPECT_EQ(m1.c.ComboBoxComPort.itemIndex(), 0);
    EXPECT_EQ(m1.PortPath, "/dev/ttyUSB3");

    ModelRig two;
    two.ports = {{"/dev/ttyUSB0", "/dev/ttyUSB0"}, {"/dev/ttyACM0", "/dev/ttyACM0"}};
    auto& m2 = two.start();
    EXPECT_EQ(m2.c.ComboBoxComPort.itemIndex(), -1);
    EXPECT_EQ(m2.c.ComboBoxComPort.items().size(), 2u);
    EXPECT_EQ(m2.PortPath, "");
    EXPECT_EQ(m2.PortNumber, 0);
}

// Selecting an item takes the first member of its pair as PortPath; connect opens that path, never
// the shown text.
TEST(PortList, ShownTextAndOpenedPathDiffer) {
    ModelRig rig;
    rig.ports = {{"/dev/ttyUSB0", "ttyUSB0"}, {"/dev/serial/by-id/usb-X", "usb-X -> ttyUSB1"}};
    auto& m = rig.start();
    m.c.ComboBoxComPort.setItemIndex(1);
    EXPECT_EQ(m.PortPath, "/dev/serial/by-id/usb-X");
    rig.connect();
    EXPECT_EQ(rig.port.port, "/dev/serial/by-id/usb-X");
}

// A drop-down rebuilds the list from rig.ports and clears the selection. PortPath keeps the
// earlier pick, so connect still opens /dev/ttyUSB1 though nothing is shown as selected.
TEST(PortList, DropDownRebuildsClearsTheSelectionAndKeepsThePortPicked) {
    ModelRig rig;
    rig.ports = {{"/dev/ttyUSB0", "/dev/ttyUSB0"}, {"/dev/ttyUSB1", "/dev/ttyUSB1"}};
    auto& m = rig.start();
    m.c.ComboBoxComPort.setItemIndex(1);
    rig.ports.push_back({"/dev/ttyACM0", "/dev/ttyACM0"});
    m.ComboBoxComPortDropDown();
    EXPECT_EQ(m.c.ComboBoxComPort.items().size(), 3u);
    EXPECT_EQ(m.c.ComboBoxComPort.itemIndex(), -1);
    EXPECT_EQ(m.PortPath, "/dev/ttyUSB1");
    rig.connect();
    EXPECT_EQ(rig.port.port, "/dev/ttyUSB1");
}

TEST(PortList, TypedDevicePathIsThePortConnectOpens) {
    struct Case {
        const char* typed;
        const char* opened;
    };
    // Blanks around a pasted path are dropped; blanks alone leave the last picked port.
    const Case cases[] = {{"/dev/pts/7", "/dev/pts/7"},
                          {"  /dev/pts/7 \t", "/dev/pts/7"},
                          {"/dev/my port", "/dev/my port"},
                          {"   ", "/dev/ttyUSB0"}};
    // With an empty port list nothing is selected at start, so the typed text and the PortPath set
    // by hand are the only sources of the opened path.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        ModelRig rig;
        rig.ports = {};
        auto& m = rig.start();
        m.PortPath = "/dev/ttyUSB0";
        m.c.ComboBoxComPort.setText(k.typed);
        rig.connect();
        EXPECT_EQ(rig.port.port, k.opened);
        EXPECT_TRUE(m.connected());
    }
}

// The number is taken from the second member of each pair. Picking "0" or "10001" leaves
// PortNumber at its last good value of 12, and picking "3" afterwards shows the number is still
// updated by items in range.
TEST(PortList, NumberedItemsSetPortNumberWithinRange) {
    ModelRig rig;
    rig.ports = {{"COM3", "3"}, {"COM12", "12"}, {"x", "0"}, {"y", "10001"}};
    auto& m = rig.start();
    m.c.ComboBoxComPort.setItemIndex(1);
    EXPECT_EQ(m.PortNumber, 12);
    m.c.ComboBoxComPort.setItemIndex(2);  // 0 is out of range: the number stays
    EXPECT_EQ(m.PortNumber, 12);
    m.c.ComboBoxComPort.setItemIndex(3);
    EXPECT_EQ(m.PortNumber, 12);
    m.c.ComboBoxComPort.setItemIndex(0);
    EXPECT_EQ(m.PortNumber, 3);
}

// Connecting a window that carries state from an earlier link. The counters are raised beforehand
// so their reset is visible, and the commands are raised so the test can tell which ones connect
// drops and which it keeps.
TEST(Connect, OpensSendsTheIdentityReadAndShowsFreshCounters) {
    ModelRig rig;
    auto& m = rig.start();
    // Counters of an earlier connection are zeroed, and the address of the field is used.
    m.engine.TxCount = 40;
    m.engine.ErrorCount = 3;
    m.engine.TimeoutCount = 2;
    m.engine.NakCount = 1;
    // A firmware version left from an earlier device; connect puts it back to 0 until the new
    // identity reply arrives.
    m.setFwVersion(0x90050100);
    m.pending.CmdCalibReadRow = true;
    m.pending.CmdAccelOffsetsRead = true;
    m.pending.CmdOptionsWrite = true;
    m.pending.CmdAccelOffsetsWrite = true;
    m.pending.CmdCalibWriteRow = true;
    m.pending.CmdAccelXAutoOffset = true;
    m.pending.CmdAccelYAutoOffset = true;
    m.pending.CmdCalibReadAll = true;
    m.NvImageReadSinceConnect = true;
    m.pending.CmdCalibSave = true;
    m.pending.CmdReadAll = true;
    m.pending.CmdWindK = true;
    m.TwoPhaseStep = 1;
    m.ExtraReadingDue = true;
    m.NvImageChanged = true;

    rig.connect();
    EXPECT_EQ(rig.port.port, "/dev/ttyUSB0");
    ASSERT_EQ(rig.port.openedWith.size(), 1u);
    // The defaults open at 19200 with no parity and one stop bit, the same as bitrate item 1 and
    // framing item 0 in the framing test below.
    EXPECT_EQ(rig.port.openedWith[0],
              (ScriptedPort::Settings{19200, TParity::no_parity, TStopBits::stop1}));
    // The port is purged before anything else is done with it, so bytes left from before the open
    // are not read as a reply.
    EXPECT_EQ(rig.port.calls.front(), "purge");
    ASSERT_EQ(rig.port.written.size(), 1u);
    // The only frame sent is the identity read: function 3 to address 1, reading four registers
    // from 0x8000.
    EXPECT_EQ(rig.last(), "01 03 80 00 00 04 6D C9");
    EXPECT_TRUE(m.connected());
    EXPECT_EQ(m.c.SpeedButtonConnect.caption(), "Disconnect");
    EXPECT_FALSE(m.c.ComboBoxComPort.enabled());
    for (auto* b : {&m.c.ButtonRead, &m.c.ButtonWrite, &m.c.ButtonSave, &m.c.ButtonReset,
                    &m.c.ButtonStatsClear})
        EXPECT_TRUE(b->enabled()) << b->name();
    EXPECT_FALSE(m.c.ButtonStatsSaveForcing.enabled());
    EXPECT_EQ(m.FwVersion(), 0u);
    EXPECT_TRUE(rig.pollingTimer.active());
    EXPECT_TRUE(rig.rxTimer.active());
    // Both countdowns restart at 2, so the polling and information reads come a fixed number of
    // ticks after connect rather than continuing from the old link.
    EXPECT_EQ(m.PollCountdown, 2);
    EXPECT_EQ(m.InfoCountdown, 2);
    EXPECT_EQ(m.engine.SilenceTicks, 0);
    EXPECT_TRUE(m.JustConnected);
    // The count is 1, not 41: the counters were zeroed before the identity read went out, and that
    // read was counted.
    EXPECT_EQ(m.c.StatusBar1.panel(0), "TxCount: 1");
    EXPECT_EQ(m.c.StatusBar1.panel(1), "Errors: 0");
    EXPECT_EQ(m.c.StatusBar1.panel(2), "Timeouts: 0");
    EXPECT_EQ(m.c.StatusBar1.panel(3), "NAKs: 0");
    // Cleared: the main window's commands and every calibration command that would change
    // the block of the sensor connected now, raised as they were for another one.
    EXPECT_FALSE(m.pending.CmdCalibReadAll);
    EXPECT_FALSE(m.pending.CmdCalibSave);
    EXPECT_FALSE(m.pending.CmdReadAll);
    EXPECT_FALSE(m.pending.CmdWindK);
    EXPECT_FALSE(m.pending.CmdOptionsWrite);
    EXPECT_FALSE(m.pending.CmdAccelOffsetsWrite);
    EXPECT_FALSE(m.pending.CmdCalibWriteRow);
    EXPECT_FALSE(m.pending.CmdAccelXAutoOffset);
    EXPECT_FALSE(m.pending.CmdAccelYAutoOffset);
    EXPECT_FALSE(m.NvImageReadSinceConnect) << "its block is still to be read";
    // Kept: the block's reads and the scheduler's phase state.
    EXPECT_TRUE(m.pending.CmdCalibReadRow);
    EXPECT_TRUE(m.pending.CmdAccelOffsetsRead);
    EXPECT_EQ(m.TwoPhaseStep, 1);
    EXPECT_TRUE(m.ExtraReadingDue);
    EXPECT_TRUE(m.NvImageChanged);
}

// The adapter returns the request's own bytes ahead of the device's reply. The engine skips them,
// parses the reply, and counts one echo rather than an error. The status bar names the echo on the
// next polling tick.
TEST(Connect, AnEchoingAdapterIsNamedOnceAndCostsNoErrors) {
    ModelRig rig;
    auto& m = rig.start();
    rig.connect();
    const std::vector<uint8_t> identity = rig.port.lastWritten();
    std::vector<uint8_t> bytes = identity;
    // The last two reply words form kPlainFw, as the check on FwVersion below shows.
    const auto reply = readReply(1, {0x1E240 & 0xFFFF, 1, 0x8000, 0x0300});
    bytes.insert(bytes.end(), reply.begin(), reply.end());
    rig.answer(bytes);
    EXPECT_EQ(m.FwVersion(), kPlainFw);
    rig.pollTick();
    EXPECT_EQ(m.c.StatusBar1.message(), "adapter echoes");
    EXPECT_EQ(m.c.StatusBar1.panel(1), "Errors: 0");
    EXPECT_EQ(m.engine.EchoCount, 1u);
    // Said once: a message put up later stays.
    m.c.StatusBar1.setMessage("");
    rig.pollTick();
    EXPECT_EQ(m.c.StatusBar1.message(), "");

    // A new connection says it again once the adapter echoes there too.
    rig.connect();
    rig.connect();
    EXPECT_EQ(m.engine.EchoCount, 0u);
    // The echo and the reply are fed as two separate answers here and are still told apart.
    rig.answer(identity);
    rig.answer(reply);
    rig.pollTick();
    EXPECT_EQ(m.c.StatusBar1.message(), "adapter echoes");
}

// Bitrate items 0 to 4 map to 9600 to 115200. Framing items 0 to 3 map to N1, E1, O1 and N2, and
// item 4 opens as 8N1.
TEST(Connect, EveryFramingAndBitrateOpensAsSelected) {
    const struct {
        int bitrate;
        int framing;
        ScriptedPort::Settings settings;
    } cases[] = {
        {0, 0, {9600, TParity::no_parity, TStopBits::stop1}},
        {1, 1, {19200, TParity::even_parity, TStopBits::stop1}},
        {2, 2, {38400, TParity::odd_parity, TStopBits::stop1}},
        {3, 3, {57600, TParity::no_parity, TStopBits::stop2}},
        {4, 4, {115200, TParity::no_parity, TStopBits::stop1}},  // "SL comp" is 8N1
    };
    for (const auto& c : cases) {
        ModelRig rig;
        auto& m = rig.start();
        // The item is appended by hand so that framing index 4 can be selected on an unconnected
        // window.
        m.c.RadioGroupSerialConfig.appendItem("SL comp");
        m.c.RadioGroupBitrate.setItemIndex(c.bitrate);
        m.c.RadioGroupSerialConfig.setItemIndex(c.framing);
        // The selections are only stored while disconnected; the open then uses them.
        EXPECT_TRUE(rig.port.written.empty()) << "a click while disconnected sends nothing";
        rig.connect();
        ASSERT_EQ(rig.port.openedWith.size(), 1u);
        EXPECT_EQ(rig.port.openedWith[0], c.settings) << c.bitrate << "/" << c.framing;
    }
}

// The counters of the connection before belong to it; a connect that failed sent nothing.
TEST(Connect, FailedOpenLeavesTheButtonUpAndTheCountersAtZero) {
    // The counters belong to the earlier connection. A failed open still zeroes them and shows the
    // zeros, and leaves the window as it was before the press.
    ModelRig rig;
    auto& m = rig.start();
    m.engine.TxCount = 7;
    m.engine.ErrorCount = 1;
    m.engine.TimeoutCount = 30;
    m.engine.NakCount = 2;
    // Puts the non-zero values in the status bar first, so the test can see the failed open
    // replace them with zeros.
    m.ShowLinkCounters();
    rig.port.openSucceeds = false;
    rig.connect();
    EXPECT_FALSE(m.connected());
    EXPECT_EQ(m.c.SpeedButtonConnect.caption(), "Connect");
    EXPECT_TRUE(m.c.ComboBoxComPort.enabled());
    EXPECT_FALSE(m.c.ButtonRead.enabled());
    EXPECT_TRUE(rig.port.written.empty());
    EXPECT_FALSE(rig.pollingTimer.active());
    EXPECT_EQ(m.LinkCounters(), (std::array<uint32_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(m.c.StatusBar1.panel(0), "TxCount: 0");
    EXPECT_EQ(m.c.StatusBar1.panel(1), "Errors: 0");
    EXPECT_EQ(m.c.StatusBar1.panel(2), "Timeouts: 0");
    EXPECT_EQ(m.c.StatusBar1.panel(3), "NAKs: 0");
}

// A network server's port opens in the background: the window goes on, and the polling ticks
// look for the outcome.
struct BackgroundConnect : ::testing::Test {
    // A single listed port, so it is selected at start; opensInBackground makes open return before
    // the connection is made, and finishOpening ends it.
    ModelRig rig;
    // Initialised by calling start(), which uses rig; rig is declared above m, so it is
    // constructed first.
    device::FormMainModel& m = start();
    device::FormMainModel& start() {
        rig.ports = {{"tcp://192.0.2.7:4001", "tcp://192.0.2.7:4001"}};
        rig.port.opensInBackground = true;
        return rig.start();
    }
};

// While the open is under way, connected() is already true and the button offers Cancel. The
// polling timer runs so it can look for the outcome, but the receive timer stays off and no idle
// polling is scheduled.
TEST_F(BackgroundConnect, TheWindowWaitsOnItsTicksThenConnects) {
    m.engine.TimeoutCount = 30;
    rig.connect();
    EXPECT_TRUE(rig.port.opening);
    EXPECT_TRUE(m.connected()) << "the button stays down while the server is reached";
    EXPECT_EQ(m.c.SpeedButtonConnect.caption(), "Cancel");
    EXPECT_FALSE(m.c.ComboBoxComPort.enabled());
    EXPECT_FALSE(m.c.ButtonRead.enabled());
    EXPECT_EQ(m.c.StatusBar1.message(), "Connecting to tcp://192.0.2.7:4001...");
    EXPECT_TRUE(rig.pollingTimer.active());
    EXPECT_FALSE(rig.rxTimer.active());
    EXPECT_EQ(m.IdlePollingTicksAhead(), 0);
    for (int tick = 0; tick < 100; ++tick) rig.pollTick();  // ten seconds and more: no watchdog
    // Settings changed meanwhile wait like any made while disconnected.
    m.c.LabeledEditSerialDelay.setText("40");
    m.c.LabeledEditNodeAddress.setText("5");
    EXPECT_EQ(m.engine.NodeAddress, 5);
    EXPECT_TRUE(rig.port.written.empty());
    EXPECT_EQ(m.c.SpeedButtonConnect.caption(), "Cancel");

    // The open completes on the port, but the window only learns of it on the next polling tick,
    // which sends the identity read and zeroes the counters.
    rig.port.finishOpening();
    rig.pollTick();
    EXPECT_EQ(m.c.SpeedButtonConnect.caption(), "Disconnect");
    EXPECT_TRUE(m.c.ButtonRead.enabled());
    EXPECT_EQ(m.c.StatusBar1.message(), "");
    ASSERT_EQ(rig.port.written.size(), 1u);
    EXPECT_EQ(rig.last(), hex(readRequest(5, 0x8000, 4)));
    EXPECT_EQ(m.c.StatusBar1.panel(0), "TxCount: 1");
    EXPECT_EQ(m.c.StatusBar1.panel(2), "Timeouts: 0");
    // As on an immediate connect, the polling countdown starts at 2 once the background open has
    // ended.
    EXPECT_EQ(m.PollCountdown, 2);
    // The identity answer frees the engine, showing the connection now works like one opened at
    // once.
    rig.answerIdentity(0x80000300);
    EXPECT_EQ(m.engine.TxState, modbus::TxIdle);
}

// The failure is set only after a tick has passed, so the outcome is found by polling. The window
// then shows the port's reason, zeros the counters it had shown, and stops the timer.
TEST_F(BackgroundConnect, AFailedOpenSaysWhyAndShowsZeroCounters) {
    m.engine.TxCount = 12;
    m.ShowLinkCounters();
    rig.connect();
    rig.pollTick();
    rig.port.openSucceeds = false;
    rig.port.openFailure = "tcp://192.0.2.7:4001 did not answer within 3 s";
    rig.port.finishOpening();
    rig.pollTick();
    EXPECT_FALSE(m.connected());
    EXPECT_EQ(m.c.SpeedButtonConnect.caption(), "Connect");
    EXPECT_TRUE(m.c.ComboBoxComPort.enabled());
    EXPECT_EQ(m.c.StatusBar1.message(), "tcp://192.0.2.7:4001 did not answer within 3 s");
    EXPECT_EQ(m.c.StatusBar1.panel(0), "TxCount: 0");
    EXPECT_FALSE(rig.pollingTimer.active());
    EXPECT_TRUE(rig.port.written.empty());
}

// A second press while opening closes the port, so the open under way is dropped rather than
// finished later.
TEST_F(BackgroundConnect, PressingTheButtonAgainGivesUp) {
    rig.connect();
    rig.pollTick();
    rig.connect();  // the button comes up
    EXPECT_FALSE(rig.port.opening) << "the open under way is dropped";
    EXPECT_EQ(rig.port.calls.back(), "close");
    EXPECT_FALSE(m.connected());
    EXPECT_EQ(m.c.SpeedButtonConnect.caption(), "Connect");
    EXPECT_TRUE(m.c.ComboBoxComPort.enabled());
    EXPECT_FALSE(rig.pollingTimer.active());
    EXPECT_TRUE(rig.port.written.empty());
}

// The reopen at new line settings runs in the background too; a failure ends the connection
// when it is known, as a failed reopen at once does.
TEST_F(BackgroundConnect, TheReopenAtNewLineSettingsEndsOnALaterTick) {
    // The same fixture runs two rounds: a reopen that succeeds, then one that fails. Each round
    // starts with a fresh background connect and an identity answer.
    for (const bool reopens : {true, false}) {
        SCOPED_TRACE(reopens);
        rig.connect();
        rig.port.finishOpening();
        rig.pollTick();
        rig.answerIdentity(0x80000300);
        ASSERT_EQ(m.c.SpeedButtonConnect.caption(), "Disconnect");
        // Bitrate item 4 is written to register 0x8005; the echo of that write is what starts the
        // background reopen.
        m.c.RadioGroupBitrate.setItemIndex(4);
        rig.answer(writeSingleEcho(1, 0x8005, 4));
        EXPECT_TRUE(rig.port.opening);
        EXPECT_TRUE(m.connected());
        // A tick before the reopen finishes leaves the link up, so a pending reopen is not taken
        // as a failure.
        rig.pollTick();
        EXPECT_TRUE(m.connected());
        rig.port.openSucceeds = reopens;
        rig.port.openFailure = "tcp://192.0.2.7:4001 refused the connection";
        rig.port.finishOpening();
        rig.pollTick();
        EXPECT_EQ(m.connected(), reopens);
        if (reopens) {
            EXPECT_EQ(rig.port.openedWith.back().baudRate, 115200u);
            // Disconnects and selects item 0 while unconnected, which sends nothing, so the next
            // round starts at the 19200 default and selecting item 4 is again a change.
            m.c.SpeedButtonConnect.press();  // disconnect for the next round
            m.c.RadioGroupBitrate.setItemIndex(0);
        } else {
            EXPECT_EQ(m.c.StatusBar1.message(), "tcp://192.0.2.7:4001 refused the connection");
            EXPECT_FALSE(rig.pollingTimer.active());
        }
        // Restored so the next round's connect opens successfully whatever this round set.
        rig.port.openSucceeds = true;
    }
}

// The status bar holds the latest failure reason; each failed connect replaces it, and a connect
// that succeeds clears it.
TEST(Connect, AFailedOpenSaysWhyInTheStatusBarUntilAConnectTakes) {
    ModelRig rig;
    auto& m = rig.start();
    rig.port.openSucceeds = false;
    rig.port.openFailure = "/dev/ttyUSB0 is in use by picocom (pid 4242)";
    rig.connect();
    EXPECT_FALSE(m.connected());
    EXPECT_EQ(m.c.StatusBar1.message(), "/dev/ttyUSB0 is in use by picocom (pid 4242)");
    rig.port.openFailure = "/dev/ttyUSB0: No such file or directory";
    rig.connect();
    EXPECT_EQ(m.c.StatusBar1.message(), "/dev/ttyUSB0: No such file or directory")
        << "the latest reason replaces the one before";
    rig.port.openSucceeds = true;
    rig.connect();
    EXPECT_TRUE(m.connected());
    EXPECT_EQ(m.c.StatusBar1.message(), "");
}

// With no ports listed and nothing typed, connect still tries to open once. On Windows the name is
// built from PortNumber 0; elsewhere it is the empty PortPath.
TEST(Connect, NoPortChosenTriesAnEmptyNameAndFails) {
    ModelRig rig;
    rig.ports = {};
    auto& m = rig.start();
    rig.port.openSucceeds = false;  // the real port refuses a name that names nothing
    rig.connect();
#ifdef _WIN32
    EXPECT_EQ(rig.port.port, "COM0");  // the name of port number 0, which no port bears
#else
    EXPECT_EQ(rig.port.port, "");
#endif
    EXPECT_EQ(rig.port.openCount, 1);
    EXPECT_FALSE(m.connected());
}

// A port found already open is purged, closed and then opened again, in that order, so the new
// settings take effect.
TEST(Connect, AnOpenPortIsClosedBeforeReopening) {
    ModelRig rig;
    rig.start();
    rig.port.connected = true;  // left open by an earlier run of the paths
    rig.connect();
    ASSERT_GE(rig.port.calls.size(), 3u);
    EXPECT_EQ(rig.port.calls[0], "purge");
    EXPECT_EQ(rig.port.calls[1], "close");
    EXPECT_EQ(rig.port.calls[2], "open");
}

// A connected window with a device's values in every field.
struct Filled {
    // Connected as kPlainFw, with every status, reading and statistics field filled and coloured,
    // and an error count of 5 shown, so a disconnect's clearing can be seen field by field.
    ModelRig rig;
    device::FormMainModel& m = rig.start();
    Filled() {
        rig.connectAs(kPlainFw);
        for (auto* f : m.c.StatusFields) {
            f->setText("OK");
            f->setColor(Color::Green);
        }
        for (auto* f : m.c.ReadingSlots) {
            f->setText("12");
            f->setColor(Color::Yellow);
        }
        for (auto* f : m.c.StatsValueFields) {
            f->setText("99");
            f->setColor(Color::Yellow);
        }
        m.c.ButtonStatsSaveForcing.setEnabled(true);
        m.engine.ErrorCount = 5;
        m.ShowLinkCounters();
    }
};

// Disconnect clears the device fields and restores their colours. Reading slots 0 to 5 are cleared
// while slot 6 keeps its value. The link counters, CmdCalibReadRow and CmdSave survive, but the
// flag that the block was read is dropped.
TEST(Disconnect, ClearsTheDeviceFieldsButKeepsSlotSixCountersAndCommands) {
    Filled f;
    auto& m = f.m;
    m.pending.CmdCalibReadRow = true;
    m.pending.CmdSave = true;
    m.NvImageReadSinceConnect = true;
    const auto txBefore = m.engine.TxCount;
    ASSERT_EQ(m.c.LabeledEditSerialNumber.text(), "123456");
    ASSERT_FALSE(m.c.LabeledEditFwVersion.text().empty());

    // Pressing the button on a connected window disconnects it.
    m.c.SpeedButtonConnect.press();
    EXPECT_FALSE(m.connected());
    EXPECT_FALSE(f.rig.port.connected);
    EXPECT_FALSE(f.rig.pollingTimer.active());
    EXPECT_FALSE(f.rig.rxTimer.active());
    EXPECT_EQ(m.c.SpeedButtonConnect.caption(), "Connect");
    EXPECT_TRUE(m.c.ComboBoxComPort.enabled());
    for (auto* b : {&m.c.ButtonRead, &m.c.ButtonWrite, &m.c.ButtonSave, &m.c.ButtonReset,
                    &m.c.ButtonStatsClear, &m.c.ButtonStatsSaveForcing})
        EXPECT_FALSE(b->enabled()) << b->name();
    EXPECT_EQ(m.FwVersion(), 0u);
    EXPECT_EQ(m.c.LabeledEditSerialNumber.text(), "");
    EXPECT_EQ(m.c.LabeledEditFwVersion.text(), "");
    for (auto* s : m.c.StatusFields) {
        EXPECT_EQ(s->text(), "") << s->name();
        EXPECT_EQ(s->color(), Color::ButtonFace) << s->name();
    }
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(m.c.ReadingSlots[i]->text(), "") << i;
        EXPECT_EQ(m.c.ReadingSlots[i]->color(), Color::Window) << i;
    }
    EXPECT_EQ(m.c.ReadingSlots[6]->text(), "12");
    EXPECT_EQ(m.c.ReadingSlots[6]->color(), Color::Yellow);
    for (auto* s : m.c.StatsValueFields) {
        EXPECT_EQ(s->text(), "") << s->name();
        EXPECT_EQ(s->color(), Color::Window) << s->name();
    }
    EXPECT_EQ(m.engine.TxCount, txBefore);
    EXPECT_EQ(m.engine.ErrorCount, 5u);
    EXPECT_EQ(m.c.StatusBar1.panel(1), "Errors: 5");
    EXPECT_TRUE(m.pending.CmdCalibReadRow);
    EXPECT_TRUE(m.pending.CmdSave);
    EXPECT_FALSE(m.NvImageReadSinceConnect) << "no device's block is at hand any more";

    // The next connect clears Save but serves the row read against the device now connected.
    m.c.SpeedButtonConnect.press();
    EXPECT_FALSE(m.pending.CmdSave);
    EXPECT_TRUE(m.pending.CmdCalibReadRow);
    f.rig.answerIdentity(kPlainFw);
    m.CalibrationGridRow = 4;
    f.rig.pollTick();
    // For CalibrationGridRow 4 this is a one-register read at 0x9003.
    EXPECT_EQ(f.rig.last(), hex(readRequest(1, 0x9003, 1)));
    EXPECT_FALSE(m.pending.CmdCalibReadRow);
}

// Closing an unconnected window only clears the device fields again; it never opens the port.
TEST(Disconnect, WhileDisconnectedOnlyClearsTheFieldsAgain) {
    ModelRig rig;
    auto& m = rig.start();
    m.c.LabeledEditSerialNumber.setText("5");
    m.FormClose();
    EXPECT_EQ(m.c.LabeledEditSerialNumber.text(), "");
    EXPECT_FALSE(m.connected());
    EXPECT_EQ(rig.port.openCount, 0);
}

// Closing a connected window closes the port last and clears the fields as a disconnect does.
TEST(Disconnect, ClosingTheWindowWhileConnectedClosesThePort) {
    Filled f;
    f.m.FormClose();
    EXPECT_FALSE(f.rig.port.connected);
    EXPECT_EQ(f.rig.port.calls.back(), "close");
    EXPECT_FALSE(f.m.connected());
    EXPECT_EQ(f.m.c.ReadingSlots[0]->text(), "");
}

// Selecting a bitrate writes its item index to 0x8005 at once. The port stays at 19200 until the
// write's echo arrives, and only then is it reopened at 57600 8N1, with the bus free afterwards.
TEST(LineChange, AcknowledgedBitrateReopensAtTheNewSpeedAfterTheEcho) {
    ModelRig rig;
    auto& m = rig.start();
    rig.connectAs(kPlainFw);
    m.c.RadioGroupBitrate.setItemIndex(3);
    EXPECT_EQ(rig.last(), "01 06 80 05 00 03 F0 0A");
    EXPECT_EQ(rig.port.openedWith.back().baudRate, 19200u);
    rig.answer(writeSingleEcho(1, 0x8005, 3));
    ASSERT_EQ(rig.port.openedWith.size(), 2u);
    EXPECT_EQ(rig.port.openedWith.back(),
              (ScriptedPort::Settings{57600, TParity::no_parity, TStopBits::stop1}));
    EXPECT_TRUE(m.connected());
    EXPECT_FALSE(m.engine.BusBusy());
}

// Firmware 0x80000500 offers five framing items. Even parity reopens as E1, and "SL comp" (item 4)
// is written as 4 to 0x8006 and reopens as 8N1 at the unchanged 19200.
TEST(LineChange, AcknowledgedSLCompFramingReopensAs8N1) {
    ModelRig rig;
    auto& m = rig.start();
    rig.connectAs(0x80000500);  // a generation that offers "SL comp"
    ASSERT_EQ(m.c.RadioGroupSerialConfig.count(), 5);
    m.c.RadioGroupSerialConfig.setItemIndex(1);
    rig.answer(writeSingleEcho(1, 0x8006, 1));
    EXPECT_EQ(rig.port.openedWith.back().parity, TParity::even_parity);
    m.c.RadioGroupSerialConfig.setItemIndex(4);
    EXPECT_EQ(rig.last(), hex(writeSingleRequest(1, 0x8006, 4)));
    rig.answer(writeSingleEcho(1, 0x8006, 4));
    EXPECT_EQ(rig.port.openedWith.back(),
              (ScriptedPort::Settings{19200, TParity::no_parity, TStopBits::stop1}));
}

// When the reopen after the echo fails, the connection is ended entirely: the button comes up, the
// port's reason is shown, and both timers stop.
TEST(LineChange, FailedReopenReleasesTheConnection) {
    ModelRig rig;
    auto& m = rig.start();
    rig.connectAs(kPlainFw);
    m.c.RadioGroupBitrate.setItemIndex(4);
    rig.port.openSucceeds = false;
    rig.port.openFailure = "/dev/ttyUSB0 does not take the line settings";
    rig.answer(writeSingleEcho(1, 0x8005, 4));
    EXPECT_FALSE(m.connected());
    EXPECT_EQ(m.c.StatusBar1.message(), "/dev/ttyUSB0 does not take the line settings");
    EXPECT_EQ(m.c.SpeedButtonConnect.caption(), "Connect");
    EXPECT_FALSE(rig.pollingTimer.active());
    EXPECT_FALSE(rig.rxTimer.active());
}

// A plain TCP link to a serial server reopens like any port, but the server's line keeps its
// settings: the user is told what to set there, and the link stays up as it would.
TEST(LineChange, PortThatCannotSetTheFarLineAsksTheUserAfterTheReopen) {
    ModelRig rig;
    auto& m = rig.start();
    rig.connectAs(kPlainFw);
    m.c.RadioGroupBitrate.setItemIndex(3);
    EXPECT_EQ(m.c.StatusBar1.message(), "");
    rig.port.lineSettingsNotice = "Set the serial server of tcp://h:1 to 57600 8N1 too";
    rig.answer(writeSingleEcho(1, 0x8005, 3));
    EXPECT_EQ(rig.port.openedWith.back().baudRate, 57600u);
    EXPECT_EQ(m.c.StatusBar1.message(), "Set the serial server of tcp://h:1 to 57600 8N1 too");
    EXPECT_TRUE(m.connected());
    EXPECT_EQ(m.c.SpeedButtonConnect.caption(), "Disconnect");
}

// The node address edit sends its write to the old address 1. The engine moves to 9 only once the
// echo arrives, so Save's write of 1 to 0x8100 then goes to address 9.
TEST(LineChange, AcknowledgedAddressWriteMovesTheNextRequests) {
    ModelRig rig;
    auto& m = rig.start();
    rig.connectAs(kPlainFw);
    m.c.LabeledEditNodeAddress.setText("9");
    EXPECT_EQ(rig.last(), hex(writeSingleRequest(1, 0x8004, 9)));
    EXPECT_EQ(m.engine.NodeAddress, 1);
    rig.answer(writeSingleEcho(1, 0x8004, 9));
    EXPECT_EQ(m.engine.NodeAddress, 9);
    m.c.ButtonSave.click();
    EXPECT_EQ(rig.last(), hex(writeSingleRequest(9, 0x8100, 1)));
}

}  // namespace
}  // namespace dz::test
