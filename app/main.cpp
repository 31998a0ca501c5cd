#include "app/application.h"

int main(int, char** argv) {
    return dz::app::runProgram(argv[0]);
}
