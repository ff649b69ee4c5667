// Fractions of word integers: lowest terms with the sign on the numerator, their arithmetic
// against GMP's rationals, and the same text as the Fraction the calculators write.
#include "word_fraction.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The first value past the word at the positive end, while -2^62 is still held in it.
const mpz_class two_to_62 = mpz_class(1) << 62;

// Members on each side of where the word ends, with common factors and signs either way.
std::vector<mpz_class> members() {
    // The same values serve as numerators and as denominators. Several share the factor 2^62, so
    // reducing can bring two GMP numbers back into the word: 3 * 2^62 over 2^62 is 3/1.
    return {0,
            1,
            -1,
            6,
            -4,
            two_to_62 - 1,
            two_to_62,
            -two_to_62,
            3 * two_to_62,
            -(two_to_62 * two_to_62 * 9)};
}

// The mpq_class is built without canonicalize, and GMP compares rationals part by part. An
// equality with a canonical rational therefore holds only if f is already in lowest terms with its
// sign on the numerator.
mpq_class rational(const WordFraction& f) {
    return mpq_class(f.numerator().to_mpz(), f.denominator().to_mpz());
}

} // namespace

TEST(WordFraction, LowestTermsWithTheSignOnTheNumeratorAndTheTextOfAFraction) {
    for (const mpz_class& n : members())
        for (const mpz_class& d : members()) {
            // Zero stays in as a numerator, where every denominator must reduce it to 0/1.
            if (d == 0)
                continue;
            const std::string what = n.get_str() + "/" + d.get_str();
            const WordFraction f = WordFraction::lowest_terms(Fraction{n, d});
            // The constructor keeps n and d as given; canonicalize divides out their common factor
            // and moves the sign up, so 6/-4 becomes -3/2.
            mpq_class expected(n, d);
            expected.canonicalize();
            EXPECT_EQ(f.numerator().to_mpz(), expected.get_num()) << what;
            EXPECT_EQ(f.denominator().to_mpz(), expected.get_den()) << what;
            // Starting from 7/9 shows a numerator or denominator that assign_to fails to
            // overwrite.
            Fraction written{7, 9};
            f.assign_to(written);
            EXPECT_EQ(written, (Fraction{expected.get_num(), expected.get_den()})) << what;
            EXPECT_EQ(f.text(), fraction_text(written)) << what;
        }
}

TEST(WordFraction, ArithmeticAgreesWithGmpsRationals) {
    std::vector<WordFraction> fractions;
    for (const mpz_class& n : members())
        for (const mpz_class& d :
             {mpz_class(1), mpz_class(-3), mpz_class(two_to_62 + 1), mpz_class(two_to_62 * 2)})
            fractions.push_back(WordFraction::lowest_terms(WordInteger(n), WordInteger(d)));
    for (const WordFraction& a : fractions)
        for (const WordFraction& b : fractions) {
            const std::string pair = a.text() + ", " + b.text();
            // Each fraction also meets itself, so a - a must come out as 0/1, the form GMP gives.
            const WordFraction sum = a + b, difference = a - b, product = a * b;
            EXPECT_EQ(rational(sum), rational(a) + rational(b)) << pair;
            EXPECT_EQ(rational(difference), rational(a) - rational(b)) << pair;
            EXPECT_EQ(rational(product), rational(a) * rational(b)) << pair;
            EXPECT_EQ(sum.denominator().sign(), 1) << pair;
            EXPECT_EQ(product.denominator().sign(), 1) << pair;
        }
}
