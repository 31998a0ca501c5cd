#include "app/application.h"

// On Windows Qt's own WinMain calls qMain(int, char**); this header renames main to that when
// the build asks for it, so main needs exactly that signature.
#include <QtGui/qwindowdefs.h>

// The command line is not read: the tool starts each run with its design values.
int main(int /*argc*/, char** /*argv*/) {
    return dz::app::runProgram();
}
