// The widths of a font's characters as Windows measures them, each looked up once: a result
// holds a dozen different ones.
#pragma once

#include "win32.h"

#include <array>
#include <string_view>
#include <unordered_map>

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
