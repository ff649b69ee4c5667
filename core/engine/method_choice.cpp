#include "method_choice.h"

#include "chinese_remainder.h"
#include "prime_field.h"

#include <algorithm>
#include <bit>
#include <cmath>

bool fits_one_prime(std::size_t bits) {
    return modulus_covers(static_cast<std::size_t>(std::bit_width(engine_field(0).prime())), bits);
}

std::size_t primes_for(std::size_t bits) {
    return bits / 61 + 1;
}

bool bareiss_is_cheaper(std::size_t bits, std::size_t order, std::size_t values) {
    // In word operations: each prime costs an elimination (order^3), the residues of the
    // entries (bits / 64 limbs a row) and two inverses by powering (about 250); rebuilding a value
    // costs about primes^2 / 8 limb operations at GMP's speed. Bareiss makes about as many
    // multiplications as the elimination, on numbers of half the bound on average, which GMP
    // multiplies in about (limbs)^1.6 word operations, after a fixed cost of some ten a call.
    const double n = static_cast<double>(order);
    const auto primes = static_cast<double>(primes_for(bits));
    const double elimination = n * n * n;
    const double by_primes = primes * (elimination + n * static_cast<double>(bits) / 64 + 250) +
                             static_cast<double>(values) * primes * primes / 8;
    const double by_bareiss = 2 * elimination * (10 + std::pow(std::max(primes / 2, 1.0), 1.6));
    return by_bareiss < by_primes;
}
