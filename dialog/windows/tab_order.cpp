#include "tab_order.h"

#include "dialog_rules.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The class as the dialog rules name it; the calculators' controls are buttons and edit boxes.
const char* rules_class(HWND control) {
    wchar_t name[16] = L"";
    GetClassNameW(control, name, 16);
    return lstrcmpiW(name, L"Edit") == 0 ? "EDIT" : "BUTTON";
}

// The dialog's controls as a template: their classes, styles and places (in pixels), in
// z-order, which is template order until arrange_tab_order changes it.
DialogTemplate live_template(HWND dialog) {
    DialogTemplate live{};
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        RECT place;
        GetWindowRect(child, &place);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
        live.controls.push_back({GetDlgCtrlID(child), rules_class(child), "",
                                 static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE)),
                                 place.left, place.top, place.right - place.left,
                                 place.bottom - place.top});
    }
    return live;
}

void add_style(HWND control, DWORD style) {
    SetWindowLongPtrW(control, GWL_STYLE, GetWindowLongPtrW(control, GWL_STYLE) | style);
}

} // namespace

void arrange_tab_order(HWND dialog) {
    const DialogTemplate live = live_template(dialog);
    HWND previous = HWND_TOP;
    std::vector<std::vector<int>> groups_started;
    for (const int id : tab_order(live)) {
        HWND control = GetDlgItem(dialog, id);
        SetWindowPos(control, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = control;
        const auto found = std::ranges::find(live.controls, id, &ControlTemplate::id);
        if (!is_auto_radio_button(*found)) {
            add_style(control, WS_GROUP);
            continue;
        }
        const std::vector<int> group = radio_group(live, id);
        if (std::ranges::find(groups_started, group) == groups_started.end()) {
            groups_started.push_back(group);
            add_style(control, WS_GROUP);
        }
        // One tab stop a group; BM_SETCHECK moves it to the button checked.
        if (is_radio_group_first_stop(live, id))
            add_style(control, WS_TABSTOP);
    }
}
