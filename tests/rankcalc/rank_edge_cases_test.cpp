// What the rank calculator shows for typed matrices: the stepped form exactly as its
// elimination, sign pass and reduction leave it, the eigenvalue list, and the true rank.
#include "program_tests.h"
#include "rank_dialog.h"

#include <gtest/gtest.h>

namespace {

using namespace rankcalc;

constexpr const char* done = "计算完毕";

struct RankCase {
    const char* typed;
    std::vector<std::string> shown;
    std::size_t rank;
};

TEST(RankCalculator, ShowsTheSteppedFormAndTheTrueRank) {
    const RankCase cases[] = {
        {"1 2\n3 4", {"1 2", "0 -2"}, 2},
        // The second row is short: its missing entry is 0, not what the press before left.
        {"1 2\n5", {"1 2", "0 -10"}, 2},
        {"1 2 3\n2 4 6\n1 1 1", {"1 2 3", "0 -1 -2", "0 0 0"}, 2},
        // Cases where rows stay dependent or a zero row stands above a non-zero one: the
        // stepped form keeps them, the rank line does not count them wrongly.
        {"1 1 1\n2 2 2\n3 3 4", {"1 1 1", "0 0 0", "0 0 1"}, 2},
        {"1 2 3\n0 0 0\n0 0 5", {"1 2 3", "0 0 0", "0 0 5"}, 2},
        {"1 0 0 0\n0 0 0 1", {"1 0 0 0", "0 0 0 1"}, 2},
        {"0 1 1\n0 1 1", {"0 1 1", "0 1 1"}, 1},
        {"1 1 1 1\n0 0 1 1\n0 0 1 1", {"1 1 1 1", "0 0 1 1", "0 0 1 1"}, 2},
        {"0 1 0\n0 0 1\n0 0 0", {"0 1 0", "0 0 1", "0 0 0"}, 2},
        {"0 0 0\n0 0 0", {"0 0 0", "0 0 0"}, 0},
        // Pivot repairs add the first lower row that helps, unreduced.
        {"0 1\n1 0", {"1 1", "0 -1"}, 2},
        {"0 2\n-2/4 2", {"-2/4 4", "0 -2"}, 2},
        {"0 0 1\n0 0 2\n3 4 5", {"3 4 6", "0 0 2", "0 0 -1"}, 2},
        // Positive numerators are reduced before showing, negative ones stay as they stand.
        {"2/4 1\n2 3", {"1/2 1", "0 -1"}, 2},
        {"-2/4 1\n2 3", {"-2/4 1", "0 7"}, 2},
        {"1/2 -2/4 3", {"1/2 -2/4 3"}, 1},
        {"3/-4 6/8", {"3/4 3/4"}, 1},
        // A row with nothing to clear is still rewritten, which reduces it.
        {"1 0\n0 4/8", {"1 0", "0 1/2"}, 2},
        {"1 0\n0 -4/8", {"1 0", "0 -1/2"}, 2},
        // A negative pivot leaves its sign in the denominators; it moves to the numerator.
        {"-1 2\n3 4", {"-1 2", "0 10"}, 2},
        {"-1 0\n0 3", {"-1 0", "0 3"}, 2},
        // A repair's sum over a negative denominator: its sign moves up before the reduction
        // looks at it, so it stays unreduced.
        {"-4 3 0 2\n0 4 0 0\n-1 -2 0 -4/4\n0 0 3 1/2",
         {"-4 3 0 2", "0 4 0 0", "0 0 3 -4/4", "0 0 0 3/2"},
         4},
        {"1 2\n3 4\n5 6", {"1 2", "0 -2", "0 0"}, 2},
        {"1 2 3\n4 5 6", {"1 2 3", "0 -3 -6"}, 2},
        {"1/3 1/2\n1/4 1/5", {"1/3 1/2", "0 -7/40"}, 2},
        // Empty lines, a final line break (no row) and lines longer than the first.
        {"", {""}, 0},
        {"1 2\n3 4\n", {"1 2", "0 -2"}, 2},
        {"0.5 1.5\n1 3", {"1/2 3/2", "0 0"}, 1},
        {"\n1 2\n3 4", {"", "", ""}, 0},
        {"1\n0 0\n4 5", {"1", "0", "0"}, 1},
        {"1\n2 3/0", {"1", "0"}, 1}, // the zero denominator lies outside the one column
    };
    RankDialog dialog;
    for (const RankCase& c : cases) {
        const ShownBox box = dialog.press(c.typed, rank_only);
        EXPECT_EQ(box.text, matrix_lines(c.shown) + rank_line(c.rank)) << c.typed;
        EXPECT_EQ(box.caption, done);
        EXPECT_FALSE(box.owned_by_dialog);
    }
}

struct EigenvalueCase {
    const char* typed;
    RankOptions options;
    std::string shown;
};

// The list is of the matrix as typed, not of the stepped form shown above it, whose diagonal
// holds other values whenever the elimination changed a row.
TEST(RankCalculator, ListsTheTrueEigenvaluesForTheEigenvalueOption) {
    const EigenvalueCase cases[] = {
        // Rational, largest first; the stepped form's diagonal would be 1 and -1.
        {"1 2\n2 1", eigenvalues_only, matrix_lines({"1 2", "0 -3"}) + "\n特征值为 3 -1 "},
        // A repeated root, as often as its algebraic multiplicity, with one eigenvector only.
        {"2 1\n0 2", eigenvalues_only, matrix_lines({"2 1", "0 2"}) + "\n特征值为 2 2 "},
        {"0 0\n1 2", eigenvalues_only, matrix_lines({"1 2", "0 0"}) + "\n特征值为 2 0 "},
        // A quadratic surd and a complex pair: one ± form for the two roots.
        {"1 2\n3 4", eigenvalues_only, matrix_lines({"1 2", "0 -2"}) + "\n特征值为 (5±√33)/2 "},
        {"0 -1\n1 0", eigenvalues_only, matrix_lines({"1 -1", "0 1"}) + "\n特征值为 ±i "},
        // λ^3-2, irreducible: each root as certified decimals.
        {"0 0 2\n1 0 0\n0 1 0", eigenvalues_only,
         matrix_lines({"1 0 2", "0 1 -2", "0 0 2"}) +
             "\n特征值为 1.25992104989487 -0.629960524947437+1.09112363597172i "
             "-0.629960524947437-1.09112363597172i "},
        {"-3/6", eigenvalues_only, matrix_lines({"-3/6"}) + "\n特征值为 -1/2 "},
        {"1 1\n1 1", both, matrix_lines({"1 1", "0 0"}) + "\n特征值为 2 0 " + rank_line(1)},
    };
    RankDialog dialog;
    for (const EigenvalueCase& c : cases) {
        const ShownBox box = dialog.press(c.typed, c.options);
        EXPECT_EQ(box.text, c.shown) << c.typed;
        EXPECT_EQ(box.caption, done);
        EXPECT_FALSE(box.owned_by_dialog);
    }
}

struct RefusalCase {
    std::string typed;
    RankOptions options;
    const char* refusal;
};

TEST(RankCalculator, RefusesInTheOrderOfItsChecks) {
    const char* wrong_matrix = "矩阵有误";
    const char* choose = "请选择计算方式";
    const char* too_large = "矩阵不能超过20行20列";
    const char* zero_denominator = "分母不能为0";
    const RefusalCase cases[] = {
        {"1 2\n3 4", neither, choose},
        {"", neither, choose},
        {rows_of_ones(21, 21) + "/0", neither, choose},
        {"1 2 3\n4 5 6", eigenvalues_only, wrong_matrix},
        {"", eigenvalues_only, wrong_matrix},
        {"1 2 3\n4 5 6", both, wrong_matrix},
        {rows_of_ones(21, 1) + "/0", eigenvalues_only, wrong_matrix},
        {rows_of_ones(21, 21), eigenvalues_only, too_large},
        {rows_of_ones(21, 1), rank_only, too_large},
        {rows_of_ones(1, 21), rank_only, too_large},
        {rows_of_ones(20, 20) + "\n\n1", rank_only, too_large},
        {"1\n" + rows_of_ones(1, 21), rank_only, too_large}, // a row longer than the first
        {rows_of_ones(21, 2) + "/0", rank_only, too_large},
        {"1 2 3/0", rank_only, zero_denominator},
        {"1 2\n3 4/0", rank_only, zero_denominator},
        {"3/ 4\n5 6", both, zero_denominator},
        {"0/0 1\n2 3", eigenvalues_only, zero_denominator},
    };
    RankDialog dialog;
    for (const RefusalCase& c : cases) {
        const ShownBox box = dialog.press(c.typed, c.options);
        EXPECT_EQ(box.text, c.refusal) << c.typed.substr(0, 40);
        EXPECT_EQ(box.caption, "Error");
        EXPECT_TRUE(box.owned_by_dialog);
    }
}

TEST(RankCalculator, GivesExactResultsForHostileText) {
    const std::string big = "99999999999999999999";
    const struct {
        std::string typed; // GBK, rows separated by CR LF
        std::string shown;
    } cases[] = {
        {big + " 1\r\n1 1",
         matrix_lines({big + " 1", "0 99999999999999999998/" + big}) + rank_line(2)},
        {std::string("\x01\x02\x7F\xFF\xFE", 5), matrix_lines({""}) + rank_line(0)},
        {std::string(100000, '-') + "3", matrix_lines({"-3"}) + rank_line(1)},
        {std::string(300, ' ') + "4/8 " + std::string(300, '\t') + "x",
         matrix_lines({"1/2"}) + rank_line(1)},
        {gbk("一 2\r\n二 4"), matrix_lines({"2", "0"}) + rank_line(1)},
    };
    RankDialog dialog;
    for (const auto& c : cases) {
        headless::type_text(dialog.handle(), ID_MATRIX_EDIT, c.typed);
        headless::set_checked(dialog.handle(), ID_RANK, true);
        EXPECT_EQ(dialog.calculate().text, c.shown) << c.typed.substr(0, 40);
    }
}

} // namespace
