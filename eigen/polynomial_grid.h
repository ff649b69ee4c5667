// A grid of FLINT polynomials that owns them: the eigenspaces over Q[λ]/f and over
// (Z/p)[λ]/(f mod p) each keep their elements in one, on their own polynomial type.
#pragma once

#include <cstddef>
#include <vector>

#include <flint/flint.h>

namespace eigen {

// Polynomial is a FLINT polynomial struct (fmpq_poly_struct, nmod_poly_struct), clear its
// clearing function; the constructor's init sets up one cell, as the type's init wants it.
template <class Polynomial, void (*clear)(Polynomial*)> class PolynomialGrid {
  public:
    template <class Init>
    PolynomialGrid(slong rows, slong columns, Init init)
        : rows_(rows), columns_(columns), cells_(static_cast<std::size_t>(rows * columns)) {
        for (auto& c : cells_)
            init(&c);
    }
    ~PolynomialGrid() {
        for (auto& c : cells_)
            clear(&c);
    }
    PolynomialGrid(const PolynomialGrid&) = delete;
    PolynomialGrid& operator=(const PolynomialGrid&) = delete;

    Polynomial* at(slong i, slong j) { return &cells_[static_cast<std::size_t>(i * columns_ + j)]; }
    slong rows() const { return rows_; }
    slong columns() const { return columns_; }

  private:
    slong rows_;
    slong columns_;
    std::vector<Polynomial> cells_; // sized once: FLINT's cells are never moved once set up
};

} // namespace eigen
