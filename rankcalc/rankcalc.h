// The rank calculator's controls and entry points.
#pragma once

#include "program.h"

namespace rankcalc {

inline constexpr int ID_RANK = 1005;
inline constexpr int ID_EIGENVALUES = 1006;

void on_calculate(HWND dialog);

// What the shared dialog frame runs (resources.cpp).
extern const Program program;

} // namespace rankcalc
