/*
 * Declares the main window's model: one member per control, named as the window's controls, with
 * design state given partly by member initializers and partly by the constructor, plus pointer
 * arrays into those members. Members are built in declaration order, so each Edit precedes the
 * Spinner bound to it and the Spinner can register its observer on a live edit. Because Control
 * deletes copying, this struct can be neither copied nor moved, which keeps the Spinners'
 * references and captured this pointers and the pointer arrays valid for the object's lifetime.
 */
#pragma once

#include <array>

#include "model/controls.h"
#include "model/window_text.h"
#include "sensor/register_meanings.h"

namespace dz::device {

// Four items; RadioGroupStatsReset starts on the last, index 3.
inline const std::vector<std::string> kStatsResetItems{DZ_TRANSLATE_NOOP("Window", "ALL counters"), DZ_TRANSLATE_NOOP("Window", "ALL ENERGY counters"),
                                                       DZ_TRANSLATE_NOOP("Window", "Thr and ext. en. ENERGY counters"),
                                                       DZ_TRANSLATE_NOOP("Window", "Only ext. en. ENERGY counter")};

// Design heights the layout arithmetic needs.
inline constexpr int kPanelStatsHeight = 141;
inline constexpr int kPanelStatsGap = 10;

// Every control of the main window, by its name, in its design state. The Qt window mirrors
// these; the core reads and sets only these.
struct FormMainControls {
    // Sets the labels, texts, visibility and pointer arrays that the initializers below leave at
    // their defaults.
    FormMainControls();

    WindowFrame FormMain{"FormMain"};

    ComboBox ComboBoxComPort{"ComboBoxComPort"};
    // Starts up: ToggleButton's down flag is false.
    ToggleButton SpeedButtonConnect{"SpeedButtonConnect", DZ_TRANSLATE_NOOP("Window", "Connect")};

    Panel PanelSerialCfg{"PanelSerialCfg", 193};
    Edit LabeledEditNodeAddress{"LabeledEditNodeAddress"};
    // Declared after LabeledEditNodeAddress so the edit exists when this spinner observes it;
    // 1..247 is the Modbus unit address range.
    Spinner UpDownLabeledEditNodeAddress{"UpDownLabeledEditNodeAddress", LabeledEditNodeAddress, 1,
                                         247, 1};
    // The starting index is stored as given; RadioGroup's constructor does not check it against
    // the item count.
    RadioGroup RadioGroupBitrate{"RadioGroupBitrate", DZ_TRANSLATE_NOOP("Window", "&Bitrate [kBit/s]"), kBitrateItems, 1};
    RadioGroup RadioGroupSerialConfig{"RadioGroupSerialConfig", DZ_TRANSLATE_NOOP("Window", "Serial &config"),
                                      kSerialConfigItems, 0};
    Edit LabeledEditSerialDelay{"LabeledEditSerialDelay"};
    // Position 1 matches the delay field's starting text "1".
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
    RadioGroup RadioGroupAnalogOutMode{"RadioGroupAnalogOutMode", DZ_TRANSLATE_NOOP("Window", "Analog &output mode"),
                                       kAnalogOutModeItems, 2};
    RadioGroup RadioGroupAnalogOutSel{"RadioGroupAnalogOutSel", DZ_TRANSLATE_NOOP("Window", "Analog output &selection"),
                                      kAnalogOutSelItems, 2};
    RadioGroup RadioGroupLedsSwitchOffTime{"RadioGroupLedsSwitchOffTime", DZ_TRANSLATE_NOOP("Window", "Leds switch off time"),
                                           kLedItems, 1};
    CheckBox CheckBoxPT100ReadingEnable{"CheckBoxPT100ReadingEnable", DZ_TRANSLATE_NOOP("Window", "&PT100 temperature reading"),
                                        true};

    // The enabled state comes from the constructor, which disables the four main buttons and both
    // statistics buttons.
    Button ButtonRead{"ButtonRead", DZ_TRANSLATE_NOOP("Window", "Read all")};
    Button ButtonWrite{"ButtonWrite", DZ_TRANSLATE_NOOP("Window", "Write all")};
    Button ButtonSave{"ButtonSave", DZ_TRANSLATE_NOOP("Window", "Save")};
    Button ButtonReset{"ButtonReset", DZ_TRANSLATE_NOOP("Window", "Reset")};

    // PanelStats takes kPanelStatsHeight, so the layout code and the panel share one value.
    Panel PanelStats{"PanelStats", kPanelStatsHeight};
    Edit LabeledEdit1StatusNV_StatsOk{"LabeledEdit1StatusNV_StatsOk"};
    Edit LabeledEditStatusStatsDirty{"LabeledEditStatusStatsDirty"};
    Edit LabeledEditEnergyThr{"LabeledEditEnergyThr"};
    // Range 0..2000 matches the threshold hint; position 50 matches the field's starting text.
    Spinner UpDownEnergyAccThr{"UpDownEnergyAccThr", LabeledEditEnergyThr, 0, 2000, 50};
    Button ButtonStatsSaveForcing{"ButtonStatsSaveForcing", DZ_TRANSLATE_NOOP("Window", "Forcing SAVE")};
    Edit LabeledEditPowerOnCount{"LabeledEditPowerOnCount"};
    Edit LabeledEditEnergyAcc{"LabeledEditEnergyAcc"};
    Edit LabeledEditEnergyAccThr{"LabeledEditEnergyAccThr"};
    Edit LabeledEditEnergyAccExtEn{"LabeledEditEnergyAccExtEn"};
    RadioGroup RadioGroupStatsReset{"RadioGroupStatsReset", DZ_TRANSLATE_NOOP("Window", "Clear"), kStatsResetItems, 3};
    Button ButtonStatsClear{"ButtonStatsClear", DZ_TRANSLATE_NOOP("Window", "Clear")};

    StatusBar StatusBar1{"StatusBar"};

    // The reading fields by slot index.
    std::array<Edit*, 7> ReadingSlots{};
    // The eight status fields, in status-bit order.
    std::array<Edit*, 8> StatusFields{};
    // The four statistics value fields.
    std::array<Edit*, 4> StatsValueFields{};
};

}  // namespace dz::device
