// The determinant, inverse and product of matrices of fractions, exactly, in O(n^3) word
// operations per prime: the matrices are cleared of denominators, worked modulo word-size
// primes and rebuilt by Chinese remaindering up to Hadamard's bound; the smallest orders by
// their closed formulas, a few long numbers by fraction-free elimination. Every result is in
// lowest terms with a positive denominator, so its text is the one any exact method would
// give. Every denominator read must be non-zero. The methods themselves are in
// engine/engine_methods.h.
//
// Results are WordFractions, small members kept in the word, written into the caller's
// fraction or WordMatrix (reshaped to the result): a result of small values costs no
// allocation, and a caller who keeps one for every call has the limbs of long members reused.
#pragma once

#include "fraction_matrix.h"
#include "word_matrix.h"

#include <cstddef>

// The determinant of rows and columns 1..order.
void exact_determinant(const FractionMatrix& matrix, std::size_t order, WordFraction& determinant);

// The inverse of rows and columns 1..order into `inverse`; false, and `inverse` of no use,
// when the determinant is zero.
bool exact_inverse(const FractionMatrix& matrix, std::size_t order, WordMatrix& inverse);

// The rows x columns product of left (rows x inner) and right (inner x columns).
void exact_product(const FractionMatrix& left, std::size_t rows, std::size_t inner,
                   const FractionMatrix& right, std::size_t columns, WordMatrix& product);
