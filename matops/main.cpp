// matops's entry point: the shared dialog frame around the basic operations calculator.
#include "matops.h"
#include "shell.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    return run_calculator(instance, matops::program);
}
