#include "numbers/local_number_text.h"

#include <gtest/gtest.h>

#include "numbers/parse_number.h"

using namespace dz::device;

namespace {

struct Shown {
    const char* written;
    const char* shown;
};

// Decimals get the comma, the spinners' grouped thousands lose their "," (which a reader of a
// decimal-comma language takes for one); everything that is not just a number stays.
TEST(DecimalCommaText, NumbersOnly) {
    const Shown cases[] = {
        {"0.5", "0,5"},         {"-12.25", "-12,25"},     {"0.00048828", "0,00048828"},
        {"1,000", "1000"},      {"-12,345", "-12345"},    {"2,000,000", "2000000"},
        {"17", "17"},           {"", ""},                 {"OK", "OK"},
        {"1.2.3", "1.2.3"},     {".5", ".5"},             {"5.", "5."},
        {"1,00", "1,00"},       {"1,0000", "1,0000"},     {"0,5", "0,5"},
        {"9.6 kBit/s", "9.6 kBit/s"}, {"1e3", "1e3"},     {"$FF", "$FF"},
        {"2.7.0.0", "2.7.0.0"}, {"12:30:01", "12:30:01"},
    };
    for (const auto& c : cases) EXPECT_EQ(withDecimalComma(c.written), c.shown) << c.written;
}

// What is shown, typed back unchanged, is the same number the written form was: decimals as
// the decimal fields read them, grouped thousands as the spinners' integer fields do.
TEST(DecimalCommaText, ShownFormReadsAsTheSameNumber) {
    for (const char* written : {"0.5", "-12.25", "0.00048828", "17"}) {
        const auto shown = ParseNumber(withDecimalComma(written));
        ASSERT_TRUE(shown.has_value()) << written;
        EXPECT_EQ(*ParseNumber(written), *shown) << written;
    }
    for (const char* written : {"1,000", "-12,345", "2,000", "17"}) {
        const auto shown = ParseFieldInteger(withDecimalComma(written));
        ASSERT_TRUE(shown.has_value()) << written;
        EXPECT_EQ(*ParseFieldInteger(written), *shown) << written;
    }
}

}  // namespace
