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
    // In word operations, the constants fitted to bench/engine_sweep's cells of orders 5 to 20
    // (det and inv, each method forced in turn; docs/benchmarks.md). Each prime costs an
    // elimination, the residues of the entries (for the determinant about 3 an entry and 1.5 a
    // word of the bound's bits / 64 a row, a product with a kept power; the inverse's fit, 10
    // and 4, also carries its Gauss-Jordan's inverse a pivot) and its inverses by powering
    // (about 500); rebuilding a value costs about primes^2 / 8 limb operations at GMP's speed.
    // Bareiss makes two multiplications an entry the elimination updates, on numbers of half the
    // bound on average, which GMP multiplies in about (limbs)^1.6 word operations after a fixed
    // cost of some 15 a call (on numbers kept from step to step, which allocate nothing; refitted
    // to both methods forced on the det and inv cells: the time lost to wrong choices, summed over
    // the cells, 3.2 cell-times at 20, 1.8 at 15, the least of 0 to 60). The determinant's
    // elimination updates the rows below each pivot (n^3 / 3 entries), the inverse's Gauss-Jordan
    // every row (n^3).
    const double n = static_cast<double>(order);
    const auto primes = static_cast<double>(primes_for(bits));
    const double elimination = values == 1 ? n * n * n / 3 : n * n * n;
    const double residues = values == 1 ? 1.5 * n * static_cast<double>(bits) / 64 + 3 * n * n
                                        : 4 * n * static_cast<double>(bits) / 64 + 10 * n * n;
    const double by_primes =
        primes * (elimination + residues + 500) + static_cast<double>(values) * primes * primes / 8;
    const double by_bareiss = 2 * elimination * (15 + std::pow(std::max(primes / 2, 1.0), 1.6));
    return by_bareiss < by_primes;
}
