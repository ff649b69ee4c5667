// MessageBoxA's box: plain text, a caption and one OK button, shown until the user
// dismisses it.
#pragma once

#include <QString>

class QWidget;

// Returns when the box is dismissed. A box with an owner blocks only that window; a box with
// no owner blocks nothing, so the dialog stays usable and a further press runs to its end
// inside this box's event loop, as on Windows.
void run_message_box(QWidget* owner, const QString& text, const QString& caption);
