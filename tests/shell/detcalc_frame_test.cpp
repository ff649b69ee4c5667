// The shared dialog frame as detcalc runs it through its real WinMain: the start-up warning,
// the routing of commands by control id alone, the help box, and the end of the program.
#include "detcalc.h"
#include "program_tests.h"
#include "shell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string help_caption = "Brelka行列式计算器v1.0使用说明";

TEST(DetcalcFrame, WarnsFirstThenCalculatesUntilTheWindowIsClosed) {
    HWND dialog = nullptr;
    const std::vector<ShownBox> boxes =
        run_program({.on_dialog_open =
                         [](HWND d) {
                             EXPECT_EQ(headless::boxes().size(), 1u)
                                 << "the warning comes before the dialog";
                             headless::type_text(d, ID_MATRIX_EDIT, gbk("1 2\r\n3 4"));
                             headless::click(d, ID_CALCULATE);
                             headless::close(d);
                         },
                     .while_box_open = {}},
                    dialog);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_FALSE(boxes[0].owned_by_dialog);
    EXPECT_EQ(boxes[0].caption, "使用说明");
    EXPECT_EQ(boxes[0].text, "输入完最后一行后请不要换行，否则会计算错误!!");
    EXPECT_TRUE(boxes[1].owned_by_dialog);
    EXPECT_EQ(boxes[1].caption, "计算完毕");
    EXPECT_EQ(boxes[1].text, "行列式的值为 -2");
    EXPECT_TRUE(headless::has_ended(dialog));
}

// The notification code is never looked at, and no id but Calculate, help and the close box
// does anything: Enter (IDOK) and Esc (IDCANCEL) leave the dialog open.
TEST(DetcalcFrame, RoutesCommandsByControlIdAlone) {
    struct Command {
        int id;
        WORD code;
        const char* shows; // caption of the box it brings up, or nullptr
    };
    const Command commands[] = {
        {ID_CALCULATE, BN_CLICKED, "计算完毕"},
        {ID_CALCULATE, 0x0300 /* EN_CHANGE */, "计算完毕"},
        {ID_CALCULATE, 0xFFFF, "计算完毕"},
        {ID_HELP_BUTTON, BN_CLICKED, help_caption.c_str()},
        {ID_HELP_BUTTON, 0x0005, help_caption.c_str()},
        {IDOK, BN_CLICKED, nullptr},
        {IDCANCEL, BN_CLICKED, nullptr},
        {ID_MATRIX_EDIT, 0x0300, nullptr},
        {1005, BN_CLICKED, nullptr}, // the help id of another calculator
        {0, 0, nullptr},
        {-1, 0, nullptr},
        {0xFFFF, BN_CLICKED, nullptr},
    };
    for (const Command& command : commands) {
        HWND dialog = nullptr;
        const std::vector<ShownBox> boxes =
            run_program({.on_dialog_open =
                             [&](HWND d) {
                                 headless::send_command(d, command.id, command.code);
                                 EXPECT_FALSE(headless::has_ended(d)) << command.id;
                             },
                         .while_box_open = {}},
                        dialog);
        ASSERT_EQ(boxes.size(), command.shows ? 2u : 1u) << "id " << command.id;
        if (command.shows) {
            EXPECT_EQ(boxes[1].caption, command.shows) << "id " << command.id;
        }
    }
}

TEST(DetcalcFrame, HelpBoxHasNoOwnerAndThirteenLinesJoinedByLineFeeds) {
    HWND dialog = nullptr;
    const std::vector<ShownBox> boxes =
        run_program({.on_dialog_open = [](HWND d) { headless::click(d, ID_HELP_BUTTON); },
                     .while_box_open = {}},
                    dialog);
    ASSERT_EQ(boxes.size(), 2u);
    const ShownBox& help = boxes[1];
    EXPECT_FALSE(help.owned_by_dialog);
    EXPECT_EQ(help.caption, help_caption);
    const char* const fixed_lines[10] = {
        "分数列式计算器v1.0是一款可以对行列式的值进行计算的免费程序,",
        "本程序引入了分数算法,可以对分数元素计算并得出分数结果。",
        "",
        "使用方法:",
        "",
        "   ①在编辑框中输入行列式,整数原样输入,小数按分数的形",
        "   式输入(例如:3.14应输入314/100)，每个元素间用空格分开。",
        "",
        "   注意:最后一行输入完毕后请不要换行,否则计算会出现错误!",
        "",
    };
    expect_help_text(help.text, fixed_lines);
}

// While a box with no owner is open the dialog stays usable: further presses run to their
// end inside that box, and help boxes can pile up.
TEST(DetcalcFrame, PressesMadeWhileAHelpBoxIsOpenRunInsideIt) {
    HWND dialog = nullptr;
    int help_boxes_open = 0;
    const std::vector<ShownBox> boxes =
        run_program({.on_dialog_open = [](HWND d) { headless::click(d, ID_HELP_BUTTON); },
                     .while_box_open =
                         [&](const headless::RecordedBox& box) {
                             if (utf8(box.caption) != help_caption || help_boxes_open == 2)
                                 return;
                             ++help_boxes_open;
                             headless::type_text(dialog, ID_MATRIX_EDIT, "5");
                             headless::click(dialog, ID_CALCULATE);
                             headless::click(dialog, ID_HELP_BUTTON);
                         }},
                    dialog);
    ASSERT_EQ(boxes.size(), 6u);
    const char* const captions[] = {"使用说明", help_caption.c_str(),
                                    "计算完毕", help_caption.c_str(),
                                    "计算完毕", help_caption.c_str()};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(boxes[i].caption, captions[i]) << "box " << i;
    EXPECT_EQ(boxes[2].text, "行列式的值为 5");
}

TEST(DetcalcFrame, DialogProcedureAnswersAsTheDialogManagerExpects) {
    headless::reset();
    const HWND dialog = headless::open_dialog(*find_dialog_template(IDD_MAIN), main_dialog_proc);
    EXPECT_EQ(main_dialog_proc(dialog, WM_INITDIALOG, 0, 0), TRUE);
    EXPECT_EQ(main_dialog_proc(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0), FALSE);
    EXPECT_EQ(main_dialog_proc(dialog, 0x0200 /* WM_MOUSEMOVE */, 0, 0), FALSE);
    EXPECT_FALSE(headless::has_ended(dialog));
    EXPECT_EQ(main_dialog_proc(dialog, WM_CLOSE, 0, 0), FALSE);
    EXPECT_TRUE(headless::has_ended(dialog));
    EXPECT_TRUE(headless::boxes().empty());
}

} // namespace
