#include "app/application.h"

// On Windows Qt's own WinMain calls qMain(int, char**); this header renames main to that when
// the build asks for it, so main needs exactly that signature.
#include <QtGui/qwindowdefs.h>

#include <iostream>

#include "app/command_line.h"

// Only --help and --version are read: the tool starts each run with its design values.
int main(int argc, char** argv) {
    if (const auto answered = dz::app::answerCommandLine(argc, argv, std::cout, std::cerr))
        return *answered;
    return dz::app::runProgram();
}
