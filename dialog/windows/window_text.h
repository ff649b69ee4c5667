// A window's own text in UTF-16, whatever its length.
#pragma once

#include "win32.h"

#include <string>

std::wstring window_text(HWND window);
