#include "template_dialog.h"

#include "dialog_rules.h"
#include "gbk_qstring.h"
#include "template_controls.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>
#include <optional>

namespace {

// The dialogs now open, for checking the handles the program passes back.
std::vector<TemplateDialog*>& open_dialogs() {
    static std::vector<TemplateDialog*> dialogs;
    return dialogs;
}

Qt::WindowFlags window_flags(DWORD style) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if ((style & WS_MINIMIZEBOX) != 0)
        flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

} // namespace

std::unique_ptr<TemplateDialog> TemplateDialog::create(const DialogTemplate& dialog_template,
                                                       DLGPROC procedure) {
    std::unique_ptr<TemplateDialog> dialog(new TemplateDialog(dialog_template, procedure));
    if (!dialog->add_controls())
        return nullptr;
    return dialog;
}

TemplateDialog::TemplateDialog(const DialogTemplate& dialog_template, DLGPROC procedure)
    : QWidget(nullptr, window_flags(dialog_template.style)), template_(dialog_template),
      procedure_(procedure) {
    setWindowTitle(from_gbk(dialog_template.caption));
    setFont(dialog_font(dialog_template.font_face, dialog_template.font_points));
    units_ = base_units(font());
    setFixedSize(to_pixels(units_, 0, 0, dialog_template.width, dialog_template.height).size());
    open_dialogs().push_back(this);
}

TemplateDialog::~TemplateDialog() {
    std::erase(open_dialogs(), this);
}

TemplateDialog* TemplateDialog::from_handle(HWND handle) {
    for (TemplateDialog* dialog : open_dialogs())
        if (dialog->handle() == handle)
            return dialog;
    return nullptr;
}

HWND TemplateDialog::handle() {
    return reinterpret_cast<HWND>(this);
}

// Controls are made in template order, and each goes below the ones before it: the first
// control is on top, as in a Windows dialog. The focus chain is the dialog rules' tab order.
bool TemplateDialog::add_controls() {
    for (const ControlTemplate& control : template_.controls) {
        QWidget* widget = create_control(template_, control, this);
        if (widget == nullptr)
            return false;
        widget->setGeometry(to_pixels(units_, control.x, control.y, control.width, control.height));
        widget->lower();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            connect(button, &QAbstractButton::clicked, this,
                    [this, id = control.id] { send_command(id); });
        widget->installEventFilter(this);
        controls_.push_back({&control, widget});
    }
    QWidget* previous = nullptr;
    for (const int id : tab_order(template_)) {
        QWidget* next = control(id);
        if (previous != nullptr)
            setTabOrder(previous, next);
        previous = next;
    }
    return true;
}

INT_PTR TemplateDialog::run(LPARAM init_param) {
    const bool set_focus = deliver(WM_INITDIALOG, 0, init_param) != FALSE;
    if (ended_)
        return result_;
    show();
    if ((template_.style & DS_CENTER) != 0)
        centre_on_screen();
    activateWindow();
    if (QWidget* first = first_tab_stop(); set_focus && first != nullptr)
        first->setFocus(Qt::TabFocusReason);
    loop_.exec();
    return result_;
}

void TemplateDialog::end(INT_PTR result) {
    ended_ = true;
    result_ = result;
    hide();
    loop_.exit();
}

QWidget* TemplateDialog::control(int id) const {
    const auto found = std::ranges::find_if(
        controls_, [id](const Control& c) { return c.control_template->id == id; });
    return found == controls_.end() ? nullptr : found->widget;
}

// The whole window, frame included, goes to the middle of the work area; a window manager
// that has not framed the window yet gets the client area centred instead.
void TemplateDialog::centre_on_screen() {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    move(pos() + area.center() - frameGeometry().center());
}

INT_PTR TemplateDialog::deliver(UINT message, WPARAM wparam, LPARAM lparam) {
    return procedure_(handle(), message, wparam, lparam);
}

// Controls have no window handles here, so lParam is always null; BN_CLICKED is 0.
void TemplateDialog::send_command(int id) {
    deliver(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), 0);
}

// The close box asks the procedure, which decides whether the dialog ends.
void TemplateDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    deliver(WM_CLOSE, 0, 0);
}

bool TemplateDialog::press_for_enter(const QKeyEvent& key, int id) {
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    const std::optional<int> command =
        enter_key_command(template_, id, key.modifiers().testFlag(Qt::ControlModifier));
    if (command)
        send_command(*command);
    return command.has_value();
}

// Qt's push buttons would click themselves on Ctrl+Enter too, and its other controls know no
// default button: the rules decide for each, and a key they leave to the control (Enter in an
// edit box) goes on to it.
bool TemplateDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto found = std::ranges::find_if(
        controls_, [watched](const Control& c) { return c.widget == watched; });
    return found != controls_.end() &&
           press_for_enter(static_cast<const QKeyEvent&>(*event), found->control_template->id);
}

// Keys that reach the dialog itself: Enter as the dialog rules say, Esc sends IDCANCEL.
void TemplateDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        press_for_enter(*event, -1);
        break;
    case Qt::Key_Escape:
        send_command(IDCANCEL);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

QWidget* TemplateDialog::first_tab_stop() const {
    const ControlTemplate* first = ::first_tab_stop(template_);
    return first == nullptr ? nullptr : control(first->id);
}
