// eigcalc's entry point: the shared dialog frame around the eigen analysis.
#include "eigcalc.h"
#include "shell.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    return run_calculator(instance, eigcalc::program);
}
