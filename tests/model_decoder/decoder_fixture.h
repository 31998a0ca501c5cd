#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "model_fixture.h"

namespace dz::test {

// Table cases print and name themselves by their `what`. Bring PrintTo into the cases'
// namespace with a using-declaration so the printer finds it.
template <typename Case>
requires requires(const Case& c) {
    c.what;
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.what;
}

struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        std::string name;
        for (char ch : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name + "_" + std::to_string(info.index);
    }
};

// A fresh main-window model with the values the start-up steps would give it, set here
// directly so the tests depend only on the decoder, the detection and the layout.
class DecoderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m = &rig.start();
        m->FullHeight = ModelRig::kFullHeight;
        m->TitlePrefix = "DAzaderi v2.7.0.0";
    }

    // The identity registers as one reply brings them: high word, then low word.
    void version(uint16_t high, uint16_t low) {
        m->DecodeRegister(0x8002, high);
        m->DecodeRegister(0x8003, low);
    }

    // Index and label of every visible reading field, in field order.
    std::vector<std::pair<int, std::string>> visibleReadings() const {
        std::vector<std::pair<int, std::string>> shown;
        for (int i = 0; i < 7; ++i) {
            const device::Edit& field = *m->c.ReadingSlots[static_cast<size_t>(i)];
            if (field.visible()) shown.emplace_back(i, field.label());
        }
        return shown;
    }

    device::Edit& field(int i) { return *m->c.ReadingSlots[static_cast<size_t>(i)]; }

    void paintReadingsYellow() {
        for (device::Edit* f : m->c.ReadingSlots) f->setColor(device::Color::Yellow);
        for (device::Edit* f : m->c.StatsValueFields) f->setColor(device::Color::Yellow);
    }

    ModelRig rig;
    device::FormMainModel* m = nullptr;
};

}  // namespace dz::test
