// The rank calculator's controls and entry points.
#pragma once

#include "program.h"

inline constexpr int ID_RANK = 1005;
inline constexpr int ID_EIGENVALUES = 1006;

void on_calculate(HWND dialog);
