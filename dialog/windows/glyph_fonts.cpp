#include "glyph_fonts.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

// What an input method types into an edit box in full-width mode, and the reader reads: the
// digits, the solidus, the hyphen-minus and the full stop.
constexpr std::wstring_view full_width_input =
    L"\uFF10\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16\uFF17\uFF18\uFF19\uFF0F\uFF0D\uFF0E";

bool has_glyphs(HFONT font, std::wstring_view text) {
    if (text.empty())
        return true;
    HDC dc = GetDC(nullptr);
    HGDIOBJ old_font = SelectObject(dc, font);
    std::vector<WORD> glyphs(text.size());
    const DWORD result = GetGlyphIndicesW(dc, text.data(), static_cast<int>(text.size()),
                                          glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(dc, old_font);
    ReleaseDC(nullptr, dc);
    if (result == GDI_ERROR)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Line breaks and tabs are layout: no font draws them.
        const bool drawn = text[i] != L'\r' && text[i] != L'\n' && text[i] != L'\t';
        if (drawn && glyphs[i] == 0xFFFF)
            return false;
    }
    return true;
}

// The faces of the installed fonts that cover the GB2312 character set, as the font mapper
// lists them (vertical '@' faces left out), looked up once.
const std::vector<std::wstring>& chinese_faces() {
    static const std::vector<std::wstring> faces = [] {
        std::vector<std::wstring> found;
        LOGFONTW wanted{};
        wanted.lfCharSet = GB2312_CHARSET;
        HDC dc = GetDC(nullptr);
        EnumFontFamiliesExW(
            dc, &wanted,
            [](const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM list) -> int {
                auto& faces_found = *reinterpret_cast<std::vector<std::wstring>*>(list);
                const std::wstring face = font->lfFaceName;
                if (!face.empty() && face[0] != L'@' &&
                    std::find(faces_found.begin(), faces_found.end(), face) == faces_found.end())
                    faces_found.push_back(face);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&found), 0);
        ReleaseDC(nullptr, dc);
        return found;
    }();
    return faces;
}

// The fonts made so far, each kept for the program's lifetime: a dialog opens a few times and
// its controls use the font until they are gone.
struct MadeFont {
    std::wstring face;
    LONG height;
    HFONT font;
};

HFONT font_of(const std::wstring& face, const LOGFONTW& size) {
    static std::vector<MadeFont> made;
    for (const MadeFont& font : made)
        if (font.face == face && font.height == size.lfHeight)
            return font.font;
    LOGFONTW description = size;
    description.lfCharSet = GB2312_CHARSET;
    face.copy(description.lfFaceName, LF_FACESIZE - 1);
    description.lfFaceName[std::min<std::size_t>(face.size(), LF_FACESIZE - 1)] = L'\0';
    HFONT font = CreateFontIndirectW(&description);
    made.push_back({face, size.lfHeight, font});
    return font;
}

// A Chinese font of the given font's size that has every glyph of the text, or none.
HFONT font_with_glyphs(HFONT like, std::wstring_view text) {
    LOGFONTW size{};
    if (GetObjectW(like, sizeof size, &size) == 0)
        return nullptr;
    for (const std::wstring& face : chinese_faces()) {
        HFONT font = font_of(face, size);
        if (font != nullptr && has_glyphs(font, text))
            return font;
    }
    return nullptr;
}

std::wstring text_to_draw(HWND control) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    wchar_t window_class[16] = L"";
    GetClassNameW(control, window_class, 16);
    if (lstrcmpiW(window_class, L"Edit") == 0)
        text += full_width_input;
    return text;
}

// The columns a working is aligned in: the characters of its numbers one column each, a
// Chinese character two.
bool is_fixed_pitch(HFONT font) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old_font = SelectObject(dc, font);
    const auto width = [dc](std::wstring_view text) {
        SIZE size{};
        GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
        return size.cx;
    };
    const LONG column = width(L"0");
    bool fixed = column > 0 && width(L"\u4E2D") == 2 * column;
    for (const wchar_t c : std::wstring_view(L"123456789/- "))
        fixed = fixed && width(std::wstring_view(&c, 1)) == column;
    SelectObject(dc, old_font);
    ReleaseDC(nullptr, dc);
    return fixed;
}

} // namespace

HFONT fixed_pitch_chinese_font(HFONT like) {
    LOGFONTW size{};
    if (GetObjectW(like, sizeof size, &size) == 0)
        return nullptr;
    std::vector<std::wstring> faces{L"NSimSun", L"\u65B0\u5B8B\u4F53"}; // 新宋体
    faces.insert(faces.end(), chinese_faces().begin(), chinese_faces().end());
    // A face not installed gives the font mapper's choice, which is measured like the rest.
    for (const std::wstring& face : faces) {
        HFONT font = font_of(face, size);
        if (font != nullptr && is_fixed_pitch(font))
            return font;
    }
    return nullptr;
}

void give_fonts_with_glyphs(HWND window) {
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        auto font = reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0));
        if (font == nullptr)
            continue; // the system font, which the system chose for its language
        const std::wstring text = text_to_draw(child);
        if (has_glyphs(font, text))
            continue;
        if (HFONT fallback = font_with_glyphs(font, text))
            SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(fallback), FALSE);
    }
}
