// The linear system solver's controls and entry points.
#pragma once

#include "program.h"

namespace solvecalc {

// The right-hand side's edit box; the coefficient matrix, the first one, is in ID_MATRIX_EDIT.
inline constexpr int ID_RIGHT_SIDE_EDIT = 1003;
inline constexpr int ID_HELP_BUTTON = 1005;

void on_calculate(HWND dialog);

// What the shared dialog frame runs (resources.cpp).
extern const Program program;

} // namespace solvecalc
