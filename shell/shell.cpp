#include "shell.h"

#include "dialog_rules.h"
#include "shell_texts.h"

int run_calculator(HINSTANCE instance, const Program& program) {
    MessageBoxA(nullptr, program.warning_text, shell_texts::warning_caption, MB_OK);
    InitCommonControls();
    DialogBoxParamA(resource_instance(instance, program.main_dialog), MAKEINTRESOURCEA(IDD_MAIN),
                    nullptr, main_dialog_proc, reinterpret_cast<LPARAM>(&program));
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

// The dialog keeps its program in its own DWLP_USER slot, so the frame holds no state and
// dialogs of different programs can be open at once.
BOOL on_init_dialog(HWND dialog, WPARAM, LPARAM program) {
    SetWindowLongPtrA(dialog, DWLP_USER, program);
    return TRUE;
}

void close_main_dialog(HWND dialog) {
    EndDialog(dialog, 0);
}

// Only the control id counts: any notification from Calculate runs the calculation, and
// IDOK/IDCANCEL from the dialog manager are ignored, so Enter and Esc never close the dialog.
void on_command(HWND dialog, int id, HWND, UINT) {
    const auto& program = *reinterpret_cast<const Program*>(GetWindowLongPtrA(dialog, DWLP_USER));
    if (id == ID_CALCULATE) {
        // The press computes on this thread; the hourglass stays until its box takes messages.
        SetCursor(LoadCursorA(nullptr, IDC_WAIT));
        program.on_calculate(dialog);
    } else if (program.help_button_id != 0 && id == program.help_button_id)
        MessageBoxA(nullptr, program.help_text, program.help_caption, MB_OK);
}
