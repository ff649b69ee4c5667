// The eigen calculator as its user meets it: a matrix typed, Calculate, the box read. The
// expected texts are a textbook's answers, worked by hand.
#include "calculator_dialog.h"
#include "eigcalc.h"
#include "eigen_analysis.h"
#include "eigen_working.h"
#include "show_working.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace {

struct Press {
    const char* what;
    std::string rows;
    std::string shown; // UTF-8
};

ShownBox press(const std::string& rows, bool show_working = false) {
    CalculatorDialog dialog(eigcalc::program);
    dialog.type(ID_MATRIX_EDIT, rows);
    if (show_working)
        dialog.click(ID_SHOW_WORKING);
    return dialog.calculate();
}

void expect_each_shows(std::span<const Press> presses, const char* caption, bool owned_by_dialog) {
    for (const Press& p : presses) {
        const ShownBox box = press(p.rows);
        EXPECT_EQ(box.text, p.shown) << p.what;
        EXPECT_EQ(box.caption, caption) << p.what;
        EXPECT_EQ(box.owned_by_dialog, owned_by_dialog) << p.what;
    }
}

const std::string zero_matrix_analysis = "|λE-A| = λ\nλ1 = 0\n属于 λ1 = 0 的特征向量: k(1)^T, k≠0\n"
                                         "可以对角化, P^-1AP = Λ\nP =\n1 \nΛ =\n0 \n";

TEST(Eigcalc, AnalysesAsATextbookDoes) {
    const Press presses[] = {
        {"rational, a double root with two eigenvectors", "1 2 2\n2 1 2\n2 2 1",
         "|λE-A| = (λ-5)(λ+1)^2\nλ1 = 5, λ2 = λ3 = -1\n"
         "属于 λ1 = 5 的特征向量: k(1, 1, 1)^T, k≠0\n"
         "属于 λ2 = λ3 = -1 的特征向量: k1 ξ1 + k2 ξ2, k1, k2 不全为0; ξ1 = (-1, 1, 0)^T, "
         "ξ2 = (-1, 0, 1)^T\n"
         "可以对角化, P^-1AP = Λ\nP =\n1 -1 -1 \n1 1 0 \n1 0 1 \nΛ =\n5 0 0 \n0 -1 0 \n"
         "0 0 -1 \n"},
        // The double root 1 has one eigenvector alone: (E-A)x = 0 has rank 2.
        {"repeated, not diagonalisable", "-1 1 0\n-4 3 0\n1 0 2",
         "|λE-A| = (λ-2)(λ-1)^2\nλ1 = 2, λ2 = λ3 = 1\n"
         "属于 λ1 = 2 的特征向量: k(0, 0, 1)^T, k≠0\n"
         "属于 λ2 = λ3 = 1 的特征向量: k(-1, -2, 1)^T, k≠0\n不能对角化"},
        {"a quadratic surd", "1 1\n1 0",
         "|λE-A| = λ^2-λ-1\nλ1,2 = (1±√5)/2\n"
         "属于 λ1,2 = (1±√5)/2 的特征向量: k(λ, 1)^T, k≠0, λ 为 λ^2-λ-1=0 的根\n"
         "可以对角化 (特征值不全是有理数, 不写出 P 与 Λ)"},
        {"a complex pair", "0 -1\n1 0",
         "|λE-A| = λ^2+1\nλ1,2 = ±i\n"
         "属于 λ1,2 = ±i 的特征向量: k(λ, 1)^T, k≠0, λ 为 λ^2+1=0 的根\n"
         "可以对角化 (特征值不全是有理数, 不写出 P 与 Λ)"},
        // λ^3-2: the real cube root of 2 and its two complex companions, to 15 digits.
        {"an irreducible cubic", "0 0 2\n1 0 0\n0 1 0",
         "|λE-A| = λ^3-2\nλ1 = 1.25992104989487, λ2 = -0.629960524947437+1.09112363597172i, "
         "λ3 = -0.629960524947437-1.09112363597172i\n"
         "属于 λ1 = 1.25992104989487, λ2 = -0.629960524947437+1.09112363597172i, "
         "λ3 = -0.629960524947437-1.09112363597172i 的特征向量: k(λ^2, λ, 1)^T, k≠0, "
         "λ 为 λ^3-2=0 的根\n"
         "可以对角化 (特征值不全是有理数, 不写出 P 与 Λ)"},
        {"1 x 1, an unreduced fraction", "-2/6",
         "|λE-A| = λ+1/3\nλ1 = -1/3\n属于 λ1 = -1/3 的特征向量: k(1)^T, k≠0\n"
         "可以对角化, P^-1AP = Λ\nP =\n1 \nΛ =\n-1/3 \n"},
        // The reader leaves an empty box one row without entries: detcalc shows its
        // determinant 0, and the analysis is that of the 1 x 1 zero matrix.
        {"an empty box", "", zero_matrix_analysis},
        {"a box of blanks", "   ", zero_matrix_analysis},
    };
    expect_each_shows(presses, "计算完毕", false);
}

// detcalc's refusals in detcalc's order: not square, then beyond the grid, then a zero
// denominator, each in a box the dialog owns.
TEST(Eigcalc, RefusesWhatDetcalcRefusesInItsOrder) {
    std::string wide_square = ""; // 21 x 21
    for (int r = 1; r <= 21; ++r) {
        std::string row = "1";
        for (int c = 2; c <= 21; ++c)
            row += " " + std::to_string(c == r ? 2 : 0);
        wide_square += (r == 1 ? "" : "\n") + row;
    }
    const Press presses[] = {
        {"a row of three", "1 2 3", "矩阵有误"},
        {"more columns than rows", "1 2 3\n4 5 6", "矩阵有误"},
        {"more rows than columns", "1 2\n3 4\n5 6", "矩阵有误"},
        {"not square before a zero denominator", "1/0 2", "矩阵有误"},
        {"21 x 21", wide_square, "矩阵不能超过20行20列"},
        {"21 x 21 before a zero denominator", wide_square + "/0", "矩阵不能超过20行20列"},
        {"a zero denominator", "1 2\n3 4/0", "分母不能为0"},
        {"a zero denominator in a 1 x 1", "7/0", "分母不能为0"},
    };
    expect_each_shows(presses, "Error", true);
}

// 显示步骤 checked: the analysis' working, a blank line and the box as without it, in the
// fixed-pitch box; a refusal has no working.
TEST(Eigcalc, ShowsTheWorkingBeforeTheUnchangedAnalysis) {
    struct Case {
        const char* rows;
        SizedMatrix a;
    };
    auto matrix = [](std::size_t order, std::initializer_list<long> entries) {
        SizedMatrix a(order, order);
        auto entry = entries.begin();
        for (std::size_t r = 1; r <= order; ++r)
            for (std::size_t c = 1; c <= order; ++c)
                a.at(r, c) = Fraction{*entry++, 1};
        return a;
    };
    const Case cases[] = {
        {"-1 1 0\n-4 3 0\n1 0 2", matrix(3, {-1, 1, 0, -4, 3, 0, 1, 0, 2})},
        {"0 -1\n1 0", matrix(2, {0, -1, 1, 0})},
        {"", matrix(1, {0})},
    };
    for (const Case& c : cases) {
        const ShownBox plain = press(c.rows);
        const ShownBox shown = press(c.rows, true);
        EXPECT_TRUE(headless::boxes().back().fixed_pitch) << c.rows;
        const std::string working =
            utf8(eigen::eigen_working(c.a, *eigen::analyse(c.a), Working::shown));
        EXPECT_EQ(shown.text, working + "\n" + plain.text) << c.rows;
        EXPECT_EQ(shown.caption, plain.caption) << c.rows;
        EXPECT_EQ(shown.owned_by_dialog, plain.owned_by_dialog) << c.rows;
    }
    for (const char* refused : {"1 2 3", "1/0"}) {
        EXPECT_EQ(press(refused, true).text, press(refused).text) << refused;
        EXPECT_FALSE(headless::boxes().back().fixed_pitch) << refused;
    }
}

} // namespace
