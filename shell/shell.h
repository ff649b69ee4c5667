// The dialog frame shared by the four calculators: start-up warning, one modal dialog that
// lives until it is closed, and the routing of its commands.
#pragma once

#include "win32.h"

INT_PTR CALLBACK main_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
BOOL on_init_dialog(HWND dialog, WPARAM wparam, LPARAM lparam);
void close_main_dialog(HWND dialog);
void on_command(HWND dialog, int id, HWND control, UINT code);
