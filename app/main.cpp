#include "app/application.h"

// The command line is not read: the tool starts each run with its design values.
int main() {
    return dz::app::runProgram();
}
