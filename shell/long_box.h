// The box a result too large for the screen is shown in on Windows, where MessageBoxA would
// run past the screen's edges: a resizable dialog with the text in a read-only view that
// scrolls both ways, and one OK button. The caption and text are set as it opens.
#pragma once

#include "dialog_template.h"

inline constexpr int IDD_LONG_BOX = 201;
inline constexpr int ID_LONG_BOX_TEXT = 1001;
// The window class of the text: the Windows layer's text view, registered before the box opens.
inline constexpr char long_box_text_class[] = "FracmatTextView";

// The layout in dialog units, as a message box has it: a margin around the text and around
// OK, which stands at the bottom right. The template holds it, and the box lays itself out
// again with it to the text's size as it opens and whenever it is resized.
inline constexpr int long_box_margin = 7;
inline constexpr int long_box_button_width = 50;
inline constexpr int long_box_button_height = 14;

const DialogTemplate& long_box_template();

#ifdef _WIN32
// Shows the text as MessageBoxA with MB_OK would, with the same owner, caption and button,
// in the long box when MessageBoxA's box would not fit the screen without wrapping a line.
void show_box_that_fits(HWND owner, const char* text, const char* caption);
// The long box whatever the text's size, its text in a fixed-pitch font with the Chinese glyphs
// (NSimSun where Windows has it), as the other dialog layers provide it (dialog/win32.h).
void MessageBoxFixedPitchA(HWND owner, LPCSTR text, LPCSTR caption);
#endif
