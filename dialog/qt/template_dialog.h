// A modal dialog built from a dialog template and run by its dialog procedure, as
// DialogBoxParamA runs it: the procedure gets WM_INITDIALOG, then WM_COMMAND for each button
// click, Enter and Esc, and WM_CLOSE for the close box; only EndDialog ends the dialog.
#pragma once

#include "dialog_font.h"
#include "dialog_template.h"
#include "win32.h"

#include <QEventLoop>
#include <QWidget>

#include <memory>
#include <vector>

class TemplateDialog : public QWidget {
  public:
    // nullptr when a control of the template has a class or type this layer does not build.
    static std::unique_ptr<TemplateDialog> create(const DialogTemplate& dialog_template,
                                                  DLGPROC procedure);
    ~TemplateDialog() override;

    // The dialog behind a handle, or nullptr when it is not an open dialog.
    static TemplateDialog* from_handle(HWND handle);
    HWND handle();

    // Initialises, shows and runs the dialog until EndDialog; the result given to EndDialog.
    INT_PTR run(LPARAM init_param);
    void end(INT_PTR result);

    // The control with this id, or nullptr.
    QWidget* control(int id) const;

    LONG_PTR user_data = 0; // DWLP_USER, the program's own

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    struct Control {
        const ControlTemplate* control_template;
        QWidget* widget;
    };

    TemplateDialog(const DialogTemplate& dialog_template, DLGPROC procedure);
    bool add_controls();
    void centre_on_screen();
    INT_PTR deliver(UINT message, WPARAM wparam, LPARAM lparam);
    void send_command(int id);
    QWidget* first_tab_stop() const;
    // Enter and Ctrl+Enter on a control, before the control sees them.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Whether the key was Enter and pressed a button, as the dialog rules say for the control
    // `id` (-1, no control of the dialog's own, when it came to the dialog itself).
    bool press_for_enter(const QKeyEvent& key, int id);

    const DialogTemplate& template_;
    DLGPROC procedure_;
    BaseUnits units_;
    std::vector<Control> controls_;
    QEventLoop loop_;
    bool ended_ = false;
    INT_PTR result_ = 0;
};
