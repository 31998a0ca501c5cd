// The exception names against the Modbus application protocol's table of codes.
#include <gtest/gtest.h>

#include <string>

#include "modbus/exception_names.h"

namespace {

using dz::modbus::ExceptionName;

// Every code in the protocol's table; 7 and 9 are not in it and are tested as unknown below.
TEST(ExceptionNames, EveryCodeTheProtocolNames) {
    const struct {
        uint8_t code;
        const char* name;
    } table[] = {
        {1, "illegal function"},
        {2, "illegal data address"},
        {3, "illegal data value"},
        {4, "server device failure"},
        {5, "acknowledge"},
        {6, "server device busy"},
        {8, "memory parity error"},
        {10, "gateway path unavailable"},
        {11, "gateway target device failed to respond"},
    };
    // Converting to std::string makes EXPECT_EQ compare text rather than pointers.
    for (const auto& row : table) EXPECT_EQ(std::string(ExceptionName(row.code)), row.name);
}

TEST(ExceptionNames, CodesTheProtocolLeavesOpenAreUnknown) {
    // Zero, the gaps 7 and 9, and codes past 11; int{code} prints a failing code as a number, not
    // a character.
    for (uint8_t code : {0, 7, 9, 12, 77, 255})
        EXPECT_EQ(std::string(ExceptionName(code)), "unknown") << int{code};
}

}  // namespace
