/*
 * Plays the Windows dialog calls in memory, so that code written for them runs without a screen. A
 * window handle is the address of a Dialog record, and each call that takes one looks it up again
 * in the one Desktop. DialogBoxParamA opens a record, lets the test's callback act on it and then
 * closes it if it is still open. EndDialog only marks the record, which stays readable until
 * reset().
 */
#include "headless_desktop.h"

#include "dialog_rules.h"

#include <list>
#include <map>
#include <stdexcept>
#include <utility>

namespace headless {

namespace {

struct Dialog {
    // Points at the caller's template without copying it, so the template must outlive the record.
    const DialogTemplate* dialog_template;
    DLGPROC procedure;
    std::map<int, std::string> texts;
    std::map<int, bool> checked;
    LONG_PTR user_data = 0; // DWLP_USER
    bool ended = false;
    INT_PTR result = 0;
};

struct Desktop {
    // A list, because handles are element addresses: a vector would move its records when a
    // further dialog opens.
    std::list<Dialog> dialogs;
    std::vector<RecordedBox> boxes;
    User user;
    HCURSOR cursor = nullptr; // the arrow
};

// The one cursor a program loads here: any handle other than the arrow's null.
HCURSOR wait_cursor() {
    static char hourglass;
    return reinterpret_cast<HCURSOR>(&hourglass);
}

Desktop& desktop() {
    static Desktop instance;
    return instance;
}

Dialog& dialog_of(HWND handle) {
    // The handle is only compared, never dereferenced, so a null one or one from before reset()
    // ends in the exception.
    for (Dialog& d : desktop().dialogs)
        if (reinterpret_cast<HWND>(&d) == handle)
            return d;
    throw std::logic_error("not a dialog of the headless desktop");
}

const ControlTemplate* control_of(const Dialog& d, int id) {
    for (const ControlTemplate& c : d.dialog_template->controls)
        if (c.id == id)
            return &c;
    return nullptr;
}

INT_PTR deliver(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
    return dialog_of(handle).procedure(handle, message, wparam, lparam);
}

} // namespace

void reset(User user) {
    desktop().dialogs.clear();
    desktop().boxes.clear();
    desktop().cursor = nullptr;
    desktop().user = std::move(user);
}

const std::vector<RecordedBox>& boxes() {
    return desktop().boxes;
}

HWND open_dialog(const DialogTemplate& dialog_template, DLGPROC procedure, LPARAM init_param) {
    // The record is complete before WM_INITDIALOG goes out, as the procedure may already use the
    // handle to store user data or end the dialog.
    Dialog& d = desktop().dialogs.emplace_back();
    d.dialog_template = &dialog_template;
    d.procedure = procedure;
    const HWND handle = reinterpret_cast<HWND>(&d);
    deliver(handle, WM_INITDIALOG, 0, init_param);
    return handle;
}

void type_text(HWND dialog, int id, std::string gbk_text) {
    dialog_of(dialog).texts[id] = std::move(gbk_text);
}

void click(HWND dialog, int id) {
    Dialog& d = dialog_of(dialog);
    const ControlTemplate* control = control_of(d, id);
    if (control == nullptr || (control->style & WS_DISABLED) != 0)
        return;
    // The group is cleared first and the clicked button set last, so it ends up checked whether or
    // not the group lists it.
    if (is_auto_radio_button(*control)) {
        for (const int other : radio_group(*d.dialog_template, id))
            d.checked[other] = false;
        d.checked[id] = true;
    }
    if (is_auto_check_box(*control))
        d.checked[id] = !d.checked[id];
    // Sent after the state change, so a procedure that asks IsDlgButtonChecked sees the new state.
    send_command(dialog, id, BN_CLICKED);
}

void set_checked(HWND dialog, int id, bool checked) {
    dialog_of(dialog).checked[id] = checked;
}

void send_command(HWND dialog, int id, WORD notification) {
    deliver(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), notification), 0);
}

void close(HWND dialog) {
    deliver(dialog, WM_CLOSE, 0, 0);
}

bool has_ended(HWND dialog) {
    return dialog_of(dialog).ended;
}

} // namespace headless

using namespace headless;

INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR template_name, HWND, DLGPROC procedure,
                        LPARAM init_param) {
    const DialogTemplate* dialog_template = find_dialog_template(instance, template_name);
    if (dialog_template == nullptr)
        return -1;
    const HWND handle = open_dialog(*dialog_template, procedure, init_param);
    Dialog& d = dialog_of(handle);
    // DialogBoxParamA keeps a reference to the record across this callback, so the callback must
    // not call reset().
    if (desktop().user.on_dialog_open)
        desktop().user.on_dialog_open(handle);
    if (!d.ended)
        close(handle);
    // A procedure that leaves the dialog open even after WM_CLOSE gives -1, the same as a template
    // not found, instead of waiting forever.
    return d.ended ? d.result : -1;
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
    Dialog& d = dialog_of(dialog);
    d.ended = true;
    d.result = result;
    return TRUE;
}

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int max_count) {
    // An id without a stored text gets an empty entry here and reads as empty.
    return copy_item_text(dialog_of(dialog).texts[id], buffer, max_count);
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    return dialog_of(dialog).checked[id] ? BST_CHECKED : BST_UNCHECKED;
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM, LPARAM) {
    if (message != WM_GETTEXTLENGTH)
        return 0;
    // Counts GBK bytes, so a Chinese character counts as two.
    return static_cast<LRESULT>(dialog_of(dialog).texts[id].size());
}

namespace {

// Callers build the box before this runs, so its after_wait_cursor still tells the cursor from
// before the reset here. The callback gets the caller's box, not the stored copy, because a box
// shown from inside the callback may reallocate the vector.
void record_box(const RecordedBox& box) {
    desktop().cursor = nullptr; // the box's message loop puts the arrow back
    desktop().boxes.push_back(box);
    if (desktop().user.while_box_open)
        desktop().user.while_box_open(box);
}

} // namespace

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    record_box(
        {owner, text ? text : "", caption ? caption : "", type, desktop().cursor == wait_cursor()});
    return IDOK;
}

void MessageBoxFixedPitchA(HWND owner, LPCSTR text, LPCSTR caption) {
    record_box({owner, text ? text : "", caption ? caption : "", MB_OK,
                desktop().cursor == wait_cursor(), true});
}

LONG_PTR SetWindowLongPtrA(HWND dialog, int index, LONG_PTR value) {
    if (index != DWLP_USER)
        return 0;
    return std::exchange(dialog_of(dialog).user_data, value);
}

LONG_PTR GetWindowLongPtrA(HWND dialog, int index) {
    return index == DWLP_USER ? dialog_of(dialog).user_data : 0;
}

void InitCommonControls() {}

HCURSOR LoadCursorA(HINSTANCE, LPCSTR name) {
    return name == IDC_WAIT ? headless::wait_cursor() : nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) {
    // Hands back the previous cursor, as Windows does, so the caller can restore it.
    return std::exchange(headless::desktop().cursor, cursor);
}
