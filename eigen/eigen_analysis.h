// The exact eigen analysis of a square matrix of fractions: the characteristic polynomial
// |λE-A| and its factors over the rationals, the eigenvalues of each factor (exact where they
// are rational or quadratic surds, certified decimals otherwise), a basis of each
// eigenspace and whether the matrix is diagonalisable. The result is plain data, so that the
// calculators and the command line write it as each needs (eigen_text.h).
#pragma once

#include "fraction_matrix.h"

#include <gmpxx.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace eigen {

// Coefficients in λ from the constant term up.
using Polynomial = std::vector<mpq_class>;
using IntegerPolynomial = std::vector<mpz_class>;

// The two roots (real ± surd·√radicand) / denominator of an irreducible quadratic, with
// radicand square-free (negative for a complex pair), surd > 0 and denominator > 0 sharing no
// factor with both real and surd.
struct QuadraticRoots {
    mpz_class real;
    mpz_class surd;
    mpz_class radicand;
    mpz_class denominator;
};

// A root of a factor of degree 3 or more: its real and imaginary parts, each written to 15
// significant digits that every point of the isolating ball rounds to, and that ball as
// exact rationals (the root lies within radius of the centre).
struct DecimalRoot {
    std::string real_digits;
    std::string imaginary_digits; // empty for a real root
    mpq_class centre_real;
    mpq_class centre_imaginary;
    mpq_class radius;
};

struct Factor {
    Polynomial polynomial; // monic and irreducible over the rationals
    std::size_t multiplicity = 0;

    // The roots, in the form that fits the degree: degree 1, 2, or 3 and more.
    mpq_class rational_root;
    QuadraticRoots quadratic;
    std::vector<DecimalRoot> decimals;
    // False when the working precision reached its cap before the roots were told apart or
    // their digits fixed: the factor then stands for its roots and decimals is empty.
    bool roots_certified = true;

    // A basis of the null space of λE-A for a root λ of the factor, the same for every root:
    // each entry a polynomial in λ of degree below the factor's, integer coefficients, each
    // vector cleared of denominators and common factors (constants for a rational root).
    std::vector<std::vector<IntegerPolynomial>> eigenvectors;
};

struct Analysis {
    std::size_t order = 0;
    Polynomial characteristic;   // monic, degree order
    std::vector<Factor> factors; // degree 1 first, largest root first; then by degree
    bool diagonalisable = false;
    // P and Λ with P^-1AP = Λ, when the matrix is diagonalisable and every eigenvalue rational.
    std::optional<SizedMatrix> p;
    std::optional<SizedMatrix> lambda;
};

// The analysis of a square matrix of order 1 to max_order with non-zero denominators; nothing
// for any other matrix.
std::optional<Analysis> analyse(const SizedMatrix& a);

} // namespace eigen
