// Windows only: what the main dialog needs as it opens beyond the dialog manager's own.
#pragma once

#include "win32.h"

// Ctrl+Enter in a multi-line edit box presses Calculate; the window shows the program's icon.
void prepare_main_dialog(HWND dialog);
