// The four operations against an independent exact computation, and text no user should type.
#include "calculator_dialog.h"
#include "matops.h"
#include "rational_reference.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

namespace {

using namespace matops;

// A result as the calculator writes it: every entry in lowest terms followed by a blank, every
// row ended by a line feed.
std::string result_text(const RationalMatrix& m, std::size_t columns) {
    // Each row needs at least the given number of columns. GMP writes a whole number without a
    // denominator, so 4/2 in canonical form appears as 2.
    std::string text;
    for (const auto& row : m) {
        for (std::size_t c = 0; c < columns; ++c)
            text += row[c].get_str() + " ";
        text += "\n";
    }
    return text;
}

// The matrix as a careless user might type it: fractions not in lowest terms, and blanks
// before the rows and between the entries.
std::string typed_loosely(const RationalMatrix& m, std::mt19937& random) {
    std::uniform_int_distribution<int> factor(1, 4), blanks(1, 3);
    std::string text;
    for (std::size_t r = 0; r < m.size(); ++r) {
        // Line feeds go only between rows, because one after the last row would count as a further
        // row and make the sizes disagree.
        if (r > 0)
            text += "\n";
        for (const mpq_class& x : m[r]) {
            // Numerator and denominator get the same factor, so the value stays the same: -2/3
            // with k = 3 is typed as -6/9, and 5 with k = 1 as 5/1.
            const int k = factor(random);
            text += std::string(blanks(random), ' ');
            text +=
                mpz_class(x.get_num() * k).get_str() + "/" + mpz_class(x.get_den() * k).get_str();
        }
    }
    return text;
}

RationalMatrix cellwise(const RationalMatrix& a, const RationalMatrix& b,
                        const std::function<mpq_class(const mpq_class&, const mpq_class&)>& f) {
    // The copy gives the result its shape; b must have at least the rows and columns of a, as
    // nothing checks it here.
    RationalMatrix result = a;
    for (std::size_t r = 0; r < a.size(); ++r)
        for (std::size_t c = 0; c < a[r].size(); ++c)
            result[r][c] = f(a[r][c], b[r][c]);
    return result;
}

// The button is kept with its operands because it decides which shapes fit and how expected is
// computed.
struct Trial {
    int button;
    RationalMatrix left;
    RationalMatrix right;
    RationalMatrix expected;
};

// Random operands that fit the operation, with the result computed on GMP's rationals.
Trial random_trial(int button, std::mt19937& random, bool fractions) {
    // Sizes run up to 20, the largest the calculator accepts, and start at 1, so right[0][0] and
    // the first row of expected exist.
    std::uniform_int_distribution<std::size_t> size(1, 20);
    const std::size_t rows = size(random), columns = size(random);
    const RationalMatrix left = random_rational_matrix(random, rows, columns, fractions);
    switch (button) {
    case ID_OP_ADD: {
        const RationalMatrix right = random_rational_matrix(random, rows, columns, fractions);
        // GMP's a + b is a lazy expression; wrapping it in mpq_class computes the value before the
        // lambda returns.
        return {button, left, right,
                cellwise(left, right, [](auto& a, auto& b) { return mpq_class(a + b); })};
    }
    case ID_OP_SUBTRACT: {
        const RationalMatrix right = random_rational_matrix(random, rows, columns, fractions);
        return {button, left, right,
                cellwise(left, right, [](auto& a, auto& b) { return mpq_class(a - b); })};
    }
    case ID_OP_SCALE: {
        // Only the right matrix's first entry counts, whatever its size.
        const RationalMatrix right =
            random_rational_matrix(random, size(random), size(random), fractions);
        RationalMatrix scaled = left;
        for (auto& row : scaled)
            for (mpq_class& x : row)
                x *= right[0][0];
        return {button, left, right, scaled};
    }
    // Only multiply reaches this case. The right matrix gets as many rows as the left has columns:
    // a 3 by 5 left needs a 5-row right, and the result has 3 rows and the right matrix's width.
    default: {
        const RationalMatrix right =
            random_rational_matrix(random, columns, size(random), fractions);
        return {button, left, right, reference_product(left, right)};
    }
    }
}

TEST(MatrixOperations, AgreeWithAnIndependentExactComputation) {
    // The fixed seed makes a failure repeatable with the same standard library. Operands, sizes,
    // factors and blanks all draw from this one generator, so an added or removed draw changes
    // every later trial.
    std::mt19937 random(20261216);
    CalculatorDialog dialog(matops::program);
    for (int button : {ID_OP_ADD, ID_OP_SUBTRACT, ID_OP_SCALE, ID_OP_MULTIPLY})
        for (int round = 0; round < 8; ++round) {
            // Rounds 0 and 4 ask for matrices without fractions, the other six of each operation
            // for fractions.
            const Trial t = random_trial(button, random, round % 4 != 0);
            dialog.click(button);
            dialog.type(ID_MATRIX1_EDIT, typed_loosely(t.left, random));
            dialog.type(ID_MATRIX_EDIT, typed_loosely(t.right, random));
            const std::size_t columns = t.expected.front().size();
            EXPECT_EQ(dialog.calculate().text, result_text(t.expected, columns))
                << "button " << button << "\nleft\n"
                << typed_rows(t.left) << "\nright\n"
                << typed_rows(t.right);
        }
}

TEST(MatrixOperations, HostileTextGivesAResultOrAClearBox) {
    const std::string big = "9" + std::string(5000, '0');
    // The expected texts follow by hand. 9 x 9 gives 81 and the two runs of 5000 zeros join into
    // 10000; 3 minus a negative big changes only its last zero to 3; -3 times 1/big is -1 over 3
    // and 5000 zeros. In the product the long first entry counts as zero, leaving 0 x 7 + 2 x 8 =
    // 16. The same flood of line breaks meets the grid limit under scale, which compares no sizes,
    // but the size check under add.
    const struct {
        int button;
        std::string left;
        std::string right;
        std::string shown;
    } presses[] = {
        {ID_OP_ADD, std::string("\x01\x02\x7F\xFF\xFE", 5), "", "\n"},
        {ID_OP_MULTIPLY, big, big, "81" + std::string(10000, '0') + " \n"},
        {ID_OP_SUBTRACT, std::string(100000, ' ') + "3", "-" + big,
         "9" + std::string(4999, '0') + "3 \n"},
        {ID_OP_SCALE, std::string(100000, '-') + "3", "1/" + big,
         "-1/3" + std::string(5000, '0') + " \n"},
        {ID_OP_SCALE, "2", std::string(100000, '\r') + "1", "矩阵不能超过20行20列"},
        {ID_OP_ADD, std::string(100000, '\r'), "1", "矩阵有误"},
        {ID_OP_MULTIPLY, std::string(50000, 'x') + std::string(50000, '/') + "1 2", "7\r\n8",
         "16 \n"},
        {ID_OP_ADD, "1/" + std::string(50000, '0'), "1", "分母不能为0"},
    };
    for (const auto& p : presses) {
        // A new dialog for each case keeps an earlier button from staying checked.
        CalculatorDialog dialog(matops::program);
        dialog.click(p.button);
        headless::type_text(dialog.handle(), ID_MATRIX1_EDIT, p.left);
        headless::type_text(dialog.handle(), ID_MATRIX_EDIT, p.right);
        // The operands reach 100000 characters, so a failure message shows only the first 40.
        EXPECT_EQ(dialog.calculate().text, p.shown) << p.left.substr(0, 40);
    }
}

} // namespace
