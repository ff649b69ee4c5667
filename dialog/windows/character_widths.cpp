/*
 * Keeps one screen device context with the font selected from construction to destruction, so the
 * font must outlive the object; widest_line sums the widths that operator() measures once and
 * caches.
 */
#include "character_widths.h"

#include <algorithm>

CharacterWidths::CharacterWidths(HFONT font) : dc_(GetDC(nullptr)) {
    old_font_ = SelectObject(dc_, font != nullptr ? font : GetStockObject(SYSTEM_FONT));
    // -1 marks a character not yet measured, since 0 is a valid width.
    ascii_.fill(-1);
}

CharacterWidths::~CharacterWidths() {
    SelectObject(dc_, old_font_);
    ReleaseDC(nullptr, dc_);
}

int CharacterWidths::operator()(wchar_t c) {
    int* width = nullptr;
    if (static_cast<unsigned>(c) < ascii_.size())
        width = &ascii_[static_cast<unsigned>(c)];
    else
        width = &others_.try_emplace(c, -1).first->second;
    if (*width < 0) {
        SIZE size{0, 0};
        GetTextExtentPoint32W(dc_, &c, 1, &size);
        *width = size.cx;
    }
    return *width;
}

int CharacterWidths::line_height() const {
    TEXTMETRICW metrics;
    GetTextMetricsW(dc_, &metrics);
    return metrics.tmHeight;
}

int CharacterWidths::widest_line(std::wstring_view text, int enough) {
    int widest = 0, width = 0;
    for (const wchar_t c : text) {
        if (c == L'\n' || c == L'\r') {
            width = 0;
            continue;
        }
        width += (*this)(c);
        widest = std::max(widest, width);
        // The result can pass `enough`: with 10-pixel characters and 25, counting stops at 30.
        if (widest >= enough)
            break;
    }
    return widest;
}
