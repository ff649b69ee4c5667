// The linear system: modulo primes when A is square and regular, where Cramer's rule needs
// only d and d x; otherwise modulo primes on a regular minor that one prime's elimination
// picks, checked exactly; and where that prime misleads, by fraction-free elimination, which
// finds the rank and the free unknowns as it goes.
#include "solve_methods.h"

ClearedMatrix cleared_system(const FractionMatrix& a, std::size_t rows, std::size_t unknowns,
                             const FractionMatrix& b, std::size_t right_columns) {
    ClearedMatrix system;
    system.rows = rows;
    system.columns = unknowns + right_columns;
    system.entries.resize(rows * system.columns);
    system.multipliers.resize(rows);
    mpz_class multiple, x;
    for (std::size_t r = 1; r <= rows; ++r) {
        const auto entry = [&](std::size_t c) -> const Fraction& {
            return c <= unknowns ? a.at(r, c) : b.at(r, c - unknowns);
        };
        multiple = 1;
        for (std::size_t c = 1; c <= system.columns; ++c)
            mpz_lcm(multiple.get_mpz_t(), multiple.get_mpz_t(), entry(c).denominator.get_mpz_t());
        for (std::size_t c = 1; c <= system.columns; ++c) {
            mpz_divexact(x.get_mpz_t(), multiple.get_mpz_t(), entry(c).denominator.get_mpz_t());
            x *= entry(c).numerator;
            Integer& cleared = system.entries[(r - 1) * system.columns + c - 1];
            cleared.set(x);
            system.all_words = system.all_words && cleared.is_word();
        }
        system.multipliers[r - 1].set(multiple);
    }
    return system;
}

void divide_by_content(std::vector<mpz_class>& v) {
    mpz_class content = 0;
    for (const mpz_class& x : v)
        mpz_gcd(content.get_mpz_t(), content.get_mpz_t(), x.get_mpz_t());
    for (mpz_class& x : v)
        mpz_divexact(x.get_mpz_t(), x.get_mpz_t(), content.get_mpz_t());
}

SystemSolution exact_solve(const FractionMatrix& a, std::size_t rows, std::size_t unknowns,
                           const FractionMatrix& b, std::size_t right_columns) {
    const ClearedMatrix system = cleared_system(a, rows, unknowns, b, right_columns);
    if (auto solution = solve_by_primes(system, unknowns))
        return *std::move(solution);
    if (auto solution = solve_by_regular_minor(system, unknowns))
        return *std::move(solution);
    return solve_by_bareiss(system, unknowns);
}
