// The Windows layer's dialog functions: the programs' GBK texts go to USER32's wide functions
// as UTF-16 converted with code page 936, and edit boxes are read back the same way, so the
// texts are right whatever the system's code page.
#include "win32.h"

#include "code_page.h"
#include "dialog_rules.h"
#include "glyph_fonts.h"
#include "tab_order.h"

#include <string>

namespace {

std::wstring window_text(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The procedure of the program's dialog now open: the calculators open one modal dialog at a
// time, and it gets every message through arranging_procedure.
DLGPROC program_procedure = nullptr;

INT_PTR CALLBACK arranging_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_INITDIALOG) {
        arrange_tab_order(dialog);
        give_fonts_with_glyphs(dialog);
    }
    return program_procedure(dialog, message, wparam, lparam);
}

} // namespace

namespace gbk_user32 {

INT_PTR dialog_box_param(HINSTANCE instance, LPCSTR template_name, HWND owner, DLGPROC procedure,
                         LPARAM init_param) {
    program_procedure = procedure;
    if (is_int_resource(template_name))
        return DialogBoxParamW(instance, reinterpret_cast<LPCWSTR>(template_name), owner,
                               arranging_procedure, init_param);
    return DialogBoxParamW(instance, gbk_to_utf16(template_name).c_str(), owner,
                           arranging_procedure, init_param);
}

UINT get_dlg_item_text(HWND dialog, int id, LPSTR buffer, int max_count) {
    return copy_item_text(utf16_to_gbk(window_text(GetDlgItem(dialog, id))), buffer, max_count);
}

int message_box(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    return MessageBoxW(owner, gbk_to_utf16(text).c_str(), gbk_to_utf16(caption).c_str(), type);
}

} // namespace gbk_user32
