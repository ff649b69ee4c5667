// A read-only view of a long text for Windows, shown fast whatever its length: the text is kept
// once, each line stays one line, the view scrolls both ways, and only the characters in sight
// are drawn, placed from the cached widths of its font's characters. The read-only edit box
// lays out and draws whole lines, which takes seconds for a megabyte of long lines under Wine
// and spaces the digits of a line unevenly once it is wider than 32767 pixels.
//
// It answers as an edit box does: WM_SETTEXT and WM_GETTEXT take and give the whole text (CR LF
// line breaks), EM_GETSEL and EM_SETSEL the selection; the mouse and the keys (arrows, Home,
// End, Page Up and Down, with Ctrl and Shift as in an edit box, Ctrl+A) move the caret and
// select, and Ctrl+C or WM_COPY copies the selection.
#pragma once

#include "win32.h"

#include <array>
#include <string_view>
#include <unordered_map>

// Registers the view's window class under `class_name` for dialogs to name; again is harmless.
void register_text_view(LPCWSTR class_name);

// The size the view's whole text needs in its font, its margins included; not its border nor
// its scroll bars.
SIZE text_view_text_size(HWND view);

// The widths of a font's characters, each looked up once: a result holds a dozen different ones.
class CharacterWidths {
  public:
    explicit CharacterWidths(HFONT font);
    ~CharacterWidths();
    CharacterWidths(const CharacterWidths&) = delete;
    CharacterWidths& operator=(const CharacterWidths&) = delete;

    int operator()(wchar_t c);
    // The height of a line as DrawText sets lines.
    int line_height() const;
    // The width of the widest line of `text`, counting up to `enough` at most.
    int widest_line(std::wstring_view text, int enough);

  private:
    HDC dc_;
    HGDIOBJ old_font_;
    std::array<int, 128> ascii_;
    std::unordered_map<wchar_t, int> others_;
};
