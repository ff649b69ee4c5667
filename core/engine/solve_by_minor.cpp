#include "solve_methods.h"

#include <array>

namespace {

struct RankProfile {
    std::vector<std::size_t> rows;    // the pivot rows of A, in the order taken
    std::vector<std::size_t> columns; // their pivot columns, increasing
};

// Elimination of A modulo the field's prime, each pivot the first non-zero entry of its column
// among the rows not yet taken: the pivot columns are those of A's reduced form unless the
// prime divides a minor that counts, and the minor of the pivot rows and columns is the
// product of the pivots, non-zero.
RankProfile rank_profile(const PrimeField& field, const ClearedMatrix& system,
                         std::size_t unknowns) {
    const std::size_t rows = system.rows;
    std::vector<std::uint64_t> a(rows * unknowns);
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t c = 0; c < unknowns; ++c)
            a[r * unknowns + c] = system.at(r, c).residue(field);
    RankProfile profile;
    std::vector<bool> taken(rows, false);
    for (std::size_t c = 0; c < unknowns; ++c) {
        std::size_t pivot = 0;
        while (pivot < rows && (taken[pivot] || a[pivot * unknowns + c] == 0))
            ++pivot;
        if (pivot == rows)
            continue;
        taken[pivot] = true;
        profile.rows.push_back(pivot);
        profile.columns.push_back(c);
        const std::uint64_t inverse = field.inverse(a[pivot * unknowns + c]);
        for (std::size_t r = 0; r < rows; ++r) {
            if (taken[r] || a[r * unknowns + c] == 0)
                continue;
            const std::uint64_t factor = field.multiply(a[r * unknowns + c], inverse);
            for (std::size_t j = c; j < unknowns; ++j)
                a[r * unknowns + j] = field.subtract(
                    a[r * unknowns + j], field.multiply(factor, a[pivot * unknowns + j]));
        }
    }
    return profile;
}

// The r x r system of the pivot rows and columns, its right-hand sides the free columns of A
// and then B's, in the rows' cleared integers.
ClearedMatrix minor_system(const ClearedMatrix& system, const RankProfile& profile,
                           const std::vector<std::size_t>& free, std::size_t unknowns) {
    std::vector<std::size_t> columns = profile.columns;
    columns.insert(columns.end(), free.begin(), free.end());
    for (std::size_t j = unknowns; j < system.columns; ++j)
        columns.push_back(j);
    ClearedMatrix minor;
    minor.rows = profile.rows.size();
    minor.columns = columns.size();
    minor.entries.resize(minor.rows * minor.columns);
    minor.multipliers.resize(minor.rows);
    for (std::size_t i = 0; i < minor.rows; ++i)
        for (std::size_t k = 0; k < columns.size(); ++k) {
            Integer& entry = minor.entries[i * minor.columns + k];
            entry.set(system.at(profile.rows[i], columns[k]).value());
            minor.all_words = minor.all_words && entry.is_word();
        }
    return minor;
}

// The free unknown at 1, each pivot unknown at minus its row's entry of the reduced form, over
// the least common denominator and divided by its content.
std::vector<mpz_class> basis_vector(const std::vector<Fraction>& reduced_column,
                                    const RankProfile& profile, std::size_t unknowns,
                                    std::size_t free) {
    mpz_class denominator = 1;
    for (const Fraction& f : reduced_column)
        mpz_lcm(denominator.get_mpz_t(), denominator.get_mpz_t(), f.denominator.get_mpz_t());
    std::vector<mpz_class> v(unknowns, 0);
    v[free] = denominator;
    for (std::size_t i = 0; i < profile.columns.size(); ++i)
        v[profile.columns[i]] =
            -(denominator / reduced_column[i].denominator) * reduced_column[i].numerator;
    divide_by_content(v);
    return v;
}

// Row r of A times the integers x, minus `right` times the scale.
mpz_class residual(const ClearedMatrix& system, std::size_t r, const std::vector<mpz_class>& x,
                   const mpz_class& right, const mpz_class& scale) {
    mpz_class sum = -right * scale;
    for (std::size_t c = 0; c < x.size(); ++c)
        if (x[c] != 0)
            sum += system.at(r, c).value() * x[c];
    return sum;
}

// x over its least common denominator: the integers and the denominator.
mpz_class over_common_denominator(const std::vector<Fraction>& x, std::vector<mpz_class>& out) {
    mpz_class denominator = 1;
    for (const Fraction& f : x)
        mpz_lcm(denominator.get_mpz_t(), denominator.get_mpz_t(), f.denominator.get_mpz_t());
    out.clear();
    for (const Fraction& f : x)
        out.push_back(denominator / f.denominator * f.numerator);
    return denominator;
}

} // namespace

std::optional<SystemSolution> solve_by_regular_minor(const ClearedMatrix& system,
                                                     std::size_t unknowns) {
    const RankProfile profile = rank_profile(engine_field(0), system, unknowns);
    const std::size_t rank = profile.rows.size();
    if (rank == 0)
        return std::nullopt; // the zero matrix, or a prime that divides every entry
    std::vector<std::size_t> free;
    for (std::size_t c = 0, k = 0; c < unknowns; ++c)
        if (k < rank && profile.columns[k] == c)
            ++k;
        else
            free.push_back(c);
    const auto reduced = solve_by_primes(minor_system(system, profile, free, unknowns), rank);
    if (!reduced)
        return std::nullopt;

    SystemSolution solution{rank, {}, {}};
    for (std::size_t k = 0; k < free.size(); ++k) {
        std::vector<mpz_class> v =
            basis_vector(*reduced->particular[k], profile, unknowns, free[k]);
        // n - r independent solutions of A ξ = 0 make R(A) at most r, and the regular minor
        // at least r: the profile was A's own.
        for (std::size_t r = 0; r < system.rows; ++r)
            if (residual(system, r, v, 0, 0) != 0)
                return std::nullopt;
        solution.basis.push_back(std::move(v));
    }
    std::vector<mpz_class> integers;
    for (std::size_t j = unknowns; j < system.columns; ++j) {
        std::vector<Fraction> x(unknowns, Fraction{0, 1});
        for (std::size_t i = 0; i < rank; ++i)
            x[profile.columns[i]] = (*reduced->particular[free.size() + j - unknowns])[i];
        // x solves the pivot rows; with R(A) = r, the system has a solution only if x is one.
        const mpz_class denominator = over_common_denominator(x, integers);
        bool consistent = true;
        for (std::size_t r = 0; r < system.rows && consistent; ++r)
            consistent = residual(system, r, integers, system.at(r, j).value(), denominator) == 0;
        solution.particular.push_back(consistent ? std::optional(std::move(x)) : std::nullopt);
    }
    return solution;
}
