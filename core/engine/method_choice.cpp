#include "method_choice.h"

#include "chinese_remainder.h"
#include "prime_field.h"

#include <algorithm>
#include <bit>
#include <cmath>

// The costs are in word operations, the constants fitted to bench/engine_sweep's cells of
// orders 5 to 20, each method forced in turn (docs/benchmarks.md). Each prime costs an
// elimination, the residues of the entries (a product with a kept power a word of each entry)
// and its inverses by powering; rebuilding a value costs about primes^2 / 8 limb operations at
// GMP's speed. Bareiss makes two multiplications an entry the elimination updates, on numbers of
// half the bound on average, which GMP multiplies in about (limbs)^1.6 word operations after a
// fixed cost of some 15 a call (on numbers kept from step to step, which allocate nothing).

namespace {

double bareiss_update(double primes) {
    return 2 * (15 + std::pow(std::max(primes / 2, 1.0), 1.6));
}

} // namespace

bool fits_one_prime(std::size_t bits) {
    return modulus_covers(static_cast<std::size_t>(std::bit_width(engine_field(0).prime())), bits);
}

std::size_t primes_for(std::size_t bits) {
    return bits / 61 + 1;
}

double bareiss_share_left_by(std::size_t zeros, std::size_t order) {
    // A zero stays zero through a step unless its row has something to clear in the pivot's
    // column and the pivot's row has something above it: for zeros spread at random, a share
    // d^2 of them fill in when d of the entries are not zero. Step k updates (n - k - 1)^2
    // entries, those not zero at its start.
    const double size = static_cast<double>(order * order);
    double filled = size == 0 ? 0 : 1 - static_cast<double>(std::min(zeros, order * order)) / size;
    double updated = 0, dense = 0;
    for (std::size_t k = 0; k + 1 < order; ++k) {
        const auto block = static_cast<double>((order - k - 1) * (order - k - 1));
        updated += block * filled;
        dense += block;
        filled += (1 - filled) * filled * filled;
    }
    return dense == 0 ? 1 : updated / dense;
}

bool determinant_bareiss_is_cheaper(std::size_t bits, std::size_t order, std::size_t zeros,
                                    bool in_words) {
    // Words whose bound fits one word are eliminated in words to the end: no prime, no GMP call.
    if (in_words && bits < 63)
        return false;
    // The elimination updates the rows below each pivot (n^3 / 3 entries); the residues cost
    // about 3 an entry and 1.5 a word of the bound's bits / 64 a row. Fitted with both methods
    // forced on the det cells (five runs, load about 9.5): a prime's fixed cost of 750 and the
    // primes' path's own of 1600 a call (its word steps, the multipliers' product, the
    // reconstruction's GMP numbers), which the residues' fit left out, take the time lost to
    // wrong choices, summed over the cells, from 2.1 cell-times to 0; so do the zeros, without
    // which sparse matrices at orders 8 to 12 went to the primes.
    const double n = static_cast<double>(order);
    const auto primes = static_cast<double>(primes_for(bits));
    const double elimination = n * n * n / 3;
    const double residues = 1.5 * n * static_cast<double>(bits) / 64 + 3 * n * n;
    const double by_primes = primes * (elimination + residues + 750) + primes * primes / 8 + 1600;
    const double by_bareiss =
        elimination * bareiss_share_left_by(zeros, order) * bareiss_update(primes);
    return by_bareiss < by_primes;
}

bool inverse_bareiss_is_cheaper(std::size_t bits, std::size_t order) {
    // Gauss-Jordan updates every row (n^3 entries); the residues' fit, 10 an entry and 4 a word
    // of the bound a row, also carries its inverse a pivot, and a prime's fixed cost is about
    // 500 (refitted with both methods forced on the det and inv cells: the time lost to wrong
    // choices, summed over the cells, 3.2 cell-times with Bareiss's fixed cost at 20, 1.8 at 15,
    // the least of 0 to 60).
    const double n = static_cast<double>(order);
    const auto primes = static_cast<double>(primes_for(bits));
    const double elimination = n * n * n;
    const double residues = 4 * n * static_cast<double>(bits) / 64 + 10 * n * n;
    const double by_primes = primes * (elimination + residues + 500) + n * n * primes * primes / 8;
    return elimination * bareiss_update(primes) < by_primes;
}
