/*
 * Converts wind-constant text to a 16-bit register value and back. The text is multiplied by 2048,
 * 0.5 is added, the result is truncated toward zero and only the low 16 bits are kept. For
 * example, -1 gives -2048 + 0.5, truncated to -2047, which wraps to 63489. The field text is the
 * register value over 2048 with eight decimals. Commas and "$" hex are read too.
 */
#include "sensor/wind_constant.h"

#include <gtest/gtest.h>

namespace dz::device {
namespace {

TEST(WindConstant, QuantisesTruncatesAndWrapsToSixteenBits) {
    const struct {
        const char* text;
        uint16_t raw;
        const char* shown;
    } cases[] = {
        {"0.1", 205, "0.10009766"},        {"1,5", 3072, "1.50000000"},
        {"1", 2048, "1.00000000"},         {"0", 0, "0.00000000"},
        {"32", 0, "0.00000000"},           {"-1", 63489, "31.00048828"},
        {"31.9997", 65535, "31.99951172"}, {"$10", 32768, "16.00000000"},
        {"1e30", 0, "0.00000000"},  // far past any integer type: still its low 16 bits
        {"0.000245", 1, "0.00048828"},
    };
    for (const auto& c : cases) {
        const auto raw = WindKFromText(c.text);
        ASSERT_TRUE(raw.has_value()) << c.text;
        EXPECT_EQ(*raw, c.raw) << c.text;
        EXPECT_EQ(WindKFieldText(*raw), c.shown) << c.text;
    }
}

// A text that is not wholly one number, including one with a trailing unit, gives no value.
TEST(WindConstant, NonNumbersGiveNothing) {
    for (const char* text : {"", "xyz", "1.2.3", "0.1 m/s"})
        EXPECT_FALSE(WindKFromText(text).has_value()) << text;
}

// Here 32 + 1/2048 gives 65537.5, truncated to 65537 and wrapped to 1. -0.001 gives -2.048 + 0.5 =
// -1.548, truncated to -1 and kept as 65535.
TEST(WindConstant, RegisterValueOfLargeAndNegativeProducts) {
    EXPECT_EQ(WindKRegisterValue(32.0L + 1.0L / 2048), 1);
    EXPECT_EQ(WindKRegisterValue(-0.0002L), 0);  // -0.4096 + 0.5 truncates to 0
    EXPECT_EQ(WindKRegisterValue(-0.0003L), 0);  // -0.1144 truncates toward zero
    EXPECT_EQ(WindKRegisterValue(-0.001L), 65535);
}

}  // namespace
}  // namespace dz::device
