// rankcalc's entry point: the shared dialog frame around the rank calculator.
#include "rankcalc.h"
#include "shell.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    return run_calculator(instance, rankcalc::program);
}
