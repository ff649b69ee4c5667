#include "scripted_user.h"

#include <QApplication>
#include <QTest>

ScriptedUser::ScriptedUser() {
    qApp->installEventFilter(this);
}

ScriptedUser::~ScriptedUser() {
    qApp->removeEventFilter(this);
}

// Windows are taken as they are shown; the user acts on the next turn of the event loop that
// is then running, which is the window's own.
bool ScriptedUser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show)
        return false;
    if (auto* box = qobject_cast<QMessageBox*>(watched)) {
        boxes_.push_back(
            {box->windowTitle(), box->text(), box->parentWidget(), box->windowModality()});
        QMetaObject::invokeMethod(
            this, [this, target = QPointer(box)] { answer_box(target); }, Qt::QueuedConnection);
    } else if (auto* dialog = dynamic_cast<TemplateDialog*>(watched)) {
        QMetaObject::invokeMethod(
            this, [this, target = QPointer(dialog)] { play_dialog(target); }, Qt::QueuedConnection);
    }
    return false;
}

void ScriptedUser::play_dialog(QPointer<TemplateDialog> dialog) {
    if (dialog.isNull() || !dialog->isVisible())
        return;
    if (QTest::qWaitForWindowExposed(dialog) && on_dialog)
        on_dialog(*dialog);
    if (!dialog.isNull() && dialog->isVisible())
        dialog->close();
    if (!dialog.isNull() && dialog->isVisible())
        dialog->end(0); // a procedure that ignores WM_CLOSE must not hang the test
}

void ScriptedUser::answer_box(QPointer<QMessageBox> box) {
    if (box.isNull() || !box->isVisible())
        return;
    if (QTest::qWaitForWindowExposed(box) && while_box_open)
        while_box_open(*box);
    if (!box.isNull() && box->isVisible())
        box->done(QMessageBox::Ok);
}

QPoint centre_in_dialog(const TemplateDialog& dialog, int id) {
    const QWidget* control = dialog.control(id);
    return control->mapTo(&dialog, control->rect().center());
}

void click_through_window(TemplateDialog& dialog, int id) {
    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, centre_in_dialog(dialog, id));
}
