// The inverse calculator as a program: its dialog template, and its real WinMain on the
// headless desktop with the warning, the help button 1005 and result boxes without an owner.
#include "control_styles.h"
#include "dialog_template.h"
#include "gbk.h"
#include "headless_desktop.h"
#include "invcalc.h"
#include "program_tests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(InvcalcResources, MainDialogTemplate) {
    // A neighbouring id has to find nothing, so the lookup cannot be answering every id with the
    // one template.
    EXPECT_EQ(find_dialog_template(IDD_MAIN + 1), nullptr);
    const DialogTemplate* t = find_dialog_template(IDD_MAIN);
    ASSERT_NE(t, nullptr);
    using namespace control_style;
    // The group box has the id -1 because no code needs to address it. It frames the matrix edit:
    // 22 + 124 = 146 stays within 17 + 134 = 151 across, and 26 + 112 = 138 within 14 + 129 = 143
    // down.
    expect_dialog_template(*t, {101,
                                "逆矩阵计算器v1.0",
                                WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX |
                                    DS_MODALFRAME | DS_CENTER | DS_SETFONT,
                                231,
                                158,
                                "宋体",
                                10,
                                false,
                                {
                                    {1000, "BUTTON", "计算", default_push_button, 165, 36, 43, 17},
                                    {-1, "BUTTON", "输入原矩阵", group_box, 17, 14, 134, 129},
                                    {1004, "EDIT", "", matrix_edit, 22, 26, 124, 112},
                                    {1005, "BUTTON", "使用说明", push_button, 166, 111, 43, 14},
                                }});
    // Ties the constant that the tests below click to the literal id in the template above.
    EXPECT_EQ(ID_HELP_BUTTON, 1005);
}

const std::string help_caption = "Brelka逆矩阵计算器v1.0使用说明";

TEST(InvcalcFrame, WarnsThenRoutesCalculateAndHelpUntilClosed) {
    HWND dialog = nullptr;
    // Boxes are listed in the order they open: the start-up warning, the result, the help. The
    // count of three also shows that the foreign id, IDOK and IDCANCEL open none.
    const std::vector<ShownBox> boxes = run_program(
        {.on_dialog_open =
             [](HWND d) {
                 headless::type_text(d, ID_MATRIX_EDIT, gbk("1 2\r\n3 4"));
                 headless::click(d, ID_CALCULATE);
                 headless::click(d, ID_HELP_BUTTON);
                 headless::send_command(d, 1002, BN_CLICKED); // another calculator's help id
                 headless::send_command(d, IDOK, BN_CLICKED);
                 // Windows sends IDCANCEL when Esc is pressed in a dialog, so a stray key must not
                 // end the program.
                 headless::send_command(d, IDCANCEL, BN_CLICKED);
                 // Checked before the close, so that the ending seen after the run can be put down
                 // to the close alone.
                 EXPECT_FALSE(headless::has_ended(d));
                 headless::close(d);
             },
         .while_box_open = {}},
        dialog);
    EXPECT_TRUE(headless::has_ended(dialog));
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_FALSE(boxes[0].owned_by_dialog);
    EXPECT_EQ(boxes[0].caption, "使用说明");
    EXPECT_EQ(boxes[0].text, "输入完最后一行后请不要换行，否则会计算错误!!");
    EXPECT_FALSE(boxes[1].owned_by_dialog);
    EXPECT_EQ(boxes[1].caption, "计算完毕");
    // The determinant is 1*4 - 2*3 = -2, so the inverse is (4 -2; -3 1) divided by -2. A blank
    // follows each entry, the last of a row included.
    EXPECT_EQ(boxes[1].text, "-2 1 \n3/2 -1/2 \n");
    EXPECT_FALSE(boxes[2].owned_by_dialog);
    EXPECT_EQ(boxes[2].caption, help_caption);
}

TEST(InvcalcFrame, HelpTextHasThirteenLinesJoinedByLineFeeds) {
    HWND dialog = nullptr;
    const std::vector<ShownBox> boxes =
        run_program({.on_dialog_open = [](HWND d) { headless::click(d, ID_HELP_BUTTON); },
                     .while_box_open = {}},
                    dialog);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].caption, help_caption);
    // The bound has to change with the list: with fewer strings than ten, the remaining pointers
    // would silently be null. Empty strings stand for blank lines of the help.
    const char* const fixed_lines[10] = {
        "分数逆矩阵计算器v1.0是一款可以对矩阵的逆进行计算的免费程序,",
        "本程序引入了分数算法,可以对分数元素计算并得出分数结果。",
        "",
        "使用方法:",
        "",
        "   ①在编辑框中输入矩阵,整数原样输入,小数按分数的形",
        "   式输入(例如:3.14应输入314/100)，每个元素间用空格分开。",
        "",
        "   注意:最后一行输入完毕后请不能换行,否则计算会出现错误!",
        "",
    };
    expect_help_text(boxes[1].text, fixed_lines);
}

// The result box has no owner, so the dialog stays usable while it is open: a press made then
// runs to its end inside the box and shows its own result, and the first is not disturbed.
TEST(InvcalcFrame, APressWhileTheResultBoxIsOpenRunsInsideIt) {
    // Declared ahead of the run and captured by reference: run_program has to fill it in before
    // the result box opens, since the presses below go to this handle.
    HWND dialog = nullptr;
    int presses_inside = 0;
    const std::vector<ShownBox> boxes =
        run_program({.on_dialog_open =
                         [](HWND d) {
                             headless::type_text(d, ID_MATRIX_EDIT, gbk("1 2\r\n3 4"));
                             headless::click(d, ID_CALCULATE);
                         },
                     .while_box_open =
                         [&](const headless::RecordedBox& box) {
                             // The caption test comes first, so the warning does not use up the
                             // count. The count rises before the inner presses, so the box showing
                             // 1/4 finds it at 1 and returns; without that, each result would
                             // start further presses.
                             if (utf8(box.caption) != "计算完毕" || presses_inside++ > 0)
                                 return;
                             headless::type_text(dialog, ID_MATRIX_EDIT, gbk("4"));
                             headless::click(dialog, ID_CALCULATE);
                             headless::type_text(dialog, ID_MATRIX_EDIT, gbk("0"));
                             headless::click(dialog, ID_CALCULATE);
                         }},
                    dialog);
    // The outer result precedes the two inner ones because it opened first, and it keeps the
    // inverse of the first matrix although the edit now holds other text.
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[1].text, "-2 1 \n3/2 -1/2 \n");
    EXPECT_EQ(boxes[2].text, "1/4 \n");
    EXPECT_EQ(boxes[3].caption, "False !");
    // A matrix of 0 has no inverse, and that refusal is owned by the dialog, unlike a result. An
    // owned message box disables its owner while open, so no further press can be made during it.
    EXPECT_TRUE(boxes[3].owned_by_dialog);
}

} // namespace
