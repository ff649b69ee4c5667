// The calculator's window and its life: the start-up warning, the dialog as described in its
// template, radio buttons asked at every press, and a press made while a result is on screen.
#include "calculator_dialog.h"
#include "matops.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

// WinMain returns only once the dialog has ended, so every user action has to happen inside
// on_dialog_open, and the boxes are compared afterwards as one ordered list. The two edits are
// filled before the first press, so that press is refused for the missing choice alone.
TEST(MatopsProgram, WarnsThenRunsTheDialogUntilItIsClosed) {
    HWND seen = nullptr;
    headless::reset({.on_dialog_open =
                         [&](HWND dialog) {
                             seen = dialog;
                             headless::type_text(dialog, ID_MATRIX1_EDIT, "1 2");
                             headless::type_text(dialog, ID_MATRIX_EDIT, "3 4");
                             headless::click(dialog, ID_CALCULATE); // nothing chosen yet
                             headless::click(dialog, ID_OP_ADD);
                             // The notification code here is 1, not BN_CLICKED, which is 0. The
                             // result box expected below can come only from this command, so
                             // Calculate must be recognised by its control id whatever the code.
                             headless::send_command(dialog, ID_CALCULATE, 1);
                             // Neither IDCANCEL nor IDOK may end the dialog, which is why
                             // has_ended is asked before close. Ending on IDOK would matter in
                             // practice, since Windows sends it when Enter is pressed and no
                             // default button exists.
                             headless::send_command(dialog, IDCANCEL, BN_CLICKED);
                             headless::send_command(dialog, IDOK, BN_CLICKED);
                             EXPECT_FALSE(headless::has_ended(dialog));
                             headless::close(dialog);
                         },
                     .while_box_open = {}});
    EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, SW_SHOWNORMAL), 0);
    EXPECT_TRUE(headless::has_ended(seen));

    using Box = std::tuple<HWND, std::string, std::string>; // owner, caption, text
    // Owner, caption and text are compared together and in order, so an extra box, a missing one
    // or a swapped pair fails the test.
    std::vector<Box> shown;
    for (const headless::RecordedBox& box : headless::boxes())
        shown.emplace_back(box.owner, utf8(box.caption), utf8(box.text));
    // The result is 1+3 and 2+4, each entry followed by a blank. Only the refusal is owned by the
    // dialog; the warning and the result have a null owner.
    const std::vector<Box> expected{
        {nullptr, "使用说明", "输入完最后一行后请不要换行，否则会计算错误!!"},
        {seen, "Error", "请选择计算方式"},
        {nullptr, "计算完毕", "4 6 \n"},
    };
    EXPECT_EQ(shown, expected);
}

TEST(MatopsProgram, DialogTemplateHasTheNineControlsInTemplateOrder) {
    const DialogTemplate* t = find_dialog_template(IDD_MAIN);
    ASSERT_NE(t, nullptr);
    // An id that has no template must give a null pointer.
    EXPECT_EQ(find_dialog_template(IDD_MAIN + 1), nullptr);
    // caption, style, size, font, extended; no minimise box
    EXPECT_EQ(
        std::tuple(utf8(t->caption), t->style, t->width, t->height, utf8(t->font_face),
                   t->font_points, t->extended),
        std::tuple(std::string("矩阵基本运算器v1.0"),
                   WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT, 328,
                   192, std::string("宋体"), 9, false));

    // id, class, text, style, x, y, width, height
    using Control = std::tuple<int, std::string, std::string, DWORD, int, int, int, int>;
    // Comparing vectors makes the order part of the check. In a Windows dialog that order also
    // sets how Tab and the arrow keys move between controls.
    std::vector<Control> controls;
    for (const ControlTemplate& c : t->controls)
        controls.emplace_back(c.id, c.window_class, utf8(c.text), c.style, c.x, c.y, c.width,
                              c.height);
    constexpr DWORD shown = WS_CHILD | WS_VISIBLE;
    constexpr DWORD radio = shown | BS_AUTORADIOBUTTON; // one group, no tab stop
    constexpr DWORD frame = shown | BS_GROUPBOX | BS_FLAT;
    // ES_WANTRETURN lets Enter start a new matrix row in the edit; without it Enter would press
    // the default button, Calculate.
    constexpr DWORD edit = shown | WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | ES_MULTILINE |
                           ES_AUTOHSCROLL | ES_WANTRETURN;
    // Positions and sizes are in dialog units. Multiply, 1011, stands last in the order although
    // its y of 92 puts it on screen between subtract at 76 and scale at 107.
    const std::vector<Control> expected{
        {1000, "BUTTON", "计算", shown | WS_TABSTOP | BS_DEFPUSHBUTTON, 261, 163, 50, 17},
        {-1, "BUTTON", "矩阵2", frame, 187, 23, 124, 124},
        {1004, "EDIT", "", edit, 195, 36, 108, 103},
        {1006, "EDIT", "", edit, 25, 36, 110, 105},
        {-1, "BUTTON", "矩阵1", frame, 17, 23, 124, 124},
        {1007, "BUTTON", "加法", radio, 149, 59, 30, 8},
        {1008, "BUTTON", "减法", radio, 149, 76, 30, 8},
        {1009, "BUTTON", "数乘", radio, 149, 107, 32, 8},
        {1011, "BUTTON", "乘法", radio, 149, 92, 29, 8},
    };
    EXPECT_EQ(controls, expected);
}

// One dialog serves all the presses, so text and checks carry over from one step to the next
// unless a line changes them.
TEST(MatopsProgram, AsksTheRadioButtonsAtEveryPress) {
    CalculatorDialog dialog;
    dialog.type(ID_MATRIX1_EDIT, "1 2\n3 4");
    dialog.type(ID_MATRIX_EDIT, "1 0\n0 1");
    dialog.click(ID_OP_MULTIPLY);
    EXPECT_EQ(dialog.calculate().text, "1 2 \n3 4 \n");
    dialog.click(ID_OP_SUBTRACT);
    EXPECT_EQ(dialog.calculate().text, "0 2 \n3 3 \n");
    // Unchecked behind the calculator's back, as BM_SETCHECK would.
    headless::set_checked(dialog.handle(), ID_OP_SUBTRACT, false);
    EXPECT_EQ(dialog.calculate().text, "请选择计算方式");
    // With two buttons checked each step runs for its own button: scale, then add.
    dialog.type(ID_MATRIX_EDIT, "2 0\n0 2");
    // set_checked leaves the other buttons as they are, which is how two come to be checked at
    // once. Scaling by the right matrix's first entry, 2, gives 2 4 / 6 8, and adding 2 0 / 0 2
    // gives 4 4 / 6 10. Adding first would give 6 4 / 6 12.
    headless::set_checked(dialog.handle(), ID_OP_SCALE, true);
    headless::set_checked(dialog.handle(), ID_OP_ADD, true);
    EXPECT_EQ(dialog.calculate().text, "4 4 \n6 10 \n");
    // Difference then product: (left - right) x (-right).
    headless::set_checked(dialog.handle(), ID_OP_SCALE, false);
    headless::set_checked(dialog.handle(), ID_OP_ADD, false);
    headless::set_checked(dialog.handle(), ID_OP_SUBTRACT, true);
    headless::set_checked(dialog.handle(), ID_OP_MULTIPLY, true);
    // The difference is -1 2 / 3 2, and the subtraction leaves the right matrix negated as -2 0 /
    // 0 -2. Their product is 2 -4 / -6 -4.
    EXPECT_EQ(dialog.calculate().text, "2 -4 \n-6 -4 \n");
}

TEST(MatopsProgram, APressWhileAResultIsShownRunsOnItsOwnData) {
    HWND dialog = nullptr;
    bool pressed_again = false;
    // The inner press opens a box of its own, which calls this function again. The flag is set
    // before that press, otherwise the presses would nest without end.
    headless::reset({.on_dialog_open = {}, .while_box_open = [&](const headless::RecordedBox&) {
                         if (pressed_again)
                             return;
                         pressed_again = true;
                         headless::type_text(dialog, ID_MATRIX1_EDIT, "5");
                         headless::type_text(dialog, ID_MATRIX_EDIT, "7");
                         headless::click(dialog, ID_OP_MULTIPLY);
                         headless::click(dialog, ID_CALCULATE);
                     }});
    // The callback captures dialog by reference, so the handle must be assigned here before the
    // first press can open a box.
    dialog = headless::open_dialog(*find_dialog_template(IDD_MAIN), main_dialog_proc);
    headless::type_text(dialog, ID_MATRIX1_EDIT, "1 2\r\n3 4");
    headless::type_text(dialog, ID_MATRIX_EDIT, "1 1\r\n1 1");
    headless::click(dialog, ID_OP_ADD);
    headless::click(dialog, ID_CALCULATE);

    const auto& boxes = headless::boxes();
    // The outer box is recorded first, with 1 added to each entry; the inner one follows with 5 x
    // 7 = 35. The count is asserted because the lines below index the list.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "2 3 \n4 5 \n");
    EXPECT_EQ(boxes[1].text, "35 \n");
    EXPECT_EQ(boxes[1].owner, nullptr);
}

} // namespace
