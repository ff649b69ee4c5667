// The roots of an irreducible quadratic as a surd in lowest terms.
#pragma once

#include "eigen_analysis.h"

namespace eigen {

// a λ^2 + b λ + c with a > 0, irreducible over the rationals.
QuadraticRoots quadratic_roots(const mpz_class& a, const mpz_class& b, const mpz_class& c);

} // namespace eigen
