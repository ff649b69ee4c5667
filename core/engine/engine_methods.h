// Every method of the exact engine by name, whatever the choice in exact_engine.h would take,
// so that the tests hold each one to the reference. Each gives the text of exact_engine.h's
// contract; orders and entries outside a method's reach are stated with it.
#pragma once

#include "cofactors.h"
#include "exact_engine.h"

// The closed formulas of orders 1 to 4 (those orders only).
void determinant_by_formula(const FractionMatrix& matrix, std::size_t order,
                            WordFraction& determinant);
bool inverse_by_formula(const FractionMatrix& matrix, std::size_t order, WordMatrix& inverse);

// Elimination modulo word-size primes up to Hadamard's bound, the values rebuilt by Chinese
// remaindering; one prime and no GMP number where the bound and the cleared entries allow.
void determinant_by_primes(const FractionMatrix& matrix, std::size_t order,
                           WordFraction& determinant);
bool inverse_by_primes(const FractionMatrix& matrix, std::size_t order, WordMatrix& inverse);

// Fraction-free elimination on the cleared integers.
void determinant_by_bareiss(const FractionMatrix& matrix, std::size_t order,
                            WordFraction& determinant);
bool inverse_by_bareiss(const FractionMatrix& matrix, std::size_t order, WordMatrix& inverse);

// Fraction-free Gauss-Jordan on the cleared words; the primes where an entry or a minor leaves
// them.
bool inverse_in_words(const FractionMatrix& matrix, std::size_t order, WordMatrix& inverse);

// The product in 64- or 128-bit dot products of the numerators of integer matrices or of the
// cleared words; false, the product of no use, when an entry or the product's bound does not
// fit.
bool product_in_words(const FractionMatrix& left, std::size_t rows, std::size_t inner,
                      const FractionMatrix& right, std::size_t columns, WordMatrix& product);
// The product's sums in four limbs, each term two limbs by two; false when an entry or the
// product's bound does not fit.
bool product_in_limbs(const FractionMatrix& left, std::size_t rows, std::size_t inner,
                      const FractionMatrix& right, std::size_t columns, WordMatrix& product);
// The product modulo word-size primes, rebuilt by Chinese remaindering.
void product_by_primes(const FractionMatrix& left, std::size_t rows, std::size_t inner,
                       const FractionMatrix& right, std::size_t columns, WordMatrix& product);
// The product as sums of GMP products of the cleared integers.
void product_by_integers(const FractionMatrix& left, std::size_t rows, std::size_t inner,
                         const FractionMatrix& right, std::size_t columns, WordMatrix& product);

// The methods in tables, for the tests to run each on every matrix within its reach.
struct DeterminantMethod {
    const char* name;
    void (*determinant)(const FractionMatrix&, std::size_t order, WordFraction& determinant);
    std::size_t largest_order;
};
inline constexpr DeterminantMethod determinant_methods[] = {
    {"formula", determinant_by_formula, largest_cofactor_order},
    {"primes", determinant_by_primes, max_order},
    {"Bareiss", determinant_by_bareiss, max_order},
};

struct InverseMethod {
    const char* name;
    bool (*inverse)(const FractionMatrix&, std::size_t order, WordMatrix& inverse);
    std::size_t largest_order;
};
inline constexpr InverseMethod inverse_methods[] = {
    {"formula", inverse_by_formula, largest_cofactor_order},
    {"primes", inverse_by_primes, max_order},
    {"Bareiss", inverse_by_bareiss, max_order},
    {"words", inverse_in_words, max_order},
};

// False where the method does not reach the operands.
struct ProductMethod {
    const char* name;
    bool (*product)(const FractionMatrix& left, std::size_t rows, std::size_t inner,
                    const FractionMatrix& right, std::size_t columns, WordMatrix& product);
};
// A method that reaches every pair of operands, in the table's shape.
template <void (*product)(const FractionMatrix&, std::size_t, std::size_t, const FractionMatrix&,
                          std::size_t, WordMatrix&)>
bool always(const FractionMatrix& left, std::size_t rows, std::size_t inner,
            const FractionMatrix& right, std::size_t columns, WordMatrix& out) {
    product(left, rows, inner, right, columns, out);
    return true;
}
inline constexpr ProductMethod product_methods[] = {
    {"words", product_in_words},
    {"limbs", product_in_limbs},
    {"primes", always<product_by_primes>},
    {"integers", always<product_by_integers>},
};
