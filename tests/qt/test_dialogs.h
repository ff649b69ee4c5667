// Dialog templates and a dialog procedure for exercising the Qt layer on its own.
#pragma once

#include "dialog_template.h"
#include "win32.h"

#include <functional>
#include <vector>

inline constexpr int song_dialog_id = 101;   // "宋体" 9 pt, minimise box, radio buttons
inline constexpr int arial_dialog_id = 102;  // "Arial" 9 pt, no minimise box
inline constexpr int broken_dialog_id = 103; // holds a control class the layer does not build

inline constexpr int calculate_id = 1000; // default push button: opens a box owned by the dialog
inline constexpr int help_id = 1002;      // push button: opens a box with no owner
inline constexpr int edit_id = 1004;
inline constexpr int radio_id = 1005;
inline constexpr int disabled_radio_id = 1006;
inline constexpr int other_radio_id = 1007;
inline constexpr INT_PTR closed_result = 7; // what the procedure ends the dialog with

// The test template with this id, or nullptr.
const DialogTemplate* test_dialog(int id);

struct Message {
    UINT message;
    int id; // WM_COMMAND: the control id
    WORD code;
    LPARAM lparam;
};

// Records every message, answers WM_INITDIALOG with TRUE and ends the dialog on WM_CLOSE;
// calculate and help run a press: on_press(), when set, then their box.
INT_PTR CALLBACK recording_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
std::vector<Message>& received_messages();
// The ids of the WM_COMMAND messages received.
std::vector<int> received_commands();
// What a test does while a press of the dialog is busy, before the press opens its box.
std::function<void(HWND dialog)>& on_press();
