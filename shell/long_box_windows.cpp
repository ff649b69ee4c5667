// The long box on Windows, and the choice between it and MessageBoxA.
#include "long_box.h"

#include "dialog_rules.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

namespace {

struct BoxContent {
    const char* text;       // as MessageBoxA would have shown it
    std::string text_cr_lf; // line breaks as CR LF, as an edit box takes them
    const char* caption;
};

std::string with_cr_lf(const char* text) {
    std::string converted;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '\n' && (c == text || c[-1] != '\r'))
            converted += '\r';
        converted += *c;
    }
    return converted;
}

// The text's size unwrapped, in the font selected into `dc`.
SIZE text_extent(HDC dc, const std::string& text) {
    RECT rect{0, 0, 0, 0};
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &rect,
              DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

SIZE text_extent_in_font(HFONT font, const std::string& text) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old_font = SelectObject(dc, font);
    const SIZE size = text_extent(dc, text);
    SelectObject(dc, old_font);
    ReleaseDC(nullptr, dc);
    return size;
}

RECT work_area(HWND window) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &info);
    return info.rcWork;
}

// MessageBoxA wraps a line wider than about five eighths of the screen and runs past the
// screen's bottom with a text too tall; either way the rows of a matrix would be lost.
bool fits_message_box(HWND owner, const std::string& text) {
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    HFONT font = CreateFontIndirectA(&metrics.lfMessageFont);
    const SIZE size = text_extent_in_font(font, text);
    DeleteObject(font);
    const RECT area = work_area(owner);
    const LONG room_for_caption_and_button = 160;
    return size.cx <= (area.right - area.left) * 5 / 8 &&
           size.cy <= area.bottom - area.top - room_for_caption_and_button;
}

// The OK button as MessageBoxA's own reads under the user's interface language.
const char* ok_text() {
    return message_box_ok_text(PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_CHINESE);
}

// Puts ANSI text on the clipboard as Unicode, so that it pastes the same whatever the
// keyboard's language.
void copy_to_clipboard(HWND owner, const std::string& text) {
    const int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(length) * sizeof(WCHAR));
    if (memory == nullptr)
        return;
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, static_cast<LPWSTR>(GlobalLock(memory)),
                        length);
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

bool has_selection(HWND edit) {
    DWORD start = 0, end = 0;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return start != end;
}

// Ctrl+C copies the whole box as MessageBoxA's box does, from the button or from the edit box
// with nothing selected; a selection the edit box copies itself. Each control is subclassed
// with its id and the box's content.
LRESULT CALLBACK copy_proc(HWND control, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                           DWORD_PTR data) {
    if (message == WM_NCDESTROY) // a subclass must be gone before its window is
        RemoveWindowSubclass(control, copy_proc, id);
    const WPARAM ctrl_c = 'C' - '@';
    const bool copy = message == WM_COPY || (message == WM_CHAR && wparam == ctrl_c);
    if (!copy || (id == ID_LONG_BOX_TEXT && has_selection(control)))
        return DefSubclassProc(control, message, wparam, lparam);
    HWND box = GetParent(control);
    char button[32];
    GetDlgItemTextA(box, IDOK, button, sizeof button);
    const auto* content = reinterpret_cast<const BoxContent*>(data);
    copy_to_clipboard(box,
                      message_box_clipboard_text(content->caption, content->text, button, "\r\n"));
    return 0;
}

// The edit box fills the box above a row that holds OK at its right.
void lay_out(HWND box) {
    RECT client;
    GetClientRect(box, &client);
    RECT units{7, 14, 50, 14}; // margin, button row, button width and height
    MapDialogRect(box, &units);
    const int margin = units.left;
    const int button_width = units.right, button_height = units.bottom;
    const int button_top = client.bottom - margin - button_height;
    MoveWindow(GetDlgItem(box, IDOK), client.right - margin - button_width, button_top,
               button_width, button_height, TRUE);
    MoveWindow(GetDlgItem(box, ID_LONG_BOX_TEXT), margin, margin, client.right - 2 * margin,
               std::max<int>(0, button_top - 2 * margin), TRUE);
}

// Large enough for the whole text where the screen allows, centred in its work area.
void size_to_text(HWND box, const std::string& text) {
    HWND edit = GetDlgItem(box, ID_LONG_BOX_TEXT);
    const SIZE text_size =
        text_extent_in_font(reinterpret_cast<HFONT>(SendMessageA(edit, WM_GETFONT, 0, 0)), text);
    RECT units{7, 14, 50, 14};
    MapDialogRect(box, &units);
    const int scroll_bars = GetSystemMetrics(SM_CXVSCROLL);
    RECT wanted{0, 0, text_size.cx + 2 * units.left + scroll_bars + 8,
                text_size.cy + 3 * units.left + units.bottom + scroll_bars + 8};
    AdjustWindowRectEx(&wanted, static_cast<DWORD>(GetWindowLongA(box, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongA(box, GWL_EXSTYLE)));
    const RECT area = work_area(box);
    const int width = std::min<int>(wanted.right - wanted.left, area.right - area.left);
    const int height = std::min<int>(wanted.bottom - wanted.top, area.bottom - area.top);
    SetWindowPos(box, nullptr, area.left + (area.right - area.left - width) / 2,
                 area.top + (area.bottom - area.top - height) / 2, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK long_box_proc(HWND box, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: {
        const auto* content = reinterpret_cast<const BoxContent*>(lparam);
        SetWindowTextA(box, content->caption);
        SetDlgItemTextA(box, IDOK, ok_text());
        SendDlgItemMessageA(box, ID_LONG_BOX_TEXT, EM_SETLIMITTEXT, 0, 0);
        SetDlgItemTextA(box, ID_LONG_BOX_TEXT, content->text_cr_lf.c_str());
        for (const int control : {IDOK, ID_LONG_BOX_TEXT})
            SetWindowSubclass(GetDlgItem(box, control), copy_proc, control,
                              reinterpret_cast<DWORD_PTR>(content));
        size_to_text(box, content->text_cr_lf);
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

} // namespace

void show_box_that_fits(HWND owner, const char* text, const char* caption) {
    const BoxContent content{text, with_cr_lf(text), caption};
    if (fits_message_box(owner, content.text_cr_lf))
        MessageBoxA(owner, text, caption, MB_OK);
    else
        DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_LONG_BOX), owner,
                        long_box_proc, reinterpret_cast<LPARAM>(&content));
}
