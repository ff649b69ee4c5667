// The eigen analysis from an edit box's text, as fracmat eig shows it and as rankcalc's
// eigenvalue list takes it.
#pragma once

#include "eigen_analysis.h"
#include "fraction_matrix.h"
#include "result_box.h"
#include "working.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace eigen {

// The matrix's first order rows and columns, as the reader filled them, sized to them: what
// the analysis and its working take.
SizedMatrix square_matrix(const FractionMatrix& matrix, std::size_t order);

// The analysis of the matrix's first order rows and columns, as the reader filled them.
std::optional<Analysis> analyse_square(const FractionMatrix& matrix, std::size_t order);

// The analysis' box text, after the refusals that detcalc makes of a matrix
// (refuse_unless_square); with the working shown, the working comes first (eigen_working.h).
ResultBox calculate_eigen_analysis(std::string_view edit_text, Working working = Working::hidden);

} // namespace eigen
