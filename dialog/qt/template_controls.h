// The controls of a dialog template as Qt widgets, each behaving as the Windows dialog manager
// makes the control of that class and style behave.
#pragma once

#include "dialog_template.h"

#include <QWidget>

#include <string>

// The widget for one control of `dialog_template`, a child of `dialog`; nullptr for a class or
// button type that no calculator uses (the dialog then cannot be created, as on Windows).
QWidget* create_control(const DialogTemplate& dialog_template, const ControlTemplate& control,
                        QWidget* dialog);

// The control's text as GetDlgItemTextA gives it: code page 936, line breaks as CR LF.
std::string control_text(const QWidget& control);

bool is_button_checked(const QWidget& control);
