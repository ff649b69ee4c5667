// The style words the calculators' dialog templates are written with.
#pragma once

#include "win32.h"

namespace control_style {
inline constexpr DWORD default_push_button = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
inline constexpr DWORD push_button = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
inline constexpr DWORD group_box = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
inline constexpr DWORD flat_group_box = group_box | BS_FLAT;
inline constexpr DWORD matrix_edit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL |
                                     WS_TABSTOP | ES_MULTILINE | ES_AUTOHSCROLL | ES_WANTRETURN;
inline constexpr DWORD auto_check_box = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
inline constexpr DWORD auto_radio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
// The main dialog: a centred modal frame with a caption, a system menu and its own font.
inline constexpr DWORD main_dialog =
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT;
} // namespace control_style
