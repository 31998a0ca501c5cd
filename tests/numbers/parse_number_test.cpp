/*
 * Checks the text-to-number parsers through tables that pair a text with its value, or nullopt
 * where the text is refused. ParseInteger reads decimal and hexadecimal int32 text.
 * ParseFieldInteger also takes comma thousands groups, and ParseDecimalInteger takes no
 * hexadecimal. ParseNumber reads decimals with a point or a comma. The last test checks that a
 * comma attempt leaves the process's numeric locale and printf output as they were.
 */
#include "numbers/parse_number.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <optional>
#include <string>

namespace dz::device {
namespace {

struct IntegerCase {
    const char* text;
    std::optional<int32_t> value;
};

TEST(ParseInteger, DecimalAndHexadecimalFormsAndTheirLimits) {
    // Hexadecimal text is read as a 32-bit pattern, so $FFFFFFFF is −1 and 0x80000000 is
    // INT32_MIN. Leading zeros past eight digits are allowed, but $100000000 needs 33 bits and is
    // refused. A sign before hexadecimal is refused, as is trailing whitespace ("12 "), though
    // leading whitespace is skipped.
    const IntegerCase cases[] = {
        {"0", 0},
        {"42", 42},
        {"+7", 7},
        {"-13", -13},
        {"  25", 25},
        {"\t5", 5},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"$1A", 26},
        {"x1a", 26},
        {"X1A", 26},
        {"0x1A", 26},
        {"0X1a", 26},
        {"  $ff", 255},
        {"$FFFFFFFF", -1},
        {"0x80000000", INT32_MIN},
        {"$00000000FF", 255},
        {"$100000000", std::nullopt},
        {"-$1A", std::nullopt},
        {"+0x10", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"$1G", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"12 ", std::nullopt},
        {"1 2", std::nullopt},
        {"1.0", std::nullopt},
        {"1,000", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST(ParseFieldInteger, AcceptsTheSpinnersThousandsGroups) {
    // Each group after a comma must hold exactly three digits, so "1,00" and "1,0000" are refused.
    // The first group holds at most three digits ("1000,000" is refused). 9,999,999,999 is past
    // int32 and is refused too.
    const IntegerCase cases[] = {
        {"1,000", 1000},
        {"2,000", 2000},
        {"12,345", 12345},
        {"-1,234,567", -1234567},
        {"999", 999},
        {"0x10", 16},
        {" 1,000", 1000},
        {"1,00", std::nullopt},
        {"1,0000", std::nullopt},
        {"1000,000", std::nullopt},
        {",100", std::nullopt},
        {"1,", std::nullopt},
        {"1,,000", std::nullopt},
        {"1,000 ", std::nullopt},
        {"9,999,999,999", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseFieldInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST(ParseDecimalInteger, TakesNoHexadecimal) {
    EXPECT_EQ(ParseDecimalInteger("12"), 12);
    EXPECT_EQ(ParseDecimalInteger(" 3"), 3);
    EXPECT_EQ(ParseDecimalInteger("$1A"), std::nullopt);
    EXPECT_EQ(ParseDecimalInteger("1,000"), std::nullopt);
}

struct NumberCase {
    const char* text;
    std::optional<long double> value;
};

TEST(ParseNumber, IntegersThenPointThenCommaDecimals) {
    // Unlike ParseInteger, trailing whitespace is allowed here (" 0.5 "). Integer forms come
    // first, so $FFFFFFFF is −1. 4294967296, past int32, still parses as a decimal. A single comma
    // is the decimal separator, so "1,000" is 1.0.
    const NumberCase cases[] = {
        {"1.25", 1.25L},
        {"1,25", 1.25L},
        {"3", 3.0L},
        {"0x1A", 26.0L},
        {"$1A", 26.0L},
        {"$FFFFFFFF", -1.0L},
        {" 0.5 ", 0.5L},
        {"-2.5", -2.5L},
        {"+2,5", 2.5L},
        {".5", 0.5L},
        {"5.", 5.0L},
        {",5", 0.5L},
        {"1e3", 1000.0L},
        {"1.5E-1", 0.15L},
        {"2,5e+1", 25.0L},
        {"1,000", 1.0L},  // the comma is a decimal separator here, not a thousands group
        {"4294967296", 4294967296.0L},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"abc", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1.2,3", std::nullopt},
        {".", std::nullopt},
        {"1e", std::nullopt},
        {"e5", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"- 1", std::nullopt},
        {"1e99999", std::nullopt},
        {"0x1.8", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = ParseNumber(c.text);
        ASSERT_EQ(got.has_value(), c.value.has_value()) << '"' << c.text << '"';
        if (got) {
            // The comparison uses a tolerance, as long double literals such as 0.15L are not
            // exact.
            EXPECT_NEAR(static_cast<double>(*got), static_cast<double>(*c.value), 1e-12)
                << '"' << c.text << '"';
        }
    }
}

TEST(ParseNumber, ExtendedPrecisionOfTheDecimalForm) {
    // Exact equality with 0.1L requires the result to carry long double precision, not a double
    // widened afterwards.
    EXPECT_EQ(ParseNumber("0.1"), 0.1L);
}

// The "," attempt must not leave any trace in the process's number formatting, whatever the
// locale the process runs under.
TEST(ParseNumber, CommaAttemptLeavesFormattingAlone) {
    // The locale name is saved first. After one accepted and one refused comma parse, the name
    // must match and "%.1f" must still print a point.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_TRUE(ParseNumber("1,5").has_value());
    ASSERT_FALSE(ParseNumber("1,5x").has_value());
    EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), before);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", 1.5);
    EXPECT_STREQ(buf, "1.5");
}

}  // namespace
}  // namespace dz::device
