// A sensor's readings beside the reference's: which kinds compare, how, and when there is
// nothing to compare with.
#include "session/reference_comparison.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace dz::test {
namespace {

using namespace dz::device;

// Takes the first entry of `readingMeanings()` for the quantity and keeps a pointer to it, which
// the checks below read back. On no match it records a non-fatal failure and returns a default
// reading, so the case runs on.
SensorReading reading(Quantity q, double value) {
    for (const ReadingMeaning& m : readingMeanings())
        if (m.quantity == q) return {q, m.key, m.unit, value, 0, &m};
    ADD_FAILURE() << "no meaning for quantity " << int(q);
    return {};
}

// One expected result: the quantity it concerns, whether it is a share or a difference, and its
// value.
struct Expected {
    Quantity quantity;
    DeviationKind kind;
    double value;
};

// 820 against 800 gives (820 − 800) / 800 × 100 = 2.5 %. Temperatures subtract, so 24.5 − 25 =
// −0.5 K and 31.25 − 30 = 1.25 K. Results come in the order listed here.
TEST(ReferenceComparison, EachSensorAgainstTheReferenceByKind) {
    const std::vector<SensorReading> irradianceRef{reading(Quantity::Irradiance, 800.0),
                                                   reading(Quantity::Pt100, 25.0),
                                                   reading(Quantity::InternalTemp, 30.0)};
    struct Case {
        const char* name;
        std::vector<SensorReading> sensor;
        std::vector<SensorReading> reference;
        std::vector<Expected> expected;
    };
    const Case cases[] = {
        {"irradiance as a share, temperatures as differences",
         {reading(Quantity::Irradiance, 820.0), reading(Quantity::Pt100, 24.5),
          reading(Quantity::InternalTemp, 31.25)},
         irradianceRef,
         {{Quantity::Irradiance, DeviationKind::Percent, 2.5},
          {Quantity::Pt100, DeviationKind::Kelvin, -0.5},
          {Quantity::InternalTemp, DeviationKind::Kelvin, 1.25}}},
        {"the reference itself deviates by nothing",
         irradianceRef,
         irradianceRef,
         {{Quantity::Irradiance, DeviationKind::Percent, 0.0},
          {Quantity::Pt100, DeviationKind::Kelvin, 0.0},
          {Quantity::InternalTemp, DeviationKind::Kelvin, 0.0}}},
        {"no reference readings yet", {reading(Quantity::Irradiance, 820.0)}, {}, {}},
        {"a dark reference gives no share; its temperature still compares",
         {reading(Quantity::Irradiance, 3.0), reading(Quantity::Pt100, 10.0)},
         {reading(Quantity::Irradiance, 0.0), reading(Quantity::Pt100, 12.0)},
         {{Quantity::Pt100, DeviationKind::Kelvin, -2.0}}},
        {"a reference below zero (a night offset) gives no share",
         {reading(Quantity::Irradiance, 1.0)},
         {reading(Quantity::Irradiance, -2.0)},
         {}},
        {"another family: only the kinds both have",
         {reading(Quantity::AirTemp, 21.0), reading(Quantity::AirHumidity, 40.0),
          reading(Quantity::InternalTemp, 28.0)},
         irradianceRef,
         {{Quantity::InternalTemp, DeviationKind::Kelvin, -2.0}}},
        {"kinds that are not compared, even where both have them",
         {reading(Quantity::WindSpeed, 5.0), reading(Quantity::WindDir, 90.0)},
         {reading(Quantity::WindSpeed, 4.0), reading(Quantity::WindDir, 80.0)},
         {}},
        {"a temperature of another kind is no reference for it",
         {reading(Quantity::AirTemp, 21.0)},
         {reading(Quantity::Pt100, 25.0)},
         {}},
    };
    // Results are matched by position, so the size is asserted first to keep the indexing in
    // range.
    for (const Case& c : cases) {
        const std::vector<Deviation> got = deviations(c.sensor, c.reference);
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].quantity, c.expected[i].quantity) << c.name << " #" << i;
            EXPECT_EQ(got[i].kind, c.expected[i].kind) << c.name << " #" << i;
            EXPECT_NEAR(got[i].value, c.expected[i].value, 1e-9) << c.name << " #" << i;
            // Each result must point at the meaning of its own quantity.
            EXPECT_EQ(got[i].meaning->quantity, c.expected[i].quantity) << c.name;
        }
    }
}

TEST(ReferenceComparison, OneValueAgainstTheReferencesOfItsKind) {
    // (400 − 500) / 500 × 100 = −20 %. A temperature stays a plain difference across zero: −5 − 5
    // = −10 K.
    EXPECT_NEAR(*deviationFrom(Quantity::Irradiance, 400.0, 500.0), -20.0, 1e-9);
    EXPECT_NEAR(*deviationFrom(Quantity::AmbientTemp, -5.0, 5.0), -10.0, 1e-9);
    // A zero or NaN reference gives no share, and a quantity that is not compared gives no value
    // at all.
    EXPECT_FALSE(deviationFrom(Quantity::Irradiance, 400.0, 0.0));
    EXPECT_FALSE(deviationFrom(Quantity::Irradiance, 400.0, std::nan("")));
    EXPECT_FALSE(deviationFrom(Quantity::StringCurrent, 2.0, 1.0));
}

}  // namespace
}  // namespace dz::test
