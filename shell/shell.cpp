#include "shell.h"

#include "program.h"
#include "shell_texts.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    MessageBoxA(nullptr, program.warning_text, shell_texts::warning_caption, MB_OK);
    InitCommonControls();
    DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_MAIN), nullptr, main_dialog_proc, 0);
    return 0;
}

INT_PTR CALLBACK main_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_CLOSE:
        close_main_dialog(dialog);
        return FALSE;
    case WM_INITDIALOG:
        return on_init_dialog(dialog, wparam, lparam);
    case WM_COMMAND:
        on_command(dialog, LOWORD(wparam), reinterpret_cast<HWND>(lparam), HIWORD(wparam));
        return FALSE;
    default:
        return FALSE;
    }
}

BOOL on_init_dialog(HWND, WPARAM, LPARAM) {
    return TRUE;
}

void close_main_dialog(HWND dialog) {
    EndDialog(dialog, 0);
}

// Only the control id counts: any notification from Calculate runs the calculation, and
// IDOK/IDCANCEL from the dialog manager are ignored, so Enter and Esc never close the dialog.
void on_command(HWND dialog, int id, HWND, UINT) {
    if (id == ID_CALCULATE)
        program.on_calculate(dialog);
    else if (program.help_button_id != 0 && id == program.help_button_id)
        MessageBoxA(nullptr, program.help_text, program.help_caption, MB_OK);
}
