/*
 * Types matrices into the determinant calculator's dialog, presses calculate and compares the
 * message box that comes up with the expected text. Expected values come from tables of small
 * matrices or, for random ones, from a separate rational computation. The cases of one test share
 * one dialog, so anything left over from an earlier matrix would show in a later result. Results
 * and refusals are told apart by the box's text and by its caption.
 */
#include "calculator_dialog.h"
#include "detcalc.h"
#include "program_tests.h"
#include "rational_reference.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The caption of a box that shows a result; a refusal has "Error" instead.
constexpr const char* done = "计算完毕";

// shown holds the value alone; the test puts the fixed words of the box before it.
struct DeterminantCase {
    const char* rows;
    const char* shown;
};

TEST(Determinant, ShowsTheExactValueInABoxOwnedByTheDialog) {
    // A minus sign after the slash does not count: 3/-4 is read as 3/4, and -6/-4 as -6/4, which
    // is -3/2. The value 4294967296 is 2^32, which 32-bit arithmetic would turn into 0. In the
    // short row the missing entry is zero, so the result is 1 * 0 - 2 * 3 = -6.
    const DeterminantCase cases[] = {
        {"1 2\n3 4", "-2"},
        {"1/2 2 0\n3 -4 1\n2 1/3 5", "-217/6"},
        {"-1/2 2/3 -3/4\n5/6 -7/8 9/10\n1 -1 1", "1/1440"},
        {"1/2 1/3\n1/4 1/5", "1/60"},
        {"-2 1\n1 3", "-7"},
        {"0 1\n1 0", "-1"},
        {"0 1 0\n0 0 1\n1 0 0", "1"},
        {"0 0 1\n0 1 0\n1 0 0", "-1"},
        {"1 2 3\n2 4 7\n1 1 1", "1"},
        {"0 2\n0 3", "0"},
        {"2 3\n4 6", "0"},
        {"2 -1 0\n-1 2 -1\n0 -1 2", "4"},
        {"7", "7"},
        {"4/8", "1/2"},
        {"-6/-4", "-3/2"},
        {"0/5", "0"},
        {"3/-4", "3/4"},
        {"4294967297", "4294967297"},
        {"65536 0\n0 65536", "4294967296"},
        // A short row leaves entries at zero, never stale; a final line break adds no row.
        {"1 2\n3", "-6"},
        {"1 2\n3 4\n", "-2"},
        {"1 2\n3 4\n\n  \n", "-2"},
        // Decimals are exact.
        {"0.5 0.25\n2 3", "1"},
        {"1.5 2\n3 4", "0"},
        {"", "0"},
        {"   ", "0"},
        {"1 2\n3 4 5/0", "-2"}, // the zero denominator stands outside the 2 x 2 block
        {"3/0\n4", "3/4"},      // a line break cannot end a zero denominator
    };
    CalculatorDialog dialog(detcalc::program);
    for (const DeterminantCase& c : cases) {
        dialog.type(ID_MATRIX_EDIT, c.rows);
        const ShownBox box = dialog.calculate();
        EXPECT_EQ(box.text, std::string("行列式的值为 ") + c.shown) << c.rows;
        EXPECT_EQ(box.caption, done);
        EXPECT_TRUE(box.owned_by_dialog);
    }
}

TEST(Determinant, RefusesWhatItCannotUse) {
    // Where two refusals apply, the order is fixed: "1 2 3/0" is refused for its shape and not for
    // its zero denominator.
    const struct {
        std::string rows;
        const char* refusal;
    } cases[] = {
        {"5/0", "分母不能为0"},
        {"1 2\n3 4/0", "分母不能为0"},
        {"3/ 4\n5 6", "分母不能为0"},
        // A matrix that is not square, by its first line, before its size.
        {"1 2 3\n4 5 6", "矩阵有误"},
        {"1 2\n3 4\n5 6", "矩阵有误"},
        {"1 2 3/0", "矩阵有误"},
        {rows_of_ones(21, 1), "矩阵有误"},
        {rows_of_ones(1, 21), "矩阵有误"},
        {rows_of_ones(21, 21), "矩阵不能超过20行20列"},
        {rows_of_ones(21, 21) + "/0", "矩阵不能超过20行20列"}, // the size is refused first
    };
    CalculatorDialog dialog(detcalc::program);
    for (const auto& c : cases) {
        dialog.type(ID_MATRIX_EDIT, c.rows);
        const ShownBox box = dialog.calculate();
        EXPECT_EQ(box.text, c.refusal) << c.rows;
        EXPECT_EQ(box.caption, "Error");
        EXPECT_TRUE(box.owned_by_dialog);
    }
}

TEST(Determinant, TwentyByTwentyIdentityIsOne) {
    CalculatorDialog dialog(detcalc::program);
    // The largest order accepted. The ones stand on the diagonal only, since a matrix full of ones
    // would have determinant 0.
    dialog.type(ID_MATRIX_EDIT, rows_of_ones(20, 20));
    EXPECT_EQ(dialog.calculate().text, "行列式的值为 1");
}

TEST(Determinant, AgreesWithAnIndependentExactComputation) {
    // The fixed seed repeats the same matrices on each run with one standard library; the
    // distribution's results may differ between libraries.
    std::mt19937 random(2026);
    std::uniform_int_distribution<std::size_t> order(1, 20);
    CalculatorDialog dialog(detcalc::program);
    for (int trial = 0; trial < 16; ++trial) {
        // The first four trials use the full order 20, twice with each value of the last argument
        // below; the others draw their order.
        const std::size_t n = trial < 4 ? 20 : order(random);
        const RationalMatrix m = random_rational_matrix(random, n, n, trial % 2 == 0);
        dialog.type(ID_MATRIX_EDIT, typed_rows(m));
        // The reference works on m itself and not on the typed text, so a mistake in reading the
        // text shows as well.
        EXPECT_EQ(dialog.calculate().text, "行列式的值为 " + reference_determinant(m).get_str())
            << typed_rows(m);
    }
}

TEST(Determinant, HostileTextGivesAResultOrAClearBox) {
    const std::string ten_thousand_digits = "9" + std::string(9999, '0');
    // The ten thousand digits must come back complete. A run of minus signs counts as one: 100000
    // of them, an even number, still give -3. Text without a usable number gives 0 and no refusal.
    const TypedText cases[] = {
        {std::string("\x01\x02\x7F\xFF\xFE", 5), "行列式的值为 0"},
        {ten_thousand_digits, "行列式的值为 " + ten_thousand_digits},
        {std::string(100000, ' ') + "3", "行列式的值为 3"},
        {std::string(100000, '-') + "3", "行列式的值为 -3"},
        {std::string(50000, 'x') + std::string(50000, '/') + "1", "行列式的值为 0"},
    };
    CalculatorDialog dialog(detcalc::program);
    expect_each_typed_text_shows(dialog, cases);
}

} // namespace
