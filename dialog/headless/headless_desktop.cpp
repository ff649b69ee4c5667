#include "headless_desktop.h"

#include <algorithm>
#include <cstring>
#include <list>
#include <map>
#include <stdexcept>

namespace headless {

namespace {

struct Dialog {
    const DialogTemplate* dialog_template;
    DLGPROC procedure;
    std::map<int, std::string> texts;
    std::map<int, bool> checked;
    bool ended = false;
    INT_PTR result = 0;
};

struct Desktop {
    std::list<Dialog> dialogs;
    std::vector<RecordedBox> boxes;
    User user;
};

Desktop& desktop() {
    static Desktop instance;
    return instance;
}

Dialog& dialog_of(HWND handle) {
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

bool is_auto_radio(const ControlTemplate& c) {
    return std::strcmp(c.window_class, "BUTTON") == 0 &&
           (c.style & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

INT_PTR deliver(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
    return dialog_of(handle).procedure(handle, message, wparam, lparam);
}

} // namespace

void reset(User user) {
    desktop().dialogs.clear();
    desktop().boxes.clear();
    desktop().user = std::move(user);
}

const std::vector<RecordedBox>& boxes() {
    return desktop().boxes;
}

HWND open_dialog(const DialogTemplate& dialog_template, DLGPROC procedure) {
    Dialog& d = desktop().dialogs.emplace_back();
    d.dialog_template = &dialog_template;
    d.procedure = procedure;
    const HWND handle = reinterpret_cast<HWND>(&d);
    deliver(handle, WM_INITDIALOG, 0, 0);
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
    if (is_auto_radio(*control)) {
        // No control of these templates has WS_GROUP, so all radio buttons form one group.
        for (const ControlTemplate& c : d.dialog_template->controls)
            if (is_auto_radio(c))
                d.checked[c.id] = false;
        d.checked[id] = true;
    }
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

INT_PTR DialogBoxParamA(HINSTANCE, LPCSTR template_name, HWND, DLGPROC procedure,
                        LPARAM init_param) {
    const auto id = static_cast<int>(reinterpret_cast<UINT_PTR>(template_name));
    const DialogTemplate* dialog_template = find_dialog_template(id);
    if (dialog_template == nullptr)
        return -1;
    Dialog& d = desktop().dialogs.emplace_back();
    d.dialog_template = dialog_template;
    d.procedure = procedure;
    const HWND handle = reinterpret_cast<HWND>(&d);
    deliver(handle, WM_INITDIALOG, 0, init_param);
    if (desktop().user.on_dialog_open)
        desktop().user.on_dialog_open(handle);
    if (!d.ended)
        close(handle);
    return d.ended ? d.result : -1;
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
    Dialog& d = dialog_of(dialog);
    d.ended = true;
    d.result = result;
    return TRUE;
}

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int max_count) {
    if (max_count <= 0)
        return 0;
    const std::string& text = dialog_of(dialog).texts[id];
    const std::size_t copied = std::min(text.size(), static_cast<std::size_t>(max_count - 1));
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
    return static_cast<UINT>(copied);
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    return dialog_of(dialog).checked[id] ? BST_CHECKED : BST_UNCHECKED;
}

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    const RecordedBox box{owner, text ? text : "", caption ? caption : "", type};
    desktop().boxes.push_back(box);
    if (desktop().user.while_box_open)
        desktop().user.while_box_open(box);
    return IDOK;
}

void InitCommonControls() {}
