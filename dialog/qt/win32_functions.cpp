// The Windows dialog functions the calculators call, on top of Qt.
#include "dialog_font.h"
#include "dialog_rules.h"
#include "gbk_qstring.h"
#include "message_box.h"
#include "template_controls.h"
#include "template_dialog.h"

#include <QApplication>
#include <QTimer>

#include <optional>
#include <utility>

namespace {

// The one cursor a calculator loads; the arrow is null.
HCURSOR wait_cursor() {
    static char hourglass;
    return reinterpret_cast<HCURSOR>(&hourglass);
}

QWidget* dialog_control(HWND dialog, int id) {
    TemplateDialog* d = TemplateDialog::from_handle(dialog);
    return d != nullptr ? d->control(id) : nullptr;
}

void run_gbk_box(HWND owner, LPCSTR text, LPCSTR caption, const std::optional<QFont>& text_font) {
    run_message_box(TemplateDialog::from_handle(owner), from_gbk(text != nullptr ? text : ""),
                    from_gbk(caption != nullptr ? caption : ""), text_font);
}

} // namespace

// The owner is not used: the calculators open their dialog with none, and a dialog without
// an owner blocks no other window.
INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR template_name, HWND, DLGPROC procedure,
                        LPARAM init_param) {
    const DialogTemplate* dialog_template = find_dialog_template(instance, template_name);
    if (dialog_template == nullptr)
        return -1;
    const auto dialog = TemplateDialog::create(*dialog_template, procedure);
    if (dialog == nullptr)
        return -1;
    return dialog->run(init_param);
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
    TemplateDialog* d = TemplateDialog::from_handle(dialog);
    if (d == nullptr)
        return FALSE;
    d->end(result);
    return TRUE;
}

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int max_count) {
    const QWidget* control = dialog_control(dialog, id);
    return copy_item_text(control != nullptr ? control_text(*control) : std::string(), buffer,
                          max_count);
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM, LPARAM) {
    const QWidget* control = dialog_control(dialog, id);
    if (message != WM_GETTEXTLENGTH || control == nullptr)
        return 0;
    return static_cast<LRESULT>(control_text(*control).size());
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    const QWidget* control = dialog_control(dialog, id);
    return control != nullptr && is_button_checked(*control) ? BST_CHECKED : BST_UNCHECKED;
}

// Every box has one OK button (MB_OK), so the answer is always IDOK.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT) {
    run_gbk_box(owner, text, caption, std::nullopt);
    return IDOK;
}

void MessageBoxFixedPitchA(HWND owner, LPCSTR text, LPCSTR caption) {
    run_gbk_box(owner, text, caption, fixed_pitch_font());
}

LONG_PTR SetWindowLongPtrA(HWND dialog, int index, LONG_PTR value) {
    TemplateDialog* d = TemplateDialog::from_handle(dialog);
    if (d == nullptr || index != DWLP_USER)
        return 0;
    return std::exchange(d->user_data, value);
}

LONG_PTR GetWindowLongPtrA(HWND dialog, int index) {
    const TemplateDialog* d = TemplateDialog::from_handle(dialog);
    return d != nullptr && index == DWLP_USER ? d->user_data : 0;
}

// Qt's controls need no registration.
void InitCommonControls() {}

HCURSOR LoadCursorA(HINSTANCE, LPCSTR name) {
    return name == IDC_WAIT ? wait_cursor() : nullptr;
}

// The next turn of an event loop, a box's or the dialog's, puts the cursor back, as the next
// message does on Windows.
HCURSOR SetCursor(HCURSOR cursor) {
    static HCURSOR shown = nullptr;
    if (cursor == wait_cursor() && shown != wait_cursor()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QTimer::singleShot(0, [] {
            shown = nullptr;
            QApplication::restoreOverrideCursor();
        });
    }
    return std::exchange(shown, cursor);
}
