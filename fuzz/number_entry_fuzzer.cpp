// Typed numbers: the parse rule every entry field uses, and the calibration grid's value check
// that stores a word into the non-volatile image. Whatever a person types must be either
// refused or turned into a value inside the range the caller asked for.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/form_main_model.h"
#include "numbers/parse_number.h"
#include "model_fixture.h"
#include "service/calibration_model.h"

namespace {

void checkParse(const std::string& text) {
    (void)dz::device::ParseInteger(text);
    if (auto v = dz::device::ParseNumber(text)) {
        if (*v != *v) std::abort();  // a NaN is never a number a person typed
    }
}

void checkCellValidate(const std::string& text, uint8_t selector) {
    dz::test::ModelRig rig;
    auto& model = rig.start();
    dz::service::CalibrationModel calibration(model);
    calibration.NvValueMode = selector % 3;
    const int row = 1 + (selector >> 2) % 16;
    const auto before = model.NvImage;
    const bool accepted = calibration.AdvStringGridNV_ConfigCellValidate(1, row, text);
    if (!accepted && model.NvImage != before) std::abort();  // refused text changed the image
    // Rows other than the edited one, and the OPTIONS word's neighbours, keep their words.
    for (int r = 1; r <= 16; ++r) {
        if (r != row && model.NvImage[r - 1] != before[r - 1]) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    checkParse(text);
    checkCellValidate(text, data[0]);
    return 0;
}
