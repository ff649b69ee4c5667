// The Windows layer's dialog functions: the programs' GBK texts go to USER32's wide functions
// as UTF-16 converted with code page 936, and edit boxes are read back the same way, so the
// texts are right whatever the system's code page.
#include "win32.h"

#include "code_page.h"
#include "dialog_rules.h"
#include "glyph_fonts.h"
#include "long_box_window.h"
#include "main_dialog.h"
#include "tab_order.h"
#include "window_text.h"

#include <string>

namespace {

// The procedure of the program's dialog now open and the template it was described with: the
// calculators open one modal dialog at a time, and it gets every message through
// arranging_procedure.
DLGPROC program_procedure = nullptr;
const DialogTemplate* program_template = nullptr;

INT_PTR CALLBACK arranging_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_INITDIALOG) {
        arrange_tab_order(dialog);
        give_fonts_with_glyphs(dialog);
        if (program_template != nullptr)
            prepare_main_dialog(dialog, *program_template);
    }
    return program_procedure(dialog, message, wparam, lparam);
}

} // namespace

namespace gbk_user32 {

INT_PTR dialog_box_param(HINSTANCE instance, LPCSTR template_name, HWND owner, DLGPROC procedure,
                         LPARAM init_param) {
    program_procedure = procedure;
    program_template = find_dialog_template(instance, template_name);
    if (is_int_resource(template_name))
        return DialogBoxParamW(instance, reinterpret_cast<LPCWSTR>(template_name), owner,
                               arranging_procedure, init_param);
    return DialogBoxParamW(instance, gbk_to_utf16(template_name).c_str(), owner,
                           arranging_procedure, init_param);
}

UINT get_dlg_item_text(HWND dialog, int id, LPSTR buffer, int max_count) {
    return copy_item_text(utf16_to_gbk(window_text(GetDlgItem(dialog, id))), buffer, max_count);
}

// A box with OK alone that MessageBoxW would show past the screen's edges comes in the long
// box, which scrolls; the others are MessageBoxW's own.
int message_box(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    if ((type & (MB_TYPEMASK | MB_ICONMASK)) == MB_OK) {
        show_box_that_fits(owner, text, caption);
        return IDOK;
    }
    return MessageBoxW(owner, gbk_to_utf16(text).c_str(), gbk_to_utf16(caption).c_str(), type);
}

// The text's length in UTF-16 units is cheap to ask, and each unit is at most two bytes of
// GBK: room for the whole text, which is then read, and converted, once.
LRESULT send_dlg_item_message(HWND dialog, int id, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_GETTEXTLENGTH)
        return 2 * static_cast<LRESULT>(GetWindowTextLengthW(GetDlgItem(dialog, id)));
    // Any other as USER32 has it: the programs send none that carries text.
    return SendDlgItemMessageW(dialog, id, message, wparam, lparam);
}

} // namespace gbk_user32

void MessageBoxFixedPitchA(HWND owner, LPCSTR text, LPCSTR caption) {
    show_fixed_pitch_box(owner, text, caption);
}
