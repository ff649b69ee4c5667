// The engine's last step: a result entry in lowest terms with a positive denominator, the one
// text any exact method gives. Words are reduced with word gcds; GMP only where they overflow.
#pragma once

#include "cleared_matrix.h"
#include "fraction.h"
#include "native_arithmetic.h"

#include <gmpxx.h>

#include <optional>

// numerator / denominator, for a non-zero denominator of either sign.
Fraction lowest_terms(mpz_class numerator, mpz_class denominator);
Fraction lowest_terms(native::Wide numerator, native::Wide denominator);
// The same into a fraction whose numbers are reused, the denominator read in place: a long one
// is not copied for each of the many entries that share it.
void assign_lowest_terms(Fraction& f, mpz_class numerator, const mpz_class& denominator);
// The same into a fraction whose numbers are reused: no allocation while they have room.
void assign_lowest_terms(Fraction& f, native::Wide numerator, native::Wide denominator);
// A fraction native::reduced has already put in lowest terms, its sign moved to the numerator:
// no second gcd, which would cost a whole one for members that have no common factor.
Fraction with_positive_denominator(native::WideFraction reduced);

// The members of a fraction when both fit in 63 bits.
std::optional<native::WideFraction> in_words(const Fraction& f);

// numerator / (left * right), for positive factors: each factor's common part with the
// numerator is taken out on its own.
Fraction lowest_terms_over_product(mpz_class numerator, const Integer& left, const Integer& right);
