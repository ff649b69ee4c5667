// The dialog manager's rules that every dialog layer shares: resource names, the text copy of
// GetDlgItemTextA, the groups of auto radio buttons and what Enter presses.
#include "control_styles.h"
#include "dialog_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace control_style;

// A dialog of these controls; its frame does not matter to the rules tested here.
DialogTemplate dialog_of(std::vector<ControlTemplate> controls) {
    return DialogTemplate{101, "", main_dialog, 200, 100, "Arial", 9, false, std::move(controls)};
}

TEST(DialogRules, ResourceNamesUpTo0xFFFFAreNumbers) {
    EXPECT_TRUE(is_int_resource(MAKEINTRESOURCEA(0)));
    EXPECT_TRUE(is_int_resource(MAKEINTRESOURCEA(101)));
    EXPECT_TRUE(is_int_resource(MAKEINTRESOURCEA(0xFFFF)));
    EXPECT_FALSE(is_int_resource(reinterpret_cast<LPCSTR>(UINT_PTR{0x10000})));
    static const char text_name[] = "IDD_MAIN";
    EXPECT_FALSE(is_int_resource(text_name));
}

TEST(DialogRules, AProgramsDialogIsFoundByItsNumberOnly) {
    const DialogTemplate dialog{101, "", main_dialog, 10, 10, "Arial", 9, false, {}};
    const HINSTANCE instance = resource_instance(nullptr, dialog);
    EXPECT_EQ(find_dialog_template(instance, MAKEINTRESOURCEA(101)), &dialog);
    EXPECT_EQ(find_dialog_template(instance, MAKEINTRESOURCEA(102)), nullptr);
    EXPECT_EQ(find_dialog_template(instance, MAKEINTRESOURCEA(0)), nullptr);
    // 101 + 0x10000 is no resource number, though its low word is 101.
    EXPECT_EQ(find_dialog_template(instance, reinterpret_cast<LPCSTR>(UINT_PTR{0x10065})), nullptr);
    static const char text_name[] = "101";
    EXPECT_EQ(find_dialog_template(instance, text_name), nullptr);
    EXPECT_EQ(find_dialog_template(nullptr, MAKEINTRESOURCEA(101)), nullptr);
}

// The copy holds at most max_count - 1 bytes and a terminating zero; nothing is written
// without room for the zero.
TEST(DialogRules, ItemTextIsCutToTheBufferWithATerminatingZero) {
    struct Case {
        int max_count;
        UINT copied;
        std::string buffer; // after the copy, over a buffer of five '#'
    };
    const Case cases[] = {
        {-1, 0, "#####"},
        {0, 0, "#####"},
        {1, 0, std::string("\0####", 5)},
        {3, 2, std::string("ab\0##", 5)},
        {4, 3, std::string("abc\0#", 5)},
        {5, 3, std::string("abc\0#", 5)},
    };
    for (const Case& c : cases) {
        std::string buffer(5, '#');
        EXPECT_EQ(copy_item_text("abc", buffer.data(), c.max_count), c.copied) << c.max_count;
        EXPECT_EQ(buffer, c.buffer) << c.max_count;
    }
    std::string buffer(5, '#');
    EXPECT_EQ(copy_item_text(std::string("a\0b", 3), buffer.data(), 5), 3u)
        << "a zero inside the text is copied like any byte";
    EXPECT_EQ(buffer, std::string("a\0b\0#", 5));
}

TEST(DialogRules, RadioButtonsGroupFromOneWsGroupToTheNext) {
    const DialogTemplate dialog = dialog_of({
        {1, "BUTTON", "", default_push_button, 0, 0, 1, 1},
        {2, "BUTTON", "", auto_radio, 0, 0, 1, 1},
        {3, "BUTTON", "", auto_radio | WS_DISABLED, 0, 0, 1, 1},
        {4, "BUTTON", "", group_box | WS_GROUP, 0, 0, 1, 1},
        {5, "BUTTON", "", auto_radio, 0, 0, 1, 1},
        {6, "EDIT", "", matrix_edit, 0, 0, 1, 1},
        {7, "BUTTON", "", auto_radio, 0, 0, 1, 1},
        {8, "BUTTON", "", auto_radio | WS_GROUP, 0, 0, 1, 1},
        {9, "BUTTON", "", auto_radio, 0, 0, 1, 1},
    });
    const std::vector<int> first{2, 3};
    const std::vector<int> second{5, 7};
    const std::vector<int> third{8, 9};
    EXPECT_EQ(radio_group(dialog, 1), first);
    EXPECT_EQ(radio_group(dialog, 2), first);
    EXPECT_EQ(radio_group(dialog, 3), first);
    EXPECT_EQ(radio_group(dialog, 5), second);
    EXPECT_EQ(radio_group(dialog, 7), second);
    EXPECT_EQ(radio_group(dialog, 8), third);
    EXPECT_EQ(radio_group(dialog, 10), std::vector<int>{});

    DialogTemplate without_groups = dialog;
    for (ControlTemplate& control : without_groups.controls)
        control.style &= ~WS_GROUP;
    EXPECT_EQ(radio_group(without_groups, 2), (std::vector<int>{2, 3, 5, 7, 8, 9}));
    // A disabled button is no stop, nor do the arrow keys stop there; a button alone stays.
    EXPECT_TRUE(is_radio_group_first_stop(dialog, 2));
    EXPECT_FALSE(is_radio_group_first_stop(dialog, 3));
    EXPECT_TRUE(is_radio_group_first_stop(dialog, 5));
    EXPECT_EQ(next_in_radio_group(dialog, 2, false), 2);
    EXPECT_EQ(next_in_radio_group(dialog, 5, false), 7);
    EXPECT_EQ(next_in_radio_group(dialog, 5, true), 7);
    EXPECT_EQ(next_in_radio_group(without_groups, 2, false), 5);
    EXPECT_EQ(next_in_radio_group(without_groups, 2, true), 9);
    EXPECT_TRUE(is_auto_radio_button(dialog.controls[1]));
    EXPECT_FALSE(is_auto_radio_button(dialog.controls[5]));
}

// An auto check box between the radio buttons of a group, in the template and on the screen,
// is a tab stop of its own and no member of the group: the group stays one stop and the arrow
// keys pass it by.
TEST(DialogRules, ACheckBoxAmongRadioButtonsIsItsOwnStop) {
    const DialogTemplate dialog = dialog_of({
        {1, "BUTTON", "", auto_radio, 10, 10, 30, 8},
        {2, "BUTTON", "", auto_check_box, 10, 20, 30, 8},
        {3, "BUTTON", "", auto_radio, 10, 30, 30, 8},
    });
    EXPECT_TRUE(is_auto_check_box(dialog.controls[1]));
    EXPECT_FALSE(is_auto_check_box(dialog.controls[0]));
    EXPECT_FALSE(is_auto_radio_button(dialog.controls[1]));
    EXPECT_EQ(radio_group(dialog, 1), (std::vector<int>{1, 3}));
    EXPECT_EQ(radio_group(dialog, 2), (std::vector<int>{1, 3}));
    EXPECT_EQ(next_in_radio_group(dialog, 1, false), 3);
    EXPECT_EQ(tab_order(dialog), (std::vector<int>{1, 3, 2}));
}

// Enter sends the first default push button's id, IDOK without one.
TEST(DialogRules, EnterSendsTheFirstDefaultButton) {
    const ControlTemplate edit{4, "EDIT", "", matrix_edit, 0, 0, 1, 1};
    const ControlTemplate calculate{5, "BUTTON", "", default_push_button, 0, 0, 1, 1};
    const ControlTemplate help{6, "BUTTON", "", default_push_button, 0, 0, 1, 1};
    EXPECT_EQ(default_button_id(dialog_of({edit, calculate, help})), 5);
    EXPECT_EQ(default_button_id(dialog_of({edit})), IDOK);
}

// Enter is the matrix box's own (a line break) and presses a focused push button itself;
// Ctrl+Enter presses the template's default button from either, be it 计算 (detcalc's, where
// the help button is styled default too, after it) or another button; so do both keys from a
// check box. No default button at all means IDOK.
TEST(DialogRules, CtrlEnterPressesTheDefaultButtonFromEveryControl) {
    const int edit = 1004, calculate = 1000, help = 1002, option = 1020;
    const ControlTemplate matrix_box{edit, "EDIT", "", matrix_edit, 0, 0, 1, 1};
    const ControlTemplate check_box{option, "BUTTON", "", auto_check_box, 0, 0, 1, 1};
    const auto button = [](int id, DWORD style) {
        return ControlTemplate{id, "BUTTON", "", style, 0, 0, 1, 1};
    };
    const DialogTemplate calculate_default =
        dialog_of({button(calculate, default_push_button), matrix_box,
                   button(help, default_push_button), check_box});
    const DialogTemplate help_default = dialog_of(
        {button(calculate, push_button), matrix_box, button(help, default_push_button), check_box});
    const DialogTemplate no_default =
        dialog_of({button(calculate, push_button), matrix_box, check_box});
    struct Case {
        const DialogTemplate& dialog;
        int focused;
        bool control_key;
        std::optional<int> command;
    };
    const Case cases[] = {
        {calculate_default, edit, false, std::nullopt},
        {calculate_default, edit, true, calculate},
        {calculate_default, help, false, help},
        {calculate_default, help, true, calculate},
        {calculate_default, option, false, calculate},
        {calculate_default, option, true, calculate},
        {help_default, edit, false, std::nullopt},
        {help_default, edit, true, help},
        {help_default, calculate, false, calculate},
        {help_default, calculate, true, help},
        {no_default, edit, true, IDOK},
        {no_default, calculate, true, IDOK},
        {no_default, -1, false, IDOK}, // the focus on no control of the template
    };
    for (const Case& c : cases)
        EXPECT_EQ(enter_key_command(c.dialog, c.focused, c.control_key), c.command)
            << "default " << default_button_id(c.dialog) << ", focus on " << c.focused
            << (c.control_key ? ", Ctrl+Enter" : ", Enter");
}

// Tab goes as a reader reads: columns from the left, each from the top; a column holds the
// controls whose horizontal extents overlap. A group of radio buttons is one place, in its
// reading order; group boxes and hidden controls are passed over. The first focus is the
// first enabled control of that order.
TEST(DialogRules, TabFollowsTheReadingOrder) {
    const auto at = [](int id, const char* window_class, DWORD style, int x, int y, int width,
                       int height) {
        return ControlTemplate{id, window_class, "", style, x, y, width, height};
    };
    const DialogTemplate two_columns = dialog_of({
        at(1, "BUTTON", default_push_button, 170, 80, 40, 14), // right column, low
        at(-1, "BUTTON", group_box, 5, 5, 100, 90),
        at(2, "EDIT", matrix_edit | WS_DISABLED, 10, 10, 90, 40), // left column, top
        at(3, "EDIT", matrix_edit, 20, 60, 80, 30),               // overlaps: left column
        at(4, "BUTTON", auto_radio, 120, 40, 30, 8),              // middle column
        at(5, "BUTTON", push_button & ~WS_VISIBLE, 120, 5, 30, 8),
        at(6, "BUTTON", auto_radio, 125, 20, 30, 8),   // same group, above 4
        at(7, "BUTTON", push_button, 175, 10, 30, 14), // overlaps 1: right column, top
    });
    EXPECT_EQ(tab_order(two_columns), (std::vector<int>{2, 3, 6, 4, 7, 1}));
    // Tab stops at the group's first button in that order while none is checked.
    EXPECT_TRUE(is_radio_group_first_stop(two_columns, 6));
    EXPECT_FALSE(is_radio_group_first_stop(two_columns, 4));
    // The arrow keys go round the group in that order.
    EXPECT_EQ(next_in_radio_group(two_columns, 6, false), 4);
    EXPECT_EQ(next_in_radio_group(two_columns, 4, false), 6);
    EXPECT_EQ(next_in_radio_group(two_columns, 6, true), 4);
    EXPECT_EQ(first_tab_stop(two_columns), &two_columns.controls[3]); // 2 is disabled
    const DialogTemplate nothing_to_reach =
        dialog_of({at(-1, "BUTTON", group_box, 0, 0, 9, 9),
                   at(5, "BUTTON", push_button & ~WS_VISIBLE, 0, 0, 9, 9)});
    EXPECT_TRUE(tab_order(nothing_to_reach).empty());
    EXPECT_EQ(first_tab_stop(nothing_to_reach), nullptr);
}

TEST(DialogRules, TheOkButtonReadsInTheUsersLanguage) {
    EXPECT_STREQ(message_box_ok_text(true), "\xC8\xB7\xB6\xA8"); // 确定
    EXPECT_STREQ(message_box_ok_text(false), "OK");
}

// A result copied from a box pastes as the matrix it shows; any other text pastes as it is, and
// only the line breaks that would end the edit box's text go.
TEST(DialogRules, APasteOfACopiedBoxInsertsItsTextAlone) {
    const std::string caption = "\xBC\xC6\xCB\xE3\xCD\xEA\xB1\xCF"; // 计算完毕
    const std::string inverse = "1/2 2 0\r\n3 -4 1\r\n2 1/3 5\r\n";
    for (const std::string_view line_break : {"\r\n", "\n"}) {
        const std::string copy = message_box_clipboard_text(caption, inverse, "OK", line_break);
        EXPECT_EQ(pasted_text(copy, false), "1/2 2 0\r\n3 -4 1\r\n2 1/3 5") << copy;
        EXPECT_EQ(pasted_text(copy, true), inverse) << copy;
        EXPECT_EQ(pasted_text(message_box_clipboard_text(caption, "", "OK", line_break), false),
                  "");
    }
    struct Case {
        std::string clipboard;
        bool text_follows;
        std::string pasted;
    };
    const std::string dashes(27, '-');
    const Case cases[] = {
        {"1 2\n3 4\n\n", false, "1 2\n3 4"},
        {"1 2\r\n3 4\r\n", true, "1 2\r\n3 4\r\n"},
        {"-3/4", false, "-3/4"},
        {"", false, ""},
        {dashes + "\n", false, dashes},
        // Not the whole form: a copy with its last dashed line cut off stays as it is.
        {dashes + "\ncap\n" + dashes + "\n1 2\n" + dashes + "\nOK   \n", true,
         dashes + "\ncap\n" + dashes + "\n1 2\n" + dashes + "\nOK   \n"},
        // The box's text may itself hold a dashed line; the last one before the button ends it.
        {dashes + "\ncap\n" + dashes + "\n1\n" + dashes + "\n2\n" + dashes + "\nOK   \n" + dashes,
         false, "1\n" + dashes + "\n2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pasted_text(c.clipboard, c.text_follows), c.pasted) << c.clipboard;
}

} // namespace
