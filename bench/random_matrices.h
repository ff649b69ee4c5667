// Matrix texts for the benchmarks, from a fixed seed so that every run times the same work.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

enum class EntryKind {
    small_integers, // integers in [-9, 9]
    fractions,      // a/b with |a| <= 99 and 1 <= b <= 99
    big_fractions,  // a/b with 10-digit a (either sign) and b
};

// The edit text of an order x columns matrix, rows separated by CR LF.
std::string random_matrix_text(std::size_t rows, std::size_t columns, EntryKind kind,
                               std::uint32_t seed);

// The edit text of a rows x columns matrix of fractions a/b, a and b of `digits` decimal digits
// (a of either sign), zero_percent of them 0. Rows after the first independent_rows are each the
// sum of two rows above them, in lowest terms, so that the matrix's rank is at most
// independent_rows.
struct FractionTextShape {
    std::size_t rows;
    std::size_t columns;
    int digits;
    int zero_percent = 0;
    std::size_t independent_rows = rows;
};
std::string random_fraction_text(const FractionTextShape& shape, std::uint32_t seed);

// The edit text of a rows x columns integer matrix of the given rank: a product of random
// rows x rank and rank x columns factors.
std::string random_matrix_text_of_rank(std::size_t rows, std::size_t columns, std::size_t rank,
                                       std::uint32_t seed);
