// A window hook that window_texts.exe sets on a program's thread to learn what its windows
// draw: a font is a handle of the process that made it, so only code inside that process can
// ask the font in use for its glyphs. Sent the registered message below, a window answers, by
// WM_COPYDATA to the window named in its wParam, with one line for each of its child windows:
// the class, the face of the font in use, the text and the characters of the text that the font
// has no glyph for (GetGlyphIndicesW with GGI_MARK_NONEXISTING_GLYPHS), then the widths in
// pixels that the font gives the characters of pitch_characters, in UTF-16, the fields parted
// by tabs and line breaks and tabs of a text written as \r, \n and \t.
#include <windows.h>

#include <string>

namespace {

std::wstring window_text(HWND window) {
    const auto length = static_cast<std::size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(length + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

std::wstring escaped(const std::wstring& text) {
    std::wstring line;
    for (const wchar_t c : text)
        line += c == L'\r'   ? L"\\r"
                : c == L'\n' ? L"\\n"
                : c == L'\t' ? L"\\t"
                             : std::wstring(1, c);
    return line;
}

// A window that sets no font draws in the system font.
HFONT font_in_use(HWND window) {
    auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    return font != nullptr ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

// What a working's columns are made of: digits, '/', '-', the blank, a Chinese character.
constexpr wchar_t pitch_characters[] = L"01/- \u4E2D";

std::wstring widths(HDC dc) {
    std::wstring list;
    for (const wchar_t* c = pitch_characters; *c != L'\0'; ++c) {
        SIZE size{};
        GetTextExtentPoint32W(dc, c, 1, &size);
        list += (list.empty() ? L"" : L" ") + std::to_wstring(size.cx);
    }
    return list;
}

// The class, the font's face, the text, the characters it lacks and the widths, for one window.
std::wstring glyph_report(HWND window) {
    wchar_t window_class[64] = L"";
    GetClassNameW(window, window_class, 64);
    const std::wstring text = window_text(window);
    HDC dc = GetDC(window);
    HGDIOBJ old_font = SelectObject(dc, font_in_use(window));
    wchar_t face[LF_FACESIZE] = L"";
    GetTextFaceW(dc, LF_FACESIZE, face);
    std::wstring glyphs(text.size(), L'\0');
    std::wstring missing;
    if (!text.empty() && GetGlyphIndicesW(dc, text.data(), static_cast<int>(text.size()),
                                          reinterpret_cast<WORD*>(glyphs.data()),
                                          GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR)
        missing = L"(no glyph indices)";
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Line breaks and tabs are layout, not glyphs.
        const bool drawn = text[i] != L'\r' && text[i] != L'\n' && text[i] != L'\t';
        if (drawn && glyphs[i] == 0xFFFF && missing.find(text[i]) == std::wstring::npos)
            missing += text[i];
    }
    const std::wstring pitch = widths(dc);
    SelectObject(dc, old_font);
    ReleaseDC(window, dc);
    return std::wstring(window_class) + L'\t' + face + L'\t' + escaped(text) + L'\t' + missing +
           L'\t' + pitch + L'\n';
}

BOOL CALLBACK add_report(HWND child, LPARAM report) {
    *reinterpret_cast<std::wstring*>(report) += glyph_report(child);
    return TRUE;
}

} // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK
    glyph_probe(int code, WPARAM wparam, LPARAM lparam) {
    static const UINT probe_message = RegisterWindowMessageW(L"fracmat glyph probe");
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lparam);
    if (code == HC_ACTION && sent->message == probe_message) {
        std::wstring report;
        EnumChildWindows(sent->hwnd, add_report, reinterpret_cast<LPARAM>(&report));
        COPYDATASTRUCT data{};
        data.cbData = static_cast<DWORD>(report.size() * sizeof(wchar_t));
        data.lpData = report.data();
        SendMessageW(reinterpret_cast<HWND>(sent->wParam), WM_COPYDATA,
                     reinterpret_cast<WPARAM>(sent->hwnd), reinterpret_cast<LPARAM>(&data));
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}
