// The port list and the connect button: opening the port with the window's line settings and
// putting the master into its connected state, and the way back, which stops all traffic and
// clears the device's data from the window.
#include <array>
#include <string>

#include "model/form_main_model.h"
#include "numbers/number_format.h"
#include "numbers/parse_number.h"
#include "port/line_settings.h"
#include "port/windows_ports.h"
#include "sensor/poll_plan.h"

namespace dz::device {

namespace {

constexpr int kMaxPortNumber = 10000;

// The commands a new connection starts without: the main window's, and every calibration
// command that would change the device's block. Those were raised for the device connected
// before, or while none was, and words meant for one sensor are another sensor's calibration
// (the accelerometer words of a tilt sensor are an irradiance sensor's second temperature
// sensor). The row read and the offsets read survive.
constexpr std::array<bool PendingCommands::*, 24> kClearedOnConnect{
    &PendingCommands::CmdReadAll,
    &PendingCommands::CmdWriteAll,
    &PendingCommands::CmdSave,
    &PendingCommands::CmdReset,
    &PendingCommands::CmdStatsClear,
    &PendingCommands::CmdStatsSaveForcing,
    &PendingCommands::CmdNodeAddress,
    &PendingCommands::CmdBitrate,
    &PendingCommands::CmdSerialConfig,
    &PendingCommands::CmdSerialDelay,
    &PendingCommands::CmdEnergyThr,
    &PendingCommands::CmdAnalogOutMode,
    &PendingCommands::CmdLedsSwitchOffTime,
    &PendingCommands::CmdAnalogOutSel,
    &PendingCommands::CmdPt100Enable,
    &PendingCommands::CmdWindK,
    &PendingCommands::CmdCalibReadAll,
    &PendingCommands::CmdCalibWriteAll,
    &PendingCommands::CmdCalibSave,
    &PendingCommands::CmdCalibWriteRow,
    &PendingCommands::CmdOptionsWrite,
    &PendingCommands::CmdAccelOffsetsWrite,
    &PendingCommands::CmdAccelXAutoOffset,
    &PendingCommands::CmdAccelYAutoOffset,
};

}  // namespace

void FormMainModel::RefreshPortList() {
    c.ComboBoxComPort.clear();
    PortEntries = seams.listPorts ? seams.listPorts() : std::vector<PortEntry>{};
    for (const PortEntry& entry : PortEntries) c.ComboBoxComPort.addItem(entry.display);
}

std::vector<std::string> FormMainModel::PortCompletions(const std::string& typed) const {
    std::vector<std::string> out;
    if (typed.empty() || !seams.listPorts) return out;
    for (const PortEntry& entry : seams.listPorts())
        if (entry.display.compare(0, typed.size(), typed) == 0) out.push_back(entry.display);
    return out;
}

void FormMainModel::ComboBoxComPortComplete(const std::string& display) {
    const std::string typed = c.ComboBoxComPort.text();
    RefreshPortList();
    const auto& items = c.ComboBoxComPort.items();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == display) return c.ComboBoxComPort.setItemIndex(static_cast<int>(i));
    c.ComboBoxComPort.setText(typed);
}

void FormMainModel::ComboBoxComPortChange() {
    const int index = c.ComboBoxComPort.itemIndex();
    if (index < 0) return;
    const auto i = static_cast<size_t>(index);
    if (i < PortEntries.size()) PortPath = PortEntries[i].path;
    // Numbered names (other systems) keep the list's number rule.
    const int n = ParseDecimalInteger(c.ComboBoxComPort.items()[i]).value_or(PortNumber);
    if (n >= 1 && n <= kMaxPortNumber) PortNumber = n;
}

void FormMainModel::ApplyLineSettings() {
    const int bitrate = c.RadioGroupBitrate.itemIndex();
    if (bitrate >= 0 && static_cast<size_t>(bitrate) < kBitrates.size())
        seams.port.setBaudRate(kBitrates[static_cast<size_t>(bitrate)]);
    const Framing framing = wireFraming(c.RadioGroupSerialConfig.itemIndex());
    seams.port.setParity(parityOf(framing));
    seams.port.setStopBits(stopBitsOf(framing));
}

void FormMainModel::ReleaseConnection() {
    c.SpeedButtonConnect.setDown(false);
    SpeedButtonConnectClick();
}

void FormMainModel::SpeedButtonConnectClick() {
    if (c.SpeedButtonConnect.down())
        connectPath();
    else
        disconnectPath();
}

void FormMainModel::ShowLinkCounters() {
    ShownLinkCounters = LinkCounters();
    c.StatusBar1.setPanel(0, "TxCount: " + formatInt(engine.TxCount));
    c.StatusBar1.setPanel(1, "Errors: " + formatInt(engine.ErrorCount));
    c.StatusBar1.setPanel(2, "Timeouts: " + formatInt(engine.TimeoutCount));
    c.StatusBar1.setPanel(3, "NAKs: " + formatInt(engine.NakCount));
    // An adapter's echo is no error and has no counter of its own here: said once per
    // connection, where the window's messages go.
    if (engine.EchoSeen && !EchoAnnounced) {
        EchoAnnounced = true;
        c.StatusBar1.setMessage("adapter echoes");
    }
}

namespace {
std::string trimmedPath(const std::string& text) {
    constexpr const char* kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}
}  // namespace

std::string FormMainModel::portToOpen() const {
    // A path typed into the box is the port to open; otherwise the one picked last. Blanks
    // around a pasted path are never part of a device name.
    if (c.ComboBoxComPort.itemIndex() < 0) {
        const std::string typed = trimmedPath(c.ComboBoxComPort.text());
        if (!typed.empty()) return typed;
    }
    return PortPath;
}

std::string FormMainModel::OpenedPortName() const {
    return systemPortPath(PortPath, PortNumber);
}

void FormMainModel::connectPath() {
    if (PortHeldElsewhere) {
        const std::string why = PortHeldElsewhere(portToOpen());
        if (!why.empty()) {
            c.SpeedButtonConnect.setDown(false);
            c.StatusBar1.setMessage(why);
            return;
        }
    }
    serial::CommPort& port = seams.port;
    port.PurgeCommPort(serial::kPurgeAll);
    if (port.Connected()) port.CloseConnection();

    PortPath = portToOpen();
    port.setPort(OpenedPortName());
    ApplyLineSettings();
    port.OpenConnection();
    // A wind constant typed while disconnected, without Enter, was still typed then.
    noteSettings(false);
    if (port.Opening()) {
        // A network server may take seconds to answer, or never: the window goes on, and the
        // polling ticks look for the outcome. Pressing the button again gives up.
        Connecting = true;
        c.SpeedButtonConnect.setCaption("Cancel");
        c.ComboBoxComPort.setEnabled(false);
        c.StatusBar1.setMessage("Connecting to " + OpenedPortName() + "...");
        seams.pollingTimer.start();
        return;
    }
    connectOpened();
}

void FormMainModel::awaitOpen() {
    if (seams.port.Opening()) return;
    Connecting = false;
    connectOpened();
}

void FormMainModel::connectOpened() {
    serial::CommPort& port = seams.port;
    if (!port.Connected()) {
        // Who holds the port, or what else kept it shut: the user's next step depends on it.
        c.StatusBar1.setMessage(port.LastError());
        // Nothing was sent on this connection; the counters of the one before are no more.
        engine.resetCounters();
        ShowLinkCounters();
        ReleaseConnection();
        return;
    }
    c.StatusBar1.setMessage("");

    c.SpeedButtonConnect.setCaption("Disconnect");
    c.ComboBoxComPort.setEnabled(false);
    for (Button* b :
         {&c.ButtonRead, &c.ButtonWrite, &c.ButtonSave, &c.ButtonReset, &c.ButtonStatsClear})
        b->setEnabled(true);
    engine.resetCounters();
    EchoAnnounced = false;
    // The reply delay the field holds: typed, put there by the finder, or last read.
    engine.ReplyDelayMs = SerialDelayMs;
    // The next version received is new, so the family is detected afresh.
    setFwVersion(0);
    engine.ReadHoldingRegisters(kIdentityBlock.start, kIdentityBlock.count);
    PollCountdown = 2;
    seams.pollingTimer.start();
    engine.SilenceTicks = 0;
    InfoCountdown = 2;
    for (bool PendingCommands::*flag : kClearedOnConnect) pending.*flag = false;
    // Whatever NvImage holds now was read from, or edited for, another connection.
    NvImageReadSinceConnect = false;
    // What the controls hold was read from, or entered for, another sensor, or never read.
    Origins.connected();
    // TwoPhaseStep stays as it was, but with Read all and Write all cleared no second phase
    // is owed to either any more.
    TwoPhaseOwner = nullptr;
    JustConnected = true;
    ShowLinkCounters();
}

void FormMainModel::disconnectPath() {
    seams.rxTimer.stop();
    seams.pollingTimer.stop();
    Connecting = false;
    AwaitingPort = false;
    LineReopenPending = false;
    seams.port.PurgeCommPort(serial::kPurgeAll);
    // An open still under way is given up with the connection.
    if (seams.port.Connected() || seams.port.Opening()) seams.port.CloseConnection();
    NvImageReadSinceConnect = false;
    Origins.disconnected();

    c.SpeedButtonConnect.setCaption("Connect");
    c.ComboBoxComPort.setEnabled(true);
    for (Button* b : {&c.ButtonRead, &c.ButtonWrite, &c.ButtonSave, &c.ButtonReset,
                      &c.ButtonStatsClear, &c.ButtonStatsSaveForcing})
        b->setEnabled(false);
    setFwVersion(0);
    c.LabeledEditSerialNumber.setText("");
    c.LabeledEditFwVersion.setText("");
    for (Edit* field : c.StatusFields) {
        field->setText("");
        field->setColor(Color::ButtonFace);
    }
    // Slot 6 is left as it stands.
    for (size_t slot = 0; slot < 6; ++slot) {
        c.ReadingSlots[slot]->setText("");
        c.ReadingSlots[slot]->setColor(Color::Window);
    }
    for (Edit* field : c.StatsValueFields) {
        field->setText("");
        field->setColor(Color::Window);
    }
    if (OnDisconnected) OnDisconnected();
}

namespace {
// How often a port that went away is tried again, in polling ticks (one second).
constexpr int kPortRetryTicks = 10;
}  // namespace

void FormMainModel::awaitPort() {
    seams.rxTimer.stop();
    seams.port.CloseConnection();
    AwaitingPort = true;
    AwaitingTicks = 0;
    c.StatusBar1.setMessage(OpenedPortName() + " went away: waiting for it to come back");
}

void FormMainModel::tryPortBack() {
    serial::CommPort& port = seams.port;
    // A network port opens in the background: its outcome is looked at on later ticks.
    if (port.Opening()) return;
    if (!port.Connected()) {
        if (++AwaitingTicks < kPortRetryTicks) return;
        AwaitingTicks = 0;
        port.OpenConnection();
        if (!port.Connected()) return;
    }
    AwaitingPort = false;
    // As after Connect at the same settings, the device identified afresh; the counters go on.
    const auto counters = LinkCounters();
    connectOpened();
    engine.TxCount = counters[0];
    engine.ErrorCount = counters[1];
    engine.TimeoutCount = counters[2];
    engine.NakCount = counters[3];
    ShowLinkCounters();
    c.StatusBar1.setMessage(OpenedPortName() + " is back");
}

void FormMainModel::SingleWriteAcknowledged(uint16_t reg) {
    // The borrower follows the device to its new address or line settings itself.
    if (EngineBorrower) return EngineBorrower->SingleWriteAcknowledged(reg);
    if (reg == kNodeAddressRegister) {
        // Acknowledged from the old address; the new one holds from the next request on. It
        // is the address this write carried: a later entry may already be waiting in
        // NewNodeAddress for its own write, which still goes to the device's current address.
        const auto& frame = engine.request.RequestFrame;
        engine.NodeAddress = frame[4] << 8 | frame[5];
    } else if (reg == kSerialDelayRegister) {
        const auto& frame = engine.request.RequestFrame;
        engine.ReplyDelayMs = frame[4] << 8 | frame[5];
    } else if (reg == kBitrateRegister || reg == kSerialConfigRegister) {
        // The device answered at the old settings and listens at the new ones from now on.
        seams.port.CloseConnection();
        ApplyLineSettings();
        seams.port.OpenConnection();
        // A network server's reopen ends on a later polling tick.
        LineReopenPending = seams.port.Opening();
        if (!LineReopenPending) lineReopened();
    }
}

void FormMainModel::lineReopened() {
    if (engine.tap.listening()) {
        modbus::LinkEvent e;
        e.kind = modbus::LinkEventKind::PortReopened;
        e.reopened = seams.port.Connected() != 0;
        engine.tap.report(e);
    }
    if (!seams.port.Connected()) {
        c.StatusBar1.setMessage(seams.port.LastError());
        ReleaseConnection();
        return;
    }
    // A port that cannot carry the change to the far end of the line (a plain TCP link to
    // a serial server) leaves it to the user; the device listens at the new settings now.
    const std::string notice = seams.port.LineSettingsNotice();
    if (!notice.empty()) c.StatusBar1.setMessage(notice);
}

}  // namespace dz::device
