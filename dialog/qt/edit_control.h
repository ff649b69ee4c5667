// The multi-line edit box of a dialog, with the pastes of a Windows edit control; its dialog
// takes Ctrl+Enter from it.
#pragma once

#include <QPlainTextEdit>

class EditControl : public QPlainTextEdit {
  public:
    explicit EditControl(const QString& text, QWidget* dialog);

  protected:
    // Only text is pasted, and a clipboard or selection with nothing in it pastes nothing;
    // Qt's own paste falls over on an empty one in some releases. A copied message box pastes
    // as its text alone, and a paste that ends the matrix leaves no final line break.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    // Qt's layout keeps the widest line's width until that very line is laid out again, so
    // deleting the wide last rows left a scroll range into blank space; it is taken from the
    // lines that are left whenever lines go.
    void forget_removed_widths();

    int block_count_ = 1;
};
