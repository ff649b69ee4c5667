// The analysis as the calculators show it, in GBK: eigcalc's box and rankcalc's list.
#pragma once

#include "eigen_analysis.h"

#include <string>
#include <vector>

namespace eigen {

// |λE-A| factored, the eigenvalues with their multiplicities, the eigenvectors of each and
// whether the matrix is diagonalisable, with P and Λ when they are rational.
std::string analysis_box_text(const Analysis& analysis);

// "特征值为 " and every eigenvalue as often as its algebraic multiplicity, each followed by a
// blank, as rankcalc's list has always ended (a quadratic's pair is one ± form).
std::string eigenvalue_list_text(const Analysis& analysis);

// For each factor, its roots as the box names them: "λ2 = λ3 = 1", a quadratic's pair as
// "λ3,4 = ±√2", counted through all the factors.
std::vector<std::vector<std::string>> named_eigenvalues(const Analysis& analysis);

// An eigenvector as the box writes it: (1, λ-1, 0)^T.
std::string eigenvector_text(const std::vector<IntegerPolynomial>& v);

// λ-polynomials as the box writes them (coefficients from the constant term up).
std::string polynomial_text(const Polynomial& p);
std::string integer_polynomial_text(const IntegerPolynomial& p);

} // namespace eigen
