// Fraction-free elimination on GMP integers, the closed formulas on GMP numbers, and the
// determinant's lowest terms over the rows' multipliers, each against Leibniz's sum over the
// permutations: zero pivots that need an exchange, matrices singular at each step, negative
// entries, exact divisions by pivots of one limb and of several, and storage kept from a
// larger call before a smaller one.
#include "engine/bareiss.h"
#include "engine/cleared_matrix.h"
#include "engine/cofactors.h"
#include "engine/over_multipliers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<mpz_class>>;

// The reference value, straight from the definition and free of pivots and divisions. It visits n!
// permutations, 120 at order 5, so cases must stay small; rows must be square.
mpz_class leibniz(const Rows& a) {
    std::vector<std::size_t> permutation(a.size());
    // next_permutation returns false after the last permutation in sorted order, so starting from
    // the sorted identity visits each one once.
    std::iota(permutation.begin(), permutation.end(), 0);
    mpz_class sum = 0;
    do {
        mpz_class term = 1;
        std::size_t inversions = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            term *= a[i][permutation[i]];
            // Counts the pairs out of order, whose parity is the sign. In "mostly zeros" the one
            // nonzero product takes columns 2, 4, 0, 3, 1: six inversions, so 3 * 5 * 2 * -7 * 11
            // = -2310 keeps its sign.
            for (std::size_t j = i + 1; j < a.size(); ++j)
                inversions += permutation[j] < permutation[i];
        }
        sum += inversions % 2 == 0 ? term : mpz_class(-term);
    } while (std::next_permutation(permutation.begin(), permutation.end()));
    return sum;
}

// GMP computes the power, since shifting a built-in integer could not reach 2^100.
mpz_class power_of_two(unsigned long bits) {
    mpz_class x;
    mpz_ui_pow_ui(x.get_mpz_t(), 2, bits);
    return x;
}

// These must stay above cases: objects at namespace scope in one file are initialized in order of
// definition, and the table computes its entries from them.
const mpz_class two_62 = power_of_two(62), two_63 = power_of_two(63), two_64 = power_of_two(64),
                two_100 = power_of_two(100);

struct Case {
    const char* name;
    Rows rows;
};

// The zero pivots come from the elimination, not just from zero entries: at the second step of the
// third case, 1 * 4 - 2 * 2 = 0 while the row below gives 1 * 1 - 3 * 2 = -5, so an exchange
// rescues it. In "singular at the last step" the fourth row is the sum of the first two.
const Case cases[] = {
    {"one entry", {{-7}}},
    {"a zero pivot first, exchanged", {{0, 2, 3}, {4, 5, 6}, {7, 8, 10}}},
    {"a zero pivot at the second step", {{1, 2, 3, 4}, {2, 4, 7, 1}, {3, 1, 2, 5}, {1, 9, 4, 2}}},
    {"singular at the first step", {{0, 1, 2}, {0, 3, 4}, {0, 5, 6}}},
    {"singular at the second step", {{1, 2, 3}, {2, 4, 6}, {5, 10, 7}}},
    {"singular at the last step", {{1, 2, 3, 4}, {5, 6, 7, 8}, {2, 9, 1, 3}, {6, 8, 10, 12}}},
    {"negative entries", {{-3, 5, -7, 2}, {4, -9, 1, -6}, {-8, 2, -5, 3}, {7, -1, 6, -4}}},
    {"pivots of one limb",
     {{two_62 - 1, 3, -5, 7},
      {11, -(two_62 + 1), 13, 17},
      {-19, 23, two_63 - 1, -29},
      {31, 37, -41, -(two_62 - 3)}}},
    {"pivots of several limbs",
     {{two_100 + 1, -two_64, 5, two_63 + 3, 2},
      {-(two_64 - 1), two_100 - 7, two_62, -11, two_64 + 1},
      {13, -17, -(two_100 + 19), two_64 - 3, 23},
      {two_63, -(two_63 + 1), 29, two_100 - 31, -37},
      {41, two_64, -(two_62 + 43), 47, -(two_100 + 53)}}},
    {"mostly zeros",
     {{0, 0, 3, 0, 0}, {0, 0, 0, 0, 5}, {2, 0, 0, 0, 0}, {0, 0, 0, -7, 0}, {0, 11, 0, 0, 1}}},
};

// The range is half open: -2^62 is stored through word, 2^62 through set. The value passes through
// decimal text because GMP's own conversion yields a long, which may have just 32 bits.
Integer integer_of(const mpz_class& x) {
    Integer i;
    if (x >= -two_62 && x < two_62)
        i.word = std::stoll(x.get_str());
    else
        i.set(x);
    return i;
}

// Lays a square matrix out row by row. Multipliers of 1 mean no row was scaled, so the results can
// be compared directly with those of the integer matrix.
ClearedMatrix cleared_of(const Rows& a) {
    ClearedMatrix m;
    m.rows = m.columns = a.size();
    for (const auto& row : a)
        for (const mpz_class& x : row) {
            Integer& entry = m.entries.emplace_back();
            entry = integer_of(x);
            m.all_words = m.all_words && entry.is_word();
        }
    m.multipliers.resize(a.size());
    for (Integer& multiplier : m.multipliers)
        multiplier.word = 1;
    return m;
}

// The determinant Bareiss leaves as its last pivot, and checks that Gauss-Jordan's right half
// is d times the inverse: the matrix times it is d times the identity.
void expect_bareiss_agrees(const Rows& rows) {
    const std::size_t n = rows.size();
    const mpz_class expected = leibniz(rows);
    // lower is a plain copy of the matrix; both starts as zeros and becomes n rows of 2n entries,
    // the matrix beside the identity.
    std::vector<mpz_class> lower, both(2 * n * n);
    for (const auto& row : rows)
        lower.insert(lower.end(), row.begin(), row.end());
    for (std::size_t r = 0; r < n; ++r) {
        std::copy(rows[r].begin(), rows[r].end(),
                  both.begin() + static_cast<std::ptrdiff_t>(2 * n * r));
        // For n = 3 and r = 1 this is index 10: the row starts at 6 and its right half at 9.
        both[2 * n * r + n + r] = 1;
    }
    bool odd = false;
    const bool regular = bareiss(lower, n, n, Clearing::lower_rows, odd);
    // A failed ASSERT leaves this helper alone, so the calling test goes on with its next case.
    ASSERT_EQ(regular, expected != 0);
    if (regular) {
        EXPECT_EQ(odd ? mpz_class(-lower.back()) : lower.back(), expected);
    }
    // odd still holds the first call's answer here, so the sign check below also needs this call
    // to set it afresh.
    ASSERT_EQ(bareiss(both, n, 2 * n, Clearing::other_rows, odd), regular);
    if (!regular)
        return;
    // d is the determinant up to the sign of the row exchanges. The second case has determinant
    // -5, so after a single exchange d is 5. The right half is scaled by this same d, which is why
    // the products below are compared with d and not with expected.
    const mpz_class d = both[0];
    EXPECT_EQ(odd ? mpz_class(-d) : d, expected);
    for (std::size_t r = 0; r < n; ++r)
        for (std::size_t c = 0; c < n; ++c) {
            EXPECT_EQ(both[2 * n * r + c], r == c ? d : 0);
            mpz_class sum = 0;
            // Row r of the original matrix times column c of the right half; n skips the left half
            // of row k.
            for (std::size_t k = 0; k < n; ++k)
                sum += rows[r][k] * both[2 * n * k + n + c];
            EXPECT_EQ(sum, r == c ? d : 0) << "row " << r << ", column " << c;
        }
}

TEST(Bareiss, AgreesWithLeibnizThroughEveryCase) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expect_bareiss_agrees(c.rows);
    }
    // The same again, smallest first after the largest: nothing of a call outlives it.
    for (auto c = std::rbegin(cases); c != std::rend(cases); ++c) {
        SCOPED_TRACE(std::string("again: ") + c->name);
        expect_bareiss_agrees(c->rows);
    }
}

TEST(Cofactors, DeterminantOnNumbersAgreesWithLeibnizAtEveryOrder) {
    for (const Case& c : cases) {
        // The closed formulas stop at largest_cofactor_order, so larger cases are left to the
        // elimination test.
        if (c.rows.size() > largest_cofactor_order)
            continue;
        SCOPED_TRACE(c.name);
        mpz_class d = 99; // whatever the kept number held before
        determinant_in_numbers(cleared_of(c.rows), d);
        EXPECT_EQ(d, leibniz(c.rows));
    }
}

TEST(Cofactors, AdjugateOnNumbersTimesTheMatrixIsTheDeterminant) {
    for (const Case& c : cases) {
        const std::size_t n = c.rows.size();
        if (n > largest_cofactor_order)
            continue;
        SCOPED_TRACE(c.name);
        std::vector<mpz_class> adjugate;
        const mpz_class d = adjugate_in_numbers(cleared_of(c.rows), adjugate);
        EXPECT_EQ(d, leibniz(c.rows));
        // Singular cases need no early return here: a matrix times its adjugate is the determinant
        // times the identity even when the determinant is 0, so the products must then all vanish.
        for (std::size_t r = 0; r < n; ++r)
            for (std::size_t col = 0; col < n; ++col) {
                mpz_class sum = 0;
                for (std::size_t k = 0; k < n; ++k)
                    sum += c.rows[r][k] * adjugate[k * n + col];
                EXPECT_EQ(sum, r == col ? d : 0);
            }
    }
}

// The determinant divided by the product of the multipliers must read as text: -12 over 18 * 4 is
// -12/72, so "-1/6".
struct OverMultipliersCase {
    mpz_class determinant;
    std::vector<mpz_class> multipliers;
    std::string text;
};

TEST(OverMultipliers, GivesLowestTermsWhateverTheMultipliersShare) {
    // Written as text because it exceeds the built-in integer types. In its row the prime cancels,
    // leaving 2^100 / (5 * 2^64) = 2^36 / 5.
    const mpz_class prime_beyond_words("340282366920938463463374607431768211507");
    const OverMultipliersCase table[] = {
        {0, {6, 35}, "0"},
        {-42, {1, 1, 1}, "-42"},
        {12, {18}, "2/3"},                          // 2^2 3 over 2 3^2: one gcd takes both
        {-12, {18, 4}, "-1/6"},                     // the second multiplier meets what is left
        {7, {two_62 - 1}, "7/4611686018427387903"}, // the largest word multiplier
        {two_100 * 3, {two_100, 9}, "1/3"},
        {two_100 * prime_beyond_words, {prime_beyond_words * 5, two_64}, "68719476736/5"},
        {-(two_64 + 1), {two_64 + 1, two_64 + 1}, "-1/18446744073709551617"},
    };
    for (const OverMultipliersCase& c : table) {
        std::vector<Integer> multipliers;
        for (const mpz_class& m : c.multipliers)
            multipliers.push_back(integer_of(m));
        // A working copy, because the table is const and the failure message still prints the
        // original determinant.
        mpz_class d = c.determinant;
        // out starts as 5/3, which no row expects, so a call that left it untouched would fail.
        WordFraction out = WordFraction::lowest_terms(WordInteger(5), WordInteger(3));
        assign_over_multipliers(out, d, multipliers);
        EXPECT_EQ(out.text(), c.text) << c.determinant.get_str();
    }
}

} // namespace
