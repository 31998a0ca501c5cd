#pragma once

#include <cstdint>
#include <memory>

#include "model/form_main_model.h"
#include "model_fixture.h"
#include "service/calibration_model.h"

namespace dz::test {

enum class Family { QX2, QX2Rev5, VK5, Wind };

// The raised pending commands as a mask in service order, so a test compares them all at once.
inline uint32_t raised(const device::PendingCommands& p) {
    uint32_t mask = 0;
    for (size_t i = 0; i < device::PendingCommands::kServiceOrder.size(); ++i)
        if (p.*device::PendingCommands::kServiceOrder[i]) mask |= 1u << i;
    return mask;
}

// A main-window model with a calibration window over it. The family flags and the link state
// are set directly: the window reads them, it does not detect them.
struct CalibrationRig {
    ModelRig rig;
    device::FormMainModel& model = rig.start();
    std::unique_ptr<service::CalibrationModel> calib =
        std::make_unique<service::CalibrationModel>(model);

    void setFamily(Family f) {
        model.FamilyQX2 = f == Family::QX2 || f == Family::QX2Rev5;
        model.QX2Rev5 = f == Family::QX2Rev5;
        model.FamilyVK5 = f == Family::VK5;
        model.FamilyWind = f == Family::Wind;
    }
    void setConnected(bool on) { model.c.SpeedButtonConnect.setDown(on); }
    // A word as the register decoder stores it from a reply.
    void arrive(int word, uint16_t value) {
        model.NvImage[static_cast<size_t>(word)] = value;
        model.NvImageChanged = true;
    }
    uint16_t word(int i) const { return model.NvImage[static_cast<size_t>(i)]; }
    const std::string& value(int row) const { return calib->AdvStringGridNV_Config.cell(1, row); }
    device::PendingCommands& pending() { return model.pending; }
    // The user's click on a check box: its state flips and its handler runs.
    static void toggle(device::CheckBox& box) { box.setChecked(!box.checked()); }
};

}  // namespace dz::test
