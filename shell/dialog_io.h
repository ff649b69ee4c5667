// Reading a dialog's edit box and showing a calculation's box, through the Windows calls.
#pragma once

#include "result_box.h"
#include "win32.h"

#include <string>

// The whole text of an edit box, however long.
std::string read_edit_text(HWND dialog, int id);

// True only when the button reports exactly BST_CHECKED.
bool is_checked(HWND dialog, int id);

void show_result_box(HWND dialog, const ResultBox& box);
