// Exact rational matrices computed independently of the calculators' code, with GMP's
// canonical rationals, to check the calculators against.
#pragma once

#include <gmpxx.h>

#include <random>
#include <string>
#include <vector>

using RationalMatrix = std::vector<std::vector<mpq_class>>;

// Random entries: integers in [-9, 9], or fractions a/b with |a| <= 99 and 1 <= b <= 99.
RationalMatrix random_rational_matrix(std::mt19937& random, std::size_t rows, std::size_t columns,
                                      bool fractions);

// The rows as a user types them: entries "a/b" separated by blanks, rows by "\n".
std::string typed_rows(const RationalMatrix& m);

// The rows as the calculators write a result: every entry in lowest terms and followed by a
// blank, every row followed by a line feed.
std::string written_rows(const RationalMatrix& m);

mpq_class reference_determinant(RationalMatrix m);
std::size_t reference_rank(RationalMatrix m);
RationalMatrix reference_product(const RationalMatrix& a, const RationalMatrix& b);
