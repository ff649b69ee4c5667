// λE-A and the expansion of |λE-A| a textbook writes for orders 1 to 3 (the diagonal rule),
// as data: the working writes its terms, the tests multiply them out.
#pragma once

#include "eigen_analysis.h"
#include "fraction_matrix.h"

#include <vector>

namespace eigen {

// Rows of entries from 0: λ-a_ii on the diagonal, -a_ij off it (no leading zero coefficients,
// the zero polynomial empty).
using LambdaMatrix = std::vector<std::vector<Polynomial>>;

LambdaMatrix lambda_e_minus(const SizedMatrix& a);

// One product of entries, added or taken away.
struct ExpansionTerm {
    bool negative = false;
    std::vector<Polynomial> factors;
};

// The determinant's products by the diagonal rule (the one entry, a11a22 - a12a21, or the six
// products of order 3), those with a zero entry left out; nothing for order 4 and more, whose
// expansion has too many products to write.
std::vector<ExpansionTerm> expansion_terms(const LambdaMatrix& m);

// The sum of the terms, multiplied out.
Polynomial expanded(const std::vector<ExpansionTerm>& terms);

} // namespace eigen
