// invcalc's entry point: the shared dialog frame around the inverse calculator.
#include "invcalc.h"
#include "shell.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    return run_calculator(instance, invcalc::program);
}
