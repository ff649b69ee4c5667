#include "long_box_window.h"

#include "character_widths.h"
#include "clipboard.h"
#include "code_page.h"
#include "dialog_rules.h"
#include "glyph_fonts.h"
#include "long_box.h"
#include "window_text.h"
#include "windows_text_view.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

namespace {

struct BoxContent {
    const char* text;        // GBK, as MessageBoxA's box would have shown it
    const char* caption;     // GBK
    std::wstring text_cr_lf; // UTF-16, line breaks as CR LF, as an edit box gives them
    bool fixed_pitch = false;
};

std::wstring with_cr_lf(const std::wstring& text) {
    std::wstring converted;
    converted.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r'))
            converted += L'\r';
        converted += text[i];
    }
    return converted;
}

std::wstring text_view_class() {
    return std::wstring(std::begin(long_box_text_class), std::end(long_box_text_class) - 1);
}

RECT work_area(HWND window) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &info);
    return info.rcWork;
}

// MessageBoxA wraps a line wider than about five eighths of the screen and runs past the
// screen's bottom with a text too tall; either way the rows of a matrix would be lost. The
// lines are measured with the font's character widths, and no further than the limit.
bool fits_message_box(HWND owner, const std::wstring& text) {
    const RECT area = work_area(owner);
    const LONG room_for_caption_and_button = 160;
    const LONG widest = (area.right - area.left) * 5 / 8;
    const LONG tallest = area.bottom - area.top - room_for_caption_and_button;
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    bool fits = false;
    {
        CharacterWidths width_of(font);
        const auto lines = std::count(text.begin(), text.end(), L'\n') + 1;
        fits = lines * width_of.line_height() <= tallest &&
               width_of.widest_line(text, widest + 1) <= widest;
    }
    DeleteObject(font);
    return fits;
}

// The OK button as MessageBoxA's own reads under the user's interface language.
std::wstring ok_text() {
    return gbk_to_utf16(
        message_box_ok_text(PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_CHINESE));
}

bool has_selection(HWND view) {
    DWORD start = 0, end = 0;
    SendMessageW(view, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return start != end;
}

// Ctrl+C copies the whole box as MessageBoxA's box does, from the button or from the text with
// nothing selected; a selection the text view copies itself. Each control is subclassed with
// its id and the box's content.
LRESULT CALLBACK copy_proc(HWND control, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                           DWORD_PTR data) {
    if (message == WM_NCDESTROY) // a subclass must be gone before its window is
        RemoveWindowSubclass(control, copy_proc, id);
    const WPARAM ctrl_c = 'C' - '@';
    const bool copy = message == WM_COPY || (message == WM_CHAR && wparam == ctrl_c);
    if (!copy || (id == ID_LONG_BOX_TEXT && has_selection(control)))
        return DefSubclassProc(control, message, wparam, lparam);
    HWND box = GetParent(control);
    const auto* content = reinterpret_cast<const BoxContent*>(data);
    const std::string button = utf16_to_gbk(window_text(GetDlgItem(box, IDOK)));
    set_clipboard_text(box, gbk_to_utf16(message_box_clipboard_text(content->caption, content->text,
                                                                    button, "\r\n")));
    return 0;
}

// The long box's layout in pixels.
struct Layout {
    int margin, button_width, button_height;
};

Layout layout(HWND box) {
    RECT units{long_box_margin, 0, long_box_button_width, long_box_button_height};
    MapDialogRect(box, &units);
    return {units.left, units.right, units.bottom};
}

// The text fills the box above a row that holds OK at its right.
void lay_out(HWND box) {
    RECT client;
    GetClientRect(box, &client);
    const Layout pixels = layout(box);
    const int button_top = client.bottom - pixels.margin - pixels.button_height;
    MoveWindow(GetDlgItem(box, IDOK), client.right - pixels.margin - pixels.button_width,
               button_top, pixels.button_width, pixels.button_height, TRUE);
    MoveWindow(GetDlgItem(box, ID_LONG_BOX_TEXT), pixels.margin, pixels.margin,
               client.right - 2 * pixels.margin, std::max<int>(0, button_top - 2 * pixels.margin),
               TRUE);
}

// Large enough for the whole text where the screen allows, centred in its work area: the text
// with the view's border and scroll bars, the margins and the button row. The border and scroll
// bars are measured on the view, since the dialog manager draws its WS_BORDER as a sunken edge,
// twice as wide as SM_CXBORDER, which cut off the last pixels of the widest line and the last line.
void size_to_text(HWND box) {
    HWND view = GetDlgItem(box, ID_LONG_BOX_TEXT);
    const SIZE text = text_view_text_size(view);
    const Layout pixels = layout(box);
    RECT outside, inside;
    GetWindowRect(view, &outside);
    GetClientRect(view, &inside);
    const LONG chrome_x = outside.right - outside.left - inside.right;
    const LONG chrome_y = outside.bottom - outside.top - inside.bottom;
    RECT wanted{0, 0, text.cx + chrome_x + 2 * pixels.margin,
                text.cy + chrome_y + 3 * pixels.margin + pixels.button_height};
    AdjustWindowRectEx(&wanted, static_cast<DWORD>(GetWindowLongW(box, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(box, GWL_EXSTYLE)));
    const RECT area = work_area(box);
    const int width = std::min<int>(wanted.right - wanted.left, area.right - area.left);
    const int height = std::min<int>(wanted.bottom - wanted.top, area.bottom - area.top);
    SetWindowPos(box, nullptr, area.left + (area.right - area.left - width) / 2,
                 area.top + (area.bottom - area.top - height) / 2, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// The working's columns line up only in a fixed-pitch font; where there is none the view keeps
// the box's font, its text still whole. The columns are GBK bytes, which the font does not
// always draw λ, ± or × as: the view places each character at its column itself.
void use_fixed_pitch_font(HWND view) {
    HFONT font =
        fixed_pitch_chinese_font(reinterpret_cast<HFONT>(SendMessageW(view, WM_GETFONT, 0, 0)));
    if (font == nullptr)
        return;
    SendMessageW(view, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    lay_out_in_gbk_columns(view);
}

INT_PTR CALLBACK long_box_proc(HWND box, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: {
        const auto* content = reinterpret_cast<const BoxContent*>(lparam);
        SetWindowTextW(box, gbk_to_utf16(content->caption).c_str());
        SetDlgItemTextW(box, IDOK, ok_text().c_str());
        SetDlgItemTextW(box, ID_LONG_BOX_TEXT, content->text_cr_lf.c_str());
        for (const int control : {IDOK, ID_LONG_BOX_TEXT})
            SetWindowSubclass(GetDlgItem(box, control), copy_proc, control,
                              reinterpret_cast<DWORD_PTR>(content));
        // Before it is sized: the text's size is measured in the font it draws in.
        give_fonts_with_glyphs(box);
        if (content->fixed_pitch)
            use_fixed_pitch_font(GetDlgItem(box, ID_LONG_BOX_TEXT));
        size_to_text(box);
        lay_out(box);
        SetFocus(GetDlgItem(box, IDOK));
        return FALSE; // the focus is set
    }
    case WM_SIZE:
        lay_out(box);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL)
            EndDialog(box, IDOK);
        return TRUE;
    default:
        return FALSE;
    }
}

void run_long_box(HWND owner, const BoxContent& content) {
    register_text_view(text_view_class().c_str());
    DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_LONG_BOX), owner, long_box_proc,
                    reinterpret_cast<LPARAM>(&content));
}

} // namespace

void show_box_that_fits(HWND owner, const char* text, const char* caption) {
    const BoxContent content{text, caption, with_cr_lf(gbk_to_utf16(text))};
    if (fits_message_box(owner, content.text_cr_lf)) {
        MessageBoxW(owner, gbk_to_utf16(text).c_str(), gbk_to_utf16(caption).c_str(), MB_OK);
        return;
    }
    run_long_box(owner, content);
}

void show_fixed_pitch_box(HWND owner, const char* text, const char* caption) {
    run_long_box(owner, {text, caption, with_cr_lf(gbk_to_utf16(text)), true});
}
