// A read-only view of a long text for Windows, shown fast whatever its length: the text is kept
// once, each line stays one line, the view scrolls both ways, and only the characters in sight
// are drawn, placed from the cached widths of its font's characters. The read-only edit box
// lays out and draws whole lines, which takes seconds for a megabyte of long lines under Wine
// and spaces the digits of a line unevenly once it is wider than 32767 pixels.
//
// It answers as an edit box does: WM_SETTEXT and WM_GETTEXT take and give the whole text (CR LF
// line breaks), EM_GETSEL and EM_SETSEL the selection, EM_POSFROMCHAR where a character stands,
// Ctrl+C or WM_COPY copies the selection.
// The mouse and the keys do what TextViewModel says, as in the Qt layer's view.
#pragma once

#include "win32.h"

// Registers the view's window class under `class_name` for dialogs to name; again is harmless.
void register_text_view(LPCWSTR class_name);

// From now on the view's text is aligned in GBK bytes, as a working is: each character takes as
// many columns (the width of '0') as its bytes and is drawn in their middle, whatever the font's
// own advance of λ, ± or ×.
void lay_out_in_gbk_columns(HWND view);

// The size the view's whole text needs in its font, its margins included; not its border nor
// its scroll bars.
SIZE text_view_text_size(HWND view);
