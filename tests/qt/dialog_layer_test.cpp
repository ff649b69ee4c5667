// The Qt dialog layer on its own, with test templates: geometry in dialog units, the controls'
// behaviour, the text conversions of GetDlgItemTextA, keyboard routing and box modality.
#include "application.h"
#include "dialog_rules.h"
#include "environment_variable.h"
#include "gbk.h"
#include "scripted_user.h"
#include "template_dialog.h"
#include "test_dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include <string>

namespace {

// Each test template opens as the main dialog of a program of its own; an id no template has
// is asked of the song dialog's program.
INT_PTR run_dialog(int id) {
    // An id without a template leaves found null, and the song dialog's instance stands in, so
    // that DialogBoxParamA itself meets the unknown id and has to report the failure.
    const DialogTemplate* found = test_dialog(id);
    const HINSTANCE instance =
        resource_instance(nullptr, found != nullptr ? *found : *test_dialog(song_dialog_id));
    // The call returns only when the dialog has ended, so a ScriptedUser must already be set up,
    // and its callbacks run inside this line. The 42 has to come back as the lparam of
    // WM_INITDIALOG.
    return DialogBoxParamA(instance, MAKEINTRESOURCEA(static_cast<WORD>(id)), nullptr,
                           recording_dialog_proc, 42);
}

// Reads a control's text into a buffer filled with '#' and cuts it to the count returned, so a
// wrong count shows up as stray filler or missing characters. The limit includes the terminating
// zero: the default of 4096 returns at most 4095 bytes. With a limit of 0 the buffer still has one
// byte, so data() points at real storage.
std::string dialog_text(TemplateDialog& dialog, int id, int max_count = 4096) {
    std::string buffer(static_cast<std::size_t>(std::max(max_count, 1)), '#');
    const UINT copied = GetDlgItemTextA(dialog.handle(), id, buffer.data(), max_count);
    return buffer.substr(0, copied);
}

} // namespace

// Qt Test runs the private slots as tests. Most open a dialog or box that blocks the test, so
// their checks sit in ScriptedUser callbacks that run while the window is up. A QCOMPARE that
// fails there records the failure but returns only from the callback; the test goes on after the
// window has closed. Expectations on the whole message sequence therefore stand after the run.
class DialogLayerTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { configure_dialog_application(); }
    // The message record is shared by the whole program. Emptying it before each test lets a test
    // compare the full command list and look at the first and last message.
    void init() { received_messages().clear(); }

    void builds_the_dialog_in_dialog_units_of_its_font() {
        ScriptedUser user;
        user.on_dialog = [](TemplateDialog& dialog) {
            const QFontInfo font(dialog.font());
            QCOMPARE(font.family(), QStringLiteral("AR PL UMing CN"));
            // 9 points at 96 dpi are 9 * 96 / 72 = 12 pixels. The pixel geometry below depends on
            // this font, so a substituted font would show here first.
            QCOMPARE(font.pixelSize(), 12); // 9 pt at 96 dpi; base units 6 x 12
            QCOMPARE(dialog.windowTitle(), QStringLiteral("矩阵求秩v1.0"));
            // A horizontal unit is a quarter of the base width and a vertical one an eighth of the
            // base height, here both 1.5 pixels. A width of 276 units gives 414; a height of 161
            // gives 241.5, which rounds up to 242.
            QCOMPARE(dialog.size(), QSize(414, 242));
            // Equal limits mean that the user cannot resize the dialog.
            QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
            QVERIFY(dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
            QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
            const QPoint centre = dialog.screen()->availableGeometry().center();
            // manhattanLength adds both distances, so the dialog may be off by one pixel in one
            // direction only, which leaves room for the integer halving in center().
            QVERIFY((dialog.frameGeometry().center() - centre).manhattanLength() <= 1);

            const struct {
                int id;
                QRect pixels;
            } controls[] = {
                {calculate_id, {302, 45, 72, 29}}, {edit_id, {35, 33, 206, 179}},
                {radio_id, {309, 132, 51, 17}},    {disabled_radio_id, {309, 161, 59, 12}},
                {help_id, {302, 203, 72, 21}},
            };
            // Halves round up in positions and sizes alike: 201 units from the left become 301.5
            // and then 302, and a height of 19 units becomes 28.5 and then 29. Truncating would
            // put several of these rectangles one pixel off.
            for (const auto& c : controls)
                QCOMPARE(dialog.control(c.id)->geometry(), c.pixels);

            QCOMPARE(dialog_text(dialog, calculate_id), gbk("计算"));
            QCOMPARE(dialog_text(dialog, radio_id), gbk("秩"));
            QCOMPARE(dialog_text(dialog, edit_id), std::string());
            QVERIFY(!dialog.control(disabled_radio_id)->isEnabled());
            QCOMPARE(QApplication::style()->name(), QStringLiteral("windows"));
        };
        QCOMPARE(run_dialog(song_dialog_id), closed_result);
        // front() and back() on an empty record would be undefined, so this check has to come
        // first.
        QVERIFY(!received_messages().empty());
        QCOMPARE(received_messages().front().message, WM_INITDIALOG);
        QCOMPARE(received_messages().front().lparam, LPARAM{42});
        QCOMPARE(received_messages().back().message, WM_CLOSE);
    }

    void maps_arial_to_liberation_sans_and_leaves_out_the_minimise_box() {
        ScriptedUser user;
        user.on_dialog = [](TemplateDialog& dialog) {
            const QFontInfo font(dialog.font());
            QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
            QCOMPARE(font.pixelSize(), 12);
            // The glyphs are 12 pixels as in the other dialog, but the base units are larger and a
            // unit is 1.75 pixels both ways: 205 units give 358.75, rounded to 359, and 135 give
            // 236.25, rounded to 236.
            QCOMPARE(dialog.size(), QSize(359, 236)); // base units 7 x 14
            QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        };
        QCOMPARE(run_dialog(arial_dialog_id), closed_result);
    }

    void fails_for_a_missing_or_unbuildable_template() {
        ScriptedUser user;
        QCOMPARE(run_dialog(999), INT_PTR{-1});
        QCOMPARE(run_dialog(broken_dialog_id), INT_PTR{-1});
        // Both failures come before any message is sent: the procedure does not even see
        // WM_INITDIALOG.
        QVERIFY(received_messages().empty());
        // The address of a live local object serves as a handle that is not null and yet belongs
        // to no dialog.
        const HWND stranger = reinterpret_cast<HWND>(&user);
        QCOMPARE(EndDialog(stranger, 0), FALSE);
        char buffer[8] = "abc";
        QCOMPARE(GetDlgItemTextA(stranger, edit_id, buffer, sizeof buffer), 0u);
        // A failed read still ends the buffer at its first byte, so a caller that ignores the
        // count finds an empty string and not the old "abc".
        QCOMPARE(buffer[0], '\0');
        QCOMPARE(IsDlgButtonChecked(stranger, radio_id), BST_UNCHECKED);
    }

    // The focus starts in the matrix box and Tab goes in reading order: the radio buttons are
    // one stop (the checked one once there is one), group boxes are passed over. The arrow keys
    // go round the group, past the disabled button, and check the button they come to.
    void focuses_the_matrix_box_and_tabs_in_reading_order() {
        ScriptedUser user;
        user.on_dialog = [](TemplateDialog& dialog) {
            QCOMPARE(dialog.focusWidget(), dialog.control(edit_id));
            // Each key goes to the widget that has the focus at that moment, so the list is a
            // path: every step starts where the one before it ended.
            const auto key_goes_to = [&](Qt::Key key, std::initializer_list<int> ids) {
                for (int id : ids) {
                    QTest::keyClick(dialog.focusWidget(), key);
                    QCOMPARE(dialog.focusWidget(), dialog.control(id));
                }
            };
            // The first four stops close the circle back to the edit box; the last two go on to
            // the radio button, where the arrow keys below have to start.
            key_goes_to(Qt::Key_Tab,
                        {calculate_id, radio_id, help_id, edit_id, calculate_id, radio_id});
            // Reaching a radio button with Tab gives it the focus without checking it; only the
            // arrow keys do both.
            QCOMPARE(IsDlgButtonChecked(dialog.handle(), radio_id), UINT{BST_UNCHECKED});
            key_goes_to(Qt::Key_Down, {other_radio_id, radio_id});
            key_goes_to(Qt::Key_Up, {other_radio_id});
            QCOMPARE(IsDlgButtonChecked(dialog.handle(), other_radio_id), UINT{BST_CHECKED});
            // The group is now entered at other_radio_id, since that one is checked, and no longer
            // at radio_id as in the first round.
            key_goes_to(Qt::Key_Tab, {help_id, edit_id, calculate_id, other_radio_id});
            QCOMPARE(dialog.control(-1)->focusPolicy(), Qt::NoFocus);
            // Mouse events pass through this control to whatever lies beneath it, so it cannot
            // swallow a click meant for another control.
            QVERIFY(dialog.control(-1)->testAttribute(Qt::WA_TransparentForMouseEvents));
        };
        run_dialog(song_dialog_id);
        // One command for each of the three arrow moves, and none for the many Tab stops.
        QCOMPARE(received_commands(), (std::vector<int>{other_radio_id, radio_id, other_radio_id}));
    }

    void auto_radio_buttons_form_one_group_that_starts_unchecked() {
        ScriptedUser user;
        user.on_dialog = [](TemplateDialog& dialog) {
            const HWND handle = dialog.handle();
            auto checked = [&] {
                return std::vector<UINT>{IsDlgButtonChecked(handle, radio_id),
                                         IsDlgButtonChecked(handle, disabled_radio_id),
                                         IsDlgButtonChecked(handle, other_radio_id)};
            };
            // Each row gives the button to click and the states expected afterwards, in the order
            // checked() lists them. The steps build on each other, so their order matters. An id
            // of 0 clicks nothing and checks the state the dialog opens with.
            const struct {
                int clicked;
                std::vector<UINT> then;
            } steps[] = {
                {0, {0, 0, 0}},
                {radio_id, {1, 0, 0}},
                {other_radio_id, {0, 0, 1}},
                {other_radio_id, {0, 0, 1}}, // clicking the checked one keeps it checked
                {disabled_radio_id, {0, 0, 1}},
                {radio_id, {1, 0, 0}},
            };
            for (const auto& step : steps) {
                if (step.clicked != 0)
                    QTest::mouseClick(dialog.control(step.clicked), Qt::LeftButton);
                QCOMPARE(checked(), step.then);
            }
            // A push button has no check state, and asking for it gives the same answer as an
            // unchecked radio button.
            QCOMPARE(IsDlgButtonChecked(handle, calculate_id), BST_UNCHECKED);
        };
        run_dialog(song_dialog_id);
        // Five clicks give four commands: the disabled button sends none, while the click on the
        // button already checked sends one although no state changes.
        QCOMPARE(received_commands(),
                 (std::vector<int>{radio_id, other_radio_id, other_radio_id, radio_id}));
        for (const Message& m : received_messages())
            if (m.message == WM_COMMAND)
                QCOMPARE(m.code, BN_CLICKED);
    }

    void edit_text_comes_back_as_gbk_with_cr_lf_line_breaks() {
        ScriptedUser user;
        user.on_dialog = [](TemplateDialog& dialog) {
            QWidget* edit = dialog.control(edit_id);
            edit->setFocus();
            QTest::keyClicks(edit, QStringLiteral("1 2/3"));
            QTest::keyClick(edit, Qt::Key_Return); // a line break, not the default button
            QTest::keyClicks(edit, QStringLiteral("-4 5"));
            QCOMPARE(dialog_text(dialog, edit_id), std::string("1 2/3\r\n-4 5"));
            QTest::keyClick(edit, Qt::Key_Return);
            commit_text(edit, QStringLiteral("中文 ½ 😀"));
            // The half sign and the emoji have no GBK code and come back as one '?' each, though
            // the emoji takes two UTF-16 units. The lines add up to 5 + 2 + 4 + 2 + 8 = 21 bytes,
            // with two bytes for each line break and each Chinese character, and WM_GETTEXTLENGTH
            // must report the same number.
            const std::string text = "1 2/3\r\n-4 5\r\n" + gbk("中文") + " ? ?";
            QCOMPARE(dialog_text(dialog, edit_id), text);
            // The length the whole text is read with, in the same bytes.
            QCOMPARE(SendDlgItemMessageA(dialog.handle(), edit_id, WM_GETTEXTLENGTH, 0, 0),
                     static_cast<LRESULT>(text.size()));
        };
        run_dialog(song_dialog_id);
        // Return was pressed twice in the edit box, and neither press reached the default button.
        QVERIFY(received_commands().empty());
    }

    void get_dlg_item_text_stops_at_the_buffer_size() {
        ScriptedUser user;
        user.on_dialog = [](TemplateDialog& dialog) {
            QTest::keyClicks(dialog.control(edit_id), QStringLiteral("12345"));
            const struct {
                int max_count;
                std::string text;
            } cases[] = {{0, ""}, {1, ""}, {2, "1"}, {5, "1234"}, {6, "12345"}, {100, "12345"}};
            // The limit counts the terminating zero: 5 leaves room for "1234", and 6 is the first
            // that holds all of "12345". The limit of 100 is larger than the real buffer of 8
            // bytes, so the typed text has to stay short enough to fit there with its zero.
            for (const auto& c : cases) {
                std::string buffer(8, '#');
                const UINT copied =
                    GetDlgItemTextA(dialog.handle(), edit_id, buffer.data(), c.max_count);
                QCOMPARE(buffer.substr(0, copied), c.text);
                // With any room at all the text is terminated right after the copied bytes; with a
                // limit of 0 nothing is written and the filler stays.
                if (c.max_count > 0)
                    QCOMPARE(buffer[copied], '\0');
                else
                    QCOMPARE(buffer[0], '#');
            }
            QCOMPARE(dialog_text(dialog, 4321), std::string()); // no such control
        };
        run_dialog(song_dialog_id);
    }

    // Enter presses the focused push button, or else the default one; Esc sends IDCANCEL,
    // which the procedure may ignore; only the close box (WM_CLOSE) ends this dialog.
    void enter_and_escape_send_commands_as_the_dialog_manager_does() {
        ScriptedUser user;
        user.on_dialog = [](TemplateDialog& dialog) {
            QTest::mouseClick(dialog.control(radio_id), Qt::LeftButton);
            // The radio button has the focus but is no push button, so Return goes to the default
            // button, calculate_id.
            QTest::keyClick(dialog.control(radio_id), Qt::Key_Return);
            QTest::keyClick(dialog.control(edit_id), Qt::Key_Escape);
            dialog.control(help_id)->setFocus();
            QTest::keyClick(dialog.control(help_id), Qt::Key_Return);
            QVERIFY(dialog.isVisible());
        };
        QCOMPARE(run_dialog(song_dialog_id), closed_result);
        QCOMPARE(received_commands(),
                 (std::vector<int>{radio_id, calculate_id, IDCANCEL, help_id}));
        // Commands carry an lparam of 0, so a procedure can tell the controls apart by id only.
        for (const Message& m : received_messages())
            QCOMPARE(m.lparam, m.message == WM_INITDIALOG ? LPARAM{42} : LPARAM{0});
    }

    // Ctrl+Enter presses the default button wherever the focus is, a push button included,
    // which Enter alone presses itself.
    void ctrl_enter_on_a_push_button_presses_the_default_one() {
        ScriptedUser user;
        user.on_dialog = [](TemplateDialog& dialog) {
            QWidget* help = dialog.control(help_id);
            help->setFocus();
            QTest::keyClick(help, Qt::Key_Return, Qt::ControlModifier);
            QTest::keyClick(help, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
            QTest::keyClick(help, Qt::Key_Return);
        };
        run_dialog(song_dialog_id);
        QCOMPARE(received_commands(), (std::vector<int>{calculate_id, calculate_id, help_id}));
    }

    void a_box_blocks_its_owner_and_a_box_without_owner_blocks_nothing() {
        ScriptedUser user;
        TemplateDialog* shown_dialog = nullptr;
        user.on_dialog = [&](TemplateDialog& dialog) {
            // The pointer is stored before the click because the click opens the box, whose
            // callback already uses it.
            shown_dialog = &dialog;
            click_through_window(dialog, help_id);
        };
        user.while_box_open = [&](MessageBoxWindow& box) {
            if (box.text() == QStringLiteral("unowned")) {
                QCOMPARE(box.parentWidget(), nullptr);
                QCOMPARE(box.windowModality(), Qt::NonModal);
                click_through_window(*shown_dialog, calculate_id); // runs inside this box
            } else {
                QCOMPARE(box.parentWidget(), shown_dialog);
                QCOMPARE(box.windowModality(), Qt::WindowModal);
                click_through_window(*shown_dialog, help_id); // blocked
            }
        };
        run_dialog(song_dialog_id);
        // The first help click opens the box without owner, and the calculate click made inside it
        // gets through and opens the owned box. The help click made there is blocked, so no third
        // command and no third box follow.
        QCOMPARE(received_commands(), (std::vector<int>{help_id, calculate_id}));
        QCOMPARE(user.boxes().size(), std::size_t{2});
    }

    void help_boxes_without_owner_can_pile_up() {
        ScriptedUser user;
        TemplateDialog* shown_dialog = nullptr;
        int visible_boxes = 0;
        user.on_dialog = [&](TemplateDialog& dialog) {
            shown_dialog = &dialog;
            click_through_window(dialog, help_id);
        };
        user.while_box_open = [&](MessageBoxWindow&) {
            // topLevelWidgets returns a new list on each call; the named copy makes begin() and
            // end() belong to the same one.
            const auto boxes = QApplication::topLevelWidgets();
            visible_boxes = std::max<int>(
                visible_boxes, std::count_if(boxes.begin(), boxes.end(), [](QWidget* w) {
                    return dynamic_cast<MessageBoxWindow*>(w) && w->isVisible();
                }));
            // The box now open is already counted, so the first and second box each click once
            // more and the third stops the nesting. Without this limit the boxes would open one
            // another endlessly.
            if (user.boxes().size() < 3)
                click_through_window(*shown_dialog, help_id);
        };
        run_dialog(song_dialog_id);
        QCOMPARE(received_commands(), (std::vector<int>{help_id, help_id, help_id}));
        QCOMPARE(visible_boxes, 3);
    }

    // Clicks made while a press is busy wait in the window system's queue, as the Windows build
    // shows under Wine: after a press that opens a box without owner they are taken in order,
    // inside that box, so a click on a button runs one more press whose box comes on top; a
    // box owned by the dialog blocks it, and they are lost. Nothing runs twice.
    void clicks_made_during_a_press_are_taken_after_it_unless_its_box_blocks_the_dialog() {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            QSKIP("needs clicks queued by X11: qt_clicks_during_a_press_under_x11 runs it");
        struct Case {
            const char* name;
            int pressed;
            std::vector<int> clicked_while_busy;
            std::vector<int> commands;
            std::vector<std::size_t> boxes_seen_at_each_press;
        };
        // The last column holds the number of boxes opened before each press, so {0, 1} means that
        // the second press ran inside the first one's box. In the second case three commands go
        // with two entries: the radio button sends a command but is not reported to on_press.
        const Case cases[] = {
            {"again, box without owner", help_id, {help_id}, {help_id, help_id}, {0, 1}},
            {"elsewhere, then again",
             help_id,
             {other_radio_id, help_id},
             {help_id, other_radio_id, help_id},
             {0, 1}},
            {"box owned by the dialog",
             calculate_id,
             {help_id, other_radio_id},
             {calculate_id},
             {0}},
        };
        for (const Case& c : cases) {
            // init() runs once for the whole test and not for each case, so the record has to be
            // emptied here.
            received_messages().clear();
            ScriptedUser user;
            std::vector<std::size_t> boxes_seen;
            on_press() = [&](HWND handle) {
                boxes_seen.push_back(user.boxes().size());
                // Only the first press sends further clicks. If the later ones did so too, each
                // would queue another round.
                if (boxes_seen.size() > 1)
                    return;
                TemplateDialog* dialog = TemplateDialog::from_handle(handle);
                for (const int id : c.clicked_while_busy)
                    click_through_x_server(dialog->control(id));
            };
            user.on_dialog = [&](TemplateDialog& dialog) {
                click_through_window(dialog, c.pressed);
            };
            run_dialog(song_dialog_id);
            // The hook refers to variables of this loop pass and must be gone before they are. It
            // is cleared ahead of the checks because a failing QVERIFY2 returns from the test at
            // once.
            on_press() = nullptr;
            QVERIFY2(received_commands() == c.commands, c.name);
            QVERIFY2(boxes_seen == c.boxes_seen_at_each_press, c.name);
            // Each press opened exactly one box, so none was lost or opened twice.
            QVERIFY2(user.boxes().size() == boxes_seen.size(), c.name);
        }
    }

    // As on Windows, the dialog disappears at once, and its run ends when the box that was
    // open at the time is dismissed.
    void a_dialog_closed_under_an_open_box_ends_when_the_box_goes() {
        ScriptedUser user;
        TemplateDialog* shown_dialog = nullptr;
        bool dialog_hidden_while_box_open = false;
        user.on_dialog = [&](TemplateDialog& dialog) {
            shown_dialog = &dialog;
            click_through_window(dialog, help_id);
        };
        user.while_box_open = [&](MessageBoxWindow& box) {
            // This closes the dialog from inside the box's own event loop, which runs within the
            // dialog's procedure. The dialog can vanish from the screen here, but run_dialog
            // cannot return before the box has gone.
            shown_dialog->close();
            dialog_hidden_while_box_open = !shown_dialog->isVisible() && box.isVisible();
        };
        QCOMPARE(run_dialog(song_dialog_id), closed_result);
        QVERIFY(dialog_hidden_while_box_open);
    }

    void a_box_shows_plain_text_with_one_ok_button_and_copies_it() {
        const EnvironmentVariable english("LC_ALL", "en_US.UTF-8"); // the button reads "OK"
        ScriptedUser user;
        user.while_box_open = [](MessageBoxWindow& box) {
            QCOMPARE(box.text_view()->text(), box.text()); // plain text, as typed
            QCOMPARE(box.findChildren<QAbstractButton*>().size(), qsizetype{1});
            QCOMPARE(box.ok_button()->text(), QStringLiteral("OK"));
            QVERIFY(box.findChildren<QLabel*>().isEmpty()); // no icon
            // Emptying the clipboard first means that the text found below can only come from this
            // Ctrl+C.
            QApplication::clipboard()->clear();
            QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
            const QString line = QStringLiteral("---------------------------\n");
            // Copying from the box itself takes the caption, the text and the button's label, set
            // apart by dashed lines, with three blanks after the label. Copying from the text view
            // below takes the text alone.
            QCOMPARE(QApplication::clipboard()->text(), line + box.windowTitle() + "\n" + line +
                                                            box.text() + "\n" + line + "OK   \n" +
                                                            line);
            // The text itself can be selected and copied.
            box.text_view()->setFocus();
            QTest::keyClick(box.text_view(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box.text_view(), Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QApplication::clipboard()->text(), box.text());
        };
        // The tags, the single '<' and the leading blanks would all change if the box read its
        // text as rich text.
        const std::string text = gbk("<b>1/2</b> < 3\n   行列式");
        QCOMPARE(MessageBoxA(nullptr, text.c_str(), gbk("计算完毕").c_str(), MB_OK), IDOK);
        QCOMPARE(user.boxes().size(), std::size_t{1});
        QCOMPARE(user.boxes()[0].text, QStringLiteral("<b>1/2</b> < 3\n   行列式"));
        QCOMPARE(user.boxes()[0].caption, QStringLiteral("计算完毕"));
        QCOMPARE(user.boxes()[0].owner, nullptr);
    }
};

// The macro creates the QApplication before any test runs. The moc include after it is needed
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(DialogLayerTest)
#include "dialog_layer_test.moc"
