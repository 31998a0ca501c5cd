/*
 * Checks formatScaled, which shows raw × num / den as text with a fixed count of decimals, through
 * one table of cases run as a parameterized test. The cases cover negative raw values, whole
 * numbers with no point, eight-decimal fractions, halves rounded away from zero, and values that
 * round to zero showing no minus sign.
 */
#include "numbers/number_format.h"

#include <gtest/gtest.h>

using namespace dz::device;

namespace {

struct FormatCase {
    int64_t raw;
    int64_t num;
    int64_t den;
    int decimals;
    const char* expected;
};

class ScaledFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ScaledFormat, FixedPatternWithPoint) {
    const auto& c = GetParam();
    EXPECT_EQ(formatScaled(c.raw, c.num, c.den, c.decimals), c.expected);
}

// Worked rounding cases: 4 / 64 is 0.0625, so three decimals give 0.063 and −4 gives −0.063. −1 /
// 64 is −0.015625, which rounds to zero at one decimal and must print "0.0", not "-0.0".
INSTANTIATE_TEST_SUITE_P(
    Patterns, ScaledFormat,
    ::testing::Values(FormatCase{65535, 1, 1, 0, "65535"},         // irradiance, "0"
                      FormatCase{-1, 1, 10, 1, "-0.1"},            // air temperature 0xFFFF
                      FormatCase{-4, 1, 4, 2, "-1.00"},            // PT100 0xFFFC
                      FormatCase{2048, 1, 2048, 8, "1.00000000"},  // wind constant
                      FormatCase{1, 1, 2048, 8, "0.00048828"},
                      FormatCase{205, 1, 2048, 8, "0.10009766"},
                      FormatCase{4, 1, 64, 3, "0.063"},  // exact half: away from zero
                      FormatCase{-4, 1, 64, 3, "-0.063"}, FormatCase{1, 1, 64, 1, "0.0"},
                      FormatCase{-1, 1, 64, 1, "0.0"},  // no "-0.0"
                      FormatCase{1234, 1, 1000, 3, "1.234"}, FormatCase{0, 1, 4, 2, "0.00"},
                      FormatCase{-32768, 1, 4, 2, "-8192.00"}));

}  // namespace
