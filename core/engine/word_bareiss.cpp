#include "word_bareiss.h"

#include "exact_divisor.h"
#include "fraction_matrix.h"
#include "pivot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

std::size_t steps_in_words(const std::int64_t* a, std::size_t order) {
    std::array<double, max_order> row_bits{};
    std::size_t zeros = 0;
    for (std::size_t i = 0; i < order; ++i) {
        double squares = 0;
        for (std::size_t j = 0; j < order; ++j) {
            const auto x = static_cast<double>(a[i * order + j]);
            squares += x * x;
            zeros += x == 0;
        }
        row_bits[i] = squares > 1 ? std::log2(squares) / 2 : 0;
    }
    std::sort(row_bits.begin(), row_bits.begin() + static_cast<std::ptrdiff_t>(order),
              std::greater<>());
    // Step k makes minors of order k + 2 from those of order k + 1; every minor of order m is
    // at most the product of the m largest rows' lengths. The margin covers the logarithms'
    // rounding, a few units in the last place of numbers below 64.
    double bits = row_bits[0];
    std::size_t steps = 0;
    while (steps + 1 < order && (bits += row_bits[steps + 1]) <= 62 - 1e-9)
        ++steps;
    // Modulo a prime, a row with nothing to clear below a pivot is left alone; Bareiss must
    // still divide it by the previous pivot. Where many entries are zero that costs more than
    // the steps save, unless they take the whole determinant and leave no primes at all.
    // A few steps leave most of the work to the primes and measured slower than none.
    const bool mostly_zeros = zeros * 4 > order * order;
    const bool all_steps = steps + 1 == order;
    return all_steps || (!mostly_zeros && 2 * steps >= order) ? steps : 0;
}

WordSteps bareiss_in_words(std::int64_t* a, std::size_t order, std::size_t steps) {
    WordSteps done;
    ExactDivisor previous(1);
    for (std::size_t k = 0; k < steps; ++k) {
        if (take_pivot(a, order, k, order, k, done.odd_exchanges) == order) {
            done.singular = true;
            return done;
        }
        const std::int64_t pivot = a[k * order + k];
        const std::int64_t* pivot_entries = &a[k * order];
        for (std::size_t i = k + 1; i < order; ++i) {
            std::int64_t* row = &a[i * order];
            const std::int64_t below = row[k];
            for (std::size_t j = k + 1; j < order; ++j)
                row[j] = previous.quotient_of_difference(pivot, row[j], below, pivot_entries[j]);
        }
        previous = ExactDivisor(pivot);
        done.last_pivot = pivot;
        done.steps = k + 1;
    }
    return done;
}
