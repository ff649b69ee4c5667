// A line's multiplier as groups of its denominators in limbs: the gcd found through the groups
// must be GMP's gcd with the whole least common multiple, wherever a prime's power lies.
#include "multiplier_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const mpz_class limb_top("18446744073709551615"); // 2^64 - 1, the largest one 64-bit limb holds
const mpz_class prime_40("1099511627791");        // primes just above 2^40: two of them
const mpz_class other_prime_40("1099511627817");  // overflow a 64-bit limb

// Goes through GMP because the exponents here reach 300, far past what a shift of a built-in
// integer could hold.
mpz_class power_of_two(unsigned long exponent) {
    mpz_class x;
    mpz_ui_pow_ui(x.get_mpz_t(), 2, exponent);
    return x;
}

// The denominators make up one line, and each value is tried against their least common multiple.
struct Case {
    const char* name;
    std::vector<mpz_class> denominators;
    std::vector<mpz_class> values;
};

TEST(MultiplierWords, FindTheGcdWithTheWholeMultiplier) {
    // In the split power of two, the least common multiple is 2^50 * 1048573, about 2^70 and too
    // long for one limb. The value 2^60 must still give 2^50, the higher of the two powers, and
    // not 2^40 or a product of both.
    const Case cases[] = {
        {"denominators of one", {1, 1, 1}, {1, -1, 7, limb_top}},
        {"the largest limb, twice", {limb_top, limb_top}, {limb_top * 3, -limb_top, limb_top + 1}},
        {"powers of two up to 2^63",
         {power_of_two(63), power_of_two(62), 6},
         {power_of_two(70) * 9, power_of_two(63) - 1, 3}},
        {"two primes that cannot share a limb",
         {prime_40, other_prime_40},
         {prime_40 * other_prime_40 * 5, prime_40 * 2, -other_prime_40, prime_40 + 2}},
        {"a power of two split across groups",
         {power_of_two(40) * 1048573, power_of_two(50)},
         {power_of_two(60), power_of_two(45) * 1048573, 1048573}},
        {"negative denominators", {-6, -35, 10}, {-42, 210, 11}},
        {"values of many limbs",
         {prime_40, 9, 99991},
         {power_of_two(300) * prime_40 * 3, power_of_two(300) + 1, -(power_of_two(200) * 99991)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Fraction> fractions;
        for (const mpz_class& d : c.denominators)
            fractions.push_back(Fraction{1, d});
        // Holds pointers into fractions, so it is filled only once that vector has stopped
        // growing; a later push_back could move the elements. Slots past fractions.size() stay
        // null.
        std::array<const Fraction*, max_order> line{};
        mpz_class multiplier = 1;
        bool in_limbs = true;
        for (std::size_t i = 0; i < fractions.size(); ++i) {
            line[i] = &fractions[i];
            mpz_lcm(multiplier.get_mpz_t(), multiplier.get_mpz_t(),
                    fractions[i].denominator.get_mpz_t());
            // mpz_size ignores the sign, so a negative denominator counts by its magnitude. One
            // denominator of two limbs is enough to make assign's expected answer false for the
            // whole line.
            in_limbs = in_limbs && mpz_size(fractions[i].denominator.get_mpz_t()) == 1;
        }
        MultiplierWords words;
        ASSERT_EQ(words.assign(line, fractions.size()), in_limbs);
        if (!in_limbs)
            continue; // 32-bit limbs take the largest cases whole
        for (const mpz_class& value : c.values) {
            SCOPED_TRACE(value.get_str());
            // The 12345 is a marker: when the gcd is 1, common_part must return false and leave
            // common as it was.
            mpz_class expected, common = 12345;
            mpz_gcd(expected.get_mpz_t(), value.get_mpz_t(), multiplier.get_mpz_t());
            const bool found = words.common_part(value.get_mpz_t(), common);
            EXPECT_EQ(found, expected != 1);
            EXPECT_EQ(common, found ? expected : mpz_class(12345));
        }
    }
}

TEST(MultiplierWords, TakeNoDenominatorLongerThanALimb) {
    // 2^64 + 1 needs a second limb even where limbs have 64 bits, so the line is refused although
    // its first denominator, 3, fits.
    const std::vector<Fraction> fractions{Fraction{1, 3}, Fraction{1, power_of_two(64) + 1}};
    const std::array<const Fraction*, max_order> line{&fractions[0], &fractions[1]};
    EXPECT_FALSE(MultiplierWords{}.assign(line, 2));
}

} // namespace
