// Every calculator as a real window: its whole run and its dialog template through the Qt
// layer, all of them in one program.
#include "application.h"
#include "detcalc.h"
#include "dialog_rules.h"
#include "dialog_template.h"
#include "eigcalc.h"
#include "gbk.h"
#include "invcalc.h"
#include "matops.h"
#include "rankcalc.h"
#include "scripted_user.h"
#include "shell.h"
#include "show_working.h"
#include "solvecalc.h"
#include "text_view_model.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QTest>

#include <cstring>
#include <vector>

// Makes the pointer known to Qt's meta type system, so a data table column can store it in a
// QVariant and QFETCH can read it back.
Q_DECLARE_METATYPE(const Program*)

namespace {

// Rows typed key by key into one of the dialog's edit boxes, Enter between them.
void type_rows(TemplateDialog& dialog, int id, const QStringList& rows) {
    QWidget* edit = dialog.control(id);
    edit->setFocus();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i > 0)
            QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, rows[i]);
    }
}

} // namespace

class ProgramWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs this once before the other slots, when QTEST_MAIN has already built the
    // QApplication.
    void initTestCase() { configure_dialog_application(); }

    void opens_its_template_after_the_warning_and_ends_with_zero_data() {
        QTest::addColumn<const Program*>("program");
        QTest::newRow("detcalc") << &detcalc::program;
        QTest::newRow("invcalc") << &invcalc::program;
        QTest::newRow("matops") << &matops::program;
        QTest::newRow("rankcalc") << &rankcalc::program;
        QTest::newRow("solvecalc") << &solvecalc::program;
        QTest::newRow("eigcalc") << &eigcalc::program;
    }

    void opens_its_template_after_the_warning_and_ends_with_zero() {
        QFETCH(const Program*, program);
        const DialogTemplate* main_template = &program->main_dialog;
        ScriptedUser user;
        bool dialog_seen = false;
        std::size_t boxes_before_press = 0;
        user.on_dialog = [&](TemplateDialog& dialog) {
            dialog_seen = true;
            QCOMPARE(user.boxes().size(), std::size_t{1});
            QCOMPARE(dialog.windowTitle(), QString::fromStdString(utf8(main_template->caption)));
            // The focus starts in the (first) matrix box.
            QCOMPARE(dialog.focusWidget(), dialog.control(first_tab_stop(*main_template)->id));
            QVERIFY(qobject_cast<QPlainTextEdit*>(dialog.focusWidget()) != nullptr);
            for (const ControlTemplate& c : main_template->controls) {
                if (c.id == -1)
                    continue;
                QVERIFY(dialog.control(c.id) != nullptr);
                QCOMPARE(IsDlgButtonChecked(dialog.handle(), c.id), BST_UNCHECKED);
                if (std::strcmp(c.window_class, "BUTTON") == 0) {
                    char text[64];
                    GetDlgItemTextA(dialog.handle(), c.id, text, sizeof text);
                    QCOMPARE(std::string(text), std::string(c.text));
                }
            }
            boxes_before_press = user.boxes().size();
            click_through_window(dialog, ID_CALCULATE);
            QCOMPARE(user.boxes().size(), boxes_before_press + 1); // one box per press
        };
        QCOMPARE(run_calculator(nullptr, *program), 0);
        QVERIFY(dialog_seen);
        QCOMPARE(user.boxes().front().caption, QStringLiteral("使用说明"));
        QCOMPARE(user.boxes().front().owner, nullptr);
    }

    void the_working_option_shows_the_working_in_a_fixed_pitch_box_data() {
        QTest::addColumn<const Program*>("program");
        QTest::addColumn<int>("option"); // a radio button the calculation needs, or 0
        QTest::newRow("detcalc") << &detcalc::program << 0;
        QTest::newRow("invcalc") << &invcalc::program << 0;
        QTest::newRow("matops") << &matops::program << matops::ID_OP_MULTIPLY;
        QTest::newRow("rankcalc") << &rankcalc::program << rankcalc::ID_RANK;
        QTest::newRow("solvecalc") << &solvecalc::program << 0;
        QTest::newRow("eigcalc") << &eigcalc::program << 0;
    }

    // 显示步骤 starts unchecked; a click checks it, and the next press shows the working, a
    // blank line, then the box of the press before, in a font whose digits, '/', '-' and blank
    // are equally wide and a Chinese character twice as wide. A second click clears it again.
    void the_working_option_shows_the_working_in_a_fixed_pitch_box() {
        QFETCH(const Program*, program);
        QFETCH(int, option);
        ScriptedUser user;
        std::vector<QFont> box_fonts;
        std::vector<std::vector<float>> working_x; // where the working's box puts each character
        user.while_box_open = [&](MessageBoxWindow& box) {
            box_fonts.push_back(box.text_view()->font());
            const TextViewModel& shown = box.text_view()->model();
            if (box_fonts.size() == 3)
                for (std::size_t line = 0; line < shown.line_count(); ++line)
                    working_x.push_back(shown.offsets(line));
        };
        user.on_dialog = [&](TemplateDialog& dialog) {
            auto* check_box = qobject_cast<QCheckBox*>(dialog.control(ID_SHOW_WORKING));
            QVERIFY(check_box != nullptr);
            QCOMPARE(check_box->text(), QStringLiteral("显示步骤"));
            QVERIFY(!check_box->isChecked());
            for (const ControlTemplate& c : program->main_dialog.controls)
                if (std::strcmp(c.window_class, "EDIT") == 0)
                    qobject_cast<QPlainTextEdit*>(dialog.control(c.id))
                        ->setPlainText(QStringLiteral("1 2\n3 4"));
            if (option != 0)
                click_through_window(dialog, option);
            click_through_window(dialog, ID_CALCULATE);
            click_through_window(dialog, ID_SHOW_WORKING);
            QCOMPARE(IsDlgButtonChecked(dialog.handle(), ID_SHOW_WORKING), BST_CHECKED);
            click_through_window(dialog, ID_CALCULATE);
            click_through_window(dialog, ID_SHOW_WORKING);
            QCOMPARE(IsDlgButtonChecked(dialog.handle(), ID_SHOW_WORKING), BST_UNCHECKED);
            click_through_window(dialog, ID_CALCULATE);
        };
        QCOMPARE(run_calculator(nullptr, *program), 0);
        QCOMPARE(user.boxes().size(), std::size_t{4}); // the warning, then three presses
        const QString plain = user.boxes()[1].text, working = user.boxes()[2].text;
        QVERIFY(working.size() > plain.size() + 2);
        QVERIFY(working.endsWith(QStringLiteral("\n\n") + plain));
        QCOMPARE(user.boxes()[3].text, plain);
        const QFontMetricsF metrics(box_fonts[2]);
        const qreal column = metrics.horizontalAdvance(u'0');
        for (const QChar c : QStringLiteral("123456789/- "))
            QCOMPARE(metrics.horizontalAdvance(c), column);
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("中")), 2 * column);
        // The working is aligned in GBK bytes: each character stands as many columns from its
        // line's start as the bytes before it, whatever the font's advance of λ, ±, × or ÷.
        const QStringList lines = working.split(u'\n');
        QCOMPARE(working_x.size(), static_cast<std::size_t>(lines.size()));
        for (qsizetype line = 0; line < lines.size(); ++line) {
            std::vector<float> expected{0};
            for (const QChar c : lines[line])
                expected.push_back(expected.back() +
                                   static_cast<float>(c.unicode() < 0x80 ? column : 2 * column));
            QCOMPARE(working_x[static_cast<std::size_t>(line)], expected);
        }
    }

    // A student checks an inverse: Ctrl+C in invcalc's result box, Ctrl+V into detcalc. The
    // box's copy (dashed lines, caption, button) pastes as the matrix alone.
    void a_result_copied_from_one_calculator_pastes_as_a_matrix_into_another() {
        {
            // The inner scope removes this user's event filter before the next one is installed;
            // otherwise both would act on the second calculator's windows.
            ScriptedUser inverting;
            inverting.on_dialog = [](TemplateDialog& dialog) {
                QWidget* edit = dialog.control(ID_MATRIX_EDIT);
                edit->setFocus();
                QTest::keyClicks(edit, QStringLiteral("1/2 2 0"));
                QTest::keyClick(edit, Qt::Key_Return);
                QTest::keyClicks(edit, QStringLiteral("3 -4 1"));
                QTest::keyClick(edit, Qt::Key_Return);
                QTest::keyClicks(edit, QStringLiteral("2 1/3 5"));
                click_through_window(dialog, ID_CALCULATE);
            };
            // Runs for the warning too, but the result box comes later, so its copy is the one
            // left on the clipboard.
            inverting.while_box_open = [](MessageBoxWindow& box) {
                QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
            };
            QCOMPARE(run_calculator(nullptr, invcalc::program), 0);
            // Box 0 is the warning, box 1 the result.
            QCOMPARE(inverting.boxes().size(), std::size_t{2});
            QVERIFY(QApplication::clipboard()->text().contains(inverting.boxes()[1].text));
        }
        ScriptedUser checking;
        checking.on_dialog = [](TemplateDialog& dialog) {
            QWidget* edit = dialog.control(ID_MATRIX_EDIT);
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            click_through_window(dialog, ID_CALCULATE);
        };
        QCOMPARE(run_calculator(nullptr, detcalc::program), 0);
        QCOMPARE(checking.boxes().size(), std::size_t{2});
        // The typed matrix has determinant 1/2 x (-20 - 1/3) - 2 x (15 - 2) = -217/6, so its
        // inverse must give -6/217.
        QCOMPARE(checking.boxes()[1].text, QStringLiteral("行列式的值为 -6/217"));
    }

    // A system typed key by key into solvecalc's two boxes: A on the left, b on the right.
    void a_system_typed_into_both_boxes_is_solved() {
        ScriptedUser solving;
        solving.on_dialog = [](TemplateDialog& dialog) {
            type_rows(dialog, ID_MATRIX_EDIT, {QStringLiteral("1 2"), QStringLiteral("2 4")});
            type_rows(dialog, solvecalc::ID_RIGHT_SIDE_EDIT,
                      {QStringLiteral("3"), QStringLiteral("6")});
            click_through_window(dialog, ID_CALCULATE);
        };
        QCOMPARE(run_calculator(nullptr, solvecalc::program), 0);
        QCOMPARE(solving.boxes().size(), std::size_t{2});
        QCOMPARE(solving.boxes()[1].caption, QStringLiteral("计算完毕"));
        QCOMPARE(solving.boxes()[1].text,
                 QStringLiteral("R(A) = R(A|b) = 1 < n = 2, 方程组有无穷多解\n"
                                "x = (3, 0)^T + k1(-2, 1)^T, k1 为任意常数"));
    }

    // A matrix typed key by key into eigcalc's box: the box shows its whole analysis.
    void a_matrix_typed_into_eigcalc_is_analysed() {
        ScriptedUser user;
        user.on_dialog = [](TemplateDialog& dialog) {
            type_rows(dialog, ID_MATRIX_EDIT, {QStringLiteral("1 1"), QStringLiteral("0 1")});
            click_through_window(dialog, ID_CALCULATE);
        };
        QCOMPARE(run_calculator(nullptr, eigcalc::program), 0);
        QCOMPARE(user.boxes().size(), std::size_t{2});
        QCOMPARE(user.boxes()[1].caption, QStringLiteral("计算完毕"));
        QCOMPARE(user.boxes()[1].text, QStringLiteral("|λE-A| = (λ-1)^2\nλ1 = λ2 = 1\n"
                                                      "属于 λ1 = λ2 = 1 的特征向量: k(1, 0)^T, "
                                                      "k≠0\n不能对角化"));
    }

    // 特征值 is enabled: a click through the window chooses it, and the box ends with the
    // eigenvalues of the matrix as typed, not the diagonal of the eliminated matrix above them.
    void rankcalc_lists_the_eigenvalues_once_they_are_chosen() {
        ScriptedUser user;
        user.on_dialog = [](TemplateDialog& dialog) {
            QVERIFY(dialog.control(rankcalc::ID_EIGENVALUES)->isEnabled());
            click_through_window(dialog, rankcalc::ID_EIGENVALUES);
            QCOMPARE(IsDlgButtonChecked(dialog.handle(), rankcalc::ID_EIGENVALUES), BST_CHECKED);
            type_rows(dialog, ID_MATRIX_EDIT, {QStringLiteral("1 2"), QStringLiteral("3 4")});
            click_through_window(dialog, ID_CALCULATE);
        };
        QCOMPARE(run_calculator(nullptr, rankcalc::program), 0);
        QCOMPARE(user.boxes().size(), std::size_t{2});
        QCOMPARE(user.boxes()[1].text, QStringLiteral("1 2 \n0 -2 \n\n特征值为 (5±√33)/2 "));
    }
};

QTEST_MAIN(ProgramWindowTest)
#include "program_window_test.moc"
