// The linear system solver's controls and entry points.
#pragma once

#include "program.h"

namespace solvecalc {

// The coefficient matrix's edit box; the right-hand side is in ID_MATRIX_EDIT.
inline constexpr int ID_MATRIX1_EDIT = 1006;
inline constexpr int ID_HELP_BUTTON = 1005;

void on_calculate(HWND dialog);

// What the shared dialog frame runs (resources.cpp).
extern const Program program;

} // namespace solvecalc
