// The main window's construction once its controls exist, and its closing.
#include "model/form_main_model.h"
#include "numbers/number_format.h"
#include "numbers/parse_number.h"

namespace dz::device {

void FormMainModel::initialise(int fullHeight) {
    // The number formats of this program never depend on the user's regional settings, so
    // there is no process-wide separator to set here.
    FullHeight = fullHeight;
    c.PanelStats.setVisible(false);
    c.FormMain.setHeight(FullHeight - kPanelStatsHeight - kPanelStatsGap);

    // Version information, with the executable's path and "0" where it has none.
    const VersionInfo& info = seams.version;
    ProductName = info.executablePath;
    ProductVersion = "0";
    if (info.productName && !info.productName->empty()) ProductName = *info.productName;
    if (info.productVersion && !info.productVersion->empty()) ProductVersion = *info.productVersion;
    TitlePrefix = ProductName + " v" + ProductVersion;
    c.FormMain.setCaption(TitlePrefix + " - " + (seams.clock ? seams.clock() : std::string()));

    RefreshPortList();
    if (c.ComboBoxComPort.items().size() == 1) c.ComboBoxComPort.setItemIndex(0);

    // The value first, so that the field's change handler finds nothing new in its text.
    SerialDelayMs = ParseFieldInteger(c.LabeledEditSerialDelay.text()).value_or(1);
    c.LabeledEditSerialDelay.setText(formatInt(SerialDelayMs));
    EnergyThreshold = ParseFieldInteger(c.LabeledEditEnergyThr.text()).value_or(50);
    c.LabeledEditEnergyThr.setText(formatInt(EnergyThreshold));
    for (const SettingMeaning& s : settingMeanings())
        if (const auto value = SettingValue(s)) Origins.startUp(s, *value);
}

void FormMainModel::FormClose() {
    ReleaseConnection();
}

}  // namespace dz::device
