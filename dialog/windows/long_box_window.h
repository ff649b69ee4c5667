// The long box on Windows (dialog/long_box.h), and the choice between it and MessageBoxW's box.
#pragma once

#include "win32.h"

// Shows the text as MessageBoxW with MB_OK would, with the same owner, caption and button, in
// the long box when MessageBoxW's box would not fit the screen without wrapping a line.
void show_box_that_fits(HWND owner, const char* text, const char* caption);
// The long box whatever the text's size, its text in a fixed-pitch font with the Chinese glyphs
// (NSimSun where Windows has it).
void show_fixed_pitch_box(HWND owner, const char* text, const char* caption);
