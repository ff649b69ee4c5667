/*
 * Checks the fraction helpers on exact members, not just on values, so unreduced results, zero
 * denominators and signs left in a denominator all count. Reduction is tested twice: against a
 * table of hand-worked cases and against a plain trial-division loop run on pseudo-random pairs.
 * Multiplication, unreduced addition, sign normalisation and text output then each get their own
 * small cases.
 */
#include "fraction.h"
#include "fraction_literals.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

// The expected fraction spells out both members, because 0/12 and 0/1 are different outcomes here.
struct ReductionCase {
    Fraction input;
    Bound bound;
    SignRule rule;
    Fraction expected;
};

TEST(ReduceFraction, KeepsTheZeroAndSignCasesOfEachSetting) {
    const ReductionCase cases[] = {
        {fr(4, 8), Bound::numerator, SignRule::by_magnitude, fr(1, 2)},
        {fr(-6, 4), Bound::numerator, SignRule::by_magnitude, fr(-3, 2)},
        {fr(12, 8), Bound::numerator, SignRule::by_magnitude, fr(3, 2)},
        {fr(7, 7), Bound::numerator, SignRule::by_magnitude, fr(1, 1)},
        {fr(-6, -4), Bound::numerator, SignRule::by_magnitude, fr(-3, -2)},
        {fr(0, 12), Bound::numerator, SignRule::by_magnitude, fr(0, 12)},
        {fr(0, 12), Bound::denominator, SignRule::by_magnitude, fr(0, 1)},
        {fr(0, -12), Bound::denominator, SignRule::by_magnitude, fr(0, -1)},
        {fr(6, 0), Bound::numerator, SignRule::by_magnitude, fr(1, 0)},
        {fr(-6, 0), Bound::numerator, SignRule::by_magnitude, fr(-1, 0)},
        {fr(6, 0), Bound::denominator, SignRule::by_magnitude, fr(6, 0)},
        {fr(-6, 0), Bound::denominator, SignRule::by_magnitude, fr(-6, 0)},
        {fr(3, -4), Bound::denominator, SignRule::positive_only, fr(3, -4)},
        {fr(-6, -4), Bound::denominator, SignRule::positive_only, fr(-6, -4)},
        {fr(-4, 6), Bound::numerator, SignRule::positive_only, fr(-4, 6)},
        {fr(-4, 6), Bound::denominator, SignRule::positive_only, fr(-2, 3)},
        {fr(6, 0), Bound::numerator, SignRule::positive_only, fr(1, 0)},
        {fr(-6, 0), Bound::numerator, SignRule::positive_only, fr(-6, 0)},
        {fr(0, 12), Bound::denominator, SignRule::positive_only, fr(0, 1)},
        {fr(5, 1), Bound::denominator, SignRule::by_magnitude, fr(5, 1)},
        {fr(-1, 7), Bound::numerator, SignRule::by_magnitude, fr(-1, 7)},
        // Past 32 bits nothing wraps: the bound -2^31 reduces like any other.
        {fr(-2147483648L, 6), Bound::numerator, SignRule::by_magnitude, fr(-1073741824L, 3)},
    };
    // Each case is reduced in a copy, so a failure can still print the input.
    for (const ReductionCase& c : cases) {
        Fraction f = c.input;
        reduce_fraction(f, c.bound, c.rule);
        EXPECT_EQ(f, c.expected) << c.input.numerator << "/" << c.input.denominator << " bound "
                                 << (c.bound == Bound::numerator ? "numerator" : "denominator");
    }
}

// gmpxx converts from long, which has 32 bits on Windows.
mpz_class exact(std::int64_t value) {
    // Decimal text carries all 64 bits whatever the width of long.
    return mpz_class(std::to_string(value));
}

// The classic reduction: trial divisors from 2 up to the current bound, retrying a divisor that
// divided both members.
Fraction trial_division(std::int64_t n, std::int64_t d, Bound bound, SignRule rule) {
    // An alias, not a copy: dividing n or d also lowers the loop's limit, and a sign change lands
    // in the member itself.
    std::int64_t& b = bound == Bound::numerator ? n : d;
    bool negated = false;
    if (rule == SignRule::positive_only) {
        // A bound that is negative, 0 or 1 leaves the fraction untouched under this rule, so -6/-4
        // stays as it is.
        if (b < 2)
            return {exact(n), exact(d)};
    } else if (b < 0) {
        b = -b;
        negated = true;
    }
    // The divisor advances only after a failure, so repeated factors go too: 12/8 bounded by its
    // numerator becomes 6/4, then 3/2, and 3 fails. A zero in the other member divides by
    // everything, which takes 6/0 down to 1/0.
    for (std::int64_t j = 2; j <= b;) {
        if (n % j == 0 && d % j == 0) {
            n /= j;
            d /= j;
        } else {
            ++j;
        }
    }
    // Only the bound's own sign was lifted, so only it is put back; the other member kept its sign
    // throughout.
    if (negated)
        b = -b;
    return {exact(n), exact(d)};
}

TEST(ReduceFraction, MatchesTrialDivisionOnSmallValues) {
    std::mt19937 random(7);
    // The range takes in zero and both signs, and keeps the loop to at most 400 divisors.
    std::uniform_int_distribution<int> member(-400, 400);
    for (int i = 0; i < 20000; ++i) {
        const std::int64_t n = member(random);
        const std::int64_t d = member(random);
        for (Bound bound : {Bound::numerator, Bound::denominator})
            for (SignRule rule : {SignRule::by_magnitude, SignRule::positive_only}) {
                Fraction f = fr(n, d);
                reduce_fraction(f, bound, rule);
                ASSERT_EQ(f, trial_division(n, d, bound, rule)) << n << "/" << d;
            }
    }
}

// The steps build on each other: -16/2 gives -8/1, then 1736/-48 divides by 8 to 217/-6, and the
// zero product 0/-30 shrinks to 0/-1, keeping the denominator's sign.
TEST(MultiplyFraction, ReducesDenominatorBoundedByMagnitude) {
    Fraction product = fr(1, 2);
    multiply_fraction(product, fr(-16, 1));
    EXPECT_EQ(product, fr(-8, 1));
    multiply_fraction(product, fr(-217, -48));
    EXPECT_EQ(product, fr(217, -6));
    multiply_fraction(product, fr(0, 5));
    EXPECT_EQ(product, fr(0, -1));
}

// 1/2 + 1/2 is (2 + 2)/4, left as 4/4; a zero denominator carries through, as 1/0 + 1/2 gives 2/0.
TEST(AddFractionUnreduced, CrossMultipliesWithoutReducing) {
    EXPECT_EQ(add_fraction_unreduced(fr(1, 2), fr(1, 2)), fr(4, 4));
    EXPECT_EQ(add_fraction_unreduced(fr(0, 1), fr(-2, 4)), fr(-2, 4));
    EXPECT_EQ(add_fraction_unreduced(fr(1, 0), fr(1, 2)), fr(2, 0));
}

// A negative denominator flips both members, so -3/-4 turns positive; a zero denominator is not
// negative and stays.
TEST(NormaliseSign, MovesOnlyANegativeDenominatorsSign) {
    const std::pair<Fraction, Fraction> cases[] = {{fr(3, -4), fr(-3, 4)},
                                                   {fr(-3, -4), fr(3, 4)},
                                                   {fr(-3, 4), fr(-3, 4)},
                                                   {fr(5, 0), fr(5, 0)}};
    for (const auto& [input, expected] : cases) {
        Fraction f = input;
        normalise_sign(f);
        EXPECT_EQ(f, expected);
    }
}

// A zero numerator prints as 0 whatever stands below it, and a denominator of 1 is dropped.
TEST(FractionText, WritesTheMembersAsTheyStand) {
    const std::pair<Fraction, const char*> cases[] = {
        {fr(0, 7), "0"},
        {fr(-5, 1), "-5"},
        {fr(3, 4), "3/4"},
        {fr(-7, 2), "-7/2"},
        {fr(3, -4), "3/-4"},
        {fr(5, 0), "5/0"},
        {fr(-2147483648L, 1), "-2147483648"},
        {{mpz_class("-98765432109876543210"), 3}, "-98765432109876543210/3"},
    };
    for (const auto& [f, text] : cases)
        EXPECT_EQ(fraction_text(f), text);
}

} // namespace
