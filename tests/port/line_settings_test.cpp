// The line settings table: bitrates by index, framings with what they put on the wire.
#include "port/line_settings.h"

#include <gtest/gtest.h>

namespace dz::device {
namespace {

using serial::TParity;
using serial::TStopBits;

// bitrateAt and bitrateIndex must undo each other across the five table entries: index 4 gives
// 115200 and 115200 gives back index 4.
TEST(LineSettings, BitratesByIndex) {
    const uint32_t expected[] = {9600, 19200, 38400, 57600, 115200};
    ASSERT_EQ(kBitrates.size(), std::size(expected));
    for (uint16_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(bitrateAt(i), expected[i]);
        EXPECT_EQ(bitrateIndex(expected[i]), i);
    }
    // An index past the table gives 0 rather than failing, and 0xFFFF checks the top of the
    // uint16_t range; a rate not in the table, 0 included, has no index.
    EXPECT_EQ(bitrateAt(5), 0u);
    EXPECT_EQ(bitrateAt(0xFFFF), 0u);
    EXPECT_EQ(bitrateIndex(4800), std::nullopt);
    EXPECT_EQ(bitrateIndex(0), std::nullopt);
}

// Rates are shown in kbit/s with one decimal digit, so 19200 becomes "19.2".
TEST(LineSettings, BitratesInKbit) {
    EXPECT_EQ(kbitText(9600), "9.6");
    EXPECT_EQ(kbitText(19200), "19.2");
    EXPECT_EQ(kbitText(57600), "57.6");
    EXPECT_EQ(kbitText(115200), "115.2");
}

TEST(LineSettings, EachFramingOnTheWire) {
    struct Case {
        Framing framing;
        const char* name;
        TParity parity;
        TStopBits stopBits;
        // Bits a character takes on the line: start bit, eight data bits, optional parity bit and
        // the stop bits, so 8N1 is 1+8+1 = 10 and 8E1 or 8N2 is 11.
        int bits;
    };
    const Case cases[] = {
        {Framing::N1, "8N1", TParity::no_parity, TStopBits::stop1, 10},
        {Framing::E1, "8E1", TParity::even_parity, TStopBits::stop1, 11},
        {Framing::O1, "8O1", TParity::odd_parity, TStopBits::stop1, 11},
        {Framing::N2, "8N2", TParity::no_parity, TStopBits::stop2, 11},
    };
    // The table's order is also the wire index, so entry i must be what wireFraming(i) returns.
    ASSERT_EQ(kFramings.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kFramings[i], c.framing);
        EXPECT_EQ(framingName(c.framing), c.name);
        EXPECT_EQ(parityOf(c.framing), c.parity);
        EXPECT_EQ(stopBitsOf(c.framing), c.stopBits);
        EXPECT_EQ(bitsPerCharacter(c.framing), c.bits);
        EXPECT_EQ(wireFraming(static_cast<int>(i)), c.framing);
    }
}

// Case and surrounding spaces or tabs are ignored; an unknown framing, a non-framing name or an
// empty string gives no framing.
TEST(LineSettings, FramingNamesInEitherCase) {
    EXPECT_EQ(framingFromName("8e1"), Framing::E1);
    EXPECT_EQ(framingFromName(" 8O1\t"), Framing::O1);
    EXPECT_EQ(framingFromName("8n2"), Framing::N2);
    EXPECT_EQ(framingFromName("8N3"), std::nullopt);
    EXPECT_EQ(framingFromName("SL comp"), std::nullopt);
    EXPECT_EQ(framingFromName(""), std::nullopt);
}

// "SL comp" (index 4), no selection and a value from a newer device still open the port.
TEST(LineSettings, AnyOtherIndexIs8N1OnTheWire) {
    // -1 and 255 cover both sides of the valid index range.
    for (int index : {4, 5, -1, 255}) EXPECT_EQ(wireFraming(index), Framing::N1) << index;
}

}  // namespace
}  // namespace dz::device
