// The determinant calculator's controls and entry points.
#pragma once

#include "program.h"

namespace detcalc {

inline constexpr int ID_HELP_BUTTON = 1002;

void on_calculate(HWND dialog);

// What the shared dialog frame runs (resources.cpp).
extern const Program program;

} // namespace detcalc
