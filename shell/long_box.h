// The box a result too large for the screen is shown in on Windows, where MessageBoxA would
// run past the screen's edges: a resizable dialog with the text in a read-only edit box that
// scrolls both ways, and one OK button. The caption and text are set as it opens.
#pragma once

#include "dialog_template.h"

inline constexpr int IDD_LONG_BOX = 201;
inline constexpr int ID_LONG_BOX_TEXT = 1001;

const DialogTemplate& long_box_template();

#ifdef _WIN32
// Shows the text as MessageBoxA with MB_OK would, with the same owner, caption and button,
// in the long box when MessageBoxA's box would not fit the screen without wrapping a line.
void show_box_that_fits(HWND owner, const char* text, const char* caption);
#endif
