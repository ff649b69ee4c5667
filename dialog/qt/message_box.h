// MessageBoxA's box: a caption, plain text and one OK button, shown until the user dismisses
// it. The text is shown as typed, each line one line, in a read-only view that scrolls both
// ways when the box would not fit its screen.
#pragma once

#include "qt_text_view.h"

#include <QDialog>
#include <QFont>
#include <QString>

#include <optional>

class QPushButton;

class MessageBoxWindow : public QDialog {
  public:
    // The text is in the owner's font unless `text_font` is given.
    MessageBoxWindow(QWidget* owner, const QString& text, const QString& caption,
                     const std::optional<QFont>& text_font = std::nullopt);

    QString text() const;
    QPushButton* ok_button() const { return ok_button_; }
    TextView* text_view() const { return text_view_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QSize wanted_size() const;

    TextView* text_view_;
    QPushButton* ok_button_;
};

// Returns when the box is dismissed. A box with an owner blocks only that window; a box with
// no owner blocks nothing, so the dialog stays usable and a further press runs to its end
// inside this box's event loop, as on Windows.
void run_message_box(QWidget* owner, const QString& text, const QString& caption,
                     const std::optional<QFont>& text_font = std::nullopt);

// "确定" when the user's messages are Chinese (LC_ALL, LC_MESSAGES or LANG, the first one
// set, starts with "zh"), "OK" otherwise, as Windows labels its boxes' button.
QString ok_button_text();
