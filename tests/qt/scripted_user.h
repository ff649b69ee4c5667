// Plays the user for the windows that code under test opens and runs synchronously (a
// dialog's or a box's own event loop): each window, once on screen, is handed to the test's
// callback and then always closed, so a failing check never leaves a test waiting.
#pragma once

#include "message_box.h"
#include "template_dialog.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

struct SeenBox {
    QString caption;
    QString text;
    QWidget* owner;
    Qt::WindowModality modality;
};

class ScriptedUser : public QObject {
  public:
    // Runs once a dialog is on screen with its focus set; the dialog is closed afterwards
    // through its close box.
    std::function<void(TemplateDialog& dialog)> on_dialog;
    // Runs while a box is on screen; the box is then dismissed with OK. A box the callback
    // opens itself is answered the same way, inside it.
    std::function<void(MessageBoxWindow& box)> while_box_open;

    ScriptedUser();
    ~ScriptedUser() override;
    ScriptedUser(const ScriptedUser&) = delete;
    ScriptedUser& operator=(const ScriptedUser&) = delete;

    // Every box shown so far, in the order they came up.
    const std::vector<SeenBox>& boxes() const { return boxes_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void play_dialog(QPointer<TemplateDialog> dialog);
    void answer_box(QPointer<MessageBoxWindow> box);

    std::vector<SeenBox> boxes_;
};

// The centre of a control in its dialog's window, for clicks through the window handle.
QPoint centre_in_dialog(const TemplateDialog& dialog, int id);
// A left click as the window system delivers it, so a modal box can block it.
void click_through_window(TemplateDialog& dialog, int id);
// A left click made by the user through the X server (xdotool), at the control's place on
// screen: the program sees it only when an event loop next reads the window system's queue.
void click_through_x_server(QWidget* control);
// Text as an input method commits it.
void commit_text(QWidget* edit, const QString& text);
