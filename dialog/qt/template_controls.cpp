#include "template_controls.h"

#include "dialog_rules.h"
#include "edit_control.h"
#include "gbk_qstring.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// An auto radio button: a click always checks it and clears the other auto radio buttons of
// its group. Qt's exclusive groups cannot return to "none checked", which is how every dialog
// starts. The group is one tab stop, the checked button once there is one; the arrow keys
// move round the group and check the button they come to, as Windows' dialog manager does.
class AutoRadioButton : public QRadioButton {
  public:
    AutoRadioButton(const QString& text, const DialogTemplate& dialog_template, int id,
                    QWidget* dialog)
        : QRadioButton(text, dialog), template_(dialog_template), id_(id),
          group_(radio_group(dialog_template, id)) {
        setAutoExclusive(false);
    }

  protected:
    void nextCheckState() override {
        for (AutoRadioButton* other : group()) {
            other->setChecked(false);
            other->setFocusPolicy(Qt::ClickFocus);
        }
        setChecked(true);
        setFocusPolicy(Qt::StrongFocus);
    }

    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left &&
            key != Qt::Key_Right) {
            QRadioButton::keyPressEvent(event);
            return;
        }
        const int next =
            next_in_radio_group(template_, id_, key == Qt::Key_Up || key == Qt::Key_Left);
        for (AutoRadioButton* other : group())
            if (other->id_ == next && other != this) {
                other->setFocus(Qt::OtherFocusReason);
                other->click();
            }
    }

  private:
    std::vector<AutoRadioButton*> group() const {
        std::vector<AutoRadioButton*> members;
        for (AutoRadioButton* other :
             parentWidget()->findChildren<AutoRadioButton*>(Qt::FindDirectChildrenOnly))
            if (std::ranges::find(group_, other->id_) != group_.end())
                members.push_back(other);
        return members;
    }

    const DialogTemplate& template_;
    int id_;
    std::vector<int> group_;
};

// Group boxes only frame and label; clicks go through to whatever lies beneath.
QWidget* create_group_box(const ControlTemplate& control, QWidget* dialog) {
    auto* box = new QGroupBox(from_gbk(control.text), dialog);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// Every push button answers Enter while it has the focus, as the dialog manager makes the
// focused push button the default one.
QWidget* create_push_button(const ControlTemplate& control, QWidget* dialog) {
    auto* button = new QPushButton(from_gbk(control.text), dialog);
    button->setAutoDefault(true);
    button->setDefault((control.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    return button;
}

QWidget* create_button(const DialogTemplate& dialog_template, const ControlTemplate& control,
                       QWidget* dialog) {
    switch (control.style & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
        return create_push_button(control, dialog);
    case BS_AUTOCHECKBOX:
        return new QCheckBox(from_gbk(control.text), dialog);
    case BS_AUTORADIOBUTTON:
        return new AutoRadioButton(from_gbk(control.text), dialog_template, control.id, dialog);
    case BS_GROUPBOX:
        return create_group_box(control, dialog);
    default:
        return nullptr;
    }
}

Qt::ScrollBarPolicy scroll_bar(DWORD style, DWORD scroll_style) {
    return (style & scroll_style) != 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
}

// A multi-line edit box: Enter breaks the line (ES_WANTRETURN), Ctrl+Enter presses the
// default button, Tab leaves the box, lines never wrap (ES_AUTOHSCROLL) and the box scrolls
// to follow the caret. The dialog manager draws WS_BORDER as a sunken client edge.
QWidget* create_edit(const ControlTemplate& control, QWidget* dialog) {
    if ((control.style & ES_MULTILINE) == 0)
        return nullptr;
    auto* edit = new EditControl(from_gbk(control.text), dialog);
    edit->setTabChangesFocus(true);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setVerticalScrollBarPolicy(scroll_bar(control.style, WS_VSCROLL));
    edit->setHorizontalScrollBarPolicy(scroll_bar(control.style, WS_HSCROLL));
    if ((control.style & WS_BORDER) == 0)
        edit->setFrameStyle(QFrame::NoFrame);
    return edit;
}

QWidget* create_widget(const DialogTemplate& dialog_template, const ControlTemplate& control,
                       QWidget* dialog) {
    if (std::strcmp(control.window_class, "BUTTON") == 0)
        return create_button(dialog_template, control, dialog);
    if (std::strcmp(control.window_class, "EDIT") == 0)
        return create_edit(control, dialog);
    return nullptr;
}

} // namespace

QWidget* create_control(const DialogTemplate& dialog_template, const ControlTemplate& control,
                        QWidget* dialog) {
    QWidget* widget = create_widget(dialog_template, control, dialog);
    if (widget == nullptr)
        return nullptr;
    const bool tab_stop =
        (control.style & WS_TABSTOP) != 0 ||
        (is_auto_radio_button(control) && is_radio_group_first_stop(dialog_template, control.id));
    if (widget->focusPolicy() != Qt::NoFocus)
        widget->setFocusPolicy(tab_stop ? Qt::StrongFocus : Qt::ClickFocus);
    widget->setEnabled((control.style & WS_DISABLED) == 0);
    widget->setVisible((control.style & WS_VISIBLE) != 0);
    return widget;
}

std::string control_text(const QWidget& control) {
    QString text;
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(&control))
        text = edit->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    else if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        text = button->text();
    else if (const auto* box = qobject_cast<const QGroupBox*>(&control))
        text = box->title();
    return to_gbk(text);
}

bool is_button_checked(const QWidget& control) {
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    return button != nullptr && button->isChecked();
}
