// The engine's word-size parts alone, against GMP: arithmetic modulo primes in Montgomery form,
// Chinese remaindering, and the native helpers. Built twice: as the compiler allows, and with
// the portable paths of compilers without 128-bit integers and of a 32-bit unsigned long.
#include "chinese_remainder.h"
#include "exact_divisor.h"
#include "native_arithmetic.h"
#include "prime_field.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// All are odd, as Montgomery form requires of its modulus. They run from the smallest odd prime
// through both sides of 32 bits up to just under 2^62.
const std::uint64_t primes[] = {3, 65537, 4294967291u, 2305843009213693951u /* 2^61 - 1 */,
                                4611686018427387847u /* the largest below 2^62 */};

// Imports the word as raw data because GMP's own constructors take an unsigned long, which may
// have just 32 bits.
mpz_class big(std::uint64_t x) {
    mpz_class z;
    mpz_import(z.get_mpz_t(), 1, -1, sizeof x, 0, 0, &x);
    return z;
}

// Takes the magnitude and drops the sign. The value must fit 64 bits, since mpz_export writes as
// many words as it needs.
std::uint64_t word(const mpz_class& z) {
    // mpz_export writes nothing for zero, so the result has to start at 0.
    std::uint64_t x = 0;
    mpz_export(&x, nullptr, -1, sizeof x, 0, 0, z.get_mpz_t());
    return x;
}

// x mod p, from 0 to p - 1.
std::uint64_t modulo(const mpz_class& x, std::uint64_t p) {
    mpz_class r;
    // Rounding the quotient down keeps the remainder from going negative: -1 modulo 65537 gives
    // 65536, where C++'s % would give -1.
    mpz_fdiv_r(r.get_mpz_t(), x.get_mpz_t(), big(p).get_mpz_t());
    return word(r);
}

// Values where carries and reductions change hands, and a few at random.
std::vector<std::uint64_t> values_below(std::uint64_t p) {
    // For p = 3 several of these coincide, which does no harm; each stays below p.
    std::vector<std::uint64_t> xs = {0, 1, 2, p - 1, p - 2, p / 2, p / 2 + 1};
    for (std::uint64_t x : {0xffffffffull, 0x100000000ull, 0x100000001ull})
        xs.push_back(x % p);
    // The prime is the seed, so a failing value comes back on the next run.
    std::mt19937_64 random(p);
    for (int i = 0; i < 8; ++i)
        xs.push_back(random() % p);
    return xs;
}

// 2^32 * 2^32 is exactly 2^64, so its upper half is 1. The largest word squared is 2^128 - 2^65 +
// 1, with 2^64 - 2 above, which needs every carry from the partial products.
TEST(WordArithmetic, HighProductIsTheUpperHalfOfTheFullProduct) {
    const std::uint64_t xs[] = {0,
                                1,
                                0xffffffffu,
                                0x100000000u,
                                0xffffffffffffffffu,
                                0x8000000000000000u,
                                0x123456789abcdef0u};
    for (std::uint64_t a : xs)
        for (std::uint64_t b : xs)
            EXPECT_EQ(PrimeField::high_product(a, b), word((big(a) * big(b)) >> 64))
                << a << " * " << b;
}

// Every a b - c d of the factors below that the divisor divides, with its quotient: factors at
// 62 bits either sign, quotients to 2^124, divisors odd and even to 2^62: the 128-bit
// difference's top, the shift's carry across the halves, the sign of the odd part.
template <typename Check> void for_each_exact_difference(const Check& check) {
    const std::int64_t top = std::int64_t{1} << 62;
    const std::int64_t factors[] = {0,
                                    1,
                                    -1,
                                    3,
                                    -7,
                                    top,
                                    -top,
                                    top - 1,
                                    -(top - 1),
                                    (std::int64_t{1} << 32) + 1,
                                    -(std::int64_t{1} << 31),
                                    0x1234567890abcdef / 4};
    const std::int64_t divisors[] = {1,
                                     -1,
                                     2,
                                     -6,
                                     std::int64_t{1} << 33,
                                     -(std::int64_t{1} << 61),
                                     top,
                                     top - 57,
                                     -(3 * (std::int64_t{1} << 50)),
                                     65537};
    for (std::int64_t divisor : divisors) {
        const ExactDivisor exact(divisor);
        for (std::int64_t a : factors)
            for (std::int64_t b : factors)
                for (std::int64_t c : factors)
                    for (std::int64_t d : factors) {
                        const mpz_class difference =
                            mpz_class(std::to_string(a)) * mpz_class(std::to_string(b)) -
                            mpz_class(std::to_string(c)) * mpz_class(std::to_string(d));
                        const mpz_class divisor_number(std::to_string(divisor));
                        if (!mpz_divisible_p(difference.get_mpz_t(), divisor_number.get_mpz_t()))
                            continue;
                        SCOPED_TRACE(std::to_string(a) + " " + std::to_string(b) + " " +
                                     std::to_string(c) + " " + std::to_string(d) + " / " +
                                     std::to_string(divisor));
                        check(exact, a, b, c, d, difference,
                              mpz_class(difference / divisor_number));
                    }
    }
}

TEST(ExactDivisor, DividesDifferencesOfProductsUpTo2To125) {
    const mpz_class largest_quotient = (mpz_class(1) << 63) - 1;
    int near_the_top = 0;
    for_each_exact_difference([&](const ExactDivisor& exact, std::int64_t a, std::int64_t b,
                                  std::int64_t c, std::int64_t d, const mpz_class& difference,
                                  const mpz_class& quotient) {
        // Only quotients that fit.
        if (abs(quotient) > largest_quotient)
            return;
        near_the_top += abs(difference) >= mpz_class(1) << 120;
        EXPECT_EQ(std::to_string(exact.quotient_of_difference(a, b, c, d)), quotient.get_str());
    });
    EXPECT_GT(near_the_top, 100);
}

TEST(ExactDivisor, ChecksThatTheQuotientFitsIn62Bits) {
    // The quotient where it is below 2^62 in magnitude, nothing where it is not: just beyond,
    // at 63 bits where the low word alone would look right, and far beyond a word.
    const mpz_class limit = mpz_class(1) << 62;
    int refused = 0, refused_beyond_a_word = 0;
    for_each_exact_difference([&](const ExactDivisor& exact, std::int64_t a, std::int64_t b,
                                  std::int64_t c, std::int64_t d, const mpz_class&,
                                  const mpz_class& quotient) {
        const std::optional<std::int64_t> checked =
            exact.checked_quotient_of_difference(a, b, c, d);
        if (abs(quotient) < limit) {
            ASSERT_TRUE(checked.has_value()) << quotient.get_str();
            EXPECT_EQ(std::to_string(*checked), quotient.get_str());
        } else {
            EXPECT_FALSE(checked.has_value()) << quotient.get_str();
            ++refused;
            refused_beyond_a_word += abs(quotient) >= mpz_class(1) << 64;
        }
    });
    EXPECT_GT(refused_beyond_a_word, 100);
    EXPECT_GT(refused, refused_beyond_a_word);

    // Quotients whose low word is small: only multiplying back tells them from the small ones.
    const std::int64_t top = std::int64_t{1} << 62;
    struct Case {
        std::int64_t a, b, c, d, divisor;
        std::optional<std::int64_t> quotient;
    };
    const Case cases[] = {
        {top, 4, -1, 5, 1, std::nullopt},       // 2^64 + 5
        {top, 4, 1, 5, 1, std::nullopt},        // 2^64 - 5
        {top, 12, -3, 5, 3, std::nullopt},      // 2^64 + 5, odd divisor
        {top, 8, -2, 5, 2, std::nullopt},       // 2^64 + 5, the shift
        {-top, 4, 1, 5, -1, std::nullopt},      // 2^64 + 5, negative divisor
        {top / 2, 2, 0, 0, 1, std::nullopt},    // 2^62 itself
        {top / 2, 2, 1, 1, 1, top - 1},         // just below
        {-(top / 2), 2, -1, 1, 1, -(top - 1)},  // just above -2^62
        {top - 1, top - 1, top - 2, top, 1, 1}, // products near 2^124 whose difference is 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExactDivisor(c.divisor).checked_quotient_of_difference(c.a, c.b, c.c, c.d),
                  c.quotient)
            << c.a << " " << c.b << " " << c.c << " " << c.d << " / " << c.divisor;
}

TEST(PrimeField, MultipliesAddsAndInvertsAsGmpDoes) {
    for (std::uint64_t p : primes) {
        const PrimeField field(p);
        const std::vector<std::uint64_t> xs = values_below(p);
        for (std::uint64_t a : xs) {
            const std::uint64_t fa = field.from_word(a);
            EXPECT_EQ(field.to_word(fa), a) << a << " mod " << p;
            if (a != 0) {
                const std::uint64_t inverse = field.inverse(fa);
                EXPECT_LT(inverse, p) << "1 / " << a << " mod " << p;
                EXPECT_EQ(field.to_word(field.multiply(fa, inverse)), 1u)
                    << "1 / " << a << " mod " << p;
            }
            for (std::uint64_t b : xs) {
                const std::uint64_t fb = field.from_word(b);
                EXPECT_EQ(field.to_word(field.multiply(fa, fb)), modulo(big(a) * big(b), p))
                    << a << " * " << b << " mod " << p;
                EXPECT_EQ(field.to_word(field.multiply_add(fa, fb, fb, fa)),
                          modulo(2 * big(a) * big(b), p))
                    << a << " * " << b << " twice mod " << p;
                EXPECT_EQ(
                    field.to_word(field.multiply_add(field.factor(fa), fb, field.factor(fb), fa)),
                    modulo(2 * big(a) * big(b), p))
                    << a << " * " << b << " twice by factors mod " << p;
                // Reduced, as Montgomery's product is.
                EXPECT_EQ(field.multiply(field.factor(fa), fb), field.multiply(fa, fb))
                    << a << " * " << b << " by a factor mod " << p;
                EXPECT_EQ(field.to_word(field.subtract(fa, fb)), modulo(big(a) - big(b), p));
                EXPECT_EQ(field.to_word(field.add(fa, fb)), modulo(big(a) + big(b), p));
            }
        }
    }
}

// x = (r - c d) / a mod p from GMP, the factor that makes a x + c d = r.
std::uint64_t factor_for(std::uint64_t r, std::uint64_t a, std::uint64_t c, std::uint64_t d,
                         std::uint64_t p) {
    mpz_class inverse;
    mpz_invert(inverse.get_mpz_t(), big(a).get_mpz_t(), big(p).get_mpz_t());
    return modulo((big(r) - big(c) * big(d)) * inverse, p);
}

TEST(PrimeField, ProductsWhoseRemaindersLieAtEitherEnd) {
    // A remainder next to 0 or to p is where a reduction's last correction each way shows,
    // by Montgomery's form and by factors alike.
    for (std::uint64_t p : primes) {
        if (p < 5)
            continue;
        const PrimeField field(p);
        std::mt19937_64 random(p);
        for (std::uint64_t r : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{2}, p - 1, p - 2})
            for (int i = 0; i < 300; ++i) {
                const std::uint64_t a = 1 + random() % (p - 1), d = random() % p;
                const std::uint64_t c = i % 2 ? p - 1 : random() % p;
                const std::uint64_t x = factor_for(r, a, c, d, p);
                const std::uint64_t fa = field.from_word(a), fx = field.from_word(x);
                const std::uint64_t fc = field.from_word(c), fd = field.from_word(d);
                EXPECT_EQ(field.to_word(field.multiply_add(fa, fx, fc, fd)), r)
                    << a << " * " << x << " + " << c << " * " << d << " mod " << p;
                // Reduced, as the next products and comparisons with 0 need it, not only
                // congruent.
                const std::uint64_t by_factors =
                    field.multiply_add(field.factor(fa), fx, field.factor(fc), fd);
                EXPECT_LT(by_factors, p);
                EXPECT_EQ(field.to_word(by_factors), r)
                    << "by factors " << a << " * " << x << " + " << c << " * " << d << " mod " << p;
                const std::uint64_t alone = factor_for(r, a, 0, 0, p);
                EXPECT_EQ(field.to_word(field.multiply(fa, field.from_word(alone))), r)
                    << a << " * " << alone << " mod " << p;
                EXPECT_EQ(field.multiply(field.factor(fa), field.from_word(alone)),
                          field.from_word(r))
                    << "by a factor " << a << " * " << alone << " mod " << p;
                const std::uint64_t plus_c = factor_for(r, a, c, 1, p);
                EXPECT_EQ(field.multiply_add(field.factor(fa), field.from_word(plus_c), fc),
                          field.from_word(r))
                    << "by a factor " << a << " * " << plus_c << " + " << c << " mod " << p;
            }
    }
}

TEST(PrimeField, DotProductsAcrossTheReductionBoundary) {
    for (std::uint64_t p : primes) {
        const PrimeField field(p);
        // Lengths just below, at and above 16 and 32 terms, where a sum reduced in blocks could
        // lose a carry or a leftover term.
        for (std::size_t length : {1u, 15u, 16u, 17u, 20u, 32u, 33u}) {
            // The largest values make the sums as large as they can be.
            std::vector<std::uint64_t> x(length), y(2 * length);
            mpz_class expected = 0;
            std::mt19937_64 random(length);
            for (std::size_t i = 0; i < length; ++i) {
                // Every third a is random and the others are p - 1, while b alternates between p -
                // 1 and p - 2.
                const std::uint64_t a = i % 3 ? p - 1 : random() % p, b = p - 1 - i % 2;
                x[i] = field.from_word(a);
                // The values of y stand two apart, matching the stride of 2 given to dot. The
                // slots between stay zero, so a wrong stride changes the sum.
                y[2 * i] = field.from_word(b);
                expected += big(a) * big(b);
            }
            EXPECT_EQ(field.to_word(field.dot(x.data(), y.data(), 2, length)), modulo(expected, p))
                << length << " terms mod " << p;
        }
    }
}

// Negative integers must give residues from 0 to p - 1 as well. The sizes go from a single word
// over exact powers of two to 10^400, which spans many limbs.
TEST(PrimeField, TakesResiduesOfNegativeAndManyLimbIntegers) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, 400);
    const mpz_class xs[] = {0,
                            1,
                            -1,
                            big(0xffffffffffffffffu),
                            -big(1) << 64,
                            (big(1) << 128) - 1,
                            power + 12345,
                            -power - 1};
    for (std::uint64_t p : primes) {
        const PrimeField field(p);
        for (const mpz_class& x : xs)
            EXPECT_EQ(field.to_word(field.from_integer(x)), modulo(x, p))
                << x.get_str() << " mod " << p;
    }
}

// An integer from its 64-bit words, the least significant first.
mpz_class from_words(const std::vector<std::uint64_t>& words) {
    mpz_class z;
    mpz_import(z.get_mpz_t(), words.size(), -1, sizeof(std::uint64_t), 0, 0, words.data());
    return z;
}

TEST(PrimeField, TakesResiduesWordByWordAtTheLimits) {
    // Word counts about the groups of four products summed before a reduction and the blocks
    // of 32 words whose powers are kept; words at the ends of their range, and of p's.
    const std::size_t counts[] = {1, 2, 3, 4, 5, 7, 8, 15, 16, 17, 31, 32, 33, 40, 63, 64, 65, 70};
    const std::uint64_t top = ~std::uint64_t{0};
    const std::uint64_t near_the_top[] = {top, top - 1, std::uint64_t{1} << 63,
                                          (std::uint64_t{1} << 63) - 1, std::uint64_t{1} << 62};
    for (std::uint64_t p : primes) {
        const PrimeField field(p);
        std::mt19937_64 random(p);
        const std::vector<std::function<std::uint64_t(std::size_t)>> patterns = {
            [&](std::size_t) { return top; },
            [&](std::size_t i) { return near_the_top[i % 5]; },
            [&](std::size_t i) { return p - 1 + i % 3; }, // p - 1, p and p + 1
            [&](std::size_t i) { return i == 0 ? 1 : 0; },
            [&](std::size_t i) { return i % 2 ? 0 : top; },
            [&](std::size_t) { return random(); },
        };
        for (std::size_t count : counts)
            for (const auto& pattern : patterns) {
                std::vector<std::uint64_t> words(count);
                for (std::size_t i = 0; i < count; ++i)
                    words[i] = pattern(i);
                const mpz_class x = from_words(words);
                const std::uint64_t by_words = field.from_words(words.data(), count);
                EXPECT_LT(by_words, p); // reduced, not only congruent
                EXPECT_EQ(field.to_word(by_words), modulo(x, p)) << x.get_str() << " mod " << p;
                EXPECT_EQ(field.from_integer(x), by_words) << x.get_str() << " mod " << p;
                EXPECT_EQ(field.to_word(field.from_integer(-x)), modulo(-x, p))
                    << "-" << x.get_str() << " mod " << p;
            }
        // Multiples of p of every length, and one either side of them.
        mpz_class multiple = big(p);
        for (std::uint64_t i = 0; i < 40; ++i, multiple *= big(p) + big(i)) {
            EXPECT_EQ(field.from_integer(multiple), 0u) << multiple.get_str() << " mod " << p;
            EXPECT_EQ(field.to_word(field.from_integer(multiple + 1)), 1u);
            EXPECT_EQ(field.to_word(field.from_integer(multiple - 1)), p - 1);
        }
    }
    EXPECT_EQ(PrimeField(3).from_words(nullptr, 0), 0u);
}

TEST(PrimeField, TakesResiduesOfTheLargestWordsModuloManyPrimes) {
    // Words of 2^64 - 1 make each group's sum of products about the sum of its powers times
    // 2^64, up to 4p 2^64 where the powers happen to be large: among many primes some are, and
    // there each of the high word's corrections shows.
    mpz_class candidate = (big(1) << 62) - 1;
    for (int found = 0; found < 60; candidate -= 2) {
        if (mpz_probab_prime_p(candidate.get_mpz_t(), 30) == 0)
            continue;
        ++found;
        const std::uint64_t p = word(candidate);
        const PrimeField field(p);
        for (std::size_t count = 1; count <= 20; ++count) {
            const std::vector<std::uint64_t> words(count, ~std::uint64_t{0});
            const std::uint64_t residue = field.from_words(words.data(), count);
            EXPECT_LT(residue, p);
            EXPECT_EQ(field.to_word(residue), modulo(from_words(words), p))
                << count << " words mod " << p;
        }
    }
}

// The integers of least magnitude with the given residues modulo the fields' primes, rebuilt
// the way the remainder finds cheaper unless told.
std::vector<mpz_class> rebuilt_modulo(const std::vector<PrimeField>& fields,
                                      const std::vector<mpz_class>& xs,
                                      std::optional<ChineseRemainder::Rebuild> how) {
    ChineseRemainder remainder(xs.size());
    for (const PrimeField& field : fields) {
        std::vector<std::uint64_t> residues;
        for (const mpz_class& x : xs)
            residues.push_back(field.from_integer(x));
        remainder.add(field, residues.data());
    }
    return how ? remainder.take_values(*how) : remainder.take_values();
}

std::vector<PrimeField> engine_fields(std::size_t count) {
    std::vector<PrimeField> fields;
    for (std::size_t i = 0; i < count; ++i)
        fields.push_back(engine_field(i));
    return fields;
}

// The same modulo the first `primes_used` primes of the engine.
std::vector<mpz_class> rebuilt(const std::vector<mpz_class>& xs, std::size_t primes_used,
                               std::optional<ChineseRemainder::Rebuild> how = std::nullopt) {
    return rebuilt_modulo(engine_fields(primes_used), xs, how);
}

// The product of the first engine primes, 1 for none. Values are determined only up to a multiple
// of it.
mpz_class modulus_of(std::size_t primes_used) {
    mpz_class m = 1;
    for (std::size_t i = 0; i < primes_used; ++i)
        m *= big(engine_field(i).prime());
    return m;
}

// A modulus M has room for the M integers from -(M - 1) / 2 to (M - 1) / 2: with 15 that is -7 to
// 7. The cases sit on both ends, where a wrong choice of sign would show.
TEST(ChineseRemainder, RebuildsValuesUpToHalfTheModulusEitherSign) {
    for (std::size_t k : {1u, 2u, 3u, 7u}) {
        const mpz_class half = (modulus_of(k) - 1) / 2; // the modulus is odd
        const std::vector<mpz_class> xs = {
            0, 1, -1, half, -half, half - 1, -half + 1, big(0xffffffffffffffffu) % half};
        EXPECT_EQ(rebuilt(xs, k), xs) << k << " primes";
    }
}

TEST(ChineseRemainder, CoversJustTheBitsItCanTellApart) {
    // Moduli at either end of their length: 2^16 + 1, the least odd one of 17 bits, and
    // products of the engine's primes, each just below 2^62.
    const std::vector<PrimeField> moduli[] = {
        {PrimeField(65537)}, engine_fields(1), engine_fields(2), engine_fields(5)};
    for (const std::vector<PrimeField>& fields : moduli) {
        ChineseRemainder remainder(0);
        mpz_class modulus = 1;
        for (const PrimeField& field : fields) {
            remainder.add(field, nullptr);
            modulus *= big(field.prime());
        }
        const std::size_t m = mpz_sizeinbase(modulus.get_mpz_t(), 2);
        SCOPED_TRACE(modulus.get_str() + ", " + std::to_string(m) + " bits");
        // Integers of m - 2 bits are told apart: the largest magnitudes come back, with their
        // signs.
        EXPECT_TRUE(remainder.covers(m - 2));
        const mpz_class largest = (big(1) << (m - 2)) - 1;
        EXPECT_EQ(rebuilt_modulo(fields, {largest, -largest}, std::nullopt),
                  (std::vector<mpz_class>{largest, -largest}));
        // Two integers of m - 1 bits share a residue, so that no reconstruction tells them
        // apart.
        EXPECT_FALSE(remainder.covers(m - 1));
        const mpz_class high = (big(1) << (m - 1)) - 1, low = high - modulus;
        EXPECT_LT(abs(low), big(1) << (m - 1));
        const std::vector<mpz_class> both = rebuilt_modulo(fields, {high, low}, std::nullopt);
        EXPECT_EQ(both[0], both[1]);
    }
}

// `count` values within half the modulus of `primes_used` primes: both ends and their
// neighbours, then values of every size at random, either sign.
std::vector<mpz_class> values_within_half(std::size_t primes_used, std::size_t count) {
    const mpz_class half = (modulus_of(primes_used) - 1) / 2;
    std::vector<mpz_class> xs = {half, -half, 0, 1, -1, half - 1, -half + 1};
    std::mt19937_64 shifts(primes_used * 1000 + count);
    gmp_randclass random(gmp_randinit_default);
    random.seed(static_cast<unsigned long>(primes_used * 1000 + count));
    while (xs.size() < count) {
        // The shift is less than the bit count of half, so below is at least 1 and never more than
        // half. Shifting by a random amount spreads the sizes; drawing straight from the full
        // range would give nearly all long values.
        const mpz_class below = half >> (shifts() % mpz_sizeinbase(half.get_mpz_t(), 2));
        const mpz_class x = random.get_z_range(below + 1);
        xs.push_back(xs.size() % 2 == 0 ? x : mpz_class(-x));
    }
    // Cuts the list when fewer than the seven fixed values are wanted: a count of 1 leaves just
    // half, and 0 leaves nothing.
    xs.resize(count);
    return xs;
}

// Both ways must return identical values, also for no values at all and for a single prime. The
// prime counts include 23, 24 and 25, around the point where the default choice changes.
TEST(ChineseRemainder, RebuildsByEitherWayFromOnePrimeToMany) {
    using Rebuild = ChineseRemainder::Rebuild;
    for (std::size_t k : {1u, 2u, 3u, 23u, 24u, 25u, 64u, 300u})
        for (std::size_t count : {0u, 1u, 7u, 40u}) {
            const std::vector<mpz_class> xs = values_within_half(k, count);
            for (Rebuild how : {Rebuild::by_steps, Rebuild::by_tree})
                EXPECT_EQ(rebuilt(xs, k, how), xs) << count << " values, " << k << " primes, by "
                                                   << (how == Rebuild::by_tree ? "tree" : "steps");
        }
}

TEST(ChineseRemainder, RebuildsTheSameOnEitherSideOfWhereTheTreeTakesOver) {
    using Rebuild = ChineseRemainder::Rebuild;
    // Where it takes over, as measured: 16 values over 24 primes.
    const struct {
        std::size_t count, primes;
        Rebuild cheaper;
    } cases[] = {{16, 24, Rebuild::by_tree},  {15, 24, Rebuild::by_steps},
                 {16, 23, Rebuild::by_steps}, {400, 24, Rebuild::by_tree},
                 {400, 2, Rebuild::by_steps}, {1, 300, Rebuild::by_steps},
                 {400, 300, Rebuild::by_tree}};
    // Both counts must be large enough for the tree: 400 values over 2 primes and 1 value over 300
    // primes still go by steps. The rebuild below names no way, so it runs the one that cheaper
    // picks.
    for (const auto& c : cases) {
        EXPECT_EQ(ChineseRemainder::cheaper(c.count, c.primes), c.cheaper)
            << c.count << " values, " << c.primes << " primes";
        const std::vector<mpz_class> xs = values_within_half(c.primes, c.count);
        EXPECT_EQ(rebuilt(xs, c.primes), xs) << c.count << " values, " << c.primes << " primes";
    }
}

// native::reduced(n, d) against GMP's gcd of the same members.
void expect_reduced_as_gmp(native::Wide n, native::Wide d) {
    mpz_class zn, zd;
    native::assign(zn, n);
    native::assign(zd, d);
    const auto r = native::reduced(n, d);
    ASSERT_TRUE(r.has_value());
    const mpz_class g = gcd(zn, zd);
    mpz_class rn, rd;
    native::assign(rn, r->numerator);
    native::assign(rd, r->denominator);
    if (g != 0) {
        EXPECT_EQ(rn, zn / g) << zn.get_str() << "/" << zd.get_str();
        EXPECT_EQ(rd, zd / g) << zn.get_str() << "/" << zd.get_str();
    }
}

TEST(NativeArithmetic, AssignsAndReducesAsGmpDoes) {
    const native::Wide xs[] = {0,
                               1,
                               -1,
                               INT32_MAX,
                               INT32_MIN,
                               INT64_MAX,
                               INT64_MIN + 1,
                               static_cast<native::Wide>(1) << 40,
                               -(static_cast<native::Wide>(3) << 50)};
    for (native::Wide n : xs)
        for (native::Wide d : xs) {
            mpz_class zn;
            native::assign(zn, n);
            EXPECT_EQ(zn, mpz_class(std::to_string(static_cast<long long>(n))));
            expect_reduced_as_gmp(n, d);
        }
}

// The gcd takes words alone when both magnitudes fit in 64 bits, and wide steps otherwise:
// members on either side of that line, with common factors of two and odd ones, and equal.
TEST(NativeArithmetic, ReducesAsGmpDoesAtTheWordsLimits) {
    const native::Wide one = 1;
    std::vector<native::Wide> xs = {0,
                                    1,
                                    -1,
                                    one << 62,
                                    -(one << 62),
                                    INT64_MAX,
                                    -INT64_MAX,
                                    3 * (one << 40),
                                    -(9 * (one << 30)),
                                    (one << 31) - 1};
#if FRACMAT_INT128
    const native::Wide wide[] = {one << 63,
                                 -(one << 63),
                                 static_cast<native::Wide>(UINT64_MAX),
                                 3 * (one << 64),
                                 -((one << 64) + 1) * 1024,
                                 (one << 100) * 9,
                                 static_cast<native::Wide>(INT64_MAX) * INT64_MAX};
    xs.insert(xs.end(), std::begin(wide), std::end(wide));
#endif
    for (native::Wide n : xs)
        for (native::Wide d : xs)
            expect_reduced_as_gmp(n, d);
}

// The gcd of words chooses the larger member without a branch: members equal, one a multiple
// of the other, powers of two against odd ones and the magnitudes at the top of the word.
TEST(NativeArithmetic, GcdOfWordsAsGmpsAtTheWordsLimits) {
    constexpr std::uint64_t one = 1;
    const std::uint64_t xs[] = {0,
                                1,
                                2,
                                3,
                                6,
                                (one << 31) - 1,
                                one << 32,
                                9 * (one << 30),
                                3 * (one << 40),
                                one << 62,
                                (one << 63) - 1,
                                one << 63,
                                (one << 63) + 1,
                                UINT64_MAX,
                                UINT64_MAX - 2,
                                1000000007ULL * 998244353ULL};
    for (const std::uint64_t a : xs)
        for (const std::uint64_t b : xs) {
            mpz_class za, zb, expected;
            mpz_import(za.get_mpz_t(), 1, -1, sizeof a, 0, 0, &a);
            mpz_import(zb.get_mpz_t(), 1, -1, sizeof b, 0, 0, &b);
            mpz_gcd(expected.get_mpz_t(), za.get_mpz_t(), zb.get_mpz_t());
            mpz_class found;
            const std::uint64_t g = native::gcd_of_words(a, b);
            mpz_import(found.get_mpz_t(), 1, -1, sizeof g, 0, 0, &g);
            EXPECT_EQ(found, expected) << za.get_str() << ", " << zb.get_str();
        }
}

} // namespace

mpz_class number_of_word(std::uint64_t x) {
    mpz_class z;
    mpz_import(z.get_mpz_t(), 1, -1, sizeof x, 0, 0, &x);
    return z;
}

// The gcd's loop ends where the members' difference reaches zero: common factors planted in
// members of every length, so that it runs from one step to over a hundred and ends on each
// kind of common part (none, odd, a power of two, both); on words, and on wide members up to
// the largest magnitude below 2^127 that native::reduced takes.
TEST(NativeArithmetic, FindsPlantedCommonFactorsAsGmpDoes) {
    constexpr std::uint64_t one = 1;
    const std::uint64_t factors[] = {1,
                                     2,
                                     3,
                                     one << 20,
                                     3 * 5 * 7 * 11 * 13,
                                     1000000007ULL << 3,
                                     (one << 31) - 1,
                                     (one << 61) - 1};
    std::mt19937_64 random(20270104);
    for (const std::uint64_t factor : factors)
        for (int bits = 1; bits <= 64; ++bits) {
            const std::uint64_t mask = bits == 64 ? UINT64_MAX : (one << bits) - 1;
            const std::uint64_t x = (random() & mask) | 1, y = random() & mask;
            std::uint64_t a = 0, b = 0;
            if (!__builtin_mul_overflow(x, factor, &a) && !__builtin_mul_overflow(y, factor, &b)) {
                EXPECT_EQ(number_of_word(native::gcd_of_words(a, b)),
                          gcd(number_of_word(a), number_of_word(b)))
                    << a << ", " << b;
            }
#if FRACMAT_INT128
            const auto n = native::product({native::Wide{x}, native::Wide{factor}});
            const auto d = native::product({native::Wide{y}, native::Wide{factor}});
            if (n && d && *d != 0)
                expect_reduced_as_gmp(*n, -*d);
#endif
        }
#if FRACMAT_INT128
    const native::Wide largest = ~(native::Wide{1} << 127); // 2^127 - 1
    for (const native::Wide x : {largest, largest - 2, largest / 3, native::Wide{1} << 126})
        for (const native::Wide y : {largest, native::Wide{1} << 126, (native::Wide{1} << 126) + 3,
                                     native::Wide{(one << 63) - 1}, native::Wide{3}})
            expect_reduced_as_gmp(x, y);
#endif
}
