#include "edit_control.h"

#include "dialog_rules.h"

#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

EditControl::EditControl(const QString& text, QWidget* dialog)
    : QPlainTextEdit(text, dialog), block_count_(document()->blockCount()) {
    connect(document(), &QTextDocument::contentsChanged, this, &EditControl::forget_removed_widths);
}

void EditControl::forget_removed_widths() {
    const int blocks = document()->blockCount();
    const bool lines_went = blocks < block_count_;
    block_count_ = blocks;
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(document()->documentLayout());
    if (!lines_went || layout == nullptr || lineWrapMode() != NoWrap)
        return;
    // Lines not laid out yet are measured when they are, and widen the range then.
    QTextBlock widest;
    qreal widest_width = 0;
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        const qreal width = block.layout()->lineCount() > 0 ? block.layout()->maximumWidth() : 0;
        if (width > widest_width) {
            widest_width = width;
            widest = block;
        }
    }
    const qreal margins = 2 * document()->documentMargin();
    if (layout->documentSize().width() <= widest_width + margins + 1)
        return;
    // A change of wrap mode is Qt's one public way to make the layout forget every width; the
    // lines are laid out again as they are shown, the widest left at once.
    const int scrolled = horizontalScrollBar()->value();
    setLineWrapMode(WidgetWidth);
    setLineWrapMode(NoWrap);
    if (widest.isValid())
        layout->blockBoundingRect(widest);
    horizontalScrollBar()->setValue(scrolled);
}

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
