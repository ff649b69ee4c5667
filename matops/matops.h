// The basic operations calculator's controls and entry points.
#pragma once

#include "program.h"

namespace matops {

// The left operand's edit box; the right operand is in ID_MATRIX_EDIT.
inline constexpr int ID_MATRIX1_EDIT = 1006;
inline constexpr int ID_OP_ADD = 1007;
inline constexpr int ID_OP_SUBTRACT = 1008;
inline constexpr int ID_OP_SCALE = 1009;
inline constexpr int ID_OP_MULTIPLY = 1011;

void on_calculate(HWND dialog);

// What the shared dialog frame runs (resources.cpp).
extern const Program program;

} // namespace matops
