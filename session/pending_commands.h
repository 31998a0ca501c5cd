/*
 * Holds one flag per deferred user command, with kServiceOrder listing pointers to all 26 flags in
 * the order they are to be served. any() walks that list rather than the members, so a flag that
 * is declared but left out of kServiceOrder is never reported as pending. The flags are plain
 * bools, so setting one twice still leaves a single pending command.
 */
#pragma once

#include <array>

namespace dz::device {

// Deferred user commands: one flag each, served one per free command slot in the order of
// kServiceOrder. A flag already set is set again, so a command is pending at most once and
// carries the control's state at the time it is served.
struct PendingCommands {
    bool any() const;

    // The member order here matches kServiceOrder, but only kServiceOrder decides the serving
    // order and what any() inspects.
    bool CmdReadAll = false;
    bool CmdWriteAll = false;
    bool CmdWindK = false;
    bool CmdSave = false;
    bool CmdReset = false;
    bool CmdNodeAddress = false;
    bool CmdBitrate = false;
    bool CmdSerialConfig = false;
    bool CmdSerialDelay = false;
    bool CmdAnalogOutMode = false;
    bool CmdLedsSwitchOffTime = false;
    bool CmdAnalogOutSel = false;
    bool CmdPt100Enable = false;
    bool CmdEnergyThr = false;
    bool CmdStatsClear = false;
    bool CmdStatsSaveForcing = false;
    bool CmdCalibSave = false;
    bool CmdAccelXAutoOffset = false;
    bool CmdAccelYAutoOffset = false;
    bool CmdAccelOffsetsWrite = false;
    bool CmdAccelOffsetsRead = false;
    bool CmdCalibReadAll = false;
    bool CmdOptionsWrite = false;
    bool CmdCalibWriteAll = false;
    bool CmdCalibReadRow = false;
    bool CmdCalibWriteRow = false;

    // A pointer to member lets code test a flag by its position in this list. The array's size
    // must equal the number of entries: more entries than 26 do not compile. When several flags
    // are set, the earliest in this list comes first.
    static constexpr std::array<bool PendingCommands::*, 26> kServiceOrder{
        &PendingCommands::CmdReadAll,
        &PendingCommands::CmdWriteAll,
        &PendingCommands::CmdWindK,
        &PendingCommands::CmdSave,
        &PendingCommands::CmdReset,
        &PendingCommands::CmdNodeAddress,
        &PendingCommands::CmdBitrate,
        &PendingCommands::CmdSerialConfig,
        &PendingCommands::CmdSerialDelay,
        &PendingCommands::CmdAnalogOutMode,
        &PendingCommands::CmdLedsSwitchOffTime,
        &PendingCommands::CmdAnalogOutSel,
        &PendingCommands::CmdPt100Enable,
        &PendingCommands::CmdEnergyThr,
        &PendingCommands::CmdStatsClear,
        &PendingCommands::CmdStatsSaveForcing,
        &PendingCommands::CmdCalibSave,
        &PendingCommands::CmdAccelXAutoOffset,
        &PendingCommands::CmdAccelYAutoOffset,
        &PendingCommands::CmdAccelOffsetsWrite,
        &PendingCommands::CmdAccelOffsetsRead,
        &PendingCommands::CmdCalibReadAll,
        &PendingCommands::CmdOptionsWrite,
        &PendingCommands::CmdCalibWriteAll,
        &PendingCommands::CmdCalibReadRow,
        &PendingCommands::CmdCalibWriteRow,
    };
};

// Stops at the first flag that is set; with all of them clear, it visits all 26 entries and
// returns false.
inline bool PendingCommands::any() const {
    for (bool PendingCommands::*flag : kServiceOrder)
        if (this->*flag) return true;
    return false;
}

}  // namespace dz::device
