#include "app/application.h"

// On Windows Qt's own WinMain calls qMain(int, char**); this header renames main to that when
// the build asks for it, so main needs exactly that signature.
#include <QtGui/qwindowdefs.h>

#include <iostream>
#include <string>

#include "app/command_line.h"

// Only --help, --version and --bus are read: the tool starts each run with its design values.
int main(int argc, char** argv) {
    std::string busFile;
    if (const auto answered =
            dz::app::answerCommandLine(argc, argv, std::cout, std::cerr, &busFile))
        return *answered;
    return dz::app::runProgram(busFile);
}
