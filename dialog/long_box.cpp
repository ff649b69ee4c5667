/*
 * Holds the one template of the long box, a resizable dialog with an OK button and a scrolling
 * text, and hands it out by reference.
 */
#include "long_box.h"

#include "control_styles.h"
#include "dialog_texts.h"

namespace {

using namespace control_style;

inline constexpr DWORD text_view =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP;

inline constexpr int width = 200, height = 100;
// With a margin of 7 and a button of 50 by 14, OK stands at 200 - 7 - 50 = 143 and 100 - 7 - 14 =
// 79, which leaves the text 186 by 65.
inline constexpr int button_left = width - long_box_margin - long_box_button_width;
inline constexpr int button_top = height - long_box_margin - long_box_button_height;

// Laid out again to the text's size as it opens, so only the proportions matter here.
const DialogTemplate long_box{
    IDD_LONG_BOX,
    "",
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME | DS_CENTER | DS_SETFONT,
    width,
    height,
    dialog_texts::song_face,
    9,
    false,
    {
        {IDOK, "BUTTON", "OK", default_push_button, button_left, button_top, long_box_button_width,
         long_box_button_height},
        {ID_LONG_BOX_TEXT, long_box_text_class, "", text_view, long_box_margin, long_box_margin,
         width - 2 * long_box_margin, button_top - 2 * long_box_margin},
    }};

} // namespace

const DialogTemplate& long_box_template() {
    return long_box;
}
