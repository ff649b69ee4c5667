// The determinant: by formula at orders 1 to 4, otherwise modulo primes, or by Bareiss where a few
// long numbers make GMP's multiplications cheaper than the primes' residues.
#include "bareiss.h"
#include "chinese_remainder.h"
#include "cleared_matrix.h"
#include "cofactors.h"
#include "engine_methods.h"
#include "lowest_terms.h"
#include "method_choice.h"
#include "modular_elimination.h"
#include "orders_one_and_two.h"
#include "over_multipliers.h"
#include "word_bareiss.h"

#include <array>

namespace {

const ClearedMatrix& cleared_rows(const FractionMatrix& matrix, std::size_t order) {
    return clear_into_kept(matrix, order, order, Clear::rows, KeptClearing::first);
}

// The determinant modulo primes of the trailing block left by steps in words (all of the
// matrix when there were none), rebuilt once the primes cover `bits`.
mpz_class determinant_modulo_primes(const ClearedMatrix& cleared, const std::int64_t* words,
                                    const WordSteps& head, std::size_t bits) {
    const std::size_t order = cleared.rows, block = order - head.steps;
    std::array<std::uint64_t, max_order * max_order> a;
    ChineseRemainder determinant(1);
    for (std::size_t i = 0; !determinant.covers(bits); ++i) {
        const PrimeField& field = engine_field(i);
        if (head.steps == 0) {
            residues(field, cleared, a.data());
            const std::uint64_t d = determinant_modulo(field, a.data(), order);
            determinant.add(field, &d);
            continue;
        }
        // By Sylvester's identity the block's determinant is det(a) last_pivot^(block - 1).
        const std::uint64_t pivot = field.from_signed_word(head.last_pivot);
        if (pivot == 0)
            continue; // a prime that divides the pivot tells nothing: the next one does
        for (std::size_t r = 0; r < block; ++r)
            for (std::size_t c = 0; c < block; ++c)
                a[r * block + c] =
                    field.from_signed_word(words[(head.steps + r) * order + head.steps + c]);
        // The elimination's own division at its end takes the pivot's power too: one inverse
        // a prime, not two.
        const std::uint64_t d =
            determinant_modulo(field, a.data(), block, field.power(pivot, block - 1));
        determinant.add(field, &d);
    }
    mpz_class d = std::move(determinant.take_values()[0]);
    return head.odd_exchanges ? mpz_class(-d) : d;
}

void by_primes(const ClearedMatrix& cleared, std::size_t bits, WordFraction& out) {
    const std::size_t order = cleared.rows;
    const Integer multiplier = product_of(cleared.multipliers);
    // The steps of fraction-free elimination whose minors fit in words are taken once, on the
    // integers themselves; only the block they leave goes modulo each prime.
    std::array<std::int64_t, max_order * max_order> words;
    WordSteps head;
    if (cleared.all_words) {
        for (std::size_t i = 0; i < order * order; ++i)
            words[i] = cleared.entries[i].word;
        head = bareiss_in_words(words.data(), order, steps_in_words(words.data(), order));
        if (head.singular) {
            assign_lowest_terms(out, native::Wide{0}, native::Wide{1});
            return;
        }
        if (head.steps + 1 == order) {
            const std::int64_t last = words[order * order - 1];
            const std::int64_t d = head.odd_exchanges ? -last : last;
            if (multiplier.is_word())
                assign_lowest_terms(out, native::Wide{d}, native::Wide{multiplier.word});
            else
                assign_lowest_terms(out, Integer{d, nullptr}.value(), multiplier.value());
            return;
        }
    }
    if (head.steps == 0 && fits_one_prime(bits) && multiplier.is_word()) {
        std::array<std::uint64_t, max_order * max_order> a;
        const PrimeField& field = engine_field(0);
        residues(field, cleared, a.data());
        const std::int64_t d = least_magnitude(field, determinant_modulo(field, a.data(), order));
        assign_lowest_terms(out, native::Wide{d}, native::Wide{multiplier.word});
        return;
    }
    assign_lowest_terms(out, determinant_modulo_primes(cleared, words.data(), head, bits),
                        multiplier.value());
}

// False, out untouched, when a product leaves the words.
bool by_formula_in_words(const ClearedMatrix& cleared, WordFraction& out) {
    const Integer multiplier = product_of(cleared.multipliers);
    if (!multiplier.is_word())
        return false;
    const auto d = determinant_in_words(cleared);
    if (!d)
        return false;
    assign_lowest_terms(out, *d, native::Wide{multiplier.word});
    return true;
}

// The matrix Bareiss works on, kept for the thread and only ever grown, so that its numbers'
// limbs are reused from call to call instead of allocated for every step.
thread_local std::vector<mpz_class> kept_elimination;

void by_bareiss(const ClearedMatrix& cleared, WordFraction& out) {
    const std::size_t order = cleared.rows, size = order * order;
    std::vector<mpz_class>& a = kept_elimination;
    if (a.size() < size)
        a.resize(size);
    for (std::size_t i = 0; i < size; ++i) {
        const Integer& x = cleared.entries[i];
        if (x.is_word())
            native::assign(a[i], x.word);
        else
            a[i] = *x.number;
    }
    bool odd_exchanges = false;
    if (!bareiss(a, order, order, Clearing::lower_rows, odd_exchanges)) {
        out = WordFraction{};
        return;
    }
    mpz_class& d = a[size - 1];
    if (odd_exchanges)
        mpz_neg(d.get_mpz_t(), d.get_mpz_t());
    assign_over_multipliers(out, d, cleared.multipliers);
}

// Kept for the thread, so that a long determinant's limbs are reused from call to call.
thread_local mpz_class kept_numerator;

} // namespace

void determinant_by_formula(const FractionMatrix& matrix, std::size_t order,
                            WordFraction& determinant) {
    if (order == 1) {
        determinant_of_one(matrix.at(1, 1), determinant);
        return;
    }
    if (order == 2) {
        determinant_of_two(matrix, determinant);
        return;
    }
    const ClearedMatrix& c = cleared_rows(matrix, order);
    if (!by_formula_in_words(c, determinant)) {
        determinant_in_numbers(c, kept_numerator);
        assign_over_multipliers(determinant, kept_numerator, c.multipliers);
    }
}

void determinant_by_primes(const FractionMatrix& matrix, std::size_t order,
                           WordFraction& determinant) {
    const ClearedMatrix& cleared = cleared_rows(matrix, order);
    by_primes(cleared, determinant_bits(cleared), determinant);
}

void determinant_by_bareiss(const FractionMatrix& matrix, std::size_t order,
                            WordFraction& determinant) {
    by_bareiss(cleared_rows(matrix, order), determinant);
}

void exact_determinant(const FractionMatrix& matrix, std::size_t order, WordFraction& determinant) {
    if (order == 1) { // the most frequent press, where a call's every step shows
        determinant_of_one(matrix.at(1, 1), determinant);
        return;
    }
    // The formulas cost less than elimination at every order they reach, on GMP numbers too:
    // their products are formed in numbers kept for the thread, and need no bound.
    if (order <= largest_cofactor_order) {
        determinant_by_formula(matrix, order, determinant);
        return;
    }
    const ClearedMatrix& cleared = cleared_rows(matrix, order);
    const std::size_t bits = determinant_bits(cleared);
    if (determinant_bareiss_is_cheaper(bits, order, zero_entries(cleared), cleared.all_words))
        by_bareiss(cleared, determinant);
    else
        by_primes(cleared, bits, determinant);
}
