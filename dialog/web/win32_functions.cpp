// The Windows dialog functions the calculators call, on a web page. Each function that waits
// for the user (DialogBoxParamA, MessageBoxA) runs a message loop of its own, as on Windows:
// it takes the user's next action from the page, with the program's stack suspended in
// between, and delivers it, until its own dialog ends or its own box is dismissed. A press
// made while a box without an owner is open therefore runs to its end inside that box's loop.
// In a rehearsal (rehearsal.h) they wait for nothing and show nothing.
#include "dialog_rules.h"
#include "page.h"
#include "rehearsal.h"

#include <functional>
#include <list>
#include <set>
#include <utility>
#include <vector>

namespace {

struct Dialog {
    int number;
    DLGPROC procedure;
    bool ended = false;
    INT_PTR result = 0;
    LONG_PTR user_data = 0;
    bool rehearsed = false; // a rehearsal's dialog, never on the page
    int checked_radio = 0;  // in a rehearsal's dialog
};

struct Desktop {
    std::list<Dialog> dialogs;
    std::set<int> dismissed_boxes;
    int last_number = 0;
};

Desktop& desktop() {
    static Desktop instance;
    return instance;
}

HWND handle_of(Dialog& dialog) {
    return reinterpret_cast<HWND>(&dialog);
}

Dialog* dialog_of(HWND handle) {
    for (Dialog& d : desktop().dialogs)
        if (handle_of(d) == handle)
            return &d;
    return nullptr;
}

Dialog* dialog_numbered(int number) {
    for (Dialog& d : desktop().dialogs)
        if (d.number == number)
            return &d;
    return nullptr;
}

INT_PTR deliver(Dialog& dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    return dialog.procedure(handle_of(dialog), message, wparam, lparam);
}

// Controls have no window handles here, so lParam is always null; BN_CLICKED is 0. Esc sends
// IDCANCEL. A dialog that has ended takes no more messages.
void dispatch(const page::Event& event) {
    if (event.kind == page::EventKind::box_dismissed) {
        desktop().dismissed_boxes.insert(event.target);
        return;
    }
    Dialog* dialog = dialog_numbered(event.target);
    if (dialog == nullptr || dialog->ended)
        return;
    if (event.kind == page::EventKind::close) {
        deliver(*dialog, WM_CLOSE, 0, 0);
        return;
    }
    const int id = event.kind == page::EventKind::cancel ? IDCANCEL : event.id;
    deliver(*dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), 0);
}

void run_message_loop(const std::function<bool()>& done) {
    while (!done())
        dispatch(page::next_event());
}

int page_number(HWND dialog) {
    const Dialog* d = dialog_of(dialog);
    return d != nullptr ? d->number : 0;
}

// The rehearsal's dialog, number 0, which no event names: it takes WM_INITDIALOG, then a press
// of its default button with each of its enabled auto radio buttons checked in turn (one press
// when it has none), and is gone.
INT_PTR rehearse(const DialogTemplate& dialog_template, DLGPROC procedure, LPARAM init_param) {
    Dialog& dialog = desktop().dialogs.emplace_back(Dialog{0, procedure});
    dialog.rehearsed = true;
    deliver(dialog, WM_INITDIALOG, 0, init_param);
    std::vector<int> choices;
    for (const ControlTemplate& control : dialog_template.controls)
        if (is_auto_radio_button(control) && (control.style & WS_DISABLED) == 0)
            choices.push_back(control.id);
    if (choices.empty())
        choices.push_back(0);
    const auto press =
        MAKEWPARAM(static_cast<WORD>(default_button_id(dialog_template)), BN_CLICKED);
    for (const int choice : choices) {
        dialog.checked_radio = choice;
        if (!dialog.ended)
            deliver(dialog, WM_COMMAND, press, 0);
    }
    desktop().dialogs.remove_if([&dialog](const Dialog& d) { return &d == &dialog; });
    return 0;
}

} // namespace

// The owner is not used: the calculators open their dialog with none, and a dialog without
// an owner blocks no other window.
INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR template_name, HWND, DLGPROC procedure,
                        LPARAM init_param) {
    const DialogTemplate* dialog_template = find_dialog_template(instance, template_name);
    if (dialog_template == nullptr)
        return -1;
    if (rehearsal::rehearsing())
        return rehearse(*dialog_template, procedure, init_param);
    Dialog& dialog = desktop().dialogs.emplace_back(Dialog{++desktop().last_number, procedure});
    const auto forget = [&dialog] {
        page::remove_dialog(dialog.number);
        const INT_PTR result = dialog.result;
        desktop().dialogs.remove_if([&dialog](const Dialog& d) { return &d == &dialog; });
        return result;
    };
    if (!page::create_dialog(dialog.number, *dialog_template)) {
        dialog.result = -1;
        return forget();
    }
    const bool focus_first_tab_stop = deliver(dialog, WM_INITDIALOG, 0, init_param) != FALSE;
    if (!dialog.ended) {
        const ControlTemplate* first = first_tab_stop(*dialog_template);
        page::show_dialog(dialog.number, focus_first_tab_stop && first != nullptr ? first->id : 0);
        run_message_loop([&dialog] { return dialog.ended; });
    }
    return forget();
}

// The dialog leaves the page at once; DialogBoxParamA returns once every loop nested inside
// its own has returned.
BOOL EndDialog(HWND dialog, INT_PTR result) {
    Dialog* d = dialog_of(dialog);
    if (d == nullptr)
        return FALSE;
    d->ended = true;
    d->result = result;
    if (!d->rehearsed)
        page::remove_dialog(d->number);
    return TRUE;
}

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int max_count) {
    const Dialog* d = dialog_of(dialog);
    if (d != nullptr && d->rehearsed)
        return copy_item_text(rehearsal::sample_matrix(id), buffer, max_count);
    return copy_item_text(d != nullptr ? page::control_text(d->number, id) : std::string(), buffer,
                          max_count);
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM, LPARAM) {
    const Dialog* d = dialog_of(dialog);
    if (message != WM_GETTEXTLENGTH || d == nullptr)
        return 0;
    if (d->rehearsed)
        return static_cast<LRESULT>(rehearsal::sample_matrix(id).size());
    return static_cast<LRESULT>(page::control_text_size(d->number, id));
}

namespace {

// Shows the box and returns once it is dismissed.
void run_box(HWND owner, LPCSTR text, LPCSTR caption, bool fixed_pitch) {
    if (rehearsal::rehearsing())
        return; // the box dropped
    const int box = ++desktop().last_number;
    page::show_box(box, page_number(owner), text != nullptr ? text : "",
                   caption != nullptr ? caption : "", fixed_pitch);
    run_message_loop([box] { return desktop().dismissed_boxes.contains(box); });
    desktop().dismissed_boxes.erase(box);
}

} // namespace

UINT IsDlgButtonChecked(HWND dialog, int id) {
    const Dialog* d = dialog_of(dialog);
    if (d != nullptr && d->rehearsed)
        return id == d->checked_radio ? BST_CHECKED : BST_UNCHECKED;
    return d != nullptr && page::is_checked(d->number, id) ? BST_CHECKED : BST_UNCHECKED;
}

// Every box has one OK button (MB_OK), so the answer is always IDOK.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT) {
    run_box(owner, text, caption, false);
    return IDOK;
}

void MessageBoxFixedPitchA(HWND owner, LPCSTR text, LPCSTR caption) {
    run_box(owner, text, caption, true);
}

LONG_PTR SetWindowLongPtrA(HWND dialog, int index, LONG_PTR value) {
    Dialog* d = dialog_of(dialog);
    if (d == nullptr || index != DWLP_USER)
        return 0;
    return std::exchange(d->user_data, value);
}

LONG_PTR GetWindowLongPtrA(HWND dialog, int index) {
    const Dialog* d = dialog_of(dialog);
    return d != nullptr && index == DWLP_USER ? d->user_data : 0;
}

// The page's controls need no registration.
void InitCommonControls() {}

// A press runs to its box without giving the page a turn, so the page could draw no other
// cursor before the box is up and the press over: the cursor is only kept, not shown.
HCURSOR LoadCursorA(HINSTANCE, LPCSTR name) {
    static char hourglass;
    return name == IDC_WAIT ? reinterpret_cast<HCURSOR>(&hourglass) : nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) {
    static HCURSOR shown = nullptr;
    return std::exchange(shown, cursor);
}
