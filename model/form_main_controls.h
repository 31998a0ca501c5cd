#pragma once

#include <array>

#include "model/controls.h"
#include "sensor/register_meanings.h"

namespace dz::device {

inline const std::vector<std::string> kStatsResetItems{"ALL counters", "ALL ENERGY counters",
                                                       "Thr and ext. en. ENERGY counters",
                                                       "Only ext. en. ENERGY counter"};

// Design heights the layout arithmetic needs.
inline constexpr int kPanelStatsHeight = 141;
inline constexpr int kPanelStatsGap = 10;

// Every control of the main window, by its name, in its design state. The Qt window mirrors
// these; the core reads and sets only these.
struct FormMainControls {
    FormMainControls();

    WindowFrame FormMain{"FormMain"};

    ComboBox ComboBoxComPort{"ComboBoxComPort"};
    ToggleButton SpeedButtonConnect{"SpeedButtonConnect", "Connect"};

    Panel PanelSerialCfg{"PanelSerialCfg", 193};
    Edit LabeledEditNodeAddress{"LabeledEditNodeAddress"};
    Spinner UpDownLabeledEditNodeAddress{"UpDownLabeledEditNodeAddress", LabeledEditNodeAddress, 1,
                                         247, 1};
    RadioGroup RadioGroupBitrate{"RadioGroupBitrate", "&Bitrate [kBit/s]", kBitrateItems, 1};
    RadioGroup RadioGroupSerialConfig{"RadioGroupSerialConfig", "Serial &config",
                                      kSerialConfigItems, 0};
    Edit LabeledEditSerialDelay{"LabeledEditSerialDelay"};
    Spinner UpDownLabeledEditSerialDelay{"UpDownLabeledEditSerialDelay", LabeledEditSerialDelay, 0,
                                         100, 1};

    Panel PanelWindCfg{"PanelWindCfg", 117};
    Edit LabeledEditWindK{"LabeledEditWindK"};

    Edit LabeledEditSerialNumber{"LabeledEditSerialNumber"};
    Edit LabeledEditFwVersion{"LabeledEditFwVersion"};
    Edit LabeledEditStatusCalibration{"LabeledEditStatusCalibration"};
    Edit LabeledEditStatusNV_Param{"LabeledEditStatusNV_Param"};
    Edit LabeledEditStatusDigInp{"LabeledEditStatusDigInp"};
    Edit LabeledEditStatusPT100{"LabeledEditStatusPT100"};
    Edit LabeledEditStatusAnOut{"LabeledEditStatusAnOut"};
    Edit LabeledEditStatusWatchDog{"LabeledEditStatusWatchDog"};
    Edit LabeledEditReadings0{"LabeledEditReadings0"};
    Edit LabeledEditReadings1{"LabeledEditReadings1"};
    Edit LabeledEditReadings2{"LabeledEditReadings2"};
    Edit LabeledEditReadings3{"LabeledEditReadings3"};
    Edit LabeledEditReadings4{"LabeledEditReadings4"};
    Edit LabeledEditReadings5{"LabeledEditReadings5"};
    Edit LabeledEditReadings6{"LabeledEditReadings6"};

    Panel PanelIOCfg{"PanelIOCfg", 149};
    RadioGroup RadioGroupAnalogOutMode{"RadioGroupAnalogOutMode", "Analog &output mode",
                                       kAnalogOutModeItems, 2};
    RadioGroup RadioGroupAnalogOutSel{"RadioGroupAnalogOutSel", "Analog output &selection",
                                      kAnalogOutSelItems, 2};
    RadioGroup RadioGroupLedsSwitchOffTime{"RadioGroupLedsSwitchOffTime", "Leds switch off time",
                                           kLedItems, 1};
    CheckBox CheckBoxPT100ReadingEnable{"CheckBoxPT100ReadingEnable", "&PT100 temperature reading",
                                        true};

    Button ButtonRead{"ButtonRead", "Read all"};
    Button ButtonWrite{"ButtonWrite", "Write all"};
    Button ButtonSave{"ButtonSave", "Save"};
    Button ButtonReset{"ButtonReset", "Reset"};

    Panel PanelStats{"PanelStats", kPanelStatsHeight};
    Edit LabeledEdit1StatusNV_StatsOk{"LabeledEdit1StatusNV_StatsOk"};
    Edit LabeledEditStatusStatsDirty{"LabeledEditStatusStatsDirty"};
    Edit LabeledEditEnergyThr{"LabeledEditEnergyThr"};
    Spinner UpDownEnergyAccThr{"UpDownEnergyAccThr", LabeledEditEnergyThr, 0, 2000, 50};
    Button ButtonStatsSaveForcing{"ButtonStatsSaveForcing", "Forcing SAVE"};
    Edit LabeledEditPowerOnCount{"LabeledEditPowerOnCount"};
    Edit LabeledEditEnergyAcc{"LabeledEditEnergyAcc"};
    Edit LabeledEditEnergyAccThr{"LabeledEditEnergyAccThr"};
    Edit LabeledEditEnergyAccExtEn{"LabeledEditEnergyAccExtEn"};
    RadioGroup RadioGroupStatsReset{"RadioGroupStatsReset", "Clear", kStatsResetItems, 3};
    Button ButtonStatsClear{"ButtonStatsClear", "Clear"};

    StatusBar StatusBar1{"StatusBar"};

    // The reading fields by slot index.
    std::array<Edit*, 7> ReadingSlots{};
    // The eight status fields, in status-bit order.
    std::array<Edit*, 8> StatusFields{};
    // The four statistics value fields.
    std::array<Edit*, 4> StatsValueFields{};
};

}  // namespace dz::device
