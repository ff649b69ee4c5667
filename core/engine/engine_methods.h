// Every method of the exact engine by name, whatever the choice in exact_engine.h would take,
// so that the tests hold each one to the reference. Each gives the text of exact_engine.h's
// contract; orders and entries outside a method's reach are stated with it.
#pragma once

#include "cofactors.h"
#include "exact_engine.h"

// The closed formulas of orders 1 to 4 (those orders only).
Fraction determinant_by_formula(const FractionMatrix& matrix, std::size_t order);
std::optional<SizedMatrix> inverse_by_formula(const FractionMatrix& matrix, std::size_t order);

// Elimination modulo word-size primes up to Hadamard's bound, the values rebuilt by Chinese
// remaindering; one prime and no GMP number where the bound and the cleared entries allow.
Fraction determinant_by_primes(const FractionMatrix& matrix, std::size_t order);
std::optional<SizedMatrix> inverse_by_primes(const FractionMatrix& matrix, std::size_t order);

// Fraction-free elimination on the cleared integers.
Fraction determinant_by_bareiss(const FractionMatrix& matrix, std::size_t order);
std::optional<SizedMatrix> inverse_by_bareiss(const FractionMatrix& matrix, std::size_t order);

// The product in 128-bit dot products of the cleared words; nothing when an entry or the
// product's bound does not fit.
std::optional<SizedMatrix> product_in_words(const FractionMatrix& left, std::size_t rows,
                                            std::size_t inner, const FractionMatrix& right,
                                            std::size_t columns);
// The product modulo word-size primes, rebuilt by Chinese remaindering.
SizedMatrix product_by_primes(const FractionMatrix& left, std::size_t rows, std::size_t inner,
                              const FractionMatrix& right, std::size_t columns);
// The product as sums of GMP products of the cleared integers.
SizedMatrix product_by_integers(const FractionMatrix& left, std::size_t rows, std::size_t inner,
                                const FractionMatrix& right, std::size_t columns);

// The methods in tables, for the tests to run each on every matrix within its reach.
struct DeterminantMethod {
    const char* name;
    Fraction (*determinant)(const FractionMatrix&, std::size_t order);
    std::size_t largest_order;
};
inline constexpr DeterminantMethod determinant_methods[] = {
    {"formula", determinant_by_formula, largest_cofactor_order},
    {"primes", determinant_by_primes, max_order},
    {"Bareiss", determinant_by_bareiss, max_order},
};

struct InverseMethod {
    const char* name;
    std::optional<SizedMatrix> (*inverse)(const FractionMatrix&, std::size_t order);
    std::size_t largest_order;
};
inline constexpr InverseMethod inverse_methods[] = {
    {"formula", inverse_by_formula, largest_cofactor_order},
    {"primes", inverse_by_primes, max_order},
    {"Bareiss", inverse_by_bareiss, max_order},
};

// Nothing where the method does not reach the operands.
struct ProductMethod {
    const char* name;
    std::optional<SizedMatrix> (*product)(const FractionMatrix& left, std::size_t rows,
                                          std::size_t inner, const FractionMatrix& right,
                                          std::size_t columns);
};
// A method that reaches every pair of operands, in the table's shape.
template <SizedMatrix (*product)(const FractionMatrix&, std::size_t, std::size_t,
                                 const FractionMatrix&, std::size_t)>
std::optional<SizedMatrix> always(const FractionMatrix& left, std::size_t rows, std::size_t inner,
                                  const FractionMatrix& right, std::size_t columns) {
    return product(left, rows, inner, right, columns);
}
inline constexpr ProductMethod product_methods[] = {
    {"words", product_in_words},
    {"primes", always<product_by_primes>},
    {"integers", always<product_by_integers>},
};
