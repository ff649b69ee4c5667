// The edit boxes and message boxes of the Qt layer in daily use: pastes of every kind,
// Ctrl+Enter, boxes of long texts that stay on the screen, the box's caption and button, and
// the busy cursor of a press.
#include "application.h"
#include "dialog_rules.h"
#include "environment_variable.h"
#include "gbk.h"
#include "scripted_user.h"
#include "template_dialog.h"
#include "test_dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <span>
#include <string>

namespace {

// The test dialog with its edit box, run by the recording procedure.
INT_PTR run_song_dialog() {
    return DialogBoxParamA(resource_instance(nullptr, *test_dialog(song_dialog_id)),
                           MAKEINTRESOURCEA(song_dialog_id), nullptr, recording_dialog_proc, 0);
}

QPlainTextEdit* edit_of(TemplateDialog& dialog) {
    return static_cast<QPlainTextEdit*>(dialog.control(edit_id));
}

// A 20 x 20 matrix of long fractions as a result box shows it: one line a row.
QString wide_matrix_text() {
    QString text;
    for (int r = 0; r < 20; ++r) {
        for (int c = 0; c < 20; ++c)
            text += QStringLiteral("-12345678901234567890/98765432109876543210 ");
        text += u'\n';
    }
    return text;
}

// A point in a box's text: on `line`, just past the characters `before`.
QPoint point_in_text(const TextView& view, int line, const QString& before) {
    const QFontMetricsF metrics(view.font());
    const int margin = 4;
    const int height = QFontMetrics(view.font()).lineSpacing();
    return {margin + int(std::ceil(metrics.horizontalAdvance(before))) + 1,
            margin + line * height + height / 2};
}

struct PasteCase {
    const char* name;
    std::function<void()> fill; // puts something on the clipboard or selection, or nothing
    QString pasted;             // what the paste adds to the typed text
};

// Types "1 2" into the test dialog's edit box, fills the clipboard and pastes with `paste`.
void check_pastes(std::span<const PasteCase> cases,
                  const std::function<void(QPlainTextEdit*)>& paste) {
    for (const PasteCase& c : cases) {
        ScriptedUser user;
        QString text;
        user.on_dialog = [&](TemplateDialog& dialog) {
            QPlainTextEdit* edit = edit_of(dialog);
            edit->setFocus();
            QTest::keyClicks(edit, QStringLiteral("1 2"));
            c.fill();
            paste(edit);
            text = edit->toPlainText();
        };
        run_song_dialog();
        QVERIFY2(text == QStringLiteral("1 2") + c.pasted, c.name);
    }
}

} // namespace

class EditAndBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { configure_dialog_application(); }
    void init() { received_messages().clear(); }

    // Ctrl+V with whatever the clipboard holds: the typed text stays, only text is pasted.
    void pastes_only_text_and_survives_any_clipboard() {
        // Ten megabytes of rows of a hundred characters.
        const QString large = QStringLiteral("\n12345678 12345678 12345678 12345678 12345678 "
                                             "12345678 12345678 12345678 12345678 12345678 1")
                                  .repeated(100 * 1024);
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        const PasteCase cases[] = {
            {"empty", [] { QApplication::clipboard()->clear(); }, {}},
            {"empty text", [] { QApplication::clipboard()->setText(QString()); }, {}},
            {"no data", [] { QApplication::clipboard()->setMimeData(new QMimeData); }, {}},
            {"image", [&] { QApplication::clipboard()->setImage(image); }, {}},
            {"text", [] { QApplication::clipboard()->setText(QStringLiteral(" 3 4")); },
             QStringLiteral(" 3 4")},
            {"ten megabytes", [&] { QApplication::clipboard()->setText(large); }, large},
        };
        check_pastes(cases, [](QPlainTextEdit* edit) {
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        });
    }

    // A paste drops its final line breaks where nothing but blanks follows, so that the box
    // ends with the last row, and keeps those that lead into more of the matrix.
    void a_paste_keeps_its_final_line_breaks_only_before_more_text() {
        ScriptedUser user;
        QString text;
        user.on_dialog = [&](TemplateDialog& dialog) {
            QPlainTextEdit* edit = edit_of(dialog);
            edit->setFocus();
            const auto paste = [&](const char* pasted) {
                QApplication::clipboard()->setText(QString::fromLatin1(pasted));
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            };
            QTest::keyClicks(edit, QStringLiteral("1 2"));
            paste("\n3 4\r\n\n");
            QTest::keyClick(edit, Qt::Key_Home, Qt::ControlModifier);
            paste("5 6\n");
            QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(edit, QStringLiteral("  "));
            QTest::keyClick(edit, Qt::Key_Left);
            paste("\n7 8\n");
            text = edit->toPlainText();
        };
        run_song_dialog();
        QCOMPARE(text, QStringLiteral("5 6\n1 2\n3 4 \n7 8 "));
    }

    // A middle click pastes the primary selection where the window system has one (X11).
    void a_middle_click_pastes_only_a_selection_that_holds_text() {
        if (!QApplication::clipboard()->supportsSelection())
            QSKIP("no primary selection on this platform");
        const PasteCase cases[] = {
            {"empty", [] { QApplication::clipboard()->clear(QClipboard::Selection); }, {}},
            {"no data",
             [] { QApplication::clipboard()->setMimeData(new QMimeData, QClipboard::Selection); },
             {}},
            {"text",
             [] {
                 QApplication::clipboard()->setText(QStringLiteral(" 5"), QClipboard::Selection);
             },
             QStringLiteral(" 5")},
        };
        check_pastes(cases, [](QPlainTextEdit* edit) {
            QTest::mouseClick(edit->viewport(), Qt::MiddleButton, {}, edit->cursorRect().center());
        });
    }

    // The edit box scrolls sideways as far as its widest line and no further, however the
    // wide row went: a matrix replaced by a shorter one, or the wide rows deleted, leave
    // nothing to scroll to; deleting short rows keeps the range.
    void the_sideways_scroll_follows_the_widest_line_left() {
        const struct {
            const char* name;
            std::function<void(QPlainTextEdit*)> edit_rows;
            bool wide_row_left;
        } cases[] = {
            {"replaced by typing",
             [](QPlainTextEdit* edit) {
                 QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                 QTest::keyClicks(edit, QStringLiteral("1 2"));
                 QTest::keyClick(edit, Qt::Key_Return);
                 QTest::keyClicks(edit, QStringLiteral("3 4"));
             },
             false},
            {"replaced by a paste",
             [](QPlainTextEdit* edit) {
                 QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                 QApplication::clipboard()->setText(QStringLiteral("1 2\n3 4"));
                 QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
             },
             false},
            {"wide row deleted",
             [](QPlainTextEdit* edit) {
                 QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
                 QTest::keyClick(edit, Qt::Key_Up);
                 QTest::keyClick(edit, Qt::Key_End);
                 QTest::keyClick(edit, Qt::Key_Up, Qt::ShiftModifier);
                 QTest::keyClick(edit, Qt::Key_End, Qt::ShiftModifier);
                 QTest::keyClick(edit, Qt::Key_Delete);
             },
             false},
            {"wide last rows deleted",
             [](QPlainTextEdit* edit) {
                 QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
                 QTest::keyClick(edit, Qt::Key_Up, Qt::ShiftModifier);
                 QTest::keyClick(edit, Qt::Key_Up, Qt::ShiftModifier);
                 QTest::keyClick(edit, Qt::Key_End, Qt::ShiftModifier);
                 QTest::keyClick(edit, Qt::Key_Delete);
             },
             false},
            {"rows typed over",
             [](QPlainTextEdit* edit) {
                 QTest::keyClick(edit, Qt::Key_Home, Qt::ControlModifier);
                 QTest::keyClick(edit, Qt::Key_Down);
                 QTest::keyClick(edit, Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier);
                 QTest::keyClicks(edit, QStringLiteral("3 4"));
             },
             false},
            {"short rows deleted",
             [](QPlainTextEdit* edit) {
                 QTest::keyClick(edit, Qt::Key_Home, Qt::ControlModifier);
                 QTest::keyClick(edit, Qt::Key_Down, Qt::ShiftModifier);
                 QTest::keyClick(edit, Qt::Key_Down, Qt::ShiftModifier);
                 QTest::keyClick(edit, Qt::Key_Delete);
             },
             true},
        };
        for (const auto& c : cases) {
            ScriptedUser user;
            int range_before = 0;
            int range_after = -1;
            user.on_dialog = [&](TemplateDialog& dialog) {
                QPlainTextEdit* edit = edit_of(dialog);
                edit->setFocus();
                // Short rows, then the wide row, then one more.
                QApplication::clipboard()->setText(QStringLiteral("5 6\n").repeated(4) +
                                                   wide_matrix_text().section(u'\n', 0, 0) +
                                                   QStringLiteral("\n7 8"));
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
                range_before = edit->horizontalScrollBar()->maximum();
                c.edit_rows(edit);
                range_after = edit->horizontalScrollBar()->maximum();
            };
            run_song_dialog();
            QVERIFY2(range_before > 0, c.name);
            QVERIFY2(range_after == (c.wide_row_left ? range_before : 0), c.name);
        }
    }

    void ctrl_enter_presses_the_default_button_and_enter_breaks_the_line() {
        ScriptedUser user;
        QString text;
        user.on_dialog = [&](TemplateDialog& dialog) {
            QPlainTextEdit* edit = edit_of(dialog);
            edit->setFocus();
            QTest::keyClicks(edit, QStringLiteral("1"));
            QTest::keyClick(edit, Qt::Key_Return);
            QTest::keyClicks(edit, QStringLiteral("2"));
            QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
            text = edit->toPlainText();
        };
        run_song_dialog();
        QCOMPARE(text, QStringLiteral("1\n2"));
        QCOMPARE(received_commands(), (std::vector<int>{calculate_id, calculate_id}));
    }

    // A box never leaves the screen's work area: caption and OK stay in sight, each row stays
    // one line and the text scrolls both ways.
    void a_long_result_fits_the_screen_and_scrolls() {
        ScriptedUser user;
        const QString text = wide_matrix_text().repeated(3);
        user.while_box_open = [&](MessageBoxWindow& box) {
            const QRect area = box.screen()->availableGeometry();
            QVERIFY(area.contains(box.frameGeometry()));
            QVERIFY(box.rect().contains(box.ok_button()->geometry()));
            TextView* view = box.text_view();
            QCOMPARE(view->line_count(), qsizetype{61}); // one line a row, none wrapped
            QVERIFY(view->horizontalScrollBar()->maximum() > 0);
            QVERIFY(view->verticalScrollBar()->maximum() > 0);
        };
        MessageBoxA(nullptr, gbk(text.toStdString()).c_str(), gbk("计算完毕").c_str(), MB_OK);
        QCOMPARE(user.boxes().size(), std::size_t{1});
        QCOMPARE(user.boxes()[0].text, text);
    }

    // A short text keeps a small box, wide enough for its caption.
    void a_short_box_is_small_and_fits_its_caption() {
        ScriptedUser user;
        user.while_box_open = [&](MessageBoxWindow& box) {
            QFont bold = box.font();
            bold.setBold(true);
            const QFontMetrics metrics(bold);
            QVERIFY(box.width() >=
                    metrics.horizontalAdvance(box.windowTitle()) + 6 * metrics.height());
            QVERIFY(box.width() < 400);
            QVERIFY(box.height() < 200);
            QCOMPARE(box.text_view()->horizontalScrollBar()->maximum(), 0);
        };
        for (const char* text :
             {"矩阵有误", "分母不能为0", "请选择计算方式", "矩阵不能超过20行20列"})
            MessageBoxA(nullptr, gbk(text).c_str(), "Error", MB_OK);
        QCOMPARE(user.boxes().size(), std::size_t{4});
    }

    // A double click in a box's text selects the word there: a number, whatever its sign and
    // solidus, or a run of text between blanks.
    void a_double_click_in_a_box_selects_a_word() {
        const struct {
            const char* text;
            int line;
            QString before; // what lies before the click, on its line
            QString word;
        } cases[] = {
            {"行列式的值为 -6/217", 0, QStringLiteral("行列式的值为 -6/2"),
             QStringLiteral("-6/217")},
            {"行列式的值为 -6/217", 0, QStringLiteral("行"), QStringLiteral("行列式的值为")},
            {"1/2 -3\n-7/4 5", 1, QStringLiteral("-7"), QStringLiteral("-7/4")},
            {"1/2 -3\n-7/4 5", 0, QStringLiteral("1/2 -"), QStringLiteral("-3")},
            {"r2-3r1", 0, QStringLiteral("r2-"), QStringLiteral("3")}, // a minus, not a sign
        };
        for (const auto& c : cases) {
            ScriptedUser user;
            QString copied;
            user.while_box_open = [&](MessageBoxWindow& box) {
                TextView* view = box.text_view();
                QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                                   point_in_text(*view, c.line, c.before));
                QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
                copied = QApplication::clipboard()->text();
            };
            MessageBoxA(nullptr, gbk(c.text).c_str(), gbk("计算完毕").c_str(), MB_OK);
            QCOMPARE(copied, c.word);
        }
    }

    // The keys move a caret in a box's text, as in a read-only edit box, the view following
    // it; with Shift they select.
    void the_keys_move_a_caret_in_a_box_and_shift_selects() {
        ScriptedUser user;
        QString copied;
        int scrolled = -1, bottom = 0;
        user.while_box_open = [&](MessageBoxWindow& box) {
            TextView* view = box.text_view();
            view->setFocus();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point_in_text(*view, 0, {}));
            QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
            scrolled = view->verticalScrollBar()->value();
            bottom = view->verticalScrollBar()->maximum();
            QTest::keyClick(view, Qt::Key_Home);
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
            QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
            copied = QApplication::clipboard()->text();
        };
        const QString text = wide_matrix_text().repeated(3) + QStringLiteral("1/2 -3");
        MessageBoxA(nullptr, text.toStdString().c_str(), "Error", MB_OK);
        QVERIFY(bottom > 0);
        QCOMPARE(scrolled, bottom); // Ctrl+End took the caret, and the view, to the last line
        QCOMPARE(copied, QStringLiteral("1/2"));
    }

    // From the keyboard alone: Tab goes from OK to the text, where the keys then select.
    void tab_reaches_the_text_of_a_box() {
        ScriptedUser user;
        QWidget* focused_before = nullptr;
        QWidget* focused_after = nullptr;
        user.while_box_open = [&](MessageBoxWindow& box) {
            focused_before = QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            focused_after = QApplication::focusWidget();
            QCOMPARE(focused_after, box.text_view());
            QCOMPARE(focused_before, box.ok_button());
        };
        MessageBoxA(nullptr, "1/2 -3", "Error", MB_OK);
        QVERIFY(focused_after != nullptr);
    }

    // Text selected in a box with the mouse becomes the primary selection where the window
    // system has one (X11): a middle click in an edit box pastes it.
    void a_selection_in_a_box_is_pasted_by_a_middle_click() {
        if (!QApplication::clipboard()->supportsSelection())
            QSKIP("no primary selection on this platform");
        ScriptedUser user;
        user.while_box_open = [&](MessageBoxWindow& box) {
            QApplication::clipboard()->setText(QStringLiteral("older"), QClipboard::Selection);
            QWidget* text = box.text_view()->viewport();
            const QPoint end = point_in_text(*box.text_view(), 1, QStringLiteral("-7/4"));
            QTest::mousePress(text, Qt::LeftButton, {}, point_in_text(*box.text_view(), 0, {}));
            QTest::mouseMove(text, end);
            QTest::mouseRelease(text, Qt::LeftButton, {}, end);
        };
        MessageBoxA(nullptr, "1/2 -3\n-7/4 5", "Error", MB_OK);
        QString pasted;
        user.on_dialog = [&](TemplateDialog& dialog) {
            QPlainTextEdit* edit = edit_of(dialog);
            QTest::mouseClick(edit->viewport(), Qt::MiddleButton, {}, edit->rect().center());
            pasted = edit->toPlainText();
        };
        run_song_dialog();
        QCOMPARE(pasted, QStringLiteral("1/2 -3\n-7/4"));
    }

    void the_button_reads_in_the_language_of_the_user() {
        const struct {
            const char* lc_all;
            const char* lang;
            QString button;
        } cases[] = {
            {"", "zh_CN.UTF-8", QStringLiteral("确定")},
            {"zh_TW.UTF-8", "C", QStringLiteral("确定")},
            {"", "en_GB.UTF-8", QStringLiteral("OK")},
            {"C", "zh_CN.UTF-8", QStringLiteral("OK")},
        };
        for (const auto& c : cases) {
            const EnvironmentVariable lc_all("LC_ALL", c.lc_all);
            const EnvironmentVariable lc_messages("LC_MESSAGES", "");
            const EnvironmentVariable lang("LANG", c.lang);
            ScriptedUser user;
            QString button;
            user.while_box_open = [&](MessageBoxWindow& box) { button = box.ok_button()->text(); };
            MessageBoxA(nullptr, "1", "Error", MB_OK);
            QCOMPARE(button, c.button);
        }
    }

    // The wait cursor SetCursor puts up lasts until events are taken again: through the
    // press, not into its box.
    void the_wait_cursor_lasts_until_the_box_comes_up() {
        ScriptedUser user;
        bool busy_in_box = true;
        user.while_box_open = [&](MessageBoxWindow&) {
            busy_in_box = QApplication::overrideCursor() != nullptr;
        };
        const HCURSOR wait = LoadCursorA(nullptr, IDC_WAIT);
        QVERIFY(wait != nullptr);
        SetCursor(wait);
        QVERIFY(QApplication::overrideCursor() != nullptr);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        MessageBoxA(nullptr, "1", "Error", MB_OK);
        QVERIFY(!busy_in_box);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }
};

QTEST_MAIN(EditAndBoxTest)
#include "edit_and_box_test.moc"
