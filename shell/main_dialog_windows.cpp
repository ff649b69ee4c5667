// What the main dialog needs on Windows beyond the dialog manager: Ctrl+Enter in an edit box
// presses Calculate, a paste goes through the paste rule, an edit box takes any length of text,
// and the window shows the program's icon.
#include "main_dialog_windows.h"

#include "clipboard.h"
#include "code_page.h"
#include "dialog_rules.h"
#include "program.h"

#include <commctrl.h>

#include <string>

namespace {

// Whether anything but blanks follows what the paste replaces.
bool text_follows_selection(HWND edit) {
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&end));
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
    return text.find_first_not_of(L" \t\r\n\u3000", end) != std::wstring::npos;
}

// What the clipboard holds, as the paste rule makes it: a copied box gives its text alone, and
// line breaks that would end the edit box's text are dropped.
void paste(HWND edit) {
    const std::string text =
        pasted_text(utf16_to_gbk(clipboard_text(edit)), text_follows_selection(edit));
    SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(gbk_to_utf16(text).c_str()));
}

// Wine's edit control (common controls 6) draws the whole box again when it gains or loses the
// focus, and with a megabyte pasted in that takes seconds: a result box, which takes the focus,
// would wait for it before it shows, and the dialog again once the box is gone. Only the caret,
// which is no part of the drawing, and a hidden selection change, so the box is drawn again
// only when it has a selection or a drawing was due anyway.
LRESULT change_focus_without_redraw(HWND edit, UINT message, WPARAM wparam, LPARAM lparam) {
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const bool drawing_due = GetUpdateRect(edit, nullptr, FALSE) != FALSE;
    SendMessageW(edit, WM_SETREDRAW, FALSE, 0);
    const LRESULT result = DefSubclassProc(edit, message, wparam, lparam);
    SendMessageW(edit, WM_SETREDRAW, TRUE, 0);
    if (drawing_due || start != end)
        InvalidateRect(edit, nullptr, TRUE);
    else // the frame too, which the common controls 6 edit marks with the rest
        RedrawWindow(edit, nullptr, nullptr,
                     RDW_VALIDATE | RDW_NOFRAME | RDW_NOERASE | RDW_NOINTERNALPAINT);
    return result;
}

// Ctrl+Enter would break the line, as Enter does in these boxes; it calculates instead, and
// the line feed character it also types is dropped.
LRESULT CALLBACK edit_proc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                           DWORD_PTR) {
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS)
        return change_focus_without_redraw(edit, message, wparam, lparam);
    const bool control = GetKeyState(VK_CONTROL) < 0;
    if (control && message == WM_KEYDOWN && wparam == VK_RETURN) {
        HWND dialog = GetParent(edit);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(ID_CALCULATE, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, ID_CALCULATE)));
        return 0;
    }
    if (control && message == WM_CHAR && wparam == '\n')
        return 0;
    if (message == WM_PASTE) {
        paste(edit);
        return 0;
    }
    return DefSubclassProc(edit, message, wparam, lparam);
}

BOOL CALLBACK first_icon_group(HMODULE, LPCSTR, LPSTR name, LONG_PTR found) {
    *reinterpret_cast<LPCSTR*>(found) = name;
    return FALSE;
}

} // namespace

void prepare_main_dialog(HWND dialog) {
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        char window_class[16];
        GetClassNameA(child, window_class, sizeof window_class);
        if (lstrcmpiA(window_class, "Edit") == 0 &&
            (GetWindowLongA(child, GWL_STYLE) & ES_MULTILINE) != 0) {
            SetWindowSubclass(child, edit_proc, 0, 0);
            // An edit control takes 30,000 characters unless told otherwise; a matrix of long
            // numbers may be longer, and the whole of it is read.
            SendMessageW(child, EM_SETLIMITTEXT, 0, 0);
        }
    }
    LPCSTR icon_group = nullptr;
    EnumResourceNamesA(nullptr, RT_GROUP_ICON, first_icon_group,
                       reinterpret_cast<LONG_PTR>(&icon_group));
    if (icon_group == nullptr)
        return;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    const struct {
        WPARAM which;
        int metric;
    } icons[] = {{ICON_BIG, SM_CXICON}, {ICON_SMALL, SM_CXSMICON}};
    for (const auto& icon : icons)
        SendMessageA(dialog, WM_SETICON, icon.which,
                     reinterpret_cast<LPARAM>(
                         LoadImageA(instance, icon_group, IMAGE_ICON, GetSystemMetrics(icon.metric),
                                    GetSystemMetrics(icon.metric), LR_SHARED)));
}
