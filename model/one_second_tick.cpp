// The main window's one-second timer: title clock and the parts of the layout that follow the
// service mode, which can change at any moment from the About window.
#include <algorithm>

#include "model/form_main_model.h"

namespace dz::device {

namespace {

constexpr const char* kNoLedText = "always off";

}  // namespace

void FormMainModel::Timer1sTimer() {
    // 1. Title with the running clock.
    std::string caption = TitlePrefix + " - " + (seams.clock ? seams.clock() : std::string());
    if (ServiceMode) caption += " (SERVICE mode)";
    c.FormMain.setCaption(caption);

    // 2. The internal temperature is a service reading, shown only for irradiance-type devices
    //    (those whose first live register is the irradiance); the scheduler reads its
    //    register only while this field is visible.
    const ReadingMeaning* first = readingAt(kLiveFirstRegister, features());
    const bool irradianceType = first && first->quantity == Quantity::Irradiance;
    if (SlotInternalTemp < c.ReadingSlots.size())
        c.ReadingSlots[SlotInternalTemp]->setVisible(irradianceType && ServiceMode);

    // 3. The LED list gains or loses "always off" with the service mode. The register value
    //    is the item's position in the long list, so the selection is found again by its text
    //    once the list has switched; that selection runs the group's handler, which writes
    //    the unchanged value.
    if (QX2Rev5) {
        RadioGroup& leds = c.RadioGroupLedsSwitchOffTime;
        const std::string remembered = leds.itemIndex() >= 0 ? leds.selectedText() : kNoLedText;
        leds.setVisible(true);
        leds.setItems(ServiceMode ? kLedServiceItems : kLedItems);
        if (ServiceMode != LedListMode) {
            LedListMode = ServiceMode;
            const auto& items = leds.items();
            const auto found = std::find(items.begin(), items.end(), remembered);
            leds.setItemIndex(found == items.end() ? -1 : static_cast<int>(found - items.begin()));
        }
    }

    // The LED list switched without its value's item: what the group stands for now is the
    // window's doing, not the user's.
    noteSettings(true);

    // 4. The window after a connect is over: a version that arrives later reads no block.
    JustConnected = false;

    // 5. Words that arrived since the last tick show in the calibration grid.
    if (NvImageChanged) {
        NvImageChanged = false;
        if (CalibrationShowing && RefreshCalibrationGrid) RefreshCalibrationGrid();
    }
}

}  // namespace dz::device
