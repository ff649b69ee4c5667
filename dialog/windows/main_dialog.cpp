#include "main_dialog.h"

#include "clipboard.h"
#include "code_page.h"
#include "dialog_rules.h"
#include "window_text.h"

#include <commctrl.h>

#include <iterator>
#include <optional>
#include <string>

namespace {

// Whether anything but blanks follows what the paste replaces.
bool text_follows_selection(HWND edit) {
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&end));
    return window_text(edit).find_first_not_of(L" \t\r\n\u3000", end) != std::wstring::npos;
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

bool control_key_down() {
    return GetKeyState(VK_CONTROL) < 0;
}

// Enter as the dialog rules have it, where the control has the key: in an edit box, and with
// Ctrl on a push button, which the dialog manager would press itself. Returns whether it sent
// a command; the key is the control's own otherwise.
bool press_for_enter(HWND control, const DialogTemplate& described) {
    const std::optional<int> command =
        enter_key_command(described, GetDlgCtrlID(control), control_key_down());
    if (!command)
        return false;
    HWND dialog = GetParent(control);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(*command), BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, *command)));
    return true;
}

// The line feed character that Ctrl+Enter also types is dropped, so it breaks no line.
LRESULT CALLBACK edit_proc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                           DWORD_PTR described) {
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS)
        return change_focus_without_redraw(edit, message, wparam, lparam);
    if (message == WM_KEYDOWN && wparam == VK_RETURN &&
        press_for_enter(edit, *reinterpret_cast<const DialogTemplate*>(described)))
        return 0;
    if (control_key_down() && message == WM_CHAR && wparam == '\n')
        return 0;
    if (message == WM_PASTE) {
        paste(edit);
        return 0;
    }
    return DefSubclassProc(edit, message, wparam, lparam);
}

bool is_ctrl_enter(LPARAM message) {
    const auto* key = reinterpret_cast<const MSG*>(message);
    return key != nullptr && key->message == WM_KEYDOWN && key->wParam == VK_RETURN &&
           control_key_down();
}

// The dialog manager takes Enter from a push button; the button asks for Ctrl+Enter itself.
LRESULT CALLBACK push_button_proc(HWND button, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                  DWORD_PTR described) {
    if (message == WM_GETDLGCODE && is_ctrl_enter(lparam))
        return DefSubclassProc(button, message, wparam, lparam) | DLGC_WANTMESSAGE;
    if (message == WM_KEYDOWN && wparam == VK_RETURN &&
        press_for_enter(button, *reinterpret_cast<const DialogTemplate*>(described)))
        return 0;
    return DefSubclassProc(button, message, wparam, lparam);
}

BOOL CALLBACK first_icon_group(HMODULE, LPCSTR, LPSTR name, LONG_PTR found) {
    *reinterpret_cast<LPCSTR*>(found) = name;
    return FALSE;
}

bool is_push_button(HWND control) {
    const auto type = static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE)) & BS_TYPEMASK;
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

bool is_class(HWND control, const wchar_t* window_class) {
    wchar_t name[16];
    GetClassNameW(control, name, static_cast<int>(std::size(name)));
    return lstrcmpiW(name, window_class) == 0;
}

} // namespace

void prepare_main_dialog(HWND dialog, const DialogTemplate& described) {
    const auto template_data = reinterpret_cast<DWORD_PTR>(&described);
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (is_class(child, L"Edit") && (GetWindowLongW(child, GWL_STYLE) & ES_MULTILINE) != 0) {
            SetWindowSubclass(child, edit_proc, 0, template_data);
            // An edit control takes 30,000 characters unless told otherwise; a matrix of long
            // numbers may be longer, and the whole of it is read.
            SendMessageW(child, EM_SETLIMITTEXT, 0, 0);
        } else if (is_class(child, L"Button") && is_push_button(child)) {
            SetWindowSubclass(child, push_button_proc, 0, template_data);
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
