/*
 * Reads and writes the clipboard as CF_UNICODETEXT, opening it anew for each call; a read that
 * fails gives an empty string.
 */
#include "clipboard.h"

#include <algorithm>

std::wstring clipboard_text(HWND owner) {
    std::wstring text;
    if (!OpenClipboard(owner))
        return text;
    // The clipboard keeps ownership of this handle, so it is unlocked but not freed.
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* characters = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = characters;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void set_clipboard_text(HWND owner, std::wstring_view text) {
    // SetClipboardData needs movable memory; the extra character is the terminator.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    if (memory == nullptr)
        return;
    auto* characters = static_cast<wchar_t*>(GlobalLock(memory));
    std::copy(text.begin(), text.end(), characters);
    characters[text.size()] = L'\0';
    GlobalUnlock(memory);
    if (OpenClipboard(owner)) {
        EmptyClipboard();
        if (SetClipboardData(CF_UNICODETEXT, memory) != nullptr)
            memory = nullptr; // the clipboard owns it now
        CloseClipboard();
    }
    if (memory != nullptr)
        GlobalFree(memory);
}
