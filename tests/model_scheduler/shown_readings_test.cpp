// The readings a polling cycle brought, as the log and the plot take them: the visible
// reading fields with name and unit, no value where the field stayed yellow, and the moment
// the cycle is complete.
#include <gtest/gtest.h>

#include "model/shown_readings.h"
#include "model_fixture.h"

using namespace dz::test;
using namespace dz::device;

namespace {

constexpr uint32_t kPlainFw = 0x80000300;  // irradiance, 3 live registers

TEST(ReadingLabel, NameAndUnit) {
    std::string name, unit;
    SplitReadingLabel("Irrad [W/m2]", name, unit);
    EXPECT_EQ(name, "Irrad");
    EXPECT_EQ(unit, "W/m2");
    SplitReadingLabel("Tilt", name, unit);
    EXPECT_EQ(name, "Tilt");
    EXPECT_EQ(unit, "");
}

struct CycleRig {
    ModelRig rig;
    std::vector<int64_t> cycles;
    std::unique_ptr<ReadingCycleWatch> watch;
    int64_t now = 5000;

    CycleRig() {
        FormMainModel& m = rig.start();
        watch = std::make_unique<ReadingCycleWatch>(m);
        watch->onCycle = [this](int64_t t) { cycles.push_back(t); };
        m.engine.tap.clock = [this] { return now; };
        m.engine.tap.add(*watch);
        rig.connectAs(kPlainFw);
    }
    // Polling ticks until the live read is out; the identity read on the way is answered.
    void untilLiveRead() {
        for (int i = 0; i < 20; ++i) {
            const size_t mark = rig.sentCount();
            rig.pollTick();
            if (rig.sentCount() == mark) continue;
            if (rig.last() == hex(readRequest(1, 0x100, 3))) return;
            if (rig.last() == hex(readRequest(1, 0x8000, 4)))
                rig.answerIdentity(kPlainFw);
            else
                rig.letRequestFail();
        }
        FAIL() << "no live read";
    }
};

TEST(ReadingCycle, AnAnsweredLiveReadGivesTheShownValues) {
    CycleRig r;
    r.untilLiveRead();
    r.now = 7000;
    r.rig.answer(readReply(1, {815, 100, 0x00FF}));
    ASSERT_EQ(r.cycles, (std::vector<int64_t>{7000}));
    const auto shown = ShownReadings(*r.rig.model);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].name, "Irrad");
    EXPECT_EQ(shown[0].unit, "W/m2");
    EXPECT_EQ(shown[0].text, "815");
    EXPECT_EQ(shown[0].value, 815.0);
    EXPECT_EQ(shown[1].name, "PT100 t");
    EXPECT_EQ(shown[1].value, 25.0);
}

TEST(ReadingCycle, ALiveReadGivenUpLeavesEveryValueMissing) {
    CycleRig r;
    r.untilLiveRead();
    r.rig.answer(readReply(1, {815, 100, 0x00FF}));
    r.untilLiveRead();
    r.rig.letRequestFail();
    ASSERT_EQ(r.cycles.size(), 2u);
    const auto shown = ShownReadings(*r.rig.model);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FALSE(shown[0].value.has_value());
    EXPECT_EQ(shown[0].text, "");
    EXPECT_FALSE(shown[1].value.has_value());
}

TEST(ReadingCycle, OtherTransactionsAreNoCycle) {
    CycleRig r;
    // The identity read at connect has been answered: no cycle from it.
    EXPECT_TRUE(r.cycles.empty());
    r.rig.model->c.ButtonSave.click();
    r.rig.answer(writeSingleEcho(1, 0x8100, 1));
    EXPECT_TRUE(r.cycles.empty());
}

}  // namespace
