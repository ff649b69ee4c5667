// The dialog frame shared by the four calculators: start-up warning, one modal dialog that
// lives until it is closed, and the routing of its commands.
#pragma once

#include "program.h"
#include "win32.h"

// What a program's WinMain does: the start-up warning, then the dialog IDD_MAIN of `program`
// until it is closed. `instance` is WinMain's. Returns 0, the program's exit code.
int run_calculator(HINSTANCE instance, const Program& program);

// The dialog procedure of IDD_MAIN; its init parameter is the address of the Program.
INT_PTR CALLBACK main_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
BOOL on_init_dialog(HWND dialog, WPARAM wparam, LPARAM lparam);
void close_main_dialog(HWND dialog);
void on_command(HWND dialog, int id, HWND control, UINT code);
