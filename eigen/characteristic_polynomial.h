// |λE-A| of a square matrix of fractions, by primes, over each row's own denominator.
#pragma once

#include <flint/fmpq_mat.h>
#include <flint/fmpq_poly.h>

namespace eigen {

// As fmpq_mat_charpoly, which clears the denominators of all entries at once: for n x n
// fractions of 10 digits that common denominator has thousands of digits, and the product of
// primes the coefficients' bound asks for grows with it, where each row's own stays in the
// hundreds. a is square, its denominators positive.
void characteristic_polynomial(fmpq_poly_t out, const fmpq_mat_t a);

} // namespace eigen
