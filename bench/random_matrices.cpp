/*
 * Builds matrix texts from a seed, one space between entries and CR LF between rows. Each public
 * function starts its own generator, so nothing carries over between calls, and passes a callback
 * for the cells to one shared writer. That callback draws the entry on the spot, multiplies two
 * random factors, or prints a rational matrix filled beforehand. The order of draws decides the
 * text, so reordering them changes the matrix a seed gives.
 */
#include "random_matrices.h"

#include <gmpxx.h>

#include <random>
#include <vector>

namespace {

std::string entry_text(std::mt19937& random, EntryKind kind) {
    if (kind == EntryKind::small_integers)
        return std::to_string(std::uniform_int_distribution<int>(-9, 9)(random));
    if (kind == EntryKind::big_fractions) {
        // Ten digits overflow a 32-bit int, hence long long.
        std::uniform_int_distribution<long long> ten_digits(1'000'000'000, 9'999'999'999);
        const long long numerator = ten_digits(random);
        const bool negative = random() % 2 == 1;
        return (negative ? "-" : "") + std::to_string(numerator) + "/" +
               std::to_string(ten_digits(random));
    }
    // Separate statements fix the order of the draws, which the operands of one + would leave
    // open. Nothing is reduced, so 6/4 or 0/7 can appear.
    const int numerator = std::uniform_int_distribution<int>(-99, 99)(random);
    const int denominator = std::uniform_int_distribution<int>(1, 99)(random);
    return std::to_string(numerator) + "/" + std::to_string(denominator);
}

// Calls entry once a cell, row by row from the left, as callbacks that draw need.
template <typename Entry>
std::string matrix_text(std::size_t rows, std::size_t columns, Entry entry) {
    std::string text;
    for (std::size_t r = 0; r < rows; ++r) {
        if (r > 0)
            text += "\r\n";
        for (std::size_t c = 0; c < columns; ++c) {
            if (c > 0)
                text += ' ';
            text += entry(r, c);
        }
    }
    return text;
}

} // namespace

std::string random_matrix_text(std::size_t rows, std::size_t columns, EntryKind kind,
                               std::uint32_t seed) {
    std::mt19937 random(seed);
    return matrix_text(rows, columns,
                       [&](std::size_t, std::size_t) { return entry_text(random, kind); });
}

std::string random_matrix_text_of_rank(std::size_t rows, std::size_t columns, std::size_t rank,
                                       std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<long long> digit(-9, 9);
    std::vector<std::vector<long long>> left(rows, std::vector<long long>(rank));
    std::vector<std::vector<long long>> right(rank, std::vector<long long>(columns));
    for (auto& row : left)
        for (auto& x : row)
            x = digit(random);
    for (auto& row : right)
        for (auto& x : row)
            x = digit(random);
    return matrix_text(rows, columns, [&](std::size_t r, std::size_t c) {
        long long sum = 0;
        // Each term is at most 81 in size, so rank 10 keeps entries within 810.
        for (std::size_t k = 0; k < rank; ++k)
            sum += left[r][k] * right[k][c];
        return std::to_string(sum);
    });
}

namespace {

mpz_class random_digits(std::mt19937& random, int digits) {
    mpz_class x = std::uniform_int_distribution<int>(1, 9)(random);
    for (int i = 1; i < digits; ++i)
        x = x * 10 + std::uniform_int_distribution<int>(0, 9)(random);
    return x;
}

} // namespace

std::string random_fraction_text(const FractionTextShape& shape, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<std::vector<mpq_class>> m(shape.rows, std::vector<mpq_class>(shape.columns));
    for (std::size_t r = 0; r < shape.rows; ++r) {
        if (r >= shape.independent_rows) {
            // Row 0 has nothing above it, so independent_rows must be at least 1. Both picks may
            // be the same row, which is then doubled.
            std::uniform_int_distribution<std::size_t> above(0, r - 1);
            const std::size_t a = above(random), b = above(random);
            for (std::size_t c = 0; c < shape.columns; ++c)
                m[r][c] = m[a][c] + m[b][c];
            continue;
        }
        for (mpq_class& x : m[r]) {
            // A skipped entry keeps its initial 0; at 80 percent, draws 1 to 80 skip.
            if (std::uniform_int_distribution<int>(1, 100)(random) <= shape.zero_percent)
                continue;
            const mpz_class numerator = random_digits(random, shape.digits);
            x = mpq_class(random() % 2 ? numerator : mpz_class(-numerator),
                          random_digits(random, shape.digits));
            // GMP's rational arithmetic, used for the row sums, expects canonical operands.
            // Reducing can shorten the members: 10/20 becomes 1/2.
            x.canonicalize();
        }
    }
    return matrix_text(shape.rows, shape.columns,
                       [&](std::size_t r, std::size_t c) { return m[r][c].get_str(); });
}
