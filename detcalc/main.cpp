// detcalc's entry point: the shared dialog frame around the determinant calculator.
#include "detcalc.h"
#include "shell.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    return run_calculator(instance, detcalc::program);
}
