// The option every calculator's dialog has: an auto check box 显示步骤 (show the working),
// unchecked as the dialog opens, so that the boxes are as they always were until the user asks.
#pragma once

#include "dialog_template.h"
#include "win32.h"
#include "working.h"

// Not used by any program for a control of its own.
inline constexpr int ID_SHOW_WORKING = 1020;

// The check box at a place of the program's template (dialog units).
ControlTemplate show_working_option(int x, int y, int width, int height);

// The working the user asks for: shown when the check box is checked, else hidden.
Working chosen_working(HWND dialog);
