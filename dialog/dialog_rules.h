// The rules of the Windows dialog manager that every dialog layer of ours follows alike, written
// once: how a resource is named, how GetDlgItemTextA copies a text, which radio buttons form a
// group. Free of any toolkit, so each layer (headless, Qt, ...) uses the same answers.
#pragma once

#include "dialog_template.h"
#include "win32.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// IS_INTRESOURCE: a name whose value fits in 16 bits is a number made by MAKEINTRESOURCEA;
// any other value points to a text name.
bool is_int_resource(LPCSTR name);

// The instance handle under which the dialog functions find a program's dialog template. On
// Windows that is the executable `module` itself, whose resources a build step wrote from the
// same template; the template is kept beside it for what the dialog manager does not tell (the
// default button that Ctrl+Enter presses). Our own dialog layers have no executables that hold
// resources: there the handle stands for the template, and find_dialog_template reads it back.
HINSTANCE resource_instance(HINSTANCE module, const DialogTemplate& main_dialog);

// What DialogBoxParamA loads: the dialog template `name` (MAKEINTRESOURCEA of its id) of the
// program behind `instance`; nullptr when it has no such dialog or the name is a text.
const DialogTemplate* find_dialog_template(HINSTANCE instance, LPCSTR name);

// GetDlgItemTextA's copy of a control's text: at most max_count - 1 bytes and a terminating
// zero. Returns the bytes copied, zero included not; writes nothing when max_count <= 0.
UINT copy_item_text(std::string_view text, LPSTR buffer, int max_count);

bool is_auto_radio_button(const ControlTemplate& control);
// A click toggles it; it starts unchecked and is a tab stop of its own.
bool is_auto_check_box(const ControlTemplate& control);

// The command that Enter sends from a control that leaves the key alone: the first button
// styled BS_DEFPUSHBUTTON, IDOK when there is none.
int default_button_id(const DialogTemplate& dialog);

// The command Enter sends while the control `focused_id` has the focus, with Ctrl held down
// or not; nothing when the key is the control's own. Enter breaks the line in a multi-line
// edit box that wants it (ES_WANTRETURN) and presses a focused push button itself, as the
// dialog manager makes the focused push button the default one; Ctrl+Enter presses the
// template's default button from every control, so a matrix typed can be calculated without
// leaving its box. From any other control (or none) both press the default button.
std::optional<int> enter_key_command(const DialogTemplate& dialog, int focused_id,
                                     bool control_key);

// The controls in the order Tab visits them, on every layer: the order a reader takes them in,
// columns from left to right, each from top to bottom, where a column is a run of controls
// (by their left edges) whose horizontal extents overlap. Group boxes and the controls without
// WS_VISIBLE are left out. The auto radio buttons of a group stand together, at the place of
// its first button in that order; they are one stop (the checked one, else the first), and
// the arrow keys move and check within the group, as Windows' dialog manager does.
std::vector<int> tab_order(const DialogTemplate& dialog);

// The control focused when the dialog opens, if WM_INITDIALOG asks for it: the first in tab
// order that is a tab stop and enabled (the matrix box of every calculator); nullptr when
// there is none.
const ControlTemplate* first_tab_stop(const DialogTemplate& dialog);

// The auto radio buttons of the group the control `id` stands in, itself included, in
// template order. A group starts at the first control or at one with WS_GROUP and runs to the
// next control with WS_GROUP; a click on an auto radio button clears the others of its group.
std::vector<int> radio_group(const DialogTemplate& dialog, int id);

// Whether Tab stops at the auto radio button `id` while none of its group is checked: it is
// the group's first enabled button in tab order.
bool is_radio_group_first_stop(const DialogTemplate& dialog, int id);

// Where an arrow key moves from the auto radio button `id`: the next enabled button of its
// group in tab order (the previous one with `backwards`), round from the last to the first;
// `id` itself when no other is enabled.
int next_in_radio_group(const DialogTemplate& dialog, int id, bool backwards);

// The label of a message box's OK button, as MessageBoxA's own reads: "确定" (GBK) under a
// Chinese user interface, "OK" under any other.
const char* message_box_ok_text(bool chinese_user_interface);

// What Ctrl+C in a message box puts on the clipboard: the caption, the text and the button's
// label followed by three spaces, each after a dashed line, and a last dashed line; every line
// ends with `line_break`. The text itself goes as it stands.
std::string message_box_clipboard_text(std::string_view caption, std::string_view text,
                                       std::string_view button, std::string_view line_break);

// What a paste into a matrix edit box inserts. A text in message_box_clipboard_text's form
// (with "\n" or "\r\n" breaks) gives the box's text alone, so a copied result pastes as a
// matrix; and where nothing but blanks follows the insertion point (`text_follows` false),
// the line breaks that end the paste are dropped, so that the box ends with the last row, as
// the start-up warning asks. Works on any ASCII-compatible encoding (GBK, UTF-8): it looks at
// ASCII bytes only.
std::string pasted_text(std::string_view clipboard, bool text_follows);
