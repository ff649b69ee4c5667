// Elimination modulo a word-size prime, on row-major order x order matrices of values in the
// field's form: the determinant, and the inverse by Gauss-Jordan.
#pragma once

#include "prime_field.h"

#include <cstddef>
#include <cstdint>

// The determinant of a, which is changed, divided by a non-zero divisor in form (which costs
// no inverse of its own: the elimination divides by its pivots' product once at the end).
std::uint64_t determinant_modulo(const PrimeField& field, std::uint64_t* a, std::size_t order,
                                 std::uint64_t divisor);
inline std::uint64_t determinant_modulo(const PrimeField& field, std::uint64_t* a,
                                        std::size_t order) {
    return determinant_modulo(field, a, order, field.one());
}

// The determinant of a; a holds the inverse when it is not zero.
std::uint64_t invert_modulo(const PrimeField& field, std::uint64_t* a, std::size_t order);
