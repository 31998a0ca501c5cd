// The readings a polling cycle brought, as the plot takes them: the visible reading fields,
// each named, united and valued from the register table and the cycle's register values (never
// from a field's text or label), no value where a register did not come, and the moment the
// cycle is complete.
#include <gtest/gtest.h>

#include <cstdlib>

#include "model/shown_readings.h"
#include "model_fixture.h"

using namespace dz::test;
using namespace dz::device;

namespace {

constexpr uint32_t kPlainFw = 0x80000300;  // irradiance, 3 live registers

struct CycleRig {
    ModelRig rig;
    std::vector<int64_t> cycles;
    RegisterValues values;
    bool internalRead = false;
    std::unique_ptr<ReadingCycleWatch> watch;
    int64_t now = 5000;
    uint32_t fw;

    explicit CycleRig(uint32_t firmware = kPlainFw) : fw(firmware) {
        FormMainModel& m = rig.start();
        watch = std::make_unique<ReadingCycleWatch>(m);
        watch->onCycle = [this](const ReadingCycle& c) {
            cycles.push_back(c.timeMs);
            values = c.values;
            internalRead = c.internalTempRead;
        };
        m.engine.tap.clock = [this] { return now; };
        m.engine.tap.add(*watch);
        rig.connectAs(fw);
    }
    FormMainModel& model() { return *rig.model; }
    // Polling ticks until the live read is out; the identity read on the way is answered.
    void untilLiveRead() {
        for (int i = 0; i < 20; ++i) {
            const size_t mark = rig.sentCount();
            rig.pollTick();
            if (rig.sentCount() == mark) continue;
            const auto& req = rig.port.lastWritten();
            const uint16_t start = uint16_t(req[2] << 8 | req[3]);
            if (req[1] == 3 && start == 0x100) return;
            if (req[1] == 3 && start == 0x8000)
                rig.answerIdentity(fw);
            else
                rig.letRequestFail();
        }
        FAIL() << "no live read";
    }
    // The live read answered with `words`, as many as it asked for (the rest zero).
    void answerLive(std::vector<uint16_t> words) {
        words.resize(rig.port.lastWritten()[5]);
        rig.answer(readReply(1, words));
    }
};

TEST(ReadingCycle, AnAnsweredLiveReadGivesItsValuesWithTheTablesNamesAndUnits) {
    CycleRig r;
    r.untilLiveRead();
    r.now = 7000;
    r.answerLive({815, 100, 0x00FF});
    ASSERT_EQ(r.cycles, (std::vector<int64_t>{7000}));
    EXPECT_EQ(r.values, (RegisterValues{{0x100, 815}, {0x101, 100}, {0x102, 0x00FF}}));
    EXPECT_FALSE(r.internalRead);
    const auto shown = ShownReadings(r.model(), r.values);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].quantity, Quantity::Irradiance);
    EXPECT_EQ(shown[0].name, "Irrad");
    EXPECT_EQ(shown[0].unit, "W/m2");
    EXPECT_EQ(shown[0].value, 815.0);
    EXPECT_EQ(shown[1].name, "PT100 t");
    EXPECT_EQ(shown[1].unit, "°C");
    EXPECT_EQ(shown[1].value, 25.0);
}

// What the fields show on screen plays no part: a translated label and a number written with a
// decimal comma leave the readings as they are.
TEST(ReadingCycle, AnotherLanguageOrNumberFormatOnScreenChangesNothing) {
    CycleRig r;
    r.untilLiveRead();
    r.answerLive({815, 101, 0x00FF});
    auto& slots = r.model().c.ReadingSlots;
    slots[0]->setLabel("Einstrahlung [W/m²]");
    slots[0]->setText("815,0");
    slots[1]->setLabel("Température PT100 [°C]");
    slots[1]->setText("25,25");
    const auto shown = ShownReadings(r.model(), r.values);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].name, "Irrad");
    EXPECT_EQ(shown[0].unit, "W/m2");
    EXPECT_EQ(shown[0].value, 815.0);
    EXPECT_EQ(shown[1].name, "PT100 t");
    EXPECT_EQ(shown[1].value, 25.25);
}

TEST(ReadingCycle, ALiveReadGivenUpLeavesEveryValueMissing) {
    CycleRig r;
    r.untilLiveRead();
    r.answerLive({815, 100, 0x00FF});
    r.untilLiveRead();
    r.rig.letRequestFail();
    ASSERT_EQ(r.cycles.size(), 2u);
    EXPECT_TRUE(r.values.empty());
    const auto shown = ShownReadings(r.model(), r.values);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FALSE(shown[0].value.has_value());
    EXPECT_FALSE(shown[1].value.has_value());
}

TEST(ReadingCycle, OtherTransactionsAreNoCycle) {
    CycleRig r;
    // The identity read at connect has been answered: no cycle from it.
    EXPECT_TRUE(r.cycles.empty());
    r.model().c.ButtonSave.click();
    r.rig.answer(writeSingleEcho(1, 0x8100, 1));
    EXPECT_TRUE(r.cycles.empty());
}

// For every family, with signed, scaled and halfway values: the readings are the visible
// fields in their order, under the names and units their labels carry, with the numbers the
// fields show, as the plot drew them when it read the fields.
TEST(ReadingCycle, EveryFamilyGivesWhatItsFieldsShow) {
    struct Case {
        uint32_t fw;
        bool service;
        std::vector<uint16_t> live;
        uint16_t internal;
    };
    const Case cases[] = {
        {kPlainFw, false, {815, 0xFFFE, 0x00FF}, 0},
        {kPlainFw, true, {0, 102, 0x00FF}, 0xFFF6},            // internal temperature shown
        {0x80200100, false, {3, 7, 0x00FF, 100}, 0},           // anemometer input: 100/64
        {0x80120000, false, {1, 2, 0x00FF, 0xFFF1, 25}, 0},    // tilt: pitch -1.5, roll 2.5
        {0x91000100, false, {16, 225, 0x0003}, 0},             // wind: 16/64 = 0.25 rounds up
        {0x95000100, false, {0xFFE7, 553, 0x0003}, 0},         // air: -2.5 °C
        {0x97000100, false, {6123, 8205, 0x0003}, 0},          // string
        {0x98000100, false, {240, 0xFFDD, 0x0003}, 0},         // dual temperature
    };
    for (const Case& c : cases) {
        CycleRig r(c.fw);
        if (c.service) {
            r.model().ServiceMode = true;
            r.model().Timer1sTimer();
        }
        r.untilLiveRead();
        r.answerLive(c.live);
        if (c.service) {
            r.rig.pollTick();
            r.rig.answer(readReply(1, {c.internal}));
        }
        ASSERT_EQ(r.cycles.size(), 1u) << std::hex << c.fw;
        EXPECT_EQ(r.internalRead, c.service);
        const auto shown = ShownReadings(r.model(), r.values);
        std::vector<std::tuple<std::string, std::string, double>> fromFields, fromValues;
        for (const Edit* field : r.model().c.ReadingSlots) {
            if (!field->visible()) continue;
            const std::string& label = field->label();
            const auto open = label.rfind(" [");
            fromFields.emplace_back(label.substr(0, open),
                                    label.substr(open + 2, label.size() - open - 3),
                                    std::strtod(field->text().c_str(), nullptr));
        }
        for (const ShownReading& s : shown) {
            ASSERT_TRUE(s.value.has_value()) << std::hex << c.fw << " " << s.name;
            fromValues.emplace_back(s.name, s.unit, *s.value);
        }
        EXPECT_EQ(fromValues, fromFields) << std::hex << c.fw;
        EXPECT_FALSE(shown.empty());
    }
}

}  // namespace
