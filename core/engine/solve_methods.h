// Both methods of exact_solve by name, for the tests to hold each one to the answers'
// properties whatever exact_solve would take.
#pragma once

#include "cleared_matrix.h"
#include "exact_solve.h"

#include <optional>

// [A | B] with each row multiplied by the least common multiple of its denominators, which
// leaves every solution as it is.
ClearedMatrix cleared_system(const FractionMatrix& a, std::size_t rows, std::size_t unknowns,
                             const FractionMatrix& b, std::size_t right_columns);

// A basis vector in lowest terms: its entries, not all zero, divided by their greatest common
// divisor.
void divide_by_content(std::vector<mpz_class>& v);

// Fraction-free Gauss-Jordan elimination on GMP integers: every system.
SystemSolution solve_by_bareiss(const ClearedMatrix& system, std::size_t unknowns);

// Cramer's rule modulo word-size primes up to Hadamard's bound, d and d x rebuilt by Chinese
// remaindering: only a square A whose determinant the first prime does not divide (so it is
// regular), nothing otherwise.
std::optional<SystemSolution> solve_by_primes(const ClearedMatrix& system, std::size_t unknowns);

// The pivot rows and columns of A from elimination modulo the first prime, their r x r minor
// regular, and the reduced form's columns from that minor by solve_by_primes; the answer stands
// once every basis vector solves A ξ = 0 exactly (then R(A) is r) and each particular solution
// is checked on every row. Nothing when A is zero modulo the prime, or the prime divides a
// minor that counts.
std::optional<SystemSolution> solve_by_regular_minor(const ClearedMatrix& system,
                                                     std::size_t unknowns);
