// The inverse calculator's controls and entry points.
#pragma once

#include "program.h"

inline constexpr int ID_HELP_BUTTON = 1005;

void on_calculate(HWND dialog);
