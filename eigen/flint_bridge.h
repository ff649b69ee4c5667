// Conversions between the analysis' GMP values and FLINT's, for the files that compute with
// FLINT and Arb; nothing outside eigen/ sees FLINT.
#pragma once

#include "eigen_analysis.h"

#include <flint/fmpq_mat.h>
#include <flint/fmpq_poly.h>
#include <flint/fmpz_poly.h>

namespace eigen {

void to_flint(fmpq_mat_t out, const SizedMatrix& a);
void to_flint(fmpq_poly_t out, const Polynomial& p);
Polynomial from_flint(const fmpq_poly_t p);
mpq_class from_flint(const fmpq_t q);
mpz_class from_flint(const fmpz_t z);

} // namespace eigen
