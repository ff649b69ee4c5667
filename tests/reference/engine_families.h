// The families of matrices the exact engine is held to its references on, and to which the
// working is held too: random and hostile entries up to 20 x 20 from fixed seeds.
#pragma once

#include "fraction_matrix.h"

#include <cstddef>
#include <functional>
#include <random>
#include <span>

using Random = std::mt19937_64;

using EntryMaker = std::function<Fraction(Random&, std::size_t row, std::size_t column)>;

struct Family {
    const char* name;
    EntryMaker entry;
    // The reference slows down fast with long members, above all its inverse (n^5).
    std::size_t largest_order;
    std::size_t largest_inverse;
};

extern const std::span<const Family> families;

FractionMatrix matrix_from(const Family& family, Random& random, std::size_t rows,
                           std::size_t columns);

// A last row that is a combination of two others makes the matrix singular.
void make_last_row_dependent(FractionMatrix& m, std::size_t order);

// Three matrices of each of the orders up to the family's largest, the third singular (its last
// row dependent), each handed to `check` with its order and trial; stops after the first case
// with a failure.
void for_each_case(
    const Family& family, Random& random, std::span<const std::size_t> orders,
    const std::function<void(const FractionMatrix& m, std::size_t order, int trial)>& check);
