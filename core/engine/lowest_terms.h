// The engine's last step: a result entry in lowest terms with a positive denominator, the one
// text any exact method gives, as a WordFraction that keeps small members in its words. Words
// are reduced with word gcds; GMP only where they overflow.
#pragma once

#include "cleared_matrix.h"
#include "fraction.h"
#include "native_arithmetic.h"
#include "word_fraction.h"

#include <gmpxx.h>

#include <optional>

// numerator / denominator, for a non-zero denominator of either sign: the solver's entries.
Fraction lowest_terms(mpz_class numerator, mpz_class denominator);

// The same as a WordFraction, from words or from GMP numbers.
WordFraction in_lowest_terms(native::Wide numerator, native::Wide denominator);
WordFraction in_lowest_terms(mpz_class numerator, const mpz_class& denominator);
// numerator * factor / denominator for a factor prime to the denominator: the factor's part
// needs no gcd, and the numerator's gcd is taken before the multiplication lengthens it.
WordFraction in_lowest_terms_times(mpz_class numerator, const mpz_class& denominator,
                                   const mpz_class& factor);
// A fraction native::reduced has already put in lowest terms, its sign moved to the numerator:
// no second gcd, which would cost a whole one for members that have no common factor.
WordFraction of_reduced(native::WideFraction reduced);

// The members of a fraction when both fit in 63 bits.
std::optional<native::WideFraction> in_words(const Fraction& f);

// numerator / (left * right), for positive factors: each factor's common part with the
// numerator is taken out on its own.
WordFraction in_lowest_terms_over_product(mpz_class numerator, const Integer& left,
                                          const Integer& right);
