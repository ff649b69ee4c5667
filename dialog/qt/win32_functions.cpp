// The Windows dialog functions the calculators call, on top of Qt.
#include "gbk_qstring.h"
#include "message_box.h"
#include "template_controls.h"
#include "template_dialog.h"

#include <algorithm>
#include <cstring>

namespace {

// A resource named by number, as MAKEINTRESOURCEA makes it; 0 for a name given as text.
int resource_id(LPCSTR name) {
    const auto value = reinterpret_cast<UINT_PTR>(name);
    return value <= 0xFFFF ? static_cast<int>(value) : 0;
}

QWidget* dialog_control(HWND dialog, int id) {
    TemplateDialog* d = TemplateDialog::from_handle(dialog);
    return d != nullptr ? d->control(id) : nullptr;
}

} // namespace

// The owner is not used: the calculators open their dialog with none, and a dialog without
// an owner blocks no other window.
INT_PTR DialogBoxParamA(HINSTANCE, LPCSTR template_name, HWND, DLGPROC procedure,
                        LPARAM init_param) {
    const DialogTemplate* dialog_template = find_dialog_template(resource_id(template_name));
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
    if (max_count <= 0)
        return 0;
    const QWidget* control = dialog_control(dialog, id);
    const std::string text = control != nullptr ? control_text(*control) : std::string();
    const std::size_t copied = std::min(text.size(), static_cast<std::size_t>(max_count - 1));
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
    return static_cast<UINT>(copied);
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    const QWidget* control = dialog_control(dialog, id);
    return control != nullptr && is_button_checked(*control) ? BST_CHECKED : BST_UNCHECKED;
}

// Every box has one OK button (MB_OK), so the answer is always IDOK.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT) {
    run_message_box(TemplateDialog::from_handle(owner), from_gbk(text != nullptr ? text : ""),
                    from_gbk(caption != nullptr ? caption : ""));
    return IDOK;
}

// Qt's controls need no registration.
void InitCommonControls() {}
