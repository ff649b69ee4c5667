// The inverse calculator pressed as a user would, through its on_calculate on the headless
// desktop: the shown rows, the boxes' owners and captions, the refusals and their order.
#include "commands.h"
#include "invcalc.h"
#include "program_tests.h"
#include "rational_reference.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

const std::string done = "计算完毕";
const std::string singular = "该矩阵的值为0,不存在逆矩阵!";

struct InverseCase {
    const char* rows;
    const char* shown; // rows of the result text: each entry followed by a blank, rows by "\n"
};

TEST(Inverse, ShowsTheRowsOfTheInverseInABoxWithNoOwner) {
    const InverseCase cases[] = {
        {"1 2\n3 4", "-2 1 \n3/2 -1/2 \n"},
        {"2 0 1\n-1 1/2 3\n4 2 -3/4",
         "51/134 -8/67 2/67 \n-45/67 22/67 28/67 \n16/67 16/67 -4/67 \n"},
        {"1 2 3\n4 5 6\n7 8 10", "-2/3 -4/3 1 \n-2/3 11/3 -2 \n1 -2 1 \n"},
        {"1/2 1/3\n1/4 1/5", "12 -20 \n-15 30 \n"},
        {"0 1\n1 0", "0 1 \n1 0 \n"},
        {"0 0 1\n1 0 0\n0 1 0", "0 1 0 \n0 0 1 \n1 0 0 \n"},
        {"5", "1/5 \n"},
        {"-5", "-1/5 \n"},
        // Negative pivots leave signs in denominators inside; the shown entries carry theirs
        // in the numerator.
        {"-2 1\n1 3", "-3/7 1/7 \n1/7 2/7 \n"},
        {"4/8", "2 \n"},
        {"-6/-4", "-2/3 \n"},
        {"3/-4", "4/3 \n"},
        // More entries than rows: the leading square block.
        {"1 2\n3 4 9", "-2 1 \n3/2 -1/2 \n"},
        // A final line break adds no row; decimals are exact.
        {"1 2\n3 4\n", "-2 1 \n3/2 -1/2 \n"},
        {"0.5 0\n0 -1.25", "2 0 \n0 -4/5 \n"},
        // Beyond 32 bits nothing wraps.
        {"4294967296", "1/4294967296 \n"},
        {"65536 1\n0 65536", "1/65536 -1/4294967296 \n0 1/65536 \n"},
    };
    CalculatorDialog dialog(invcalc::program);
    for (const InverseCase& c : cases) {
        dialog.type(ID_MATRIX_EDIT, c.rows);
        const ShownBox box = dialog.calculate();
        EXPECT_EQ(box.text, c.shown) << c.rows;
        EXPECT_EQ(box.caption, done) << c.rows;
        EXPECT_FALSE(box.owned_by_dialog) << c.rows;
    }
}

// Every reading starts from zeros: an empty box or a short row leaves zeros, never what an
// earlier press put there.
TEST(Inverse, ASingularMatrixGetsTheFalseBoxOwnedByTheDialog) {
    const char* const singular_rows[] = {
        "1 2\n2 4", "0", "0/5", "", "   ", "0\n", "1 2\n0", "0 2\n0 3", "x",
    };
    CalculatorDialog dialog(invcalc::program);
    for (const char* rows : singular_rows) {
        dialog.type(ID_MATRIX_EDIT, "1 2\n3 4");
        EXPECT_EQ(dialog.calculate().caption, done);
        dialog.type(ID_MATRIX_EDIT, rows);
        const ShownBox box = dialog.calculate();
        EXPECT_EQ(box.text, singular) << rows;
        EXPECT_EQ(box.caption, "False !") << rows;
        EXPECT_TRUE(box.owned_by_dialog) << rows;
    }
}

TEST(Inverse, RefusesNonSquareThenOversizedTextThenZeroDenominatorsThenSingularity) {
    const struct {
        std::string rows;
        const char* refusal;
        const char* caption;
    } cases[] = {
        {"1 2 3\n4 5 6", "矩阵有误", "Error"},
        {"1 2\n3 4\n5 6/0", "矩阵有误", "Error"},
        {rows_of_ones(21, 1), "矩阵有误", "Error"},
        {rows_of_ones(1, 21), "矩阵有误", "Error"},
        {rows_of_ones(21, 21), "矩阵不能超过20行20列", "Error"},
        {rows_of_ones(21, 21) + "5/0", "矩阵不能超过20行20列", "Error"},
        {"5/0", "分母不能为0", "Error"},
        {"1 2\n3 4/0", "分母不能为0", "Error"},
        {"3/ 4\n5 6", "分母不能为0", "Error"},
        {"0 0\n0 1/0", "分母不能为0", "Error"}, // singular as well: the denominator comes first
        {"0/0", "分母不能为0", "Error"},
        {"1 2\n2 4", "该矩阵的值为0,不存在逆矩阵!", "False !"},
    };
    CalculatorDialog dialog(invcalc::program);
    for (const auto& c : cases) {
        dialog.type(ID_MATRIX_EDIT, c.rows);
        const ShownBox box = dialog.calculate();
        EXPECT_EQ(box.text, c.refusal) << c.rows;
        EXPECT_EQ(box.caption, c.caption) << c.rows;
        EXPECT_TRUE(box.owned_by_dialog) << c.rows;
    }
}

TEST(Inverse, AZeroDenominatorOutsideTheSquareIsNotUsed) {
    CalculatorDialog dialog(invcalc::program);
    dialog.type(ID_MATRIX_EDIT, "2 0\n0 4 7/0");
    EXPECT_EQ(dialog.calculate().text, "1/2 0 \n0 1/4 \n");
}

TEST(Inverse, ReadsTheWholeTextOfATwentyByTwentyMatrix) {
    CalculatorDialog dialog(invcalc::program);
    const std::string identity = rows_of_ones(20, 20);
    ASSERT_GT(identity.size(), 254u);
    dialog.type(ID_MATRIX_EDIT, identity);
    EXPECT_EQ(dialog.calculate().text, identity + "\n");
}

// The shown text as a matrix of exact rationals; every entry must be in lowest terms with its
// sign in the numerator, as GMP writes a canonical rational.
RationalMatrix shown_matrix(const std::string& text, std::size_t order) {
    RationalMatrix m;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_TRUE(line.ends_with(' ')) << line;
        std::istringstream entries(line);
        auto& row = m.emplace_back();
        for (std::string entry; entries >> entry;) {
            mpq_class x(entry);
            x.canonicalize();
            EXPECT_EQ(x.get_str(), entry) << "not in lowest terms";
            row.push_back(x);
        }
        EXPECT_EQ(row.size(), order);
    }
    EXPECT_EQ(m.size(), order);
    return m;
}

TEST(Inverse, TimesTheMatrixGivesTheIdentityForRandomRegularMatrices) {
    std::mt19937 random(20260416);
    const struct {
        std::size_t order;
        bool fractions;
    } shapes[] = {{1, true},  {2, true}, {3, false}, {4, true},   {6, true},
                  {8, false}, {9, true}, {11, true}, {12, false}, {20, false}};
    CalculatorDialog dialog(invcalc::program);
    for (const auto& shape : shapes) {
        const RationalMatrix a =
            random_rational_matrix(random, shape.order, shape.order, shape.fractions);
        ASSERT_NE(reference_determinant(a), 0) << "the seed gives regular matrices";
        dialog.type(ID_MATRIX_EDIT, typed_rows(a));
        const ShownBox box = dialog.calculate();
        ASSERT_EQ(box.caption, done) << typed_rows(a);
        const RationalMatrix product = reference_product(a, shown_matrix(box.text, shape.order));
        for (std::size_t r = 0; r < shape.order; ++r)
            for (std::size_t c = 0; c < shape.order; ++c)
                ASSERT_EQ(product[r][c], r == c ? 1 : 0)
                    << "order " << shape.order << " at " << r << "," << c;
    }
}

// What no user would type still ends in a clear box or an exact result.
TEST(Inverse, HostileTextGivesAResultOrAClearBox) {
    const std::string huge = "9" + std::string(3000, '0');
    const TypedText cases[] = {
        {huge, "1/" + huge + " \n"},
        {"-" + huge + "/7", "-7/" + huge + " \n"},
        {"1,5 a3\r\n\t4.5 --2", "4/87 2/29 \n3/29 -10/29 \n"},
        {"\xff\xfe\x80 7", "1/7 \n"},
        {std::string(100000, ' ') + "2", "1/2 \n"},
        {std::string(5000, '\r'), "该矩阵的值为0,不存在逆矩阵!"}, // no row at all
        {std::string(5000, '/'), "分母不能为0"},
        {std::string(5000, '-') + "3", "-1/3 \n"},
    };
    CalculatorDialog dialog(invcalc::program);
    expect_each_typed_text_shows(dialog, cases);
}

TEST(Inverse, FracmatPrintsTheSameBox) {
    const Command* inv = find_command("inv");
    ASSERT_NE(inv, nullptr);
    EXPECT_EQ(inv->inputs, 1u);
    const std::string texts[] = {"1 2\r\n3 4"};
    const ResultBox shown = inv->run(texts);
    EXPECT_EQ(shown.text, "-2 1 \n3/2 -1/2 \n");
    EXPECT_FALSE(shown.refused);
    const std::string singular_texts[] = {"1 2\r\n2 4"};
    EXPECT_TRUE(inv->run(singular_texts).refused);
}

// The result box has no owner, so the dialog stays usable while it is open: a press made then
// runs to its end inside the box and shows its own result, and the first is not disturbed.
TEST(Inverse, APressWhileTheResultBoxIsOpenRunsInsideIt) {
    HWND dialog = nullptr;
    int presses_inside = 0;
    const std::vector<ShownBox> boxes =
        run_program(invcalc::program,
                    {.on_dialog_open =
                         [](HWND d) {
                             headless::type_text(d, ID_MATRIX_EDIT, gbk("1 2\r\n3 4"));
                             headless::click(d, ID_CALCULATE);
                         },
                     .while_box_open =
                         [&](const headless::RecordedBox& box) {
                             if (utf8(box.caption) != "计算完毕" || presses_inside++ > 0)
                                 return;
                             headless::type_text(dialog, ID_MATRIX_EDIT, gbk("4"));
                             headless::click(dialog, ID_CALCULATE);
                             headless::type_text(dialog, ID_MATRIX_EDIT, gbk("0"));
                             headless::click(dialog, ID_CALCULATE);
                         }},
                    dialog);
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[1].text, "-2 1 \n3/2 -1/2 \n");
    EXPECT_EQ(boxes[2].text, "1/4 \n");
    EXPECT_EQ(boxes[3].caption, "False !");
    EXPECT_TRUE(boxes[3].owned_by_dialog);
}

} // namespace
