// The roots of an irreducible integer polynomial of degree 3 or more, isolated in balls and
// written to 15 significant digits that the whole ball agrees on.
#pragma once

// The system's headers before FLINT's: FLINT defines ulong as a macro, which a system header
// included after it (Emscripten's sys/types.h) would typedef again.
#include <optional>
#include <vector>

#include "eigen_analysis.h"

#include <flint/fmpz_poly.h>

namespace eigen {

// The working precision starts at 64 bits and doubles up to this cap, and the iterations at
// all precisions together stay within max_root_work (counted in products at 64 bits); past
// either the roots are left uncertified (nothing), which bounds the time a cluster of roots
// can take (docs/benchmarks.md: about 1.3 s for a factor of degree 20 whose ten-fold
// clusters no precision within the work tells apart).
inline constexpr long max_root_precision = 1L << 12;
inline constexpr double max_root_work = 1e8;

// Real roots first in increasing order, then each complex pair by its real part, the one
// with positive imaginary part first.
std::optional<std::vector<DecimalRoot>> certified_roots(const fmpz_poly_t f,
                                                        long precision_cap = max_root_precision);

} // namespace eigen
