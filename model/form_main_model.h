#pragma once

// Layer model/: the window models — the main window's controls, layout, decoder, scheduler and
// handlers as widget-free objects, over the session, records and everything below. A Qt
// widget never appears here: app/ projects these models onto widgets, and tests drive them
// without a display.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/form_main_controls.h"
#include "sensor/nv_block.h"
#include "sensor/poll_plan.h"
#include "session/pending_commands.h"
#include "port/port_entry.h"
#include "sensor/register_meanings.h"
#include "model/setting_origins.h"
#include "modbus/timer.h"
#include "modbus/transaction_engine.h"
#include "port/comm_port.h"

namespace dz::device {

// The program's own version information, as far as it has any.
struct VersionInfo {
    std::string executablePath;
    std::optional<std::string> productName;  // absent or empty: the fallback stands
    std::optional<std::string> productVersion;
};

// Everything the core asks of the world, so that tests can give fixed answers.
struct Seams {
    serial::CommPort& port;
    Timer& rxTimer;                                     // 5 ms while a reply is awaited
    Timer& pollingTimer;                                // 100 ms while connected
    std::function<std::string()> clock;                 // local time "hh:nn:ss"
    std::function<std::vector<PortEntry>()> listPorts;  // the system's serial ports
    VersionInfo version;
    // A clock that never jumps, in milliseconds. Without one the silence watchdog counts
    // polling ticks only.
    std::function<int64_t()> nowMs = {};
};

// The main window without widgets: every control as a model, and all the state of a
// connection (engine, scheduler, family flags, decoder values, pending commands). One per
// running window; tests make fresh ones. Its methods live in files named for what they do:
// start-up, connection, register decoder, family and layout, one-second tick, scheduler,
// configuration handlers.
class FormMainModel : public modbus::EngineClient {
  public:
    explicit FormMainModel(Seams seams);
    FormMainModel(const FormMainModel&) = delete;
    FormMainModel& operator=(const FormMainModel&) = delete;

    // ---- start-up and closing (form_main_start.cpp) ----
    // The construction steps after the controls exist: version information, title, port list,
    // the initial serial delay and energy threshold. `fullHeight` is the window's outer height
    // with the statistics panel shown, as the view measured it.
    void initialise(int fullHeight);
    void FormClose();

    // ---- connection control (connection.cpp) ----
    void RefreshPortList();
    void ComboBoxComPortDropDown() { RefreshPortList(); }
    void ComboBoxComPortChange();
    // The ports the system has now whose listed text begins with `typed`: all the box may
    // offer to complete a typed path to, so never a port that has gone since the list was
    // read. Nothing for an empty text.
    std::vector<std::string> PortCompletions(const std::string& typed) const;
    // The user chose the completion `display`: the list is read anew and that port selected;
    // a port gone by now leaves the typed text as it was.
    void ComboBoxComPortComplete(const std::string& display);
    void SpeedButtonConnectClick();
    void ApplyLineSettings();
    void ReleaseConnection();
    bool connected() const { return c.SpeedButtonConnect.down(); }
    // Another master of this program on the port Connect is about to open: asked before the
    // port is touched; a reason (for the status bar) keeps the window disconnected, and the
    // other master may press Connect again once it has let the port go. Unset: no other.
    std::function<std::string(const std::string& port)> PortHeldElsewhere;
    // Runs after every way back to disconnected: the user's Disconnect, the watchdog, a port
    // that would not open or went away, closing the window.
    std::function<void()> OnDisconnected;
    // The four link counters into the status bar panels.
    void ShowLinkCounters();

    // ---- engine callbacks (transaction engine → device) ----
    void DecodeRegister(uint16_t reg, uint16_t value) override;  // register_decoder.cpp
    void SingleWriteAcknowledged(uint16_t reg) override;         // connection.cpp
    bool ExceptionAnswers(uint8_t function, uint16_t start, uint8_t count,
                          uint8_t code) override;  // family.cpp

    // ---- family detection and layout (family.cpp, layout.cpp) ----
    // The reading field a quantity is shown in, as the layout arranged them; nothing for the
    // statistics counters, which have fields of their own (register_decoder.cpp).
    std::optional<uint8_t> slotOf(Quantity q) const;
    void DetectFamily();
    void ApplyOptions();
    void ApplyLayout();

    // ---- timers ----
    void TimerRXTimer() { engine.TimerRXTimer(); }
    void TimerPollingTimer();  // scheduler.cpp
    // How many of the coming polling ticks would only count (send nothing, show nothing new,
    // end nothing) if nothing else happened before them; scheduler.cpp.
    int IdlePollingTicksAhead() const;
    // Registers of the cyclic read from the first live register on this device
    // (scheduler.cpp).
    uint8_t LiveReadCount() const;
    void Timer1sTimer();       // one_second_tick.cpp

    // ---- configuration handlers (config_handlers.cpp) ----
    void LabeledEditNodeAddressChange();
    void LabeledEditSerialDelayChange();
    void RadioGroupBitrateClick();
    void RadioGroupSerialConfigClick();
    void RadioGroupAnalogOutModeClick();
    void RadioGroupAnalogOutSelClick();
    void CheckBoxPT100ReadingEnableClick();
    void RadioGroupLedsSwitchOffTimeClick();
    void LabeledEditEnergyThrChange();
    void LabeledEditWindKKeyDown(bool enter);
    void LabeledEditWindKExit();
    void ButtonReadClick();
    void ButtonWriteClick();
    void ButtonSaveClick();
    void ButtonResetClick();
    void ButtonStatsClearClick();
    void ButtonStatsSaveForcingClick();
    // The calibration window's immediate writes; the scheduler serves their flags through them.
    void ButtonSaveCalibClick();
    void ButtonAccelX_AutoOffsetClick();
    void ButtonAccelY_AutoOffsetClick();

    // LED code of the LED group's selection: its position in the five-item list.
    int ledCode() const;

    // ---- what Write all sends (write_all_values.cpp) ----
    // One value Write all would send, and where it came from.
    struct WriteAllValue {
        const SettingMeaning* setting;
        uint16_t value;
        std::string source;  // "read from this sensor", "the window's start-up value, ..."
        bool vouched;        // read from this sensor since Connect, or entered for it
    };
    // The values of both phases in the order they go out (the wind constant only where the
    // device has one and the field holds a number).
    std::vector<WriteAllValue> WriteAllValues() const;
    // The register value a setting's control stands for now; none for a wind constant that
    // is not a number.
    std::optional<uint16_t> SettingValue(const SettingMeaning& s) const;
    // Asked by "Write all" when some value was neither read from the sensor connected now
    // nor entered for it; true to write them all the same. Unset: nothing is written then.
    std::function<bool(const std::vector<WriteAllValue>&)> AskWriteAll;
    // Where each setting's value came from; kept by the decoder, the handlers and Connect.
    SettingOrigins Origins;

    // ---- state ----
    FormMainControls c;
    Seams seams;
    modbus::TransactionEngine engine;

    // Start-up values.
    std::string ProductName;
    std::string ProductVersion;
    std::string TitlePrefix;
    int FullHeight = 0;

    // Connection control. On Linux a port is a device path; PortNumber stays for the
    // numbered names of other systems.
    int PortNumber = 0;
    std::string PortPath;
    // The ports behind the list's items, in the same order.
    std::vector<PortEntry> PortEntries;
    // The port opens in the background (a network server) and the button waits for it; the
    // polling ticks look for the outcome.
    bool Connecting = false;
    // The reopen at new line settings is still under way in the background.
    bool LineReopenPending = false;
    // "Reconnect when the adapter comes back": off, the watchdog ends a connection whose port
    // has gone; on, the window waits for the port's name to come back and goes on at the same
    // settings.
    bool ReconnectWhenBack = false;
    // The port went away while connected and is awaited (ReconnectWhenBack).
    bool AwaitingPort = false;
    int AwaitingTicks = 0;

    // Family and feature flags.
    bool FamilyQX2 = false;
    bool QX2Rev5 = false;
    bool FamilyVK5 = false;
    bool FamilyWind = false;
    bool FamilyAir = false;
    bool FamilyString = false;
    bool FamilyDualTemp = false;
    bool HasStats = false;
    bool HasSLComp = false;
    bool HasWind = false;
    bool HasTilt = false;
    bool NoAnalogOut = false;
    bool HasAmbientTemp = false;
    bool StatsProbe = false;
    bool JustConnected = false;
    bool LedListMode = false;
    // The flags above as the register meanings take them, and back (family.cpp).
    Features features() const;
    void setFeatures(const Features& f);

    // Slot index variables: which reading field shows which quantity.
    uint8_t SlotIrradiance = 0;
    uint8_t SlotPt100 = 1;
    uint8_t SlotWindSpeed = 2;
    uint8_t SlotPitch = 3;
    uint8_t SlotRoll = 4;
    uint8_t SlotInternalTemp = 5;
    uint8_t SlotAirTemp = 0;
    uint8_t SlotAirHumidity = 1;
    uint8_t SlotStringVoltage = 0;
    uint8_t SlotStringCurrent = 1;
    uint8_t SlotTemp1 = 0;
    uint8_t SlotTemp2 = 1;
    uint8_t SlotWindDir = 1;
    uint8_t SlotAmbientTemp = 6;

    // Decoder values kept between replies.
    uint32_t SerialNumberValue = 0;
    uint32_t EnergyAccValue = 0;
    uint32_t EnergyAccThrValue = 0;
    uint32_t EnergyAccExtEnValue = 0;
    uint32_t PreviousFwVersion = 0;
    // The firmware version lives in the numeric tag of the firmware field, where Connect,
    // disconnect and the calibration window's closing reset it.
    uint32_t FwVersion() const { return static_cast<uint32_t>(c.LabeledEditFwVersion.tag()); }
    void setFwVersion(uint32_t v) { c.LabeledEditFwVersion.setTag(v); }
    // Whether the last value read for each list-valued configuration register named an item
    // of its list exactly. A value past the last item selects the last item; that item was
    // not read from the device and must not be written back to it as if it had been. The
    // decoder sets the entry before it selects, so the handler that the selection runs
    // already sees it.
    struct ReadBackExactFlags {
        bool Bitrate = true;            // kBitrateRegister
        bool SerialConfig = true;       // kSerialConfigRegister
        bool AnalogOutMode = true;      // kModeOrLedRegister without QX2Rev5
        bool LedsSwitchOffTime = true;  // kModeOrLedRegister with QX2Rev5
        bool AnalogOutSel = true;       // kAnalogOutSelRegister
    };
    ReadBackExactFlags ReadBackExact;
    // True while DecodeRegister runs: a handler that runs then was set off by a value read
    // from the device, not by the user.
    bool DecodingRegister = false;

    // Scheduler.
    int PollCountdown = 0;
    int InfoCountdown = 0;
    bool ExtraReadingDue = false;
    int TwoPhaseStep = 0;
    // The command whose first phase was sent last: a second phase belongs to it alone, so a
    // Read all pressed between the two phases of a Write all (or after a connect that cleared
    // the command) starts with the configuration block instead of skipping it.
    bool PendingCommands::*TwoPhaseOwner = nullptr;
    PendingCommands pending;
    // The link counters (TxCount, errors, time-outs, NAKs), now and as the status bar shows them.
    std::array<uint32_t, 4> LinkCounters() const {
        return {engine.TxCount, engine.ErrorCount, engine.TimeoutCount, engine.NakCount};
    }
    std::array<uint32_t, 4> ShownLinkCounters{};
    // "adapter echoes" has been said on this connection.
    bool EchoAnnounced = false;
    // When the silence the watchdog measures began: the first polling tick after the last
    // accepted reply, Connect or Reset (they set SilenceTicks to 0).
    int64_t SilenceSinceMs = 0;

    // Last accepted values of three entry fields.
    int SerialDelayMs = 1;
    int EnergyThreshold = 50;
    std::string WindKText;

    // Non-volatile block mirror.
    NvImageWords NvImage{};
    bool NvImageChanged = false;
    // The whole block has been read from the device connected now. Until then NvImage holds
    // zeros or another device's words, and none of them may be written to this one: every
    // write of the block waits for this, and Connect and disconnect clear it.
    bool NvImageReadSinceConnect = false;

    // A configuration save or load borrows the engine (configuration_transfer.cpp): while
    // TransferRunning the polling ticks send nothing and only show the link counters, and the
    // engine's callbacks go to the borrower instead of the window's decoder.
    bool TransferRunning = false;
    modbus::EngineClient* EngineBorrower = nullptr;
    // The name the port was opened under (the path, or on Windows its device path).
    std::string OpenedPortName() const;
    // The port path Connect opens: the one typed into the box, else the one picked last.
    std::string portToOpen() const;

    // Owned by the About window; read here.
    bool ServiceMode = false;

    // The calibration window as the core sees it: its grid's current row (1..16), whether it
    // is showing, and how to refresh its grid from NvImage.
    int CalibrationGridRow = 1;
    bool CalibrationShowing = false;
    std::function<void()> RefreshCalibrationGrid;

  private:
    void bindHandlers();

    // Decoder (register_decoder.cpp): a reading shown as the register meanings say this
    // device has it.
    void showReading(uint16_t reg, uint16_t value);
    void showStatus(uint16_t value);
    void decodeOtherRegister(uint16_t reg, uint16_t value);

    // Scheduler (scheduler.cpp): one request for a block of registers, and one transfer of
    // the non-volatile block with its words from NvImage.
    void readBlock(const RegisterBlock& block);
    void sendNvTransfer(const NvTransfer& t);

    // Connection (connection.cpp).
    void connectPath();
    // The rest of the connect path once the port's open has ended, well or not.
    void connectOpened();
    // A polling tick while a background open is under way.
    void awaitOpen();
    // After the reopen at new line settings has ended.
    void lineReopened();
    // The watchdog's end of a connection whose port has gone, when it is to be awaited.
    void awaitPort();
    // One polling tick while the port is awaited: a reopen now and then.
    void tryPortBack();
    void disconnectPath();
    // Scheduler (scheduler.cpp).
    bool silenceLimitReached();
    int idleTicksBeforeSilenceLimit() const;
    void cyclicTick();
    void commandSlot();
    void serveFirstPending();
    void serveReadAll();
    void serveWriteAll();
    bool secondPhaseDue(bool PendingCommands::*command) const;
    void sendWindK();
    // Handlers (config_handlers.cpp): the send-or-defer rule for one single-register write;
    // true when it was sent.
    bool sendOrDefer(bool PendingCommands::*flag, uint16_t reg, uint16_t value);
    void acceptWindK();
    // Notes every setting's value as the window's change (`byWindow`) or the user's entry where
    // it differs from the one noted last; nothing while a read is being decoded.
    void noteSettings(bool byWindow);
    // The decoder's half: a configuration register's value arrived.
    void noteSettingRead(uint16_t reg, uint16_t value);
};

}  // namespace dz::device
