// What a refused open of a COM port tells the user.
#include "port/win32/open_failure.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace dz::serial::win32 {
namespace {

// Access denied and sharing violation both say another program holds the port, and file or path
// not found both say the port does not exist; each pair gives the same sentence, with the port
// name as it was given.
TEST(OpenFailure, EachRefusalSaysWhatToDo) {
    const struct {
        unsigned long error;
        const char* text;
    } cases[] = {
        {ERROR_ACCESS_DENIED, "COM3 is in use by another program: close it and connect again"},
        {ERROR_SHARING_VIOLATION, "COM3 is in use by another program: close it and connect again"},
        {ERROR_FILE_NOT_FOUND,
         "COM3: no such port: plug in the adapter, and install its driver if Device Manager shows "
         "no COM port for it"},
        {ERROR_PATH_NOT_FOUND,
         "COM3: no such port: plug in the adapter, and install its driver if Device Manager shows "
         "no COM port for it"},
    };
    for (const auto& c : cases) EXPECT_EQ(openFailureText("COM3", c.error), c.text) << c.error;
}

// Any other code gives the port name, a colon, a space and a non-empty text from the system, with
// no newline or full stop left at the end.
TEST(OpenFailure, OtherErrorsInTheSystemsWords) {
    const std::string text = openFailureText("COM3", ERROR_GEN_FAILURE);
    ASSERT_EQ(text.rfind("COM3: ", 0), 0u) << text;
    EXPECT_GT(text.size(), std::string("COM3: ").size()) << text;
    EXPECT_NE(text.back(), '\n');
    EXPECT_NE(text.back(), '.');
}

}  // namespace
}  // namespace dz::serial::win32
