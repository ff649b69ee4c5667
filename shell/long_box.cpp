/*
 * Defines the long box's template, a text view above an OK button, and hands out a reference to
 * that one constant object. OK ends at 143 + 50 = 193 of 200 across and 79 + 14 = 93 of 100 down,
 * leaving a margin of 7 on both sides.
 */
#include "long_box.h"

#include "control_styles.h"
#include "shell_texts.h"

namespace {

using namespace control_style;

// Horizontal scrolling keeps a long line from wrapping, so matrix rows stay whole; read-only text
// can still be selected and copied.
inline constexpr DWORD text_view = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL |
                                   WS_TABSTOP | ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL |
                                   ES_READONLY;

// Laid out again to the text's size as it opens, so only the proportions matter here.
const DialogTemplate long_box{IDD_LONG_BOX,
                              "",
                              WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME |
                                  DS_CENTER | DS_SETFONT,
                              200,
                              100,
                              shell_texts::song_face,
                              9,
                              false,
                              {
                                  {IDOK, "BUTTON", "OK", default_push_button, 143, 79, 50, 14},
                                  {ID_LONG_BOX_TEXT, "EDIT", "", text_view, 7, 7, 186, 66},
                              }};

} // namespace

const DialogTemplate& long_box_template() {
    return long_box;
}
