// 显示步骤 in each calculator, through the headless layer: unchecked as the dialog opens, a
// click checks it and the next press brings the working in the fixed-pitch box, a second click
// clears it and the box is the plain one again.
#include "detcalc.h"
#include "eigcalc.h"
#include "eigen_analysis.h"
#include "eigen_working.h"
#include "gbk.h"
#include "invcalc.h"
#include "matops.h"
#include "program_tests.h"
#include "rankcalc.h"
#include "shell.h"
#include "show_working.h"
#include "solvecalc.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct Calculator {
    const char* name;
    const Program& program;
    std::function<void(HWND dialog)> fill; // the matrices and the operation
    std::string first_line_of_working;     // UTF-8
};

void PrintTo(const Calculator& calculator, std::ostream* out) {
    *out << calculator.name;
}

class ShowWorking : public testing::TestWithParam<Calculator> {};

TEST_P(ShowWorking, CheckedShowsTheWorkingInTheFixedPitchBoxClearedTheBoxAsBefore) {
    std::vector<UINT> states;
    headless::User user;
    user.on_dialog_open = [&](HWND dialog) {
        GetParam().fill(dialog);
        states.push_back(IsDlgButtonChecked(dialog, ID_SHOW_WORKING));
        headless::click(dialog, ID_CALCULATE);
        for (int press = 0; press < 2; ++press) {
            headless::click(dialog, ID_SHOW_WORKING);
            states.push_back(IsDlgButtonChecked(dialog, ID_SHOW_WORKING));
            headless::click(dialog, ID_CALCULATE);
        }
    };
    headless::reset(std::move(user));
    ASSERT_EQ(run_calculator(nullptr, GetParam().program), 0);
    EXPECT_EQ(states, (std::vector<UINT>{BST_UNCHECKED, BST_CHECKED, BST_UNCHECKED}));
    const std::vector<headless::RecordedBox>& boxes = headless::boxes();
    ASSERT_EQ(boxes.size(), 4u); // the warning, then three presses
    const headless::RecordedBox &plain = boxes[1], &working = boxes[2], &again = boxes[3];
    EXPECT_FALSE(plain.fixed_pitch);
    EXPECT_TRUE(working.fixed_pitch);
    EXPECT_EQ(working.caption, plain.caption);
    EXPECT_EQ(working.owner, plain.owner);
    EXPECT_TRUE(working.text.starts_with(gbk(GetParam().first_line_of_working) + "\n"))
        << utf8(working.text);
    EXPECT_TRUE(working.text.ends_with("\n\n" + plain.text)) << utf8(working.text);
    EXPECT_FALSE(again.fixed_pitch);
    EXPECT_EQ(again.text, plain.text);
}

// The first line of eigcalc's working for the rows 2 1 and 1 2, in UTF-8: the working is the
// eigen analysis' own, whose text its tests hold.
std::string first_line_of_eigen_working() {
    SizedMatrix a(2, 2);
    a.at(1, 1) = a.at(2, 2) = Fraction{2, 1};
    a.at(1, 2) = a.at(2, 1) = Fraction{1, 1};
    const std::string working = eigen::eigen_working(a, *eigen::analyse(a), Working::shown);
    return utf8(working.substr(0, working.find('\n')));
}

void type_both(HWND dialog, const char* left, const char* right) {
    headless::type_text(dialog, matops::ID_MATRIX1_EDIT, left);
    headless::type_text(dialog, ID_MATRIX_EDIT, right);
}

const Calculator calculators[] = {
    {"detcalc", detcalc::program,
     [](HWND d) { headless::type_text(d, ID_MATRIX_EDIT, "1 2\r\n3 4"); }, "|1 2|"},
    {"invcalc", invcalc::program,
     [](HWND d) { headless::type_text(d, ID_MATRIX_EDIT, "1 2\r\n3 4"); }, "  1 2 | 1 0"},
    {"matops", matops::program,
     [](HWND d) {
         type_both(d, "1 2\r\n3 4", "1 0\r\n0 1");
         headless::click(d, matops::ID_OP_MULTIPLY);
     },
     "c11 = 1×1 + 2×0 = 1"},
    {"rankcalc", rankcalc::program,
     [](HWND d) {
         headless::type_text(d, ID_MATRIX_EDIT, "1 2\r\n2 4");
         headless::click(d, rankcalc::ID_RANK);
     },
     "  1 2"},
    {"solvecalc", solvecalc::program,
     [](HWND d) {
         headless::type_text(d, ID_MATRIX_EDIT, "1 2\r\n3 4");
         headless::type_text(d, solvecalc::ID_RIGHT_SIDE_EDIT, "5\r\n6");
     },
     "  1 2 | 5"},
    {"eigcalc", eigcalc::program,
     [](HWND d) { headless::type_text(d, ID_MATRIX_EDIT, "2 1\r\n1 2"); },
     first_line_of_eigen_working()},
};

INSTANTIATE_TEST_SUITE_P(EveryCalculator, ShowWorking, testing::ValuesIn(calculators), RowName());

} // namespace
