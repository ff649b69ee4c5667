// What a program's dialog needs on Windows as it opens, beyond the dialog manager's own.
#pragma once

#include "dialog_template.h"
#include "win32.h"

// Enter and Ctrl+Enter in its edit boxes and on its push buttons as the dialog rules have them,
// a paste through the paste rule, edit boxes that take any length of text, and the program's
// icon on the window. `described` is the template the dialog was made from; it outlives the
// dialog.
void prepare_main_dialog(HWND dialog, const DialogTemplate& described);
