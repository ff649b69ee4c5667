// detcalc as a real window: its whole run through the Qt layer, played as a user would.
#include "application.h"
#include "detcalc.h"
#include "gbk.h"
#include "scripted_user.h"
#include "shell.h"

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QTest>

// Plays the whole detcalc program once per test: a ScriptedUser is set up first, run_calculator
// then runs the program, and on_dialog types and clicks in the open window. The boxes the user
// recorded are checked after the run returns, in the order they appeared, with the opening warning
// at index 0.
class DetcalcWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this slot once before the tests, so they all share one application setup.
    void initTestCase() { configure_dialog_application(); }

    void warns_then_calculates_in_its_window_until_closed() {
        ScriptedUser user;
        QString typed;
        // A failed QCOMPARE in here returns from the lambda only, not from the test slot. The
        // captured locals are declared before run_calculator, so they outlive the calls.
        user.on_dialog = [&](TemplateDialog& dialog) {
            QCOMPARE(user.boxes().size(), std::size_t{1}); // the warning came first
            QCOMPARE(dialog.windowTitle(), QStringLiteral("分数列式计算器v1.1"));
            // Dialog units scale by a quarter of the character width and an eighth of its height:
            // 205 * 7 / 4 = 358.75 gives 359, and 135 * 14 / 8 = 236.25 gives 236.
            QCOMPARE(dialog.size(), QSize(359, 236)); // 205 x 135 in Arial 9 pt's 7 x 14
            QCOMPARE(dialog.control(ID_MATRIX_EDIT)->geometry(), QRect(28, 30, 214, 179));
            QCOMPARE(dialog.focusWidget(), dialog.control(ID_MATRIX_EDIT)); // typing goes in
            // Both images need one format to compare equal, and premultiplying turns every fully
            // transparent pixel to zero, whatever colour it carried.
            const auto premultiplied = QImage::Format_ARGB32_Premultiplied;
            QCOMPARE(dialog.windowIcon().pixmap(48).toImage().convertToFormat(premultiplied),
                     QImage(QStringLiteral(PROGRAM_ICON)).convertToFormat(premultiplied));

            QTest::keyClicks(dialog.focusWidget(), QStringLiteral("1/2 2 0"));
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
            QTest::keyClicks(dialog.focusWidget(), QStringLiteral("3 -4 1"));
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
            QTest::keyClicks(dialog.focusWidget(), QStringLiteral("2 1/3 5"));
            typed = static_cast<QPlainTextEdit*>(dialog.control(ID_MATRIX_EDIT))->toPlainText();
            click_through_window(dialog, ID_CALCULATE);
            click_through_window(dialog, detcalc::ID_HELP_BUTTON);
        };
        QCOMPARE(run_calculator(nullptr, detcalc::program), 0);
        QCOMPARE(typed, QStringLiteral("1/2 2 0\n3 -4 1\n2 1/3 5"));

        const std::vector<SeenBox>& boxes = user.boxes();
        QCOMPARE(boxes.size(), std::size_t{3});
        QCOMPARE(boxes[0].caption, QStringLiteral("使用说明"));
        QCOMPARE(boxes[0].text, QStringLiteral("输入完最后一行后请不要换行，否则会计算错误!!"));
        QCOMPARE(boxes[0].owner, nullptr);
        QCOMPARE(boxes[1].caption, QStringLiteral("计算完毕"));
        // Along the first row: 1/2 * (-20 - 1/3) - 2 * (15 - 2) = -61/6 - 26 = -217/6.
        QCOMPARE(boxes[1].text, QStringLiteral("行列式的值为 -217/6"));
        QVERIFY(boxes[1].owner != nullptr);
        QCOMPARE(boxes[1].modality, Qt::WindowModal);
        QCOMPARE(boxes[2].caption, QStringLiteral("Brelka行列式计算器v1.0使用说明"));
        QCOMPARE(boxes[2].text.count(u'\n'), qsizetype{12});
        QCOMPARE(boxes[2].owner, nullptr);
        QCOMPARE(boxes[2].modality, Qt::NonModal);
    }

    // An input method in full-width mode types "１　２" and "－３／４"; Ctrl+Enter calculates
    // without leaving the box.
    void reads_full_width_input_and_calculates_on_ctrl_enter() {
        ScriptedUser user;
        user.on_dialog = [&](TemplateDialog& dialog) {
            QWidget* edit = dialog.control(ID_MATRIX_EDIT);
            edit->setFocus();
            commit_text(edit, QStringLiteral("１　２"));
            QTest::keyClick(edit, Qt::Key_Return);
            commit_text(edit, QStringLiteral("－３／４　５"));
            QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier);
        };
        QCOMPARE(run_calculator(nullptr, detcalc::program), 0);
        QCOMPARE(user.boxes().size(), std::size_t{2});
        // The rows read as 1 2 and -3/4 5, so 1 * 5 - 2 * (-3/4) = 13/2.
        QCOMPARE(user.boxes()[1].text, QStringLiteral("行列式的值为 13/2"));
    }

    // Esc and Enter reach the dialog procedure as IDCANCEL and a press of the default button;
    // neither closes the window.
    void escape_leaves_the_dialog_open_and_enter_calculates() {
        ScriptedUser user;
        bool open_after_escape = false;
        user.on_dialog = [&](TemplateDialog& dialog) {
            QTest::keyClick(dialog.control(ID_MATRIX_EDIT), Qt::Key_Escape);
            open_after_escape = dialog.isVisible();
            QTest::keyClicks(dialog.control(ID_MATRIX_EDIT), QStringLiteral("7"));
            // The key goes to the button because a plain Return in the edit box adds a line break.
            QTest::keyClick(dialog.control(ID_CALCULATE), Qt::Key_Return);
        };
        QCOMPARE(run_calculator(nullptr, detcalc::program), 0);
        QVERIFY(open_after_escape);
        QCOMPARE(user.boxes().size(), std::size_t{2});
        QCOMPARE(user.boxes()[1].text, QStringLiteral("行列式的值为 7"));
    }
};

QTEST_MAIN(DetcalcWindowTest)
#include "detcalc_window_test.moc"
