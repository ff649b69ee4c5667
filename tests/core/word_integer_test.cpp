// The integer that keeps small values in the word, against GMP at and around the limits where
// a value moves between the word and a GMP number. Built with the word tests, on the portable
// paths too.
#include "word_integer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

// The word's range is half open: -2^62 is its smallest value and 2^62 the first one above it.
const mpz_class two_to_62 = mpz_class(1) << 62;
// One more than the largest int64, though -2^63 is still an int64.
const mpz_class two_to_63 = mpz_class(1) << 63;

// The integers a calculation can hand over: each side of 2^62, where the word ends, of 2^63,
// where an int64 ends, and of 2^64, where one limb ends; the products and sums of those
// cross them again.
std::vector<mpz_class> edge_values() {
    // The square of 1000000007 is about 10^18 and stays in the word, which ends near 4.6 * 10^18.
    // The last value has 97 bits, more than one 64-bit limb.
    const std::vector<mpz_class> magnitudes = {0,
                                               1,
                                               2,
                                               3,
                                               1000000007,
                                               two_to_62 - 2,
                                               two_to_62 - 1,
                                               two_to_62,
                                               two_to_62 + 1,
                                               two_to_63 - 1,
                                               two_to_63,
                                               two_to_63 + 1,
                                               (mpz_class(1) << 64) - 1,
                                               mpz_class(1) << 64,
                                               mpz_class("123456789012345678901234567890")};
    std::vector<mpz_class> values;
    for (const mpz_class& m : magnitudes) {
        values.push_back(m);
        // Zero has no second sign, so the fifteen magnitudes give 29 values, and the tests that
        // pair them run through 841 pairs.
        if (m != 0)
            values.push_back(-m);
    }
    return values;
}

// The int64 values at each end of the word and of an int64.
std::vector<std::int64_t> words_at_the_limits() {
    // largest_small + 1 and smallest_small - 1 are valid int64 values that must nevertheless go to
    // GMP, as must the two int64 limits.
    return {0,
            -1,
            WordInteger::largest_small,
            WordInteger::largest_small + 1,
            WordInteger::smallest_small,
            WordInteger::smallest_small - 1,
            std::numeric_limits<std::int64_t>::max(),
            std::numeric_limits<std::int64_t>::min()};
}

bool fits_the_word(const mpz_class& x) {
    // The bounds are not symmetrical, so negating a value can move it across: -2^62 fits and 2^62
    // does not.
    return x >= -two_to_62 && x < two_to_62;
}

// Checks the value and that it is kept where its size says.
void expect_holds(const WordInteger& x, const mpz_class& expected, const std::string& what) {
    EXPECT_EQ(x.to_mpz(), expected) << what;
    // Where the value is kept is part of the contract: a right value left in GMP although it fits
    // the word fails here.
    EXPECT_EQ(x.is_small(), fits_the_word(expected)) << what;
    EXPECT_EQ(x.text(), expected.get_str()) << what;
    EXPECT_EQ(x.sign(), sgn(expected)) << what;
    EXPECT_EQ(x.is_zero(), expected == 0) << what;
}

} // namespace

TEST(WordInteger, KeepsInTheWordExactlyTheValuesFrom_Minus2To62_To2To62Minus1) {
    for (const mpz_class& x : edge_values())
        expect_holds(WordInteger(x), x, x.get_str());
    EXPECT_EQ(WordInteger::smallest_small, -(std::int64_t{1} << 62));
    EXPECT_EQ(WordInteger::largest_small, (std::int64_t{1} << 62) - 1);

    for (const std::int64_t w : words_at_the_limits()) {
        mpz_class expected;
        // mpz_import takes the eight bytes as one unsigned number in the machine's byte order, so
        // a negative w arrives as w + 2^64. For -1 that is 2^64 - 1, and taking 2^64 away gives -1
        // again.
        mpz_import(expected.get_mpz_t(), 1, -1, sizeof w, 0, 0, &w);
        if (w < 0)
            expected -= mpz_class(1) << 64; // the two's complement read as unsigned
        expect_holds(WordInteger(w), expected, expected.get_str());
    }
    const std::uint64_t magnitudes[] = {0, 1, std::uint64_t{1} << 62, (std::uint64_t{1} << 62) - 1,
                                        std::numeric_limits<std::uint64_t>::max()};
    for (const std::uint64_t m : magnitudes) {
        mpz_class expected;
        mpz_import(expected.get_mpz_t(), 1, -1, sizeof m, 0, 0, &m);
        // A magnitude uses all 64 bits unsigned, so 2^64 - 1 must come out positive and not as -1.
        // From 2^62 on the result belongs in GMP.
        expect_holds(WordInteger::from_magnitude(m), expected, "magnitude " + expected.get_str());
    }
}

TEST(WordInteger, ArithmeticAgreesWithGmpAcrossTheWordsLimits) {
    const std::vector<mpz_class> values = edge_values();
    for (const mpz_class& a : values) {
        const WordInteger x(a);
        // Negation crosses the limit both ways: -2^62 leaves the word and 2^62 enters it.
        expect_holds(-x, -a, "-(" + a.get_str() + ")");
        for (const mpz_class& b : values) {
            const WordInteger y(b);
            const std::string pair = a.get_str() + ", " + b.get_str();
            expect_holds(x + y, a + b, "sum " + pair);
            expect_holds(x - y, a - b, "difference " + pair);
            expect_holds(x * y, a * b, "product " + pair);
            mpz_class divisor;
            // GMP's gcd is never negative, and gcd(0, 0) is 0. With a = -2^62 and b = 0 the
            // divisor is 2^62, so two operands in the word can have a gcd outside it.
            mpz_gcd(divisor.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
            expect_holds(gcd(x, y), divisor, "gcd " + pair);
            // The product is a multiple of y, as an exact division needs, and only a zero divisor
            // has to be left out. For -2^62 and -1 the product 2^62 is in GMP and the quotient
            // returns to the word.
            if (b != 0)
                expect_holds(divide_exact(x * y, y), a, "exact quotient " + pair);
            EXPECT_EQ(x == y, a == b) << pair;
            // The expected value is exactly -1, 0 or 1, so compare may not return just any number
            // of the right sign.
            EXPECT_EQ(compare(x, y), sgn(mpz_class(a - b))) << pair;
        }
    }
}

TEST(WordInteger, CopiesAndMovesBetweenTheWordAndGmp) {
    const std::vector<mpz_class> values = edge_values();
    // The pairs cover all four changes of storage: a word or a GMP number written over a word or a
    // GMP number.
    for (const mpz_class& a : values)
        for (const mpz_class& b : values) {
            const std::string pair = a.get_str() + " over " + b.get_str();
            WordInteger target(b);
            const WordInteger source(a);
            target = source;
            expect_holds(target, a, "copied " + pair);
            // A copy must leave its source whole, also where both values are GMP numbers.
            expect_holds(source, a, "copy's source " + pair);
            WordInteger moved_from(a);
            WordInteger moved_to(b);
            moved_to = std::move(moved_from);
            // Only the target is checked; the test relies on nothing about the value left in
            // moved_from.
            expect_holds(moved_to, a, "moved " + pair);
            WordInteger constructed(moved_to);
            expect_holds(constructed, a, "copy constructed " + pair);
            // The mpz_class already holds b, so assign_to has to replace an old value, not fill an
            // empty one.
            mpz_class reused(b);
            constructed.assign_to(reused);
            EXPECT_EQ(reused, a) << "assigned " << pair;
            WordInteger overwritten(b);
            overwritten.assign(a);
            expect_holds(overwritten, a, "assigned from GMP " + pair);
        }
    // 2^63 is kept in GMP, so an assignment that gave up the target's number before reading the
    // source would lose it here.
    WordInteger self(two_to_63);
    const WordInteger& alias = self;
    self = alias;
    expect_holds(self, two_to_63, "assigned to itself");
}

TEST(WordInteger, AssignsAWordOverAValueInTheWordOrInGmp) {
    for (const mpz_class& before : edge_values())
        for (const std::int64_t w : words_at_the_limits()) {
            // The decimal text gives the exact value for every int64, including the smallest,
            // whose magnitude no int64 holds.
            const mpz_class expected(std::to_string(w));
            WordInteger target(before);
            // Assigning an int64 does not always end in the word: w = 2^62 must put the target in
            // GMP, even over a small value.
            target = w;
            expect_holds(target, expected, expected.get_str() + " over " + before.get_str());
        }
}

TEST(WordInteger, ResultsBackInTheWordLeaveGmp) {
    const WordInteger large(two_to_63);
    expect_holds(large - large, 0, "2^63 - 2^63");
    // The difference is 2^62 - 1, the largest value of the word, from two operands that are both
    // in GMP.
    expect_holds(large - WordInteger(two_to_62 + 1), two_to_62 - 1, "2^63 - (2^62 + 1)");
    // Half of 2^63 is 2^62, one past the word, so this quotient stays in GMP; the next, -2^61,
    // must come back. The gcd below is 2^62 again and stays in GMP too.
    expect_holds(divide_exact(large, WordInteger(2)), two_to_62, "2^63 / 2");
    expect_holds(divide_exact(large, WordInteger(-4)), -two_to_62 / 2, "2^63 / -4");
    expect_holds(gcd(large, WordInteger(two_to_62 * 3)), two_to_62, "gcd(2^63, 3 * 2^62)");
}
