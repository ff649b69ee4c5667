// The divisor of a determinant that one gcd a column finds: every entry's gcd with the
// determinant must lie whole in it, or the inverse's entries would be left out of lowest terms.
#include "shared_factors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A prime beyond two words, so that a gcd taken against the wrong divisor cannot find it.
const mpz_class long_prime("340282366920938463463374607431768211507");

struct Case {
    const char* name;
    mpz_class d;
    std::vector<mpz_class> values;
};

// Each value's gcd with d divides the shared divisor, which divides d.
TEST(SharedPart, HoldsEveryValuesWholeGcdWithD) {
    const Case cases[] = {
        {"d of one", 1, {6, 10}},
        {"d of minus one", -1, {6}},
        {"values prime to d", 7 * 11 * long_prime, {2, 3, 5, long_prime + 1}},
        {"a long prime in one value", 7 * long_prime, {3, 2 * long_prime, 5}},
        {"a higher power of a prime in one value than in the others", 8 * 101, {4, 3, 16, 5}},
        {"powers that add up beyond d's", 4 * long_prime, {2, 6, 10}},
        {"the product a multiple of d", 6, {2, 3}},
        {"negative d and values", -(9 * long_prime), {-3, -long_prime, 5}},
        {"zeros passed over", 9 * long_prime, {0, 3, 0}},
        {"only zeros", 9 * long_prime, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const mpz_class shared = shared_part(c.d, c.values.data(), c.values.size(), 1);
        EXPECT_GT(shared, 0);
        EXPECT_TRUE(mpz_divisible_p(c.d.get_mpz_t(), shared.get_mpz_t()));
        for (const mpz_class& value : c.values)
            if (value != 0) {
                EXPECT_EQ(gcd(value, shared), gcd(value, c.d)) << value.get_str();
            }
    }
}

TEST(SharedPart, IsOneWhereNoValueSharesAFactor) {
    const std::vector<mpz_class> values = {long_prime + 1, 5, -11};
    EXPECT_EQ(shared_part(3 * long_prime, values.data(), values.size(), 1), 1);
}

// The values a column of a row-major matrix: only the entries `stride` apart count.
TEST(SharedPart, TakesTheValuesStrideApart) {
    const std::vector<mpz_class> matrix = {5, long_prime, 7, 2 * long_prime};
    const mpz_class d = 3 * long_prime;
    EXPECT_EQ(shared_part(d, &matrix[0], 2, 2), 1);
    EXPECT_EQ(shared_part(d, &matrix[1], 2, 2), long_prime);
}

} // namespace
