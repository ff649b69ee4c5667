// The box a result too large for the screen is shown in where MessageBoxA's own box would run
// past the screen's edges (the Windows layer's choice; dialog/windows/long_box_window.cpp): a
// resizable dialog with the text in a read-only view that scrolls both ways, and one OK button.
// The caption and text are set as it opens. The Windows build writes its template into each
// program's resources beside the main dialog's.
#pragma once

#include "dialog_template.h"

inline constexpr int IDD_LONG_BOX = 201;
inline constexpr int ID_LONG_BOX_TEXT = 1001;
// The window class of the text: the Windows layer's text view, registered before the box opens.
inline constexpr char long_box_text_class[] = "FracmatTextView";

// The layout in dialog units, as a message box has it: a margin around the text and around
// OK, which stands at the bottom right. The template holds it, and the box lays itself out
// again with it to the text's size as it opens and whenever it is resized.
inline constexpr int long_box_margin = 7;
inline constexpr int long_box_button_width = 50;
inline constexpr int long_box_button_height = 14;

const DialogTemplate& long_box_template();
