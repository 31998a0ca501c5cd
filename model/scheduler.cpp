// The polling heartbeat: one bus action per 100 ms tick (the cyclic read of the live block, the
// internal temperature, the identity block or one deferred command), then the silence
// watchdog and the link counters.
#include <algorithm>
#include <array>

#include "model/form_main_model.h"
#include "numbers/parse_number.h"
#include "sensor/nv_block.h"
#include "sensor/poll_plan.h"
#include "sensor/wind_constant.h"

namespace dz::device {

namespace {

// Command slots between two cyclic reads, and cyclic reads between two identity reads.
constexpr int kSlotsPerCycle = 9;
constexpr int kCyclesPerIdentity = 9;
// A tick that finds this many silent ticks behind it ends the connection; so does one that
// comes this long after the silence began, however few ticks came in between.
constexpr int kSilenceLimit = 59;
constexpr int64_t kSilenceLimitMs = 6000;
constexpr int64_t kPollingPeriodMs = 100;

// The commands that write NvImage words into the device's block.
constexpr std::array<bool PendingCommands::*, 4> kBlockWrites{
    &PendingCommands::CmdAccelOffsetsWrite,
    &PendingCommands::CmdOptionsWrite,
    &PendingCommands::CmdCalibWriteAll,
    &PendingCommands::CmdCalibWriteRow,
};

}  // namespace

void FormMainModel::TimerPollingTimer() {
    if (Connecting) return awaitOpen();
    if (AwaitingPort) return tryPortBack();
    if (LineReopenPending && !seams.port.Opening()) {
        LineReopenPending = false;
        lineReopened();
        if (!connected()) return;
    }
    // A borrower owns the bus and answers for a silent device itself; the time it takes is
    // no silence of the window's.
    if (TransferRunning) {
        if (seams.nowMs) SilenceSinceMs = seams.nowMs() - engine.SilenceTicks * kPollingPeriodMs;
        return ShowLinkCounters();
    }
    if (PollCountdown > 0 && !ExtraReadingDue)
        commandSlot();
    else
        cyclicTick();

    if (!silenceLimitReached()) {
        ++engine.SilenceTicks;
    } else if (ReconnectWhenBack && !seams.port.Connected()) {
        // The engine's reopens failed: the adapter itself has gone, not the sensor.
        awaitPort();
    } else {
        if (engine.tap.listening()) {
            modbus::LinkEvent e;
            e.kind = modbus::LinkEventKind::WatchdogDisconnect;
            e.final = true;
            engine.tap.report(e);
        }
        ReleaseConnection();
        c.StatusBar1.setMessage("no reply for 6 s: disconnected");
    }

    ShowLinkCounters();
}

bool FormMainModel::silenceLimitReached() {
    if (engine.SilenceTicks >= kSilenceLimit) return true;
    if (!seams.nowMs) return false;
    // Ticks come late on a loaded machine or behind a window that was held up; the six
    // seconds are the device's, not the timer's.
    const int64_t now = seams.nowMs();
    if (engine.SilenceTicks == 0) SilenceSinceMs = now;
    return now - SilenceSinceMs >= kSilenceLimitMs;
}

int FormMainModel::idleTicksBeforeSilenceLimit() const {
    int ticks = kSilenceLimit - engine.SilenceTicks;
    // Until the next tick has taken the time, the silence has only just begun.
    if (seams.nowMs && engine.SilenceTicks > 0) {
        const int64_t left = SilenceSinceMs + kSilenceLimitMs - seams.nowMs();
        if (left <= 0) return 0;
        ticks = static_cast<int>(std::min<int64_t>(ticks, (left - 1) / kPollingPeriodMs));
    }
    return ticks;
}

int FormMainModel::IdlePollingTicksAhead() const {
    // The cyclic read, the internal temperature, the identity block and every pending command
    // make a tick busy; so does the tick that ends a silent connection, and one that would show
    // link counters that moved since the last tick.
    if (TransferRunning || Connecting || LineReopenPending) return 0;
    if (ExtraReadingDue || InfoCountdown == 0 || pending.any()) return 0;
    if (LinkCounters() != ShownLinkCounters) return 0;
    return std::max(0, std::min(PollCountdown, idleTicksBeforeSilenceLimit()));
}

uint8_t FormMainModel::LiveReadCount() const {
    return liveBlock(features()).count;
}

void FormMainModel::readBlock(const RegisterBlock& block) {
    engine.ReadHoldingRegisters(block.start, block.count);
}

void FormMainModel::sendNvTransfer(const NvTransfer& t) {
    if (t.write)
        engine.WriteMultipleRegisters(t.start, t.count, t.values(NvImage));
    else
        engine.ReadHoldingRegisters(t.start, t.count);
}

void FormMainModel::cyclicTick() {
    if (engine.BusBusy()) return;  // tried again next tick
    if (ExtraReadingDue) {
        readBlock(kInternalTempBlock);
        ExtraReadingDue = false;
        return;
    }

    // Stale until the decoder brings each field's value back.
    for (Edit* field : c.ReadingSlots) field->setColor(Color::Yellow);

    if (StatsProbe) {
        readBlock(kStatsProbeBlock);
    } else {
        readBlock(liveBlock(features()));
        if (HasStats)
            for (Edit* field : c.StatsValueFields) field->setColor(Color::Yellow);
    }

    PollCountdown = kSlotsPerCycle;
    if (InfoCountdown > 0) --InfoCountdown;
    if (SlotInternalTemp < c.ReadingSlots.size() && c.ReadingSlots[SlotInternalTemp]->visible())
        ExtraReadingDue = true;
}

void FormMainModel::commandSlot() {
    --PollCountdown;  // used up even when nothing can be sent
    if (engine.BusBusy()) return;
    if (InfoCountdown == 0) {
        readBlock(kIdentityBlock);
        InfoCountdown = kCyclesPerIdentity;
        return;
    }
    serveFirstPending();
}

void FormMainModel::serveFirstPending() {
    const auto first =
        std::find_if(PendingCommands::kServiceOrder.begin(), PendingCommands::kServiceOrder.end(),
                     [this](bool PendingCommands::*flag) { return pending.*flag; });
    if (first == PendingCommands::kServiceOrder.end()) return;
    bool PendingCommands::*const flag = *first;

    // Commands whose requests come from the block mirror or the two-phase steps.
    if (flag == &PendingCommands::CmdReadAll) return serveReadAll();
    if (flag == &PendingCommands::CmdWriteAll) return serveWriteAll();
    if (flag == &PendingCommands::CmdWindK) return sendWindK();

    // The words would be zeros or another device's until this device's block has been read;
    // a write raised before then (by a refresh of the calibration window, say) is dropped.
    if (!NvImageReadSinceConnect &&
        std::find(kBlockWrites.begin(), kBlockWrites.end(), flag) != kBlockWrites.end()) {
        pending.*flag = false;
        return;
    }

    // The block's own transfers; the grid row is the one current now, not when the button
    // was pressed, and a row outside the grid sends nothing.
    const int row = CalibrationGridRow;
    const bool rowValid = row >= 1 && row <= kNvWords;
    struct BlockTransfer {
        bool PendingCommands::*flag;
        NvTransfer transfer;
        bool sendable;
    };
    const std::array<BlockTransfer, 7> transfers{{
        {&PendingCommands::CmdAccelOffsetsWrite, kAccelOffsetsWrite, true},
        {&PendingCommands::CmdAccelOffsetsRead, kAccelOffsetsRead, true},
        {&PendingCommands::CmdCalibReadAll, kCalibReadAll, true},
        {&PendingCommands::CmdOptionsWrite, kOptionsWrite, true},
        {&PendingCommands::CmdCalibWriteAll, kCalibWriteAll, true},
        {&PendingCommands::CmdCalibReadRow, calibReadRow(row), rowValid},
        {&PendingCommands::CmdCalibWriteRow, calibWriteRow(row), rowValid},
    }};
    for (const BlockTransfer& t : transfers) {
        if (t.flag != flag) continue;
        pending.*flag = false;
        if (t.sendable) sendNvTransfer(t.transfer);
        return;
    }

    // The rest are served by their control's handler, which finds the link free and sends.
    struct Owner {
        bool PendingCommands::*flag;
        void (FormMainModel::*handler)();
    };
    static constexpr std::array<Owner, 16> kOwners{{
        {&PendingCommands::CmdSave, &FormMainModel::ButtonSaveClick},
        {&PendingCommands::CmdReset, &FormMainModel::ButtonResetClick},
        {&PendingCommands::CmdNodeAddress, &FormMainModel::LabeledEditNodeAddressChange},
        {&PendingCommands::CmdBitrate, &FormMainModel::RadioGroupBitrateClick},
        {&PendingCommands::CmdSerialConfig, &FormMainModel::RadioGroupSerialConfigClick},
        {&PendingCommands::CmdSerialDelay, &FormMainModel::LabeledEditSerialDelayChange},
        {&PendingCommands::CmdAnalogOutMode, &FormMainModel::RadioGroupAnalogOutModeClick},
        {&PendingCommands::CmdLedsSwitchOffTime, &FormMainModel::RadioGroupLedsSwitchOffTimeClick},
        {&PendingCommands::CmdAnalogOutSel, &FormMainModel::RadioGroupAnalogOutSelClick},
        {&PendingCommands::CmdPt100Enable, &FormMainModel::CheckBoxPT100ReadingEnableClick},
        {&PendingCommands::CmdEnergyThr, &FormMainModel::LabeledEditEnergyThrChange},
        {&PendingCommands::CmdStatsClear, &FormMainModel::ButtonStatsClearClick},
        {&PendingCommands::CmdStatsSaveForcing, &FormMainModel::ButtonStatsSaveForcingClick},
        {&PendingCommands::CmdCalibSave, &FormMainModel::ButtonSaveCalibClick},
        {&PendingCommands::CmdAccelXAutoOffset, &FormMainModel::ButtonAccelX_AutoOffsetClick},
        {&PendingCommands::CmdAccelYAutoOffset, &FormMainModel::ButtonAccelY_AutoOffsetClick},
    }};
    for (const Owner& owner : kOwners) {
        if (owner.flag != flag) continue;
        (this->*owner.handler)();
        // A handler that found nothing to send must not hold up every command behind it.
        if (!engine.BusBusy()) pending.*flag = false;
        return;
    }
}

bool FormMainModel::secondPhaseDue(bool PendingCommands::*command) const {
    return TwoPhaseStep != 0 && TwoPhaseOwner == command;
}

void FormMainModel::serveReadAll() {
    if (!secondPhaseDue(&PendingCommands::CmdReadAll)) {
        readBlock(configBlock(features()));
        TwoPhaseOwner = &PendingCommands::CmdReadAll;
        if (HasWind)
            TwoPhaseStep = 1;
        else
            pending.CmdReadAll = false;
        return;
    }
    readBlock(kWindConstantBlock);
    TwoPhaseStep = 0;
    pending.CmdReadAll = false;
}

void FormMainModel::serveWriteAll() {
    // The values the user was shown when asked, in the same order: the block, then the wind
    // constant.
    const auto values = WriteAllValues();
    if (!secondPhaseDue(&PendingCommands::CmdWriteAll)) {
        const RegisterBlock block = configBlock(features());
        std::vector<uint16_t> words(block.count);
        for (size_t i = 0; i < words.size() && i < values.size(); ++i) words[i] = values[i].value;
        // Answered after the old delay or the new one (in the block): wait for the longer.
        const uint16_t newDelay = words[kSerialDelayRegister - block.start];
        engine.ReplyDelayMs = std::max(engine.ReplyDelayMs, static_cast<int>(newDelay));
        engine.WriteMultipleRegisters(block.start, block.count, words);
        TwoPhaseOwner = &PendingCommands::CmdWriteAll;
        if (HasWind)
            TwoPhaseStep = 1;
        else
            pending.CmdWriteAll = false;
        return;
    }
    if (HasWind && values.size() > configBlock(features()).count) {
        const std::array<uint16_t, 1> word{values.back().value};
        engine.WriteMultipleRegisters(kWindKRegister, 1, word);
    }
    TwoPhaseStep = 0;
    pending.CmdWriteAll = false;
}

void FormMainModel::sendWindK() {
    pending.CmdWindK = false;
    if (const auto raw = WindKFromText(c.LabeledEditWindK.text())) {
        const std::array<uint16_t, 1> word{*raw};
        engine.WriteMultipleRegisters(kWindKRegister, 1, word);
    }
}

}  // namespace dz::device
