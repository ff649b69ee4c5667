// The working eigcalc shows with 显示步骤: on textbook matrices written out by hand, and on
// every matrix of a table the properties that make it right whatever its numbers: the
// expansion multiplies out to |λE-A|, each elimination ends at a reduced row echelon form,
// and each 基础解系 solves (λ0E-A)x = 0 and is the analysis' basis of that eigenspace.
#include "characteristic_expansion.h"
#include "eigen_analysis.h"
#include "eigen_text.h"
#include "eigen_working.h"
#include "gbk.h"
#include "matrix_rows.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using eigen::Analysis;
using eigen::Factor;

// The working is compared as one string, so the padding that lines up the matrix columns is part
// of what is expected.
struct HandWorked {
    const char* name;
    std::vector<std::vector<std::string>> rows;
    const char* working; // UTF-8
};

// The steps follow a fixed order: bring a non-zero pivot up if needed, divide its row to make it
// 1, then clear the rest of its column, with a step left out when it would change nothing. For λ3
// = -2 in the second case, clearing column 1 leaves row 2 all zero, so r2<->r3 comes before r2÷3
// and r1-r2. Orders up to 3 show the products of the expansion, order 4 only its value, and an
// irrational factor gets one sentence in place of an elimination.
const HandWorked hand_worked[] = {
    {"two_rational_eigenvalues",
     {{"4", "1"}, {"2", "3"}},
     "λE-A = λ-4   -1\n"
     "          -2 λ-3\n"
     "|λE-A| = (λ-4)×(λ-3) - (-1)×(-2)\n"
     "        = λ^2-7λ+10\n"
     "        = (λ-5)(λ-2)\n"
     "λ1 = 5 时, 解 (5E-A)x = 0:\n"
     "   1 -1\n"
     "  -2  2\n"
     "r2+2r1\n"
     "~ 1 -1\n"
     "  0  0\n"
     "取 x2 为自由未知量\n"
     "x1 = x2\n"
     "依次令一个自由未知量为 1、其余为 0, 得基础解系 (化为整数向量)\n"
     "ξ1 = (1, 1)^T\n"
     "λ2 = 2 时, 解 (2E-A)x = 0:\n"
     "  -2 -1\n"
     "  -2 -1\n"
     "r1÷(-2)\n"
     "~  1 1/2\n"
     "  -2  -1\n"
     "r2+2r1\n"
     "~ 1 1/2\n"
     "  0   0\n"
     "取 x2 为自由未知量\n"
     "x1 = -(1/2)x2\n"
     "依次令一个自由未知量为 1、其余为 0, 得基础解系 (化为整数向量)\n"
     "ξ1 = (-1, 2)^T\n"},
    {"a_double_eigenvalue_with_two_vectors",
     {{"4", "6", "0"}, {"-3", "-5", "0"}, {"-3", "-6", "1"}},
     "λE-A = λ-4   -6    0\n"
     "           3 λ+5    0\n"
     "           3    6 λ-1\n"
     "|λE-A| = (λ-4)×(λ+5)×(λ-1) - (-6)×3×(λ-1)\n"
     "        = λ^3-3λ+2\n"
     "        = (λ-1)^2(λ+2)\n"
     "λ1 = λ2 = 1 时, 解 (E-A)x = 0:\n"
     "  -3 -6 0\n"
     "   3  6 0\n"
     "   3  6 0\n"
     "r1÷(-3)\n"
     "~ 1 2 0\n"
     "  3 6 0\n"
     "  3 6 0\n"
     "r2-3r1, r3-3r1\n"
     "~ 1 2 0\n"
     "  0 0 0\n"
     "  0 0 0\n"
     "取 x2, x3 为自由未知量\n"
     "x1 = -2x2\n"
     "依次令一个自由未知量为 1、其余为 0, 得基础解系 (化为整数向量)\n"
     "ξ1 = (-2, 1, 0)^T, ξ2 = (0, 0, 1)^T\n"
     "λ3 = -2 时, 解 (-2E-A)x = 0:\n"
     "  -6 -6  0\n"
     "   3  3  0\n"
     "   3  6 -3\n"
     "r1÷(-6)\n"
     "~ 1 1  0\n"
     "  3 3  0\n"
     "  3 6 -3\n"
     "r2-3r1, r3-3r1\n"
     "~ 1 1  0\n"
     "  0 0  0\n"
     "  0 3 -3\n"
     "r2<->r3\n"
     "~ 1 1  0\n"
     "  0 3 -3\n"
     "  0 0  0\n"
     "r2÷3\n"
     "~ 1 1  0\n"
     "  0 1 -1\n"
     "  0 0  0\n"
     "r1-r2\n"
     "~ 1 0  1\n"
     "  0 1 -1\n"
     "  0 0  0\n"
     "取 x3 为自由未知量\n"
     "x1 = -x3\n"
     "x2 = x3\n"
     "依次令一个自由未知量为 1、其余为 0, 得基础解系 (化为整数向量)\n"
     "ξ1 = (-1, 1, 1)^T\n"},
    {"a_quadratic_surd_over_its_field",
     {{"1", "2"}, {"3", "4"}},
     "λE-A = λ-1   -2\n"
     "          -3 λ-4\n"
     "|λE-A| = (λ-1)×(λ-4) - (-2)×(-3)\n"
     "        = λ^2-5λ-2\n"
     "λ 为 λ^2-5λ-2=0 的根时, 在 Q(λ) 上对 λE-A 作初等行变换, 用 λ^2-5λ-2=0 化简 λ 的幂, "
     "得其基础解系 (见下)\n"},
    {"order_one_with_a_negative_fraction",
     {{"-2/6"}},
     "λE-A = λ+1/3\n"
     "|λE-A| = λ+1/3\n"
     "λ1 = -1/3 时, 解 (-(1/3)E-A)x = 0:\n"
     "  0\n"
     "取 x1 为自由未知量\n"
     "依次令一个自由未知量为 1、其余为 0, 得基础解系 (化为整数向量)\n"
     "ξ1 = (1)^T\n"},
    {"order_four_has_its_value_alone",
     {{"0", "0", "0", "-1"}, {"1", "0", "0", "0"}, {"0", "1", "0", "-3"}, {"0", "0", "1", "0"}},
     "λE-A = λ  0  0  1\n"
     "        -1 λ  0  0\n"
     "         0 -1 λ  3\n"
     "         0  0 -1 λ\n"
     "|λE-A| = λ^4+3λ^2+1 (展开各项从略)\n"
     "λ 为 λ^4+3λ^2+1=0 的根时, 在 Q(λ) 上对 λE-A 作初等行变换, 用 λ^4+3λ^2+1=0 化简 λ 的幂, "
     "得其基础解系 (见下)\n"},
};

// GoogleTest finds this overload by argument-dependent lookup and uses it when it prints the
// parameter. Without it a failure would show the raw bytes of the struct.
void PrintTo(const HandWorked& worked, std::ostream* out) {
    *out << worked.name;
}

class HandWorkedEigenWorking : public testing::TestWithParam<HandWorked> {};

TEST_P(HandWorkedEigenWorking, ReadsAsWrittenByHand) {
    const SizedMatrix a = matrix(GetParam().rows);
    const auto analysis = eigen::analyse(a);
    ASSERT_TRUE(analysis);
    // The working needs the matrix as well as its analysis, and the two must belong together.
    EXPECT_EQ(utf8(eigen::eigen_working(a, *analysis, Working::shown)), GetParam().working);
    EXPECT_EQ(eigen::eigen_working(a, *analysis, Working::hidden), "");
}

INSTANTIATE_TEST_SUITE_P(Eigen, HandWorkedEigenWorking, testing::ValuesIn(hand_worked),
                         [](const testing::TestParamInfo<HandWorked>& worked) {
                             return std::string(worked.param.name);
                         });

// What the box's text says of one rational eigenvalue: the last matrix of its elimination and
// the vectors of its 基础解系, read back from the lines.
struct Eigenspace {
    // Holds the rows of the latest matrix read so far. Every later step of the elimination
    // replaces them, so the final matrix is what remains.
    std::vector<std::vector<mpq_class>> reduced;
    std::vector<std::vector<mpq_class>> basis;
};

// Reads one matrix row, split at spaces, or the inside of one vector, split at commas. mpq_class
// throws std::invalid_argument on text that is not a number, and it does not reduce a fraction it
// reads, so the entries are expected in lowest terms.
std::vector<mpq_class> numbers(const std::string& text, char separator) {
    std::vector<mpq_class> row;
    std::istringstream in(text);
    for (std::string entry; std::getline(in, entry, separator);) {
        // For an entry of spaces alone the search returns npos, and the erase then empties the
        // entry.
        entry.erase(0, entry.find_first_not_of(' '));
        // Padding between columns yields empty entries: "-2  2" split at spaces gives "-2", "" and
        // "2". Skipping them keeps the column count right.
        if (!entry.empty())
            row.emplace_back(entry);
    }
    return row;
}

// Goes through the working line by line. A heading with " 时, 解 (" opens a new eigenspace, matrix
// lines fill its reduced form, and the line starting with ξ1 gives its basis. The spaces come out
// in the order of the headings, which expect_right_working relies on when it pairs them with
// factors.
std::vector<Eigenspace> eigenspaces_written(const std::string& working) {
    std::vector<Eigenspace> spaces;
    std::istringstream lines(working);
    // The group captures what stands between the brackets. The ξ is matched as its UTF-8 bytes, so
    // the working must already be converted.
    const std::regex vector("ξ[0-9]+ = \\(([^)]*)\\)\\^T");
    // Set while the lines being read belong to a matrix, so that an indented line elsewhere is not
    // taken for a row.
    bool in_matrix = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.find(" 时, 解 (") != std::string::npos) {
            spaces.emplace_back();
            // The first matrix follows the heading without a "~". If it is already reduced, as the
            // single 0 of an order one matrix is, no other follows and it must be kept as the
            // final one.
            in_matrix = true;
            spaces.back().reduced.clear();
        } else if (spaces.empty()) {
            // The rows of λE-A and the lines of the determinant are indented too, but come before
            // the first heading, so they are passed over here.
            continue;
        } else if (line.starts_with("~ ")) {
            in_matrix = true;
            // Assigning rather than appending drops the previous step's matrix. The "~ " takes the
            // same two characters as the indent of the other rows, so both are cut with substr(2).
            spaces.back().reduced = {numbers(line.substr(2), ' ')};
        } else if (in_matrix && line.starts_with("  ")) {
            spaces.back().reduced.push_back(numbers(line.substr(2), ' '));
        } else if (line.starts_with("ξ1 = ")) {
            // All the vectors of a basis stand on one line, so the match is repeated along it. The
            // iterators point into line, which stays unchanged during the loop.
            for (std::sregex_iterator m(line.begin(), line.end(), vector), end; m != end; ++m)
                spaces.back().basis.push_back(numbers((*m)[1].str(), ','));
        } else {
            // Any other line, such as the row operation r2+2r1, ends the matrix. Reading resumes
            // at the next "~ " or heading.
            in_matrix = false;
        }
    }
    return spaces;
}

// Each non-zero row starts with a 1 right of the one above, alone in its column; zero rows
// come last.
void expect_reduced_row_echelon_form(const std::vector<std::vector<mpq_class>>& m) {
    // The starting value is never compared: row 0 is exempt below, as its leading 1 may stand in
    // column 0.
    std::size_t previous = 0;
    bool zero_rows = false;
    for (std::size_t i = 0; i < m.size(); ++i) {
        std::size_t lead = 0;
        while (lead < m[i].size() && m[i][lead] == 0)
            ++lead;
        // The scan ran off the end, so the row is all zero. It has no leading entry to check, but
        // any non-zero row after it is now an error.
        if (lead == m[i].size()) {
            zero_rows = true;
            continue;
        }
        EXPECT_FALSE(zero_rows) << "a non-zero row below a zero row";
        // The comparison is strict, so two rows cannot lead in the same column.
        EXPECT_TRUE(i == 0 || lead > previous) << "row " << i + 1;
        EXPECT_EQ(m[i][lead], 1) << "row " << i + 1;
        // Looks at the rows above as well as below, which is what sets the reduced form apart from
        // a plain echelon form.
        for (std::size_t k = 0; k < m.size(); ++k)
            EXPECT_TRUE(k == i || m[k][lead] == 0) << "column " << lead + 1;
        previous = lead;
    }
}

// v is a non-zero multiple of w.
bool proportional(const std::vector<mpq_class>& v, const std::vector<mpz_class>& w) {
    if (v.size() != w.size())
        return false;
    // Finds the first non-zero entry of w, the only place where the scale can be read off without
    // dividing by zero.
    std::size_t k = 0;
    while (k < w.size() && w[k] == 0)
        ++k;
    // A zero w has no non-zero multiple, and a zero in v where w has none would make the scale 0.
    if (k == w.size() || v[k] == 0)
        return false;
    // For v = (-1, 2) and w = (1, -2) the scale is -1, and the second entry agrees: 2 = -1×(-2).
    // The loop also covers the entries before k, where w is 0 and v must be 0 too.
    const mpq_class scale = v[k] / w[k];
    for (std::size_t i = 0; i < w.size(); ++i)
        if (v[i] != scale * w[i])
            return false;
    return true;
}

// Checks the working by its mathematics, with no expected text needed. A failed ASSERT leaves only
// this function, so a caller's loop still goes on to its next matrix.
void expect_right_working(const SizedMatrix& a) {
    const auto analysis = eigen::analyse(a);
    ASSERT_TRUE(analysis);
    const std::string working = utf8(eigen::eigen_working(a, *analysis, Working::shown));
    const std::size_t n = a.rows();
    // Adds the full working to the message of any failure further down, which is how a failing
    // matrix can be recognised.
    SCOPED_TRACE(working);

    // Up to order 3 the terms must multiply out and add up to the characteristic polynomial. From
    // order 4 on there must be none, which matches the working that gives the value alone.
    const std::vector<eigen::ExpansionTerm> terms =
        eigen::expansion_terms(eigen::lambda_e_minus(a));
    if (n <= 3)
        EXPECT_EQ(eigen::expanded(terms), analysis->characteristic);
    else
        EXPECT_TRUE(terms.empty());
    EXPECT_NE(working.find("= " + utf8(eigen::polynomial_text(analysis->characteristic))),
              std::string::npos);

    // Points into the analysis, which is const and lives to the end of the function.
    std::vector<const Factor*> rational;
    // Two coefficients mean degree one, so the root is rational and the working has an elimination
    // for it. A repeated root is still one factor, hence one elimination: (λ-1)^2(λ+2) gives two.
    for (const Factor& f : analysis->factors)
        if (f.polynomial.size() == 2)
            rational.push_back(&f);
    const std::vector<Eigenspace> spaces = eigenspaces_written(working);
    // Has to hold before the loop, which pairs the k-th eigenspace read with the k-th rational
    // factor.
    ASSERT_EQ(spaces.size(), rational.size());
    for (std::size_t k = 0; k < spaces.size(); ++k) {
        const Factor& f = *rational[k];
        const Eigenspace& space = spaces[k];
        ASSERT_EQ(space.reduced.size(), n);
        expect_reduced_row_echelon_form(space.reduced);
        // The number of vectors is the dimension of the eigenspace, which can be less than the
        // multiplicity of the root.
        ASSERT_EQ(space.basis.size(), f.eigenvectors.size());
        for (std::size_t v = 0; v < space.basis.size(); ++v) {
            const std::vector<mpq_class>& x = space.basis[v];
            ASSERT_EQ(x.size(), n);
            for (std::size_t i = 1; i <= n; ++i) {
                // Forms row i of (λ0E-A)x, that is λ0 xi minus the sum of aij xj. The matrix
                // counts from 1 and the vector from 0, hence the i - 1 and j - 1. With {4, 1}, {2,
                // 3}, λ0 = 5 and x = (1, 1), the rows give 5-4-1 = 0 and 5-2-3 = 0.
                mpq_class sum = f.rational_root * x[i - 1];
                for (std::size_t j = 1; j <= n; ++j)
                    sum -= mpq_class(a.at(i, j).numerator, a.at(i, j).denominator) * x[j - 1];
                EXPECT_EQ(sum, 0) << "row " << i << " of vector " << v + 1;
            }
            std::vector<mpz_class> expected;
            // Entries of an eigenvector are polynomials in λ. For a rational root they are
            // constants, and the empty polynomial stands for 0.
            for (const eigen::IntegerPolynomial& entry : f.eigenvectors[v])
                expected.push_back(entry.empty() ? mpz_class(0) : entry[0]);
            // Vectors are compared by position but only up to a factor, so the order of the basis
            // is fixed while its scaling is free.
            EXPECT_TRUE(proportional(x, expected)) << "vector " << v + 1;
        }
    }
}

// Textbook matrices: distinct, repeated and zero eigenvalues, Jordan blocks, fractions,
// irrational and complex factors beside rational ones, orders 1 to 5.
const std::vector<std::vector<std::vector<std::string>>> property_table = {
    {{"5"}},
    {{"0", "0"}, {"0", "0"}},
    {{"1", "1"}, {"0", "1"}},
    {{"1/2", "1/3"}, {"1/3", "1/2"}},
    {{"2", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}},
    {{"1", "-2", "2"}, {"-2", "-2", "4"}, {"2", "4", "-2"}},
    {{"-1", "1", "0"}, {"-4", "3", "0"}, {"1", "0", "2"}},
    {{"0", "1", "0"}, {"0", "0", "1"}, {"0", "0", "0"}},
    {{"2", "0", "0"}, {"0", "0", "-1"}, {"0", "1", "0"}},
    {{"3", "1", "0", "0"}, {"0", "3", "0", "0"}, {"0", "0", "0", "2"}, {"0", "0", "1", "0"}},
    {{"1", "1", "1", "1"}, {"1", "1", "1", "1"}, {"1", "1", "1", "1"}, {"1", "1", "1", "1"}},
    {{"2", "-1", "0", "0", "0"},
     {"-1", "2", "-1", "0", "0"},
     {"0", "-1", "2", "-1", "0"},
     {"0", "0", "-1", "2", "-1"},
     {"0", "0", "0", "-1", "2"}},
};

TEST(EigenWorkingProperties, TextbookTable) {
    for (const auto& rows : property_table)
        expect_right_working(matrix(rows));
}

// U T U^-1 for an upper triangular T with small repeated diagonal entries and a unit lower
// triangular U: rational eigenvalues, hidden, with eigenspaces of every dimension.
SizedMatrix hidden_triangular(std::mt19937& random, std::size_t n) {
    // Five possible values on the diagonal make repeated eigenvalues common.
    std::uniform_int_distribution<int> small(-2, 2);
    std::vector<std::vector<mpq_class>> t(n, std::vector<mpq_class>(n, 0));
    std::vector<std::vector<mpq_class>> u(n, std::vector<mpq_class>(n, 0));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) {
            // An entry above the diagonal is kept only when a second draw is positive, two times
            // in five. The zeros this leaves let some repeated eigenvalues keep several
            // independent vectors.
            if (j >= i)
                t[i][j] = small(random) * (i == j || small(random) > 0 ? 1 : 0);
            u[i][j] = i == j ? 1 : j < i ? small(random) : 0;
        }
    // U^-1 by forward substitution, column by column.
    std::vector<std::vector<mpq_class>> inverse(n, std::vector<mpq_class>(n, 0));
    // Row i of a column needs the rows above it, so i must run downwards. The diagonal of U is 1,
    // so nothing is divided and the inverse stays in integers. For U with rows (1, 0) and (2, 1),
    // the first column becomes 1 and then 0 - 2×1 = -2.
    for (std::size_t c = 0; c < n; ++c)
        for (std::size_t i = 0; i < n; ++i) {
            mpq_class x = i == c ? 1 : 0;
            for (std::size_t k = 0; k < i; ++k)
                x -= u[i][k] * inverse[k][c];
            inverse[i][c] = x;
        }
    SizedMatrix a(n, n);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) {
            mpq_class x = 0;
            for (std::size_t k = 0; k < n; ++k)
                for (std::size_t l = 0; l < n; ++l)
                    x += u[i][k] * t[k][l] * inverse[l][j];
            // All three factors have integer entries, so each denominator here is 1. The result is
            // similar to T and has T's diagonal as its eigenvalues.
            a.at(i + 1, j + 1) = Fraction{x.get_num(), x.get_den()};
        }
    return a;
}

TEST(EigenWorkingProperties, HiddenTriangularMatrices) {
    // The fixed seed makes a run repeatable, so a failing matrix comes up again.
    std::mt19937 random(20270103);
    // The orders go round 2, 3, 4, 5, ten matrices of each, on both sides of the limit for showing
    // the expansion.
    for (int round = 0; round < 40; ++round)
        expect_right_working(hidden_triangular(random, 2 + round % 4));
}

// The largest grid, its eigenvalues 0 and 1 ten times each (coefficients kept small), with
// entries above the diagonal that leave each eigenspace short of ten: two eliminations of
// order 20, each ending right.
TEST(EigenWorkingProperties, TheLargestOrder) {
    SizedMatrix a(max_order, max_order);
    for (std::size_t i = 1; i <= max_order; ++i)
        a.at(i, i) = Fraction{i % 2 == 1 ? 1 : 0, 1};
    // Columns i and i + 2 have the same parity, so each 1 joins two equal eigenvalues and costs
    // that eigenspace one dimension. At order 20 there are six, at (1, 3), (4, 6) and so on to
    // (16, 18), three for each eigenvalue, which leaves seven vectors apiece.
    for (std::size_t i = 1; i + 2 <= max_order; i += 3)
        a.at(i, i + 2) = Fraction{1, 1};
    // Joins eigenvalue 1 to eigenvalue 0, so it changes neither dimension, but it brings a
    // fraction into the elimination for 0: with x20 = 1, x1 is 1/2.
    a.at(1, max_order) = Fraction{-1, 2};
    expect_right_working(a);
}

// With LaTeX, |λE-A| and each elimination are displays; the readings stay lines of text.
TEST(EigenWorkingLatex, DisplaysForTheDeterminantAndEachElimination) {
    const SizedMatrix a = matrix({{"4", "6", "0"}, {"-3", "-5", "0"}, {"-3", "-6", "1"}});
    const auto analysis = eigen::analyse(a);
    ASSERT_TRUE(analysis);
    const std::string latex = utf8(eigen::eigen_working(a, *analysis, Working::latex));
    std::size_t displays = 0;
    // Counts the openings of display formulas, each a backslash and bracket at the end of a line.
    for (std::size_t at = latex.find("\\[\n"); at != std::string::npos;
         at = latex.find("\\[\n", at + 1))
        ++displays;
    // One for the determinant and one for each of the two distinct eigenvalues, 1 and -2. The
    // double root 1 has a single elimination.
    EXPECT_EQ(displays, 3u);
    // Samples of each kind of output: the matrix, the product and factored lines of the
    // determinant, a row operation over its arrow, and two readings that must remain plain text.
    for (const char* part :
         {"&\\lambda E-A = \\begin{bmatrix} \\lambda-4 & -6 & 0",
          "&|\\lambda E-A| = (\\lambda-4)\\times (\\lambda+5)\\times (\\lambda-1)",
          "&= (\\lambda-1)^{2}(\\lambda+2)", "\\xrightarrow{r_{1}\\div (-3)}",
          "取 x2, x3 为自由未知量\n", "ξ1 = (-1, 1, 1)^T\n"})
        EXPECT_NE(latex.find(part), std::string::npos) << part << " in " << latex;
}

} // namespace
