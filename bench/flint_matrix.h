// A FLINT fmpq_mat of the benchmarks, owned: empty, or holding a FractionMatrix's rows and
// columns 1..order in canonical form.
#pragma once

#include "fraction_matrix.h"

#include <flint/fmpq_mat.h>

#include <cstddef>

class FlintMatrix {
  public:
    explicit FlintMatrix(std::size_t order) {
        fmpq_mat_init(matrix_, static_cast<slong>(order), static_cast<slong>(order));
    }
    FlintMatrix(const FractionMatrix& m, std::size_t order) : FlintMatrix(order) {
        for (std::size_t r = 0; r < order; ++r)
            for (std::size_t c = 0; c < order; ++c) {
                fmpq* entry = at(r, c);
                fmpz_set_mpz(fmpq_numref(entry), m.at(r + 1, c + 1).numerator.get_mpz_t());
                fmpz_set_mpz(fmpq_denref(entry), m.at(r + 1, c + 1).denominator.get_mpz_t());
                fmpq_canonicalise(entry);
            }
    }
    FlintMatrix(const FlintMatrix&) = delete;
    FlintMatrix& operator=(const FlintMatrix&) = delete;
    ~FlintMatrix() { fmpq_mat_clear(matrix_); }

    fmpq_mat_struct* get() { return matrix_; }
    // Rows and columns from 0.
    fmpq* at(std::size_t r, std::size_t c) {
        return fmpq_mat_entry(matrix_, static_cast<slong>(r), static_cast<slong>(c));
    }

  private:
    fmpq_mat_t matrix_;
};
