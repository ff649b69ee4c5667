// The page the dialogs are drawn on (dialog_layer.js), as the dialog layer sees it. Dialogs
// and boxes are known to the page by number; texts cross as GBK bytes. The page only draws
// and reports what the user does: every rule of the dialog manager is worked out here, in
// C++, and handed to it as plain values.
#pragma once

#include "dialog_template.h"

#include <string>
#include <string_view>

namespace page {

// The page's own numbers for these (page_events.js).
enum class EventKind { command = 1, close = 2, box_dismissed = 3, cancel = 4 };

// What the user did: a command from a dialog's control, the close box of a dialog, a message
// box dismissed, or Esc in a dialog. `target` is the dialog's or the box's number.
struct Event {
    EventKind kind;
    int target;
    int id;
};

// Waits, with the program's stack suspended, until the user does something.
Event next_event();

// Builds the dialog's window, hidden; false when a control has a class or type the page does
// not draw.
bool create_dialog(int dialog, const DialogTemplate& dialog_template);
// `focus` is the id of the control to focus, 0 for none.
void show_dialog(int dialog, int focus);
void remove_dialog(int dialog);

// The control's text as GetDlgItemTextA gives it: code page 936, line breaks as CR LF.
std::string control_text(int dialog, int id);
// The length of control_text's answer, without the text.
std::size_t control_text_size(int dialog, int id);
bool is_checked(int dialog, int id);

// A box with one OK button, labelled in the browser's language; `owner` is 0 for a box without an
// owner, else the dialog it makes inert while it is open. Its dismissal comes back as an event.
// `fixed_pitch`: MessageBoxFixedPitchA's box, its text in a fixed-pitch font, lines never wrapped.
void show_box(int box, int owner, std::string_view text, std::string_view caption,
              bool fixed_pitch);

void end_program();

} // namespace page
