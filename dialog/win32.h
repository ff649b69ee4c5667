// The handful of Windows user-interface names the calculators use. On Windows they come
// from the platform's own headers, and those that carry text from our Windows layer;
// elsewhere they are declared here with the same values and provided by one of this project's
// dialog layers (Qt, the web page, or headless for tests).
//
// What a dialog layer provides: the functions declared at the end of this file, and start-up
// code that calls the program's WinMain as the C run-time does on Windows. DialogBoxParamA
// finds the template with find_dialog_template and follows the rules of dialog_rules.h, as
// every layer does; the dialog procedure and its init parameter come from the program, and
// the value set with SetWindowLongPtrA(DWLP_USER) is kept for each dialog until it is gone.
#pragma once

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX // keeps std::min and std::max usable
#endif
#include <windows.h>

#include <commctrl.h> // after windows.h, whose types it uses

// USER32's ANSI functions read and write texts in the system's code page, which is 936 only
// where Windows runs in Chinese (PRC). The functions that carry the programs' GBK texts are
// therefore our Windows layer's (dialog/windows): each converts with code page 936 and calls
// USER32's wide function, so its windows are Unicode windows. The names the programs call
// are mapped onto them here, as <windows.h> maps MessageBox onto MessageBoxA.
namespace gbk_user32 {
INT_PTR dialog_box_param(HINSTANCE instance, LPCSTR template_name, HWND owner, DLGPROC procedure,
                         LPARAM init_param);
UINT get_dlg_item_text(HWND dialog, int id, LPSTR buffer, int max_count);
int message_box(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
LRESULT send_dlg_item_message(HWND dialog, int id, UINT message, WPARAM wparam, LPARAM lparam);
} // namespace gbk_user32
#define DialogBoxParamA gbk_user32::dialog_box_param
#define GetDlgItemTextA gbk_user32::get_dlg_item_text
#define MessageBoxA gbk_user32::message_box
#define SendDlgItemMessageA gbk_user32::send_dlg_item_message
#else
#include <cstdint>

#define WINAPI
#define CALLBACK

using BOOL = int;
using UINT = unsigned int;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using INT_PTR = std::intptr_t;
using LONG_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using LPSTR = char*;
using LPCSTR = const char*;

struct HWND__;
using HWND = HWND__*;
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
struct HICON__;
using HCURSOR = HICON__*;

using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

inline constexpr UINT WM_GETTEXTLENGTH = 0x000E;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_INITDIALOG = 0x0110;
inline constexpr UINT WM_COMMAND = 0x0111;

inline constexpr UINT MB_OK = 0x00000000;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr WORD BN_CLICKED = 0;
inline constexpr UINT BST_UNCHECKED = 0;
inline constexpr UINT BST_CHECKED = 1;
inline constexpr int SW_SHOWNORMAL = 1;
// The dialog's own slot after the message result and the dialog procedure.
inline constexpr int DWLP_USER = static_cast<int>(sizeof(LPARAM) + sizeof(DLGPROC));

// Window and control styles, with the values of the Windows headers.
inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_DISABLED = 0x08000000;
inline constexpr DWORD WS_CAPTION = 0x00C00000;
inline constexpr DWORD WS_BORDER = 0x00800000;
inline constexpr DWORD WS_VSCROLL = 0x00200000;
inline constexpr DWORD WS_HSCROLL = 0x00100000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
inline constexpr DWORD WS_GROUP = 0x00020000;
inline constexpr DWORD WS_THICKFRAME = 0x00040000;
inline constexpr DWORD WS_TABSTOP = 0x00010000;
inline constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
inline constexpr DWORD DS_SETFONT = 0x00000040;
inline constexpr DWORD DS_MODALFRAME = 0x00000080;
inline constexpr DWORD DS_CENTER = 0x00000800;
inline constexpr DWORD BS_PUSHBUTTON = 0x00000000;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x00000001;
inline constexpr DWORD BS_AUTOCHECKBOX = 0x00000003;
inline constexpr DWORD BS_AUTORADIOBUTTON = 0x00000009;
inline constexpr DWORD BS_GROUPBOX = 0x00000007;
inline constexpr DWORD BS_FLAT = 0x00008000;
inline constexpr DWORD BS_TYPEMASK = 0x0000000F;
inline constexpr DWORD ES_MULTILINE = 0x00000004;
inline constexpr DWORD ES_AUTOVSCROLL = 0x00000040;
inline constexpr DWORD ES_AUTOHSCROLL = 0x00000080;
inline constexpr DWORD ES_WANTRETURN = 0x00001000;

constexpr WORD LOWORD(UINT_PTR value) {
    return static_cast<WORD>(value & 0xFFFF);
}
constexpr WORD HIWORD(UINT_PTR value) {
    return static_cast<WORD>((value >> 16) & 0xFFFF);
}
inline LPCSTR MAKEINTRESOURCEA(WORD id) {
    return reinterpret_cast<LPCSTR>(static_cast<UINT_PTR>(id));
}
// The system's hourglass cursor, for LoadCursorA with no instance.
inline const LPCSTR IDC_WAIT = MAKEINTRESOURCEA(32514);
constexpr WPARAM MAKEWPARAM(WORD low, WORD high) {
    return static_cast<WPARAM>(low) | (static_cast<WPARAM>(high) << 16);
}

INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR template_name, HWND owner, DLGPROC procedure,
                        LPARAM init_param);
BOOL EndDialog(HWND dialog, INT_PTR result);
UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int max_count);
UINT IsDlgButtonChecked(HWND dialog, int id);
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
// Only WM_GETTEXTLENGTH: the length of the control's text in bytes, or more, never less, as
// Windows answers it for a text that is converted on its way; 0 for any other message.
LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wparam, LPARAM lparam);
// Only DWLP_USER of a dialog: the value the program keeps there; the previous one is returned.
LONG_PTR SetWindowLongPtrA(HWND dialog, int index, LONG_PTR value);
LONG_PTR GetWindowLongPtrA(HWND dialog, int index);
void InitCommonControls();
HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);
// Shows the cursor until the thread next takes its messages, which puts up the cursor of the
// window under the mouse again; returns the cursor shown before.
HCURSOR SetCursor(HCURSOR cursor);

// The program's entry point, called by the layer's start-up code as the C run-time does on
// Windows.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command_line, int show);
#endif

// Not a Windows function, but every layer's to provide, the Windows layer's too: MessageBoxA's
// box with MB_OK for a text whose columns are aligned by blanks (a calculation's working),
// always in the box that scrolls both ways (on Windows the long box, dialog/long_box.h) and in
// a fixed-pitch font that has the Chinese glyphs.
void MessageBoxFixedPitchA(HWND owner, LPCSTR text, LPCSTR caption);
