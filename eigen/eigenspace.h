// A basis of the null space of λE-A over the field of the rationals with a root λ of an
// irreducible factor adjoined, its entries as polynomials in λ.
#pragma once

// The system's headers before FLINT's: FLINT defines ulong as a macro, which a system header
// included after it (Emscripten's sys/types.h) would typedef again.
#include <vector>

#include "eigen_analysis.h"

#include <flint/fmpq_mat.h>
#include <flint/fmpq_poly.h>

namespace eigen {

// characteristic is |λE-A|; f one of its monic irreducible factors.
std::vector<std::vector<IntegerPolynomial>>
eigenspace(const fmpq_mat_t a, const fmpq_poly_t characteristic, const fmpq_poly_t f);

} // namespace eigen
