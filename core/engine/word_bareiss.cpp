#include "word_bareiss.h"

#include "exact_divisor.h"
#include "fraction_matrix.h"
#include "pivot.h"

#include <algorithm>
#include <array>
#include <functional>

std::size_t steps_in_words(const std::int64_t* a, std::size_t order) {
    // Squared lengths, so that bounds are products and no logarithm is taken.
    std::array<double, max_order> squares{};
    std::size_t zeros = 0;
    for (std::size_t i = 0; i < order; ++i)
        for (std::size_t j = 0; j < order; ++j) {
            const auto x = static_cast<double>(a[i * order + j]);
            squares[i] += x * x;
            zeros += x == 0;
        }
    // Step k makes minors of order k + 2 from those of order k + 1; every minor of order m is
    // at most the product of the m longest rows' lengths, here squared against 2^124. The
    // margin covers the rounding of a few dozen products and sums, each half a unit in the
    // last place. All the rows' product bounds every minor: then every step fits.
    const double limit = 0x1p124 * (1 - 1e-12);
    double all_rows = 1;
    for (std::size_t i = 0; i < order; ++i)
        all_rows *= std::max(squares[i], 1.0);
    if (all_rows <= limit)
        return order - 1;
    // Modulo a prime, a row with nothing to clear below a pivot is left alone; Bareiss must
    // still divide it by the previous pivot, which costs more than the steps save where many
    // entries are zero.
    if (zeros * 4 > order * order)
        return 0;
    std::sort(squares.begin(), squares.begin() + static_cast<std::ptrdiff_t>(order),
              std::greater<>());
    double bound = squares[0];
    std::size_t steps = 0;
    while (steps + 1 < order && (bound *= std::max(squares[steps + 1], 1.0)) <= limit)
        ++steps;
    // A few steps leave most of the work to the primes and measured slower than none.
    return 2 * steps >= order ? steps : 0;
}

namespace {

// The bits of every magnitude among the entries, as one word: below 2^30 when all are, so that
// two products of them and their difference fit in 64 bits.
std::uint64_t magnitude_bits(std::int64_t x) {
    return static_cast<std::uint64_t>(x ^ (x >> 63)); // |x| - 1 for a negative x
}
constexpr std::uint64_t narrow_limit = std::uint64_t{1} << 30;

} // namespace

// On a boundary of its own: the steps' inner loops measured up to a tenth slower at some
// offsets from it (the determinants of small integers, which spend half their time here), and
// any change elsewhere in the program moves them.
__attribute__((aligned(64))) WordSteps bareiss_in_words(std::int64_t* a, std::size_t order,
                                                        std::size_t steps) {
    WordSteps done;
    ExactDivisor previous(1);
    // The first steps' minors are small: while every entry left is below 2^30 in magnitude,
    // a step's products and their difference are formed in 64 bits, not 128.
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < order * order; ++i)
        bits |= magnitude_bits(a[i]);
    for (std::size_t k = 0; k < steps; ++k) {
        if (take_pivot(a, order, k, order, k, done.odd_exchanges) == order) {
            done.singular = true;
            return done;
        }
        const std::int64_t pivot = a[k * order + k];
        const std::int64_t* pivot_entries = &a[k * order];
        const bool narrow = bits < narrow_limit;
        bits = 0;
        for (std::size_t i = k + 1; i < order; ++i) {
            std::int64_t* row = &a[i * order];
            const std::int64_t below = row[k];
            if (narrow) {
                for (std::size_t j = k + 1; j < order; ++j) {
                    row[j] = previous.quotient(pivot * row[j] - below * pivot_entries[j]);
                    bits |= magnitude_bits(row[j]);
                }
            } else {
                for (std::size_t j = k + 1; j < order; ++j) {
                    row[j] =
                        previous.quotient_of_difference(pivot, row[j], below, pivot_entries[j]);
                    bits |= magnitude_bits(row[j]);
                }
            }
        }
        previous = ExactDivisor(pivot);
        done.last_pivot = pivot;
        done.steps = k + 1;
    }
    return done;
}
