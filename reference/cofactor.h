// One cofactor of the adjugate, by its own elimination of the minor.
#pragma once

#include "fraction_matrix.h"

#include <cstddef>

// The cofactor of entry (a, b) of the order x order matrix in `working_matrix`: row a and
// column b are struck out, the minor is triangulated in place (a zero pivot repaired by adding
// the first lower row that has a non-zero entry in its column), its diagonal multiplied and
// the sign (-1)^(a+b) applied. It is stored transposed, at (b, a) of `result_matrix`, so that
// the cofactors of all entries make the adjugate. `working_matrix` is left holding the
// triangulated minor; the caller puts the matrix back before the next call.
void compute_cofactor(FractionMatrix& working_matrix, std::size_t order, std::size_t a,
                      std::size_t b, FractionMatrix& result_matrix);
