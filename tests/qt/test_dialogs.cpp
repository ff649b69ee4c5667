/*
 * Supplies dialog templates and a dialog procedure that logs what it receives, so tests can drive
 * the Qt layer without a calculator. A test picks a template by id and runs it with the procedure,
 * which appends each message to one shared log and, on a press, calls the test's hook before
 * opening a box. The log and the hook last for the whole program and are not reset here, so a test
 * has to clear what an earlier one left.
 */
#include "test_dialogs.h"

#include "control_styles.h"
#include "dialog_template.h"
#include "gbk.h"

#include <string>

namespace {

using namespace control_style;

struct Texts {
    std::string song = gbk("宋体");
    std::string caption = gbk("矩阵求秩v1.0");
    std::string calculate = gbk("计算");
    std::string group = gbk("输入矩阵");
    std::string rank = gbk("秩");
    std::string eigenvalues = gbk("特征值");
    std::string other = gbk("其他");
    std::string help = gbk("使用说明");
};

// Built on the first call and kept until exit, so the c_str() pointers handed to the templates
// stay valid.
const Texts& texts() {
    static const Texts instance;
    return instance;
}

const DialogTemplate& song_dialog() {
    static const DialogTemplate t{
        song_dialog_id,
        texts().caption.c_str(),
        main_dialog | WS_MINIMIZEBOX,
        276,
        161,
        texts().song.c_str(),
        9,
        false,
        {
            {calculate_id, "BUTTON", texts().calculate.c_str(), default_push_button, 201, 30, 48,
             19},
            {-1, "BUTTON", texts().group.c_str(), group_box, 16, 11, 152, 136},
            {edit_id, "EDIT", "", matrix_edit, 23, 22, 137, 119},
            {radio_id, "BUTTON", texts().rank.c_str(), auto_radio, 206, 88, 34, 11},
            {disabled_radio_id, "BUTTON", texts().eigenvalues.c_str(), auto_radio | WS_DISABLED,
             206, 107, 39, 8},
            {other_radio_id, "BUTTON", texts().other.c_str(), auto_radio, 206, 120, 39, 8},
            {help_id, "BUTTON", texts().help.c_str(), push_button, 201, 135, 48, 14},
        }};
    return t;
}

// Calculate has the plain push style here, where song_dialog() gives it the default one.
const DialogTemplate& arial_dialog() {
    static const DialogTemplate t{
        arial_dialog_id,
        texts().caption.c_str(),
        main_dialog,
        205,
        135,
        "Arial",
        9,
        true,
        {{calculate_id, "BUTTON", texts().calculate.c_str(), push_button, 158, 37, 36, 15}}};
    return t;
}

const DialogTemplate& broken_dialog() {
    static const DialogTemplate t{broken_dialog_id,
                                  texts().caption.c_str(),
                                  main_dialog,
                                  100,
                                  100,
                                  "Arial",
                                  9,
                                  false,
                                  {{-1, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10}}};
    return t;
}

} // namespace

// The pointer stays valid until exit, and a template is built only when its id is first asked for.
const DialogTemplate* test_dialog(int id) {
    switch (id) {
    case song_dialog_id:
        return &song_dialog();
    case arial_dialog_id:
        return &arial_dialog();
    case broken_dialog_id:
        return &broken_dialog();
    default:
        return nullptr;
    }
}

std::vector<Message>& received_messages() {
    static std::vector<Message> messages;
    return messages;
}

// Empty until a test sets it. An action that captures a test's locals by reference must be cleared
// before they go out of scope.
std::function<void(HWND dialog)>& on_press() {
    static std::function<void(HWND)> action;
    return action;
}

// Keeps arrival order and repeats: two presses of calculate give 1000, 1000.
std::vector<int> received_commands() {
    std::vector<int> ids;
    for (const Message& m : received_messages())
        if (m.message == WM_COMMAND)
            ids.push_back(m.id);
    return ids;
}

INT_PTR CALLBACK recording_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    // Logged before it is handled, so messages arriving while a box is open come after the press
    // that opened it. For WM_COMMAND the low word of wparam is the control id and the high word
    // the notification code; other messages get id 0.
    received_messages().push_back(
        {message, message == WM_COMMAND ? LOWORD(wparam) : 0, HIWORD(wparam), lparam});
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_CLOSE:
        // The result 7 differs from the 0 with which ScriptedUser ends a dialog that ignores
        // WM_CLOSE, so the two endings can be told apart.
        EndDialog(dialog, closed_result);
        return FALSE;
    case WM_COMMAND:
        // Commands from other controls, such as the radio buttons, are only logged.
        if ((LOWORD(wparam) == calculate_id || LOWORD(wparam) == help_id) && on_press())
            on_press()(dialog);
        if (LOWORD(wparam) == calculate_id)
            MessageBoxA(dialog, "owned", "calculate", MB_OK);
        else if (LOWORD(wparam) == help_id)
            MessageBoxA(nullptr, "unowned", "help", MB_OK);
        return FALSE;
    default:
        return FALSE;
    }
}
