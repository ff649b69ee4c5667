// The linear system solver as its user meets it: A and B typed, Calculate, the box read. The
// expected texts are the answers a textbook gives, worked by hand.
#include "calculator_dialog.h"
#include "commands.h"
#include "gbk.h"
#include "solvecalc.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace {

using namespace solvecalc;

// One row of a test table. The dialog tests compare the box with `shown`; the comparison with the
// command leaves it empty, because there the dialog's own answer is the expectation.
struct Press {
    const char* what;
    // Rows are separated by "\n" and entries by blanks; an entry may be a fraction, reduced or
    // not.
    std::string a;
    std::string b;
    std::string shown;
};

// Each call opens a dialog of its own, and opening one resets the headless desktop, so no text or
// box of an earlier row can reach this one. The dialog helper itself checks that exactly one box
// came up; the caption and owner are left to the caller.
ShownBox press(const Press& p) {
    CalculatorDialog dialog(solvecalc::program);
    dialog.type(ID_MATRIX_EDIT, p.a);
    dialog.type(ID_RIGHT_SIDE_EDIT, p.b);
    return dialog.calculate();
}

// One caption and one owner hold for the whole table, so answers and refusals need separate
// tables. The checks do not stop at a failure: the remaining rows still run, and `what` tells
// which row failed.
void expect_each_shows(std::span<const Press> presses, const char* caption, bool owned_by_dialog) {
    for (const Press& p : presses) {
        const ShownBox box = press(p);
        EXPECT_EQ(box.text, p.shown) << p.what;
        EXPECT_EQ(box.caption, caption) << p.what;
        EXPECT_EQ(box.owned_by_dialog, owned_by_dialog) << p.what;
    }
}

TEST(TextbookSystems, AreAnsweredAsATextbookWritesThem) {
    // In the expected texts the particular solution sets the free unknowns to 0, and each basis
    // vector has one of them nonzero. For "one free unknown", row 2 minus twice row 1 leaves x3 =
    // 1, so x1 = 1 - 3 - 2*x2 = -2 - 2*x2: the solution is (-2, 0, 1) and the basis vector (-2, 1,
    // 0).
    const Press presses[] = {
        {"unique", "2 1 -1\n-3 -1 2\n-2 1 2", "8\n-11\n-3",
         "R(A) = R(A|b) = 3 = n, 方程组有唯一解\nx1 = 2\nx2 = 3\nx3 = -1"},
        {"unique in fractions", "1/2 1/3\n1 -1", "11/12\n1/6",
         "R(A) = R(A|b) = 2 = n, 方程组有唯一解\nx1 = 7/6\nx2 = 1"},
        {"a 1 x 1", "-4", "6", "R(A) = R(A|b) = 1 = n, 方程组有唯一解\nx1 = -3/2"},
        {"more equations than unknowns, consistent", "1 1\n1 -1\n2 0", "3\n1\n4",
         "R(A) = R(A|b) = 2 = n, 方程组有唯一解\nx1 = 2\nx2 = 1"},
        {"one free unknown", "1 2 3\n2 4 7", "1\n3",
         "R(A) = R(A|b) = 2 < n = 3, 方程组有无穷多解\nx = (-2, 0, 1)^T + k1(-2, 1, 0)^T, k1 "
         "为任意常数"},
        {"two free unknowns", "1 1 1 1\n1 2 3 4\n2 3 4 5", "1\n2\n3",
         "R(A) = R(A|b) = 2 < n = 4, 方程组有无穷多解\nx = (0, 1, 0, 0)^T + k1(1, -2, 1, 0)^T + "
         "k2(2, -3, 0, 1)^T, k1, k2 为任意常数"},
        // The basis vector of x1 + x2/2 + x3/3 = 1 cleared to integers: (-1, 2, 0), not
        // (-1/2, 1, 0).
        {"a basis cleared to integers", "1 1/2 1/3", "1",
         "R(A) = R(A|b) = 1 < n = 3, 方程组有无穷多解\nx = (1, 0, 0)^T + k1(-1, 2, 0)^T + "
         "k2(-1, 0, 3)^T, k1, k2 为任意常数"},
        {"a free first unknown", "0 1\n0 2", "3\n6",
         "R(A) = R(A|b) = 1 < n = 2, 方程组有无穷多解\nx = (0, 3)^T + k1(1, 0)^T, k1 为任意常数"},
        {"none", "1 1\n1 1\n1 -1", "1\n2\n0", "R(A) = 2, R(A|b) = 3, 方程组无解"},
        {"none with a rank below n", "1 2 3\n2 4 6", "1\n3", "R(A) = 1, R(A|b) = 2, 方程组无解"},
        {"homogeneous, only zero", "1 2\n3 4", "", "R(A) = 2 = n, 方程组只有零解"},
        {"homogeneous with a basis", "1 2 -1\n2 4 -2", "",
         "R(A) = 1 < n = 3, 方程组有非零解\n基础解系: (-2, 1, 0)^T, (1, 0, 1)^T\nx = "
         "k1(-2, 1, 0)^T + k2(1, 0, 1)^T, k1, k2 为任意常数"},
        {"homogeneous, the zero matrix", "0 0", "",
         "R(A) = 0 < n = 2, 方程组有非零解\n基础解系: (1, 0)^T, (0, 1)^T\nx = k1(1, 0)^T + "
         "k2(0, 1)^T, k1, k2 为任意常数"},
        {"b with two columns: the inverse's columns", "1 2\n3 4", "1 0\n0 1",
         "常数项第1列:\nR(A) = R(A|b) = 2 = n, 方程组有唯一解\nx1 = -2\nx2 = 3/2\n\n"
         "常数项第2列:\nR(A) = R(A|b) = 2 = n, 方程组有唯一解\nx1 = 1\nx2 = -1/2"},
        {"b with two columns, one of them inconsistent", "1 1\n2 2", "1 1\n2 3",
         "常数项第1列:\nR(A) = R(A|b) = 1 < n = 2, 方程组有无穷多解\nx = (1, 0)^T + k1(-1, 1)^T, "
         "k1 为任意常数\n\n常数项第2列:\nR(A) = 1, R(A|b) = 2, 方程组无解"},
        // A B box of blanks and line breaks holds no entry: the homogeneous system.
        {"b of blanks", "1 2\n3 4", " \n ", "R(A) = 2 = n, 方程组只有零解"},
        {"unreduced members", "2/4 6/3\n1 0", "-3/6\n-5/5",
         "R(A) = R(A|b) = 2 = n, 方程组有唯一解\nx1 = -1\nx2 = 0"},
    };
    // A system without a solution counts as an answer, not a refusal: it comes under the same
    // caption, in a box without an owner.
    expect_each_shows(presses, "计算完毕", false);
}

// The refusals in the family's order: beyond the grid first, then sizes, then a zero
// denominator, each in a box the dialog owns.
TEST(TextbookSystems, RefuseWhatCannotBeSolved) {
    // One row of 21 entries, a single column beyond the limit of 20. The first entry stands
    // outside the loop so that blanks come only between entries.
    std::string wide = "1";
    for (int c = 2; c <= 21; ++c)
        wide += " " + std::to_string(c);
    // The same count as a column: 21 rows of one entry.
    std::string tall = "1";
    for (int r = 2; r <= 21; ++r)
        tall += "\n" + std::to_string(r);
    // Some rows break two rules at once to pin which message wins. A of "1" with a B of 21 rows is
    // both too tall and mismatched, and the limit is reported; "1/0" with two rows in B reports
    // the sizes, not the denominator. An empty A is refused even when B is empty too, whereas an
    // empty B alone makes the system homogeneous.
    const Press presses[] = {
        {"A too wide", wide, "1", "矩阵不能超过20行20列"},
        {"B too tall, and not A's rows", "1", tall, "矩阵不能超过20行20列"},
        {"B too wide", "1", wide, "矩阵不能超过20行20列"},
        {"B's rows not A's", "1 2\n3 4", "1\n2\n3", "矩阵有误"},
        {"an empty A", "", "1", "矩阵有误"},
        {"an empty A and B", "", "", "矩阵有误"},
        {"a zero denominator in A", "2/0 1\n3 4", "1\n2", "分母不能为0"},
        {"a zero denominator in B", "1 2\n3 4", "1\n2/0", "分母不能为0"},
        {"B's rows not A's before a zero denominator", "1/0", "1\n2", "矩阵有误"},
    };
    expect_each_shows(presses, "Error", true);
}

// Holds the command to the dialog's behaviour instead of to literal texts, so a change of wording
// that reaches both needs no edit here.
TEST(TextbookSystems, FracmatSolvePrintsWhatTheBoxShows) {
    const Command* solve = find_command("solve");
    // Has to be an ASSERT: it leaves the test on a null pointer, which the lines below would
    // dereference.
    ASSERT_NE(solve, nullptr);
    EXPECT_EQ(solve->inputs, 2u);
    EXPECT_TRUE(solve->last_input_optional);
    const Press presses[] = {
        {"unique", "1 2\r\n3 4", "5\r\n6", ""},
        {"homogeneous", "1 2\r\n2 4", "", ""},
        {"none", "1 1\r\n1 1", "1\r\n2", ""},
        {"refused", "1/0", "1", ""},
    };
    for (const Press& p : presses) {
        const ShownBox shown = press(p);
        // The order matters: A first, B last, since only the last input is optional. The
        // homogeneous row still passes B, as an empty text.
        const std::string texts[] = {p.a, p.b};
        const ResultBox printed = solve->run(texts);
        // The command's text is GBK and needs converting, while the dialog helper has already
        // turned the box's text into UTF-8.
        EXPECT_EQ(utf8(printed.text), shown.text) << p.what;
        // Ownership stands in for refusal on the dialog's side: refusals come in a box the dialog
        // owns, answers in one without an owner. Of these rows only "1/0" is refused.
        EXPECT_EQ(printed.refused, shown.owned_by_dialog) << p.what;
    }
}

} // namespace
