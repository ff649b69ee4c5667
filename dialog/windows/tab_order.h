// Tab in the dialog rules' order on Windows, where the dialog manager itself moves the focus.
#pragma once

#include "win32.h"

// Windows' dialog manager tabs through the WS_TABSTOP controls in z-order and takes WS_GROUP
// for where a group starts: the dialog's controls go into the rules' tab order (those no key
// reaches below them), each group of radio buttons gets its tab stop on its first enabled
// button, WS_GROUP where it starts, and every other control a group of its own. For
// WM_INITDIALOG, before the dialog manager picks the first tab stop to focus.
void arrange_tab_order(HWND dialog);
