#include "edit_control.h"

#include <QKeyEvent>
#include <QMimeData>

EditControl::EditControl(const QString& text, QWidget* dialog) : QPlainTextEdit(text, dialog) {}

bool EditControl::canInsertFromMimeData(const QMimeData* source) const {
    return source != nullptr && source->hasText();
}

void EditControl::insertFromMimeData(const QMimeData* source) {
    if (!canInsertFromMimeData(source))
        return;
    const QString text = source->text();
    if (text.isEmpty())
        return;
    textCursor().insertText(text);
    ensureCursorVisible();
}

void EditControl::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers().testFlag(Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
