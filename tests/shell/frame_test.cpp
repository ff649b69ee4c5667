// The shared dialog frame as each calculator runs it, from start-up to its end:
// the start-up warning, the routing of commands by control id alone, the help box, presses
// made while an unowned box is open, and the end of the program. One table, one row for each
// calculator, all of them in this one program.
#include "detcalc.h"
#include "eigcalc.h"
#include "invcalc.h"
#include "matops.h"
#include "program_tests.h"
#include "rankcalc.h"
#include "shell.h"
#include "solvecalc.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// An expected message box, compared with a recorded one of the same position: owner and caption in
// each case, text only when one is given.
struct Box {
    bool owned_by_dialog;
    std::string caption;
    std::string text; // not compared when empty
};

// What a calculator with a help button is expected to show. The rows for matops and rankcalc hold
// no Help, since their dialogs have no such button.
struct Help {
    int button_id;
    std::string caption;
    // Compared by expect_help_text, to which the remaining lines of the thirteen are left.
    std::array<const char*, 10> fixed_lines; // lines 1 to 10 of the help text
    std::string result_of_5;                 // the box of a press of Calculate on "5"
};

// One row of the table. program is a reference, so copies of a row still name the same Program
// object, whose address the last two tests hand to main_dialog_proc as the init parameter.
struct Calculator {
    const char* name;
    const Program& program;
    std::string warning;
    // What the user does once the dialog is open, before closing it, and the boxes that brings
    // up after the warning.
    std::function<void(HWND dialog)> session;
    // In the order the boxes open. The start-up warning is left out here, because the test puts it
    // in front itself.
    std::vector<Box> session_boxes;
    // The caption of the box a press of Calculate brings up on the empty dialog.
    std::string empty_press_caption;
    // Must be set for a row to reach the FrameWithHelp tests, which dereference it without asking.
    std::optional<Help> help;
};

// Shared by every row but rankcalc's, which has a wording of its own.
const std::string warning = "输入完最后一行后请不要换行，否则会计算错误!!";

const std::vector<Calculator>& calculators() {
    // Built on the first call and kept to the end of the program, so pointers to its rows stay
    // valid; the test with all dialogs open at once holds such pointers.
    static const std::vector<Calculator> table{
        {"detcalc",
         detcalc::program,
         warning,
         [](HWND d) {
             // 1·4 - 2·3 = -2, the value expected in the box.
             headless::type_text(d, ID_MATRIX_EDIT, gbk("1 2\r\n3 4"));
             headless::click(d, ID_CALCULATE);
         },
         {{true, "计算完毕", "行列式的值为 -2"}},
         "计算完毕",
         Help{detcalc::ID_HELP_BUTTON,
              "Brelka行列式计算器v1.0使用说明",
              {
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
              },
              "行列式的值为 5"}},
        {"invcalc",
         invcalc::program,
         warning,
         [](HWND d) {
             // The determinant is -2, so the inverse is the rows 4 -2 and -3 1 divided by -2: -2 1
             // and 3/2 -1/2.
             headless::type_text(d, ID_MATRIX_EDIT, gbk("1 2\r\n3 4"));
             headless::click(d, ID_CALCULATE);
             headless::click(d, invcalc::ID_HELP_BUTTON);
             // invcalc's own help id is 1005, so this command must add no box: the session expects
             // just the result and the help.
             headless::send_command(d, 1002, BN_CLICKED); // another calculator's help id
         },
         {{false, "计算完毕", "-2 1 \n3/2 -1/2 \n"}, {false, "Brelka逆矩阵计算器v1.0使用说明", ""}},
         "False !", // the empty matrix is singular
         Help{invcalc::ID_HELP_BUTTON,
              "Brelka逆矩阵计算器v1.0使用说明",
              {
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
              },
              "1/5 \n"}},
        {"matops",
         matops::program,
         warning,
         [](HWND d) {
             // Added entry by entry after the choice below: 1+3 = 4 and 2+4 = 6.
             headless::type_text(d, matops::ID_MATRIX1_EDIT, "1 2");
             headless::type_text(d, ID_MATRIX_EDIT, "3 4");
             headless::click(d, ID_CALCULATE); // nothing chosen yet
             headless::click(d, matops::ID_OP_ADD);
             // BN_CLICKED is 0, so a code of 1 shows that the press calculates whatever the
             // notification says.
             headless::send_command(d, ID_CALCULATE, 1);
         },
         {{true, "Error", "请选择计算方式"}, {false, "计算完毕", "4 6 \n"}},
         "Error",
         std::nullopt},
        {"rankcalc",
         rankcalc::program,
         "输完最后一行请不要换行，否则会计算错误!!",
         [](HWND d) {
             using namespace rankcalc;
             headless::click(d, ID_CALCULATE); // nothing chosen yet
             // Taking 3 times the first row from the second leaves 0 -2; two rows are not zero, so
             // the rank is 2.
             headless::type_text(d, ID_MATRIX_EDIT, "1 2\r\n3 4");
             headless::click(d, ID_EIGENVALUES); // disabled: stays unchecked
             headless::click(d, ID_RANK);        // only checks it: no help button here
             // Checked before the calculation, so that a wrong option is seen here and not only
             // through the text of the result box.
             EXPECT_EQ(IsDlgButtonChecked(d, ID_EIGENVALUES), BST_UNCHECKED);
             EXPECT_EQ(IsDlgButtonChecked(d, ID_RANK), BST_CHECKED);
             // Neither the edit control's id nor detcalc's help id may bring up a box; one too
             // many would break the count of session boxes.
             for (int ignored : {ID_MATRIX_EDIT, 1002})
                 headless::send_command(d, ignored, BN_CLICKED);
             headless::send_command(d, ID_CALCULATE, 1); // any notification code calculates
         },
         {{true, "Error", "请选择计算方式"}, {false, "计算完毕", "1 2 \n0 -2 \n\n矩阵的秩为2"}},
         "Error",
         std::nullopt},
        {"solvecalc",
         solvecalc::program,
         warning,
         [](HWND d) {
             // The determinant is -2, not 0, so R(A) = 2 equals the number of unknowns and only
             // the zero solution is left.
             headless::type_text(d, ID_MATRIX_EDIT, "1 2\r\n3 4");
             headless::click(d, ID_CALCULATE); // B empty: the homogeneous system
             // By Cramer's rule x1 = (5·4 - 2·6)/-2 = -4 and x2 = (1·6 - 3·5)/-2 = 9/2. A stays as
             // typed before; only B changes between the two presses.
             headless::type_text(d, solvecalc::ID_RIGHT_SIDE_EDIT, "5\r\n6");
             headless::click(d, ID_CALCULATE);
         },
         {{false, "计算完毕", "R(A) = 2 = n, 方程组只有零解"},
          {false, "计算完毕", "R(A) = R(A|b) = 2 = n, 方程组有唯一解\nx1 = -4\nx2 = 9/2"}},
         "Error", // an empty A: no unknowns to solve for
         Help{solvecalc::ID_HELP_BUTTON,
              "线性方程组求解器v1.0使用说明",
              {
                  "线性方程组求解器v1.0是一款可以求解线性方程组AX=B的免费程序,",
                  "本程序引入了分数算法,可以对分数元素计算并得出分数结果。",
                  "",
                  "使用方法:",
                  "",
                  "   ①在左边输入系数矩阵A,右边输入常数项B(可以有多列,也可以为空),整数原样",
                  "   输入,小数按分数的形式输入(例如:3.14应输入314/100)，每个元素间用空格分开。",
                  "",
                  "   注意:最后一行输入完毕后请不要换行,否则计算会出现错误!",
                  "",
              },
              "R(A) = 1 = n, 方程组只有零解"}},
        {"eigcalc",
         eigcalc::program,
         warning,
         [](HWND d) {
             // One row of three numbers is not square, hence the error box, which the dialog owns.
             headless::type_text(d, ID_MATRIX_EDIT, "1 2 3");
             headless::click(d, ID_CALCULATE);
             // A square matrix with the eigenvalues 2 and 5 (sum 7, product 10). The expected text
             // is empty, so only the caption and the owner of this box are compared.
             headless::type_text(d, ID_MATRIX_EDIT, "4 1\r\n2 3");
             headless::click(d, ID_CALCULATE);
         },
         {{true, "Error", "矩阵有误"}, {false, "计算完毕", ""}},
         "计算完毕", // the empty box is the 1 x 1 zero matrix, as detcalc reads it
         Help{eigcalc::ID_HELP_BUTTON,
              "特征值与特征向量计算器v1.0使用说明",
              {
                  "特征值与特征向量计算器v1.0是一款可以求方阵的特征值与特征向量的免费程序,",
                  "本程序引入了分数算法,可以对分数元素计算并得出特征多项式、特征值与特征向量。",
                  "",
                  "使用方法:",
                  "",
                  "   ①在编辑框中输入方阵,整数原样输入,小数按分数的形式输入(例如:3.14应输入",
                  "   314/100)，每个元素间用空格分开。",
                  "",
                  "   注意:最后一行输入完毕后请不要换行,否则计算会出现错误!",
                  "",
              },
              "|λE-A| = λ-5\nλ1 = 5\n属于 λ1 = 5 的特征向量: k(1)^T, k≠0\n"
              "可以对角化, P^-1AP = Λ\nP =\n1 \nΛ =\n5 \n"}},
    };
    return table;
}

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing row;
// without it the parameter would appear as raw bytes.
void PrintTo(const Calculator& calculator, std::ostream* out) {
    *out << calculator.name;
}

// Keeps the table's order and leaves out the rows whose help is nullopt, which makes
// *calculator.help valid in each FrameWithHelp test.
std::vector<Calculator> calculators_with_help() {
    std::vector<Calculator> with_help;
    for (const Calculator& calculator : calculators())
        if (calculator.help)
            with_help.push_back(calculator);
    return with_help;
}

class Frame : public testing::TestWithParam<Calculator> {};
// A suite of its own, so that it can be instantiated with the shorter list of rows while the Frame
// tests run on the whole table.
class FrameWithHelp : public Frame {};

TEST_P(Frame, WarnsFirstThenRunsTheDialogUntilItIsClosed) {
    const Calculator& calculator = GetParam();
    HWND dialog = nullptr;
    const std::vector<ShownBox> shown =
        run_program(calculator.program,
                    {.on_dialog_open =
                         [&](HWND d) {
                             // The box count is taken as the dialog opens: exactly one box must
                             // have been recorded by then.
                             EXPECT_EQ(headless::boxes().size(), 1u)
                                 << "the warning comes before the dialog";
                             calculator.session(d);
                             // Enter and Esc reach a dialog as these two ids. They are sent after
                             // the session, and the dialog must still be open before the close
                             // that really ends it.
                             for (int ignored : {IDOK, IDCANCEL})
                                 headless::send_command(d, ignored, BN_CLICKED);
                             EXPECT_FALSE(headless::has_ended(d));
                             headless::close(d);
                         },
                     .while_box_open = {}},
                    dialog);
    EXPECT_TRUE(headless::has_ended(dialog));
    // The warning is expected without an owner, since it comes up before there is a dialog to own
    // it.
    std::vector<Box> expected{{false, "使用说明", calculator.warning}};
    expected.insert(expected.end(), calculator.session_boxes.begin(),
                    calculator.session_boxes.end());
    // An assertion that stops the test, because the loop below indexes shown by the length of
    // expected.
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(shown[i].owned_by_dialog, expected[i].owned_by_dialog) << "box " << i;
        EXPECT_EQ(shown[i].caption, expected[i].caption) << "box " << i;
        // An empty text stands for "not checked here", as for invcalc's help box, whose lines
        // HelpBoxHasNoOwnerAndThirteenLinesJoinedByLineFeeds holds.
        if (!expected[i].text.empty()) {
            EXPECT_EQ(shown[i].text, expected[i].text) << "box " << i;
        }
    }
}

// The notification code is never looked at, and no id but Calculate, help and the close box
// does anything: Enter (IDOK) and Esc (IDCANCEL) leave the dialog open.
TEST_P(Frame, RoutesCommandsByControlIdAlone) {
    const Calculator& calculator = GetParam();
    struct Command {
        int id;
        WORD code;
        std::string shows; // caption of the box it brings up, or empty
    };
    // The same id comes with several codes, which must make no difference. As a 16-bit control id,
    // -1 equals 0xFFFF; the group boxes in the templates carry -1.
    std::vector<Command> commands{
        {ID_CALCULATE, BN_CLICKED, calculator.empty_press_caption},
        {ID_CALCULATE, 0x0300 /* EN_CHANGE */, calculator.empty_press_caption},
        {ID_CALCULATE, 0xFFFF, calculator.empty_press_caption},
        {IDOK, BN_CLICKED, ""},
        {IDCANCEL, BN_CLICKED, ""},
        {ID_MATRIX_EDIT, 0x0300, ""},
        {0, 0, ""},
        {-1, 0, ""},
        {0xFFFF, BN_CLICKED, ""},
    };
    // Each calculator gets both ids, so another's help id is tried as well. For detcalc 1002 must
    // show the help and 1005 nothing; for invcalc it is the other way round; for matops and
    // rankcalc neither shows a box.
    for (const int help_id : {1002, 1005}) { // the help ids of detcalc and invcalc
        if (calculator.help && help_id == calculator.help->button_id) {
            commands.push_back({help_id, BN_CLICKED, calculator.help->caption});
            commands.push_back({help_id, 0x0005, calculator.help->caption});
        } else {
            commands.push_back({help_id, BN_CLICKED, ""});
        }
    }
    // Each command has a run of its own, so boxes[0] is the warning each time and no earlier
    // command can affect the outcome.
    for (const Command& command : commands) {
        HWND dialog = nullptr;
        const std::vector<ShownBox> boxes =
            run_program(calculator.program,
                        {.on_dialog_open =
                             [&](HWND d) {
                                 headless::send_command(d, command.id, command.code);
                                 EXPECT_FALSE(headless::has_ended(d)) << command.id;
                             },
                         .while_box_open = {}},
                        dialog);
        // One box is the warning alone, two are the warning and the command's own. Stopping on a
        // mismatch keeps boxes[1] below within range.
        ASSERT_EQ(boxes.size(), command.shows.empty() ? 1u : 2u) << "id " << command.id;
        if (!command.shows.empty()) {
            EXPECT_EQ(boxes[1].caption, command.shows) << "id " << command.id;
        }
    }
}

TEST_P(FrameWithHelp, HelpBoxHasNoOwnerAndThirteenLinesJoinedByLineFeeds) {
    const Calculator& calculator = GetParam();
    const Help& help = *calculator.help;
    HWND dialog = nullptr;
    const std::vector<ShownBox> boxes =
        run_program(calculator.program,
                    {.on_dialog_open = [&](HWND d) { headless::click(d, help.button_id); },
                     .while_box_open = {}},
                    dialog);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_FALSE(boxes[1].owned_by_dialog);
    EXPECT_EQ(boxes[1].caption, help.caption);
    expect_help_text(boxes[1].text, help.fixed_lines);
}

// A press computes under the wait cursor, which its box's message loop takes down again;
// the help box is no calculation.
TEST_P(FrameWithHelp, APressComputesUnderTheWaitCursor) {
    const Calculator& calculator = GetParam();
    HWND dialog = nullptr;
    run_program(calculator.program,
                {.on_dialog_open =
                     [&](HWND d) {
                         // A 1 x 1 matrix is valid input for each calculator in this suite, so the
                         // press ends in a result box and not in an error.
                         headless::type_text(d, ID_MATRIX_EDIT, "5");
                         headless::click(d, ID_CALCULATE);
                         headless::click(d, calculator.help->button_id);
                     },
                 .while_box_open = {}},
                dialog);
    std::vector<bool> busy;
    for (const headless::RecordedBox& box : headless::boxes())
        busy.push_back(box.after_wait_cursor);
    // In order: the warning, the result, the help. The last false also shows that the wait cursor
    // of the calculation does not linger until the next box.
    EXPECT_EQ(busy, (std::vector<bool>{false, true, false}));
}

// While a box with no owner is open the dialog stays usable: further presses run to their
// end inside that box, and help boxes can pile up.
TEST_P(FrameWithHelp, PressesMadeWhileAHelpBoxIsOpenRunInsideIt) {
    const Calculator& calculator = GetParam();
    const Help& help = *calculator.help;
    HWND dialog = nullptr;
    // Counts the help boxes from which presses were made, and so limits the nesting.
    int help_boxes_open = 0;
    const std::vector<ShownBox> boxes =
        run_program(calculator.program,
                    {.on_dialog_open = [&](HWND d) { headless::click(d, help.button_id); },
                     .while_box_open =
                         [&](const headless::RecordedBox& box) {
                             // Called for each box as it opens, so the warning and the results
                             // must be passed over. The third help box presses nothing, which ends
                             // the recursion.
                             if (utf8(box.caption) != help.caption || help_boxes_open == 2)
                                 return;
                             // Counted before the presses, because the click on help below enters
                             // this callback again before it returns; counted afterwards, the
                             // limit would never be reached.
                             ++help_boxes_open;
                             headless::type_text(dialog, ID_MATRIX_EDIT, "5");
                             headless::click(dialog, ID_CALCULATE);
                             headless::click(dialog, help.button_id);
                         }},
                    dialog);
    // The warning, help 1, its result, help 2 opened inside help 1, its result, and help 3, which
    // makes no presses: six in order of opening.
    ASSERT_EQ(boxes.size(), 6u);
    const std::string captions[] = {"使用说明",   help.caption, "计算完毕",
                                    help.caption, "计算完毕",   help.caption};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(boxes[i].caption, captions[i]) << "box " << i;
    EXPECT_EQ(boxes[2].text, help.result_of_5);
}

TEST_P(Frame, DialogProcedureAnswersAsTheDialogManagerExpects) {
    const Program& program = GetParam().program;
    const auto init_param = reinterpret_cast<LPARAM>(&program);
    // This test does not go through run_program, so it clears the recorded boxes itself; the check
    // for no boxes at the end depends on that.
    headless::reset();
    // Opened directly, without the start-up code that shows the warning.
    const HWND dialog = headless::open_dialog(program.main_dialog, main_dialog_proc, init_param);
    // TRUE tells the dialog manager to set the focus to the default control itself.
    EXPECT_EQ(main_dialog_proc(dialog, WM_INITDIALOG, 0, init_param), TRUE);
    // FALSE means "not handled" to the dialog manager, which then goes on with its own processing.
    EXPECT_EQ(main_dialog_proc(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0), FALSE);
    EXPECT_EQ(main_dialog_proc(dialog, 0x0200 /* WM_MOUSEMOVE */, 0, 0), FALSE);
    EXPECT_FALSE(headless::has_ended(dialog));
    // The answer is FALSE here too, although the dialog has ended; the effect shows in has_ended,
    // not in the return value.
    EXPECT_EQ(main_dialog_proc(dialog, WM_CLOSE, 0, 0), FALSE);
    EXPECT_TRUE(headless::has_ended(dialog));
    EXPECT_TRUE(headless::boxes().empty());
}

// Dialogs of different calculators open at the same time each run their own program.
TEST(Frame, DialogsOfEveryCalculatorOpenAtOnceKeepTheirOwnProgram) {
    headless::reset();
    // All dialogs are opened before the first press. If the procedure kept its program in one
    // shared variable, each press would run the last one opened, and invcalc would show eigcalc's
    // caption instead of "False !".
    std::vector<std::pair<const Calculator*, HWND>> open;
    for (const Calculator& calculator : calculators())
        open.emplace_back(&calculator,
                          headless::open_dialog(calculator.program.main_dialog, main_dialog_proc,
                                                reinterpret_cast<LPARAM>(&calculator.program)));
    for (const auto& [calculator, dialog] : open) {
        headless::click(dialog, ID_CALCULATE);
        EXPECT_EQ(utf8(headless::boxes().back().caption), calculator->empty_press_caption)
            << calculator->name;
    }
    // Exactly one box for each press; no warning is among them, as the dialogs were opened
    // directly.
    EXPECT_EQ(headless::boxes().size(), open.size());
}

// ValuesIn copies the rows, which is harmless as the copies refer to the same Program objects.
INSTANTIATE_TEST_SUITE_P(EveryCalculator, Frame, testing::ValuesIn(calculators()), RowName());
INSTANTIATE_TEST_SUITE_P(CalculatorsWithHelp, FrameWithHelp,
                         testing::ValuesIn(calculators_with_help()), RowName());

} // namespace
