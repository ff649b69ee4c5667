// The working as a textbook writes it, on examples worked by hand: each calculation's whole box
// with the working shown, and without it the box as it always was.
#include "determinant_calculation.h"
#include "gbk.h"
#include "inverse_calculation.h"
#include "matrix_operation_calculation.h"
#include "rank_calculation.h"
#include "system_calculation.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

namespace {

using Calculation = std::function<ResultBox(std::string_view edit_text, Working working)>;

// The wrappers give each calculation one common signature, so the table and the loops below can
// run them alike. They must stay above `examples`: objects at namespace scope are initialised in
// the order they are defined, and the table copies these function objects while it is being built.
const Calculation determinant = [](std::string_view text, Working working) {
    return calculate_determinant(text, working);
};
const Calculation inverse = [](std::string_view text, Working working) {
    return calculate_inverse(text, working);
};
// Only `rank` is set by name in the options; the other members keep whatever defaults
// `RankOptions` gives them.
const Calculation rank = [](std::string_view text, Working working) {
    return calculate_rank(text, RankOptions{.rank = true}, working);
};
// The left operand is the edit text; the right one is fixed by the operation.
Calculation operation(Operation chosen, std::string_view right) {
    // The lambda captures a view of the right operand, not its characters, so the text must
    // outlive the returned function. The callers here pass string literals, which last for the
    // whole run; a temporary std::string would leave the view dangling.
    return [chosen, right](std::string_view text, Working working) {
        return calculate_matrix_operation(text, right, choice_of(chosen), working);
    };
}

// The edit text is A; B is fixed, empty for the homogeneous system.
Calculation linear_system(std::string_view right) {
    // As in `operation`, `right` is kept as a view, so it has to refer to text that lives as long
    // as the calculation.
    return [right](std::string_view text, Working working) {
        return calculate_linear_system(text, right, working);
    };
}

// Filled by position in `examples`, so the order of the fields matters: `edit_text` and `working`
// have the same type, and swapping them would still compile.
struct Example {
    const char* name;
    Calculation calculation;
    const char* edit_text; // rows ended by CR LF, as the edit box holds them
    const char* working;   // UTF-8; the box is this, a blank line, then the box without it
};

// Spells out only the working; the plain box is computed in the test. Column padding, line breaks
// and the sign in front count, as the comparison is exact. In the case with a common factor and a
// swap, taking 2 and 3 out of two rows gives 6, the swap makes it -6, and the diagonal 1, 1, -2
// brings the result to -6×(-2) = 12.
const Example examples[] = {
    {"order 1", determinant, "7", "|7|\n= 7\n"},
    {"order 2 by its formula", determinant, "-1 2\r\n3 -4",
     "|-1  2|\n"
     "| 3 -4|\n"
     "= (-1)×(-4) - 2×3 = -2\n"},
    {"a common factor and a swap", determinant, "0 2 4\r\n3 6 9\r\n1 1 -1",
     "|0 2  4|\n"
     "|3 6  9|\n"
     "|1 1 -1|\n"
     "r1 提取公因子 2, r2 提取公因子 3\n"
     "= 6|0 1  2|\n"
     "   |1 2  3|\n"
     "   |1 1 -1|\n"
     "r1<->r2\n"
     "= -6|1 2  3|\n"
     "    |0 1  2|\n"
     "    |1 1 -1|\n"
     "r3-r1\n"
     "= -6|1  2  3|\n"
     "    |0  1  2|\n"
     "    |0 -1 -4|\n"
     "r3+r2\n"
     "= -6|1 2  3|\n"
     "    |0 1  2|\n"
     "    |0 0 -2|\n"
     "= -6×(1×1×(-2)) = 12\n"},
    {"a pivot that makes fractions, then a factor", determinant, "2 1 3\r\n4 5 6\r\n7 8 10",
     "|2 1  3|\n"
     "|4 5  6|\n"
     "|7 8 10|\n"
     "r2-2r1, r3-(7/2)r1\n"
     "= |2   1    3|\n"
     "  |0   3    0|\n"
     "  |0 9/2 -1/2|\n"
     "r2 提取公因子 3\n"
     "= 3|2   1    3|\n"
     "   |0   1    0|\n"
     "   |0 9/2 -1/2|\n"
     "r3-(9/2)r2\n"
     "= 3|2 1    3|\n"
     "   |0 1    0|\n"
     "   |0 0 -1/2|\n"
     "= 3×(2×1×(-1/2)) = -3\n"},
    {"order 4, Pascal's matrix", determinant, "1 1 1 1\r\n1 2 3 4\r\n1 3 6 10\r\n1 4 10 20",
     "|1 1  1  1|\n"
     "|1 2  3  4|\n"
     "|1 3  6 10|\n"
     "|1 4 10 20|\n"
     "r2-r1, r3-r1, r4-r1\n"
     "= |1 1 1  1|\n"
     "  |0 1 2  3|\n"
     "  |0 2 5  9|\n"
     "  |0 3 9 19|\n"
     "r3-2r2, r4-3r2\n"
     "= |1 1 1  1|\n"
     "  |0 1 2  3|\n"
     "  |0 0 1  3|\n"
     "  |0 0 3 10|\n"
     "r4-3r3\n"
     "= |1 1 1 1|\n"
     "  |0 1 2 3|\n"
     "  |0 0 1 3|\n"
     "  |0 0 0 1|\n"
     "= 1×1×1×1 = 1\n"},
    {"order 5, a swap for a pivot of 1", determinant,
     "1 0 0 0 0\r\n0 0 1 0 0\r\n0 1 0 0 0\r\n0 0 0 2 4\r\n0 0 0 1 3",
     "|1 0 0 0 0|\n"
     "|0 0 1 0 0|\n"
     "|0 1 0 0 0|\n"
     "|0 0 0 2 4|\n"
     "|0 0 0 1 3|\n"
     "r4 提取公因子 2\n"
     "= 2|1 0 0 0 0|\n"
     "   |0 0 1 0 0|\n"
     "   |0 1 0 0 0|\n"
     "   |0 0 0 1 2|\n"
     "   |0 0 0 1 3|\n"
     "r2<->r3\n"
     "= -2|1 0 0 0 0|\n"
     "    |0 1 0 0 0|\n"
     "    |0 0 1 0 0|\n"
     "    |0 0 0 1 2|\n"
     "    |0 0 0 1 3|\n"
     "r5-r4\n"
     "= -2|1 0 0 0 0|\n"
     "    |0 1 0 0 0|\n"
     "    |0 0 1 0 0|\n"
     "    |0 0 0 1 2|\n"
     "    |0 0 0 0 1|\n"
     "= -2×(1×1×1×1×1) = -2\n"},
    {"an inverse of order 2 with a swap", inverse, "2 3\r\n1 2",
     "  2 3 | 1 0\n"
     "  1 2 | 0 1\n"
     "r1<->r2\n"
     "~ 1 2 | 0 1\n"
     "  2 3 | 1 0\n"
     "r2-2r1\n"
     "~ 1  2 | 0  1\n"
     "  0 -1 | 1 -2\n"
     "r2×(-1)\n"
     "~ 1 2 |  0 1\n"
     "  0 1 | -1 2\n"
     "r1-2r2\n"
     "~ 1 0 |  2 -3\n"
     "  0 1 | -1  2\n"
     "A^-1 =\n"},
    {"an inverse of order 3 with fractions", inverse, "0 2 1\r\n1 1 0\r\n2 0 1",
     "  0 2 1 | 1 0 0\n"
     "  1 1 0 | 0 1 0\n"
     "  2 0 1 | 0 0 1\n"
     "r1<->r2\n"
     "~ 1 1 0 | 0 1 0\n"
     "  0 2 1 | 1 0 0\n"
     "  2 0 1 | 0 0 1\n"
     "r3-2r1\n"
     "~ 1  1 0 | 0  1 0\n"
     "  0  2 1 | 1  0 0\n"
     "  0 -2 1 | 0 -2 1\n"
     "r2÷2\n"
     "~ 1  1   0 |   0  1 0\n"
     "  0  1 1/2 | 1/2  0 0\n"
     "  0 -2   1 |   0 -2 1\n"
     "r1-r2, r3+2r2\n"
     "~ 1 0 -1/2 | -1/2  1 0\n"
     "  0 1  1/2 |  1/2  0 0\n"
     "  0 0    2 |    1 -2 1\n"
     "r3÷2\n"
     "~ 1 0 -1/2 | -1/2  1   0\n"
     "  0 1  1/2 |  1/2  0   0\n"
     "  0 0    1 |  1/2 -1 1/2\n"
     "r1+(1/2)r3, r2-(1/2)r3\n"
     "~ 1 0 0 | -1/4 1/2  1/4\n"
     "  0 1 0 |  1/4 1/2 -1/4\n"
     "  0 0 1 |  1/2  -1  1/2\n"
     "A^-1 =\n"},
    {"a singular inverse, up to its row of zeros", inverse, "1 2 3\r\n2 4 6\r\n1 0 1",
     "  1 2 3 | 1 0 0\n"
     "  2 4 6 | 0 1 0\n"
     "  1 0 1 | 0 0 1\n"
     "r2-2r1, r3-r1\n"
     "~ 1  2  3 |  1 0 0\n"
     "  0  0  0 | -2 1 0\n"
     "  0 -2 -2 | -1 0 1\n"},
    {"a rank with a zero pivot repaired", rank, "0 1 2\r\n0 2 4\r\n1 1 1",
     "  0 1 2\n"
     "  0 2 4\n"
     "  1 1 1\n"
     "r1+r3\n"
     "~ 1 2 3\n"
     "  0 2 4\n"
     "  1 1 1\n"
     "r3-r1\n"
     "~ 1  2  3\n"
     "  0  2  4\n"
     "  0 -1 -2\n"
     "r3+(1/2)r2\n"
     "~ 1 2 3\n"
     "  0 2 4\n"
     "  0 0 0\n"
     "非零行的行数为 2\n"},
    {"a product, each entry its sum", operation(Operation::multiply, "5 6\r\n7 8"), "1 2\r\n3 4",
     "c11 = 1×5 + 2×7 = 19\n"
     "c12 = 1×6 + 2×8 = 22\n"
     "c21 = 3×5 + 4×7 = 43\n"
     "c22 = 3×6 + 4×8 = 50\n"},
    {"a multiple", operation(Operation::scale, "2/3"), "1/2 -1",
     "c11 = (1/2)×(2/3) = 1/3\n"
     "c12 = (-1)×(2/3) = -2/3\n"},
    {"a difference", operation(Operation::subtract, "5 -6"), "1 2",
     "c11 = 1 - 5 = -4\n"
     "c12 = 2 - (-6) = 8\n"},
    {"a system with one solution", linear_system("3\r\n4"), "2 1\r\n1 3",
     "  2 1 | 3\n"
     "  1 3 | 4\n"
     "r1<->r2\n"
     "~ 1 3 | 4\n"
     "  2 1 | 3\n"
     "r2-2r1\n"
     "~ 1  3 |  4\n"
     "  0 -5 | -5\n"
     "r2÷(-5)\n"
     "~ 1 3 | 4\n"
     "  0 1 | 1\n"
     "r1-3r2\n"
     "~ 1 0 | 1\n"
     "  0 1 | 1\n"
     "x1 = 1\n"
     "x2 = 1\n"},
    {"a system with a free unknown between pivots", linear_system("1\r\n3"), "1 2 3\r\n2 4 7",
     "  1 2 3 | 1\n"
     "  2 4 7 | 3\n"
     "r2-2r1\n"
     "~ 1 2 3 | 1\n"
     "  0 0 1 | 1\n"
     "r1-3r2\n"
     "~ 1 2 0 | -2\n"
     "  0 0 1 |  1\n"
     "取 x2 为自由未知量\n"
     "x1 = -2 - 2x2\n"
     "x3 = 1\n"
     "令自由未知量全为 0, 得特解\n"
     "依次令一个自由未知量为 1、其余为 0, 得基础解系 (化为整数向量)\n"},
    {"a system without solution", linear_system("1\r\n3"), "1 1\r\n2 2",
     "  1 1 | 1\n"
     "  2 2 | 3\n"
     "r2-2r1\n"
     "~ 1 1 | 1\n"
     "  0 0 | 1\n"
     "r2: 0 = 1, 矛盾\n"},
};

// googletest finds this overload through the namespace of `Example`, so it has to stay in the same
// one. With it a failing case is reported by its name instead of by a dump of the struct.
void PrintTo(const Example& example, std::ostream* out) {
    *out << example.name;
}

// Adds nothing to the parameter it carries. The plain TEST cases below use the same suite name but
// not this fixture, so they have no GetParam; the instantiated suite is kept apart from them by
// its `Examples/` prefix.
class TextbookWorking : public testing::TestWithParam<Example> {};

// Runs the same text twice and takes the hidden run as the reference for the shown one. A wrong
// result that appears in both plain boxes would therefore pass here unless the written working
// shows it too.
TEST_P(TextbookWorking, ComesBeforeTheBoxAsItAlwaysWas) {
    const Example& example = GetParam();
    const ResultBox plain = example.calculation(example.edit_text, Working::hidden);
    const ResultBox shown = example.calculation(example.edit_text, Working::shown);
    EXPECT_FALSE(plain.shows_working);
    EXPECT_TRUE(shown.shows_working);
    // The inner parentheses are needed: they join "\n" to a string first, whereas two character
    // pointers cannot be added. Since each `working` ends its last line itself, this extra "\n"
    // makes the blank line before the plain box.
    EXPECT_EQ(utf8(shown.text), example.working + ("\n" + utf8(plain.text)));
    // Showing the working may change the text and its flag only. These hold for the failing
    // examples as well, such as the singular inverse: whatever the plain run reports as refused,
    // the shown run must report too.
    EXPECT_EQ(shown.caption, plain.caption);
    EXPECT_EQ(shown.owner, plain.owner);
    EXPECT_EQ(shown.refused, plain.refused);
}

INSTANTIATE_TEST_SUITE_P(Examples, TextbookWorking, testing::ValuesIn(examples),
                         [](const testing::TestParamInfo<Example>& example) {
                             // googletest accepts only letters, digits and underscores in a
                             // parameter name and requires each name to be unique. "order 1"
                             // becomes "order_1", and a comma followed by a space becomes two
                             // underscores. Two examples whose names differ only in punctuation
                             // would collide.
                             std::string name;
                             // The cast below matters because std::isalnum is undefined for
                             // negative values other than EOF, which a plain char can hold for
                             // bytes outside ASCII.
                             for (const char* c = example.param.name; *c != 0; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// A refusal before any calculation (here a matrix that is not square) has no working.
TEST(TextbookWorking, RefusalsBeforeTheCalculationHaveNone) {
    // Rank is not in this list because a matrix need not be square to have one. The system is
    // refused for another reason than shape: one row of coefficients stands against two rows on
    // the right.
    for (const Calculation& calculation : {determinant, inverse, linear_system("1\r\n2")}) {
        // Asks for the working explicitly, so a false flag below comes from the refusal and not
        // from the mode.
        const ResultBox box = calculation("1 2", Working::shown);
        EXPECT_TRUE(box.refused);
        EXPECT_FALSE(box.shows_working);
    }
}

// Odd texts (empty, zeros, rows short or long, a zero denominator, the largest grid and past
// it) in both notations: the working or nothing, then the box as it always was.
TEST(TextbookWorking, EveryTextGivesTheBoxAfterItsWorking) {
    // Both grids grow to 20 rows of 20 entries. The separator goes before each row but the first,
    // so neither text ends in a line break; this lets `ones + "\r\n1"` below start row 21
    // directly, a row with a single entry.
    std::string zeros, ones;
    for (int r = 0; r < 20; ++r) {
        zeros += std::string(r == 0 ? "" : "\r\n") + "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
        ones += std::string(r == 0 ? "" : "\r\n") + "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1";
    }
    // No expected result is listed for these texts, so a new odd input can be added without
    // working out its box.
    const std::string texts[] = {"",
                                 " ",
                                 "\r\n",
                                 "0",
                                 "0 0\r\n0 0",
                                 "1 2\r\n3",
                                 "1\r\n2 3",
                                 "1/0 2\r\n3 4",
                                 "-0/5 1\r\n1 0",
                                 zeros,
                                 ones,
                                 ones + "\r\n1",
                                 "x y\r\nz w"};
    // The fixed 2 by 2 operand fits a text such as "0 0\r\n0 0" but not the grid of 20 by 20, so
    // the operations meet both matching and mismatched sizes. The empty right side makes the
    // system homogeneous.
    const Calculation calculations[] = {determinant,
                                        inverse,
                                        rank,
                                        operation(Operation::multiply, "1 2\r\n3 4"),
                                        operation(Operation::add, "1 2\r\n3 4"),
                                        linear_system("")};
    for (const std::string& text : texts)
        for (const Calculation& calculation : calculations) {
            // One hidden run per text and calculation serves as the reference for both notations.
            const ResultBox plain = calculation(text, Working::hidden);
            for (Working working : {Working::shown, Working::latex}) {
                const ResultBox box = calculation(text, working);
                // Checks only the end of the text, so what the working says is left open. Where
                // there is none, the two texts are equal and this still holds.
                EXPECT_TRUE(box.text.ends_with(plain.text)) << text;
                // The flag must agree with the text in both directions: set without anything added
                // fails, and so does added text without the flag. Together with the check above, a
                // difference can only be something put in front of the plain box.
                EXPECT_EQ(box.shows_working, box.text != plain.text) << text;
                EXPECT_EQ(box.caption, plain.caption) << text;
            }
        }
}

} // namespace
