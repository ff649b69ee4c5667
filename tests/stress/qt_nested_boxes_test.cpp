// The inverse calculator as a real window on the Qt layer, pressed two hundred times, each
// press inside the unowned box of the press before: every box shows its own result, and the
// program ends with 0, also when the window is closed with every box still open.
#include "application.h"
#include "invcalc.h"
#include "scripted_user.h"
#include "shell.h"

#include <QPlainTextEdit>
#include <QTest>

#include <gmpxx.h>

namespace {

constexpr int presses = 200;

// Press i inverts the rows (i + 1, 1) and (1, 1), whose determinant is i.
QString rows_of_press(int i) {
    return QStringLiteral("%1 1\n1 1").arg(i + 1);
}

QString inverse_of_press(int i) {
    const auto entry = [i](int numerator) {
        mpq_class value(numerator, i);
        value.canonicalize();
        return QString::fromStdString(value.get_str()) + u' ';
    };
    return entry(1) + entry(-1) + u'\n' + entry(-1) + entry(i + 1) + u'\n';
}

// Types press i's rows and presses Calculate through the window, as a user would.
void press(TemplateDialog& dialog, int i) {
    static_cast<QPlainTextEdit*>(dialog.control(ID_MATRIX_EDIT))->setPlainText(rows_of_press(i));
    click_through_window(dialog, ID_CALCULATE);
}

} // namespace

class QtNestedBoxesTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { configure_dialog_application(); }

    void two_hundred_nested_presses_each_show_their_own_result() { run(false); }
    void closing_the_window_with_every_box_open() { run(true); }

  private:
    static void run(bool close_inside_last_box) {
        ScriptedUser user;
        TemplateDialog* window = nullptr;
        int pressed = 0;
        int open = 0;
        int deepest = 0;
        user.on_dialog = [&](TemplateDialog& dialog) {
            window = &dialog;
            press(dialog, ++pressed);
        };
        user.while_box_open = [&](MessageBoxWindow&) {
            if (window == nullptr)
                return; // the start-up warning
            deepest = std::max(deepest, ++open);
            if (pressed < presses)
                press(*window, ++pressed);
            else if (close_inside_last_box)
                window->close();
            --open;
        };
        QCOMPARE(run_calculator(nullptr, invcalc::program), 0);

        QCOMPARE(deepest, presses);
        const std::vector<SeenBox>& boxes = user.boxes();
        QCOMPARE(boxes.size(), std::size_t{presses + 1}); // the warning first
        for (int i = 1; i <= presses; ++i) {
            const SeenBox& box = boxes[static_cast<std::size_t>(i)];
            QCOMPARE(box.caption, QStringLiteral("计算完毕"));
            QCOMPARE(box.text, inverse_of_press(i));
            QCOMPARE(box.owner, nullptr);
        }
    }
};

QTEST_MAIN(QtNestedBoxesTest)
#include "qt_nested_boxes_test.moc"
