// The eigen calculator's controls and entry points.
#pragma once

#include "program.h"

namespace eigcalc {

inline constexpr int ID_HELP_BUTTON = 1005;

void on_calculate(HWND dialog);

// What the shared dialog frame runs (resources.cpp).
extern const Program program;

} // namespace eigcalc
