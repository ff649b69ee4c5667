// The clipboard's text as the Windows layer reads and writes it: UTF-16, so that it pastes the
// same whatever the keyboard's language and the system's code page.
#pragma once

#include "win32.h"

#include <string>
#include <string_view>

std::wstring clipboard_text(HWND owner);
void set_clipboard_text(HWND owner, std::wstring_view text);
