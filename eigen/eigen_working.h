// The working eigcalc shows before its result when 显示步骤 is checked: λE-A, the expansion
// that gives |λE-A| and its factors, and for each rational eigenvalue λ0 the elimination of
// λ0E-A to its reduced row echelon form and the 基础解系 read from it.
#pragma once

#include "eigen_analysis.h"
#include "fraction_matrix.h"
#include "working.h"

#include <string>

namespace eigen {

// The working of analysis, which is analyse(a): the box's text for Working::shown (the
// matrices aligned for a fixed-pitch font), LaTeX displays between the lines of text for
// Working::latex, nothing for Working::hidden. Orders 1 to 3 have |λE-A| expanded by the
// diagonal rule, larger orders its value alone. An irrational eigenvalue's vectors are found
// over Q(λ) with its factor as the relation: the working says so rather than eliminating.
// GBK, every line ended by a line feed.
std::string eigen_working(const SizedMatrix& a, const Analysis& analysis, Working notation);

} // namespace eigen
