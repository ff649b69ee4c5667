// A windowless stand-in for the Windows dialog functions, for tests. It keeps each dialog's
// edit texts and button states, delivers messages to the dialog procedure and records every
// message box in the order it was shown. The test plays the user through the functions below.
#pragma once

#include "dialog_template.h"
#include "win32.h"

#include <functional>
#include <string>
#include <vector>

namespace headless {

struct RecordedBox {
    HWND owner;
    std::string text;    // GBK
    std::string caption; // GBK
    UINT type;
    bool after_wait_cursor;   // the wait cursor was up when the box was asked for
    bool fixed_pitch = false; // MessageBoxFixedPitchA's box rather than MessageBoxA's
};

// What the user does. `on_dialog_open` runs once a dialog has had WM_INITDIALOG; if the dialog
// is still open when it returns, the user closes it. `while_box_open` runs inside MessageBoxA
// after the box is recorded, as the user acting while that box is on screen.
struct User {
    std::function<void(HWND dialog)> on_dialog_open;
    std::function<void(const RecordedBox& box)> while_box_open;
};

// Forgets every dialog and box and sets the user's behaviour for what follows.
void reset(User user = {});
const std::vector<RecordedBox>& boxes();

// Creates a dialog from a template and sends it WM_INITDIALOG with `init_param`, without
// running it; for tests that drive a dialog procedure directly. It stays until the next reset().
HWND open_dialog(const DialogTemplate& dialog_template, DLGPROC procedure, LPARAM init_param);

void type_text(HWND dialog, int id, std::string gbk_text);
// A click as the dialog manager handles it: an enabled auto radio button becomes the only
// checked one of its group, an auto check box changes its state, then the dialog gets WM_COMMAND
// with BN_CLICKED.
void click(HWND dialog, int id);
// Sets a button's state directly, as BM_SETCHECK would, without a notification.
void set_checked(HWND dialog, int id, bool checked);
void send_command(HWND dialog, int id, WORD notification);
void close(HWND dialog); // WM_CLOSE, as from the close box

bool has_ended(HWND dialog);

} // namespace headless
