#include "edit_control.h"

#include "dialog_rules.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

EditControl::EditControl(const QString& text, QWidget* dialog) : QPlainTextEdit(text, dialog) {}

bool EditControl::canInsertFromMimeData(const QMimeData* source) const {
    return source != nullptr && source->hasText();
}

void EditControl::insertFromMimeData(const QMimeData* source) {
    if (!canInsertFromMimeData(source))
        return;
    QTextCursor cursor = textCursor();
    const bool text_follows =
        !toPlainText().mid(cursor.selectionEnd()).trimmed().isEmpty(); // blanks read as nothing
    const QString text =
        QString::fromStdString(pasted_text(source->text().toStdString(), text_follows));
    if (text.isEmpty())
        return;
    cursor.insertText(text);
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
