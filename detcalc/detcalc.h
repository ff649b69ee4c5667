// The determinant calculator's controls and entry points.
#pragma once

#include "program.h"

inline constexpr int ID_HELP_BUTTON = 1002;

void on_calculate(HWND dialog);
