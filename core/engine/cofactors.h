// The adjugate and the determinant of a cleared matrix of order 1 to 4 by cofactors: the
// closed formulas, which for such orders cost less than any elimination. At order 2 the
// determinant is also taken from the fractions themselves, before any clearing.
#pragma once

#include "cleared_matrix.h"
#include "native_arithmetic.h"

#include <gmpxx.h>

#include <array>
#include <optional>
#include <vector>

inline constexpr std::size_t largest_cofactor_order = 4;

// Row-major, order x order; the determinant is the first row times the adjugate's first column.
struct WordAdjugate {
    std::array<native::Wide, largest_cofactor_order * largest_cofactor_order> adjugate;
    native::Wide determinant;
};

// In words, when every entry is one and every product and sum of the formulas fits in a Wide;
// nothing otherwise.
std::optional<WordAdjugate> adjugate_in_words(const ClearedMatrix& m);

// The determinant alone in a Wide, when it fits; nothing otherwise.
std::optional<native::Wide> determinant_in_words(const ClearedMatrix& m);

// The same on GMP numbers, whatever the entries: the adjugate row-major, and the determinant,
// the latter into a number the caller keeps, so that its limbs are reused from call to call.
mpz_class adjugate_in_numbers(const ClearedMatrix& m, std::vector<mpz_class>& adjugate);
void determinant_in_numbers(const ClearedMatrix& m, mpz_class& determinant);

// The determinant of an order 2 matrix, rows and columns 1 and 2, when every product of the
// formula fits; in lowest terms, the denominator positive only if the matrix's are.
std::optional<native::WideFraction> determinant_of_two_in_words(const FractionMatrix& m);

// The same on GMP numbers, whatever the members' lengths, without clearing: a d and b c each a
// fraction of products of two, their difference over the product of their denominators, not
// reduced. Into numbers the caller keeps, so that their limbs are reused from call to call.
void determinant_of_two_in_numbers(const FractionMatrix& m, mpz_class& numerator,
                                   mpz_class& denominator);
