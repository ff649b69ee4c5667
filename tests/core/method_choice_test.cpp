// What the engine's choice of method counts on: that primes_for's primes cover their bits, the
// same whose single prime fits_one_prime allows.
#include "chinese_remainder.h"
#include "method_choice.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(MethodChoice, PrimesForCoverTheirBitsAndAgreeWithOnePrime) {
    // remainders[k] holds the engine's first k primes.
    std::vector<ChineseRemainder> remainders(1, ChineseRemainder(0));
    for (std::size_t bits = 1; bits <= 4000; ++bits) {
        const std::size_t primes = primes_for(bits);
        while (remainders.size() <= primes) {
            remainders.push_back(remainders.back());
            remainders.back().add(engine_field(remainders.size() - 2), nullptr);
        }
        EXPECT_TRUE(remainders[primes].covers(bits)) << bits << " bits, " << primes << " primes";
        EXPECT_EQ(fits_one_prime(bits), primes == 1) << bits << " bits";
    }
}

} // namespace
