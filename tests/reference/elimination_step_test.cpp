// The elimination update, on its own and as the references run it along a row: native
// arithmetic where the members fit, GMP beyond. Both must give exactly the members of the
// literal formula, above all around the edges of 64 and 128 bits where the work changes hands.
#include "elimination_update.h"
#include "fraction_literals.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// kn tn pd bd - pn td bn kd over kn td pd bd, 0/1 for a zero numerator, otherwise divided by
// the gcd when the numerator's magnitude is at least 2: the trial-division loop's result
// (ReduceFraction's tests hold the two together).
Fraction literal_update(const Fraction& t, const Fraction& b, const Fraction& k,
                        const Fraction& p) {
    Fraction result;
    result.numerator = k.numerator * t.numerator * p.denominator * b.denominator -
                       p.numerator * t.denominator * b.numerator * k.denominator;
    if (result.numerator == 0)
        return result;
    result.denominator = k.numerator * t.denominator * p.denominator * b.denominator;
    if (abs(result.numerator) >= 2) {
        const mpz_class divisor = gcd(result.numerator, result.denominator);
        result.numerator /= divisor;
        result.denominator /= divisor;
    }
    return result;
}

TEST(EliminationUpdate, WorkedExampleLeavesTheSignInTheDenominator) {
    EXPECT_EQ(elimination_update(fr(3, 4), fr(1, 2), fr(-1, 3), fr(5, 6)), fr(-2, -1));
}

TEST(EliminationUpdate, PivotColumnBecomesZeroOverOne) {
    EXPECT_EQ(elimination_update(fr(-7, 3), fr(-7, 3), fr(5, -2), fr(5, -2)), fr(0, 1));
}

TEST(EliminationUpdate, MatchesTheLiteralFormulaOnSmallValues) {
    // Small members: zeros, units and shared factors come up often.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> member(-7, 7);
    const auto any = [&] { return fr(member(random), member(random)); };
    for (int i = 0; i < 10000; ++i) {
        const Fraction t = any(), b = any(), p = any();
        Fraction k = any();
        if (k.is_zero())
            k.numerator = 1;
        ASSERT_EQ(elimination_update(t, b, k, p), literal_update(t, b, k, p))
            << fraction_text(t) << " " << fraction_text(b) << " " << fraction_text(k) << " "
            << fraction_text(p);
    }
}

mpq_class exact(const mpz_class& numerator, const mpz_class& denominator) {
    mpq_class value(numerator, denominator);
    value.canonicalize();
    return value;
}

TEST(EliminationUpdate, StaysExactFarBeyondSixtyFourBits) {
    const mpz_class big("123456789012345678901234567890");
    const Fraction t{big, 7}, b{big + 1, 11}, k{-(big - 1), 13}, p{3, big};
    const Fraction result = elimination_update(t, b, k, p);
    const mpq_class expected =
        exact(big, 7) - exact(big + 1, 11) / exact(-(big - 1), 13) * exact(3, big);
    EXPECT_EQ(exact(result.numerator, result.denominator), expected);
    EXPECT_EQ(mpz_class(gcd(result.numerator, result.denominator)), 1);
    EXPECT_LT(result.denominator, 0); // the negative pivot's sign stays in the denominator
}

// Members of about a given number of bits, either sign, often a power of two or next to one,
// and now and then 0 or +-1.
class MemberSource {
  public:
    mpz_class operator()(int bits) {
        const int shape = std::uniform_int_distribution<int>(0, 9)(random_);
        mpz_class x;
        if (shape == 0)
            return std::uniform_int_distribution<int>(-1, 1)(random_);
        if (shape <= 3) {
            mpz_ui_pow_ui(x.get_mpz_t(), 2, static_cast<unsigned long>(bits));
            x += shape - 2; // 2^bits - 1, 2^bits, 2^bits + 1
        } else {
            x = bits_.get_z_bits(bits) + 1;
        }
        return random_() % 2 ? x : mpz_class(-x);
    }

    std::mt19937_64& random() { return random_; }

  private:
    std::mt19937_64 random_{404};
    gmp_randclass bits_{gmp_randinit_mt};
};

TEST(EliminationStep, MatchesTheLiteralFormulaAcrossTheNativeLimits) {
    MemberSource member;
    const int sizes[] = {1, 2, 7, 15, 16, 20, 31, 32, 33, 41, 42, 43, 62, 63, 64, 65, 100, 130};
    std::uniform_int_distribution<std::size_t> size_index(0, std::size(sizes) - 1);
    const auto any = [&] {
        return Fraction{member(sizes[size_index(member.random())]),
                        member(sizes[size_index(member.random())])};
    };
    for (int i = 0; i < 20000; ++i) {
        const Fraction t = any(), b = any(), k = any(), p = any();
        const Fraction expected = literal_update(t, b, k, p);
        ASSERT_EQ(elimination_update(t, b, k, p), expected)
            << fraction_text(t) << " " << fraction_text(b) << " " << fraction_text(k) << " "
            << fraction_text(p);
        Fraction along_a_row = t;
        EliminationStep(b, k).apply(along_a_row, p);
        ASSERT_EQ(along_a_row, expected);
    }
}

TEST(EliminationStep, OneStepServesAWholeRow) {
    const Fraction b{-6, 35}, k{4, -15};
    const EliminationStep step(b, k);
    const Fraction row[][2] = {{{3, 4}, {5, 6}},
                               {{-7, 9}, {0, 1}},
                               {{0, 5}, {8, -3}},
                               {{b.numerator, b.denominator}, {k.numerator, k.denominator}}};
    for (const auto& [t, p] : row) {
        Fraction updated = t;
        step.apply(updated, p);
        EXPECT_EQ(updated, literal_update(t, b, k, p));
    }
}

} // namespace
