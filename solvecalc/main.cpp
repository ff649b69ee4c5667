// solvecalc's entry point: the shared dialog frame around the linear system solver.
#include "shell.h"
#include "solvecalc.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    return run_calculator(instance, solvecalc::program);
}
