#include "scripted_user.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QProcess>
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
    if (auto* box = dynamic_cast<MessageBoxWindow*>(watched)) {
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

namespace {

// The user's turn at a window still on screen: `act` once it is exposed, then `dismiss` if the
// window is still there and showing.
template <class Window>
void act_then_dismiss(const QPointer<Window>& window, const std::function<void(Window&)>& act,
                      const std::function<void(const QPointer<Window>&)>& dismiss) {
    if (window.isNull() || !window->isVisible())
        return;
    if (QTest::qWaitForWindowExposed(window) && act)
        act(*window);
    if (!window.isNull() && window->isVisible())
        dismiss(window);
}

} // namespace

void ScriptedUser::play_dialog(QPointer<TemplateDialog> dialog) {
    act_then_dismiss<TemplateDialog>(dialog, on_dialog, [](const QPointer<TemplateDialog>& d) {
        d->close();
        if (!d.isNull() && d->isVisible())
            d->end(0); // a procedure that ignores WM_CLOSE must not hang the test
    });
}

void ScriptedUser::answer_box(QPointer<MessageBoxWindow> box) {
    act_then_dismiss<MessageBoxWindow>(box, while_box_open,
                                       [](const QPointer<MessageBoxWindow>& b) { b->accept(); });
}

QPoint centre_in_dialog(const TemplateDialog& dialog, int id) {
    const QWidget* control = dialog.control(id);
    return control->mapTo(&dialog, control->rect().center());
}

void click_through_window(TemplateDialog& dialog, int id) {
    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, centre_in_dialog(dialog, id));
}

void click_through_x_server(QWidget* control) {
    const QPoint at = control->mapToGlobal(control->rect().center());
    QCOMPARE(
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QString::number(at.x()),
                           QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")}),
        0);
}

void commit_text(QWidget* edit, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(edit, &event);
}
