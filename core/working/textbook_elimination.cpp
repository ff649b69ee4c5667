/*
 * Carries out eliminations by hand-calculation rules and records every step: one to triangular
 * form for determinants, and a Gauss-Jordan reduction shared by inverses and linear systems. Each
 * starts from a rational copy of the input and reads the recorder's latest matrix to choose the
 * next operations. Pivots are chosen to keep the numbers short. For determinants, a coefficient
 * kept beside the matrix makes up for row swaps and factors taken out, and the value is read from
 * the last step.
 */
#include "textbook_elimination.h"

#include "step_recorder.h"

#include <algorithm>

namespace {

bool is_unit(const mpq_class& x) {
    return x.get_den() == 1 && abs(x.get_num()) == 1;
}

// GMP's size in base 10 may be one too many (it counts 8 and 9 as two digits, like 10 to 15),
// which would make the fewest-digits rule keep -18 over -9.
std::size_t decimal_digits(const mpz_class& x) {
    const std::size_t estimate = mpz_sizeinbase(x.get_mpz_t(), 10);
    if (estimate == 1)
        return 1;
    // The smallest number with as many digits as estimated: for 9 the estimate is 2, and 9 is
    // below 10, so the count drops to 1.
    mpz_class smallest;
    mpz_ui_pow_ui(smallest.get_mpz_t(), 10, estimate - 1);
    return mpz_cmpabs(x.get_mpz_t(), smallest.get_mpz_t()) < 0 ? estimate - 1 : estimate;
}

std::size_t digits(const mpq_class& x) {
    return decimal_digits(x.get_num()) + decimal_digits(x.get_den());
}

bool is_zero_row(const RationalRow& row, std::size_t columns) {
    return std::all_of(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(columns),
                       [](const mpq_class& x) { return sgn(x) == 0; });
}

// The common factor of a row of integers, when there is one greater than 1; otherwise 1.
mpz_class common_factor(const RationalRow& row) {
    // Starting from 0 makes the first gcd the entry's own magnitude; a row of zeros leaves 0 and
    // so returns 1.
    mpz_class g = 0;
    for (const mpq_class& x : row) {
        if (x.get_den() != 1)
            return 1;
        mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), x.get_num().get_mpz_t());
    }
    return g > 1 ? g : mpz_class(1);
}

// Gauss-Jordan on the first `columns` columns: for each a swap brings the pivot up, the
// pivot row is divided by its pivot, then every other row loses its multiple of it. Stops
// before a column when `stop` says the working has gone far enough.
template <typename Stop>
void reduce_columns(StepRecorder& working, std::size_t columns, Stop stop) {
    const std::size_t rows = working.matrix().size();
    std::size_t row = 0;
    for (std::size_t column = 0; column < columns && row < rows && !stop(); ++column) {
        const std::size_t pivot = choose_pivot(working.matrix(), column, row, rows - 1);
        // No pivot in this column: the row index stays, so the next column tries the same row.
        if (pivot == rows)
            continue;
        working.bring_up(pivot, row, false);
        // This reference points into the last recorded step, so it must not be used once another
        // step is appended.
        const mpq_class& entry = working.matrix()[row][column];
        if (entry != 1)
            working.step({{RowOperation::Kind::scale, row + 1, 0, 1 / entry}});
        working.clear_column(row, column, false);
        ++row;
    }
}

} // namespace

std::size_t choose_pivot(const RationalMatrix& matrix, std::size_t column, std::size_t from,
                         std::size_t last) {
    if (is_unit(matrix[from][column]))
        return from;
    for (std::size_t i = from + 1; i <= last; ++i)
        if (is_unit(matrix[i][column]))
            return i;
    // One past the last row means that no non-zero entry was found, which callers test for. Ties
    // keep the upper row: among 12, 5/3 and -4, with 3, 2 and 2 digits counting denominators, 5/3
    // wins.
    std::size_t best = last + 1;
    for (std::size_t i = from; i <= last; ++i)
        if (sgn(matrix[i][column]) != 0 &&
            (best > last || digits(matrix[i][column]) < digits(matrix[best][column])))
            best = i;
    return best;
}

Elimination determinant_elimination(const FractionMatrix& matrix, std::size_t order) {
    StepRecorder working(Elimination::Kind::determinant, rational_matrix(matrix, order, order));
    // Up to order 2 the value is read directly from the entries, so no steps are needed.
    if (order <= 2)
        return working.done();
    for (std::size_t k = 0; k + 1 < order; ++k) {
        std::vector<RowOperation> factors;
        // Coefficient times the matrix's determinant stays equal to the original determinant:
        // taking 2 out of one row and 3 out of another multiplies the coefficient by 6.
        mpz_class coefficient = working.coefficient();
        for (std::size_t i = k; i < order; ++i) {
            const mpz_class g = common_factor(working.matrix()[i]);
            if (g > 1) {
                factors.push_back({RowOperation::Kind::take_out, i + 1, 0, mpq_class(g)});
                coefficient *= g;
            }
        }
        working.step(std::move(factors), coefficient);
        const RationalMatrix& m = working.matrix();
        // A zero row from k down has a zero on the diagonal, so stopping early still gives a
        // product of 0.
        if (std::any_of(m.begin() + static_cast<std::ptrdiff_t>(k), m.end(),
                        [&](const RationalRow& row) { return is_zero_row(row, order); }))
            break;
        const std::size_t pivot = choose_pivot(m, k, k, order - 1);
        // Column k is zero from row k down, so the diagonal entry there is 0 and so is the
        // determinant.
        if (pivot == order)
            break;
        working.bring_up(pivot, k, true);
        working.clear_column(k, k, true);
    }
    return working.done();
}

Elimination inverse_elimination(const FractionMatrix& matrix, std::size_t order) {
    RationalMatrix start = rational_matrix(matrix, order, order);
    for (std::size_t i = 0; i < order; ++i) {
        // The added entries start at 0, so setting one 1 per row completes the identity on the
        // right.
        start[i].resize(2 * order);
        start[i][order + i] = 1;
    }
    StepRecorder working(Elimination::Kind::augmented, std::move(start), order);
    reduce_columns(working, order, [&] {
        const RationalMatrix& m = working.matrix();
        // Only the left half is tested: a zero row there means the matrix has no inverse, whatever
        // stands on the right.
        return std::any_of(m.begin(), m.end(),
                           [&](const RationalRow& row) { return is_zero_row(row, order); });
    });
    return working.done();
}

Elimination system_elimination(const FractionMatrix& a, std::size_t rows, std::size_t unknowns,
                               const FractionMatrix& b, std::size_t right_columns) {
    RationalMatrix start = rational_matrix(a, rows, unknowns);
    const RationalMatrix right = rational_matrix(b, rows, right_columns);
    for (std::size_t i = 0; i < rows; ++i)
        start[i].insert(start[i].end(), right[i].begin(), right[i].end());
    StepRecorder working(Elimination::Kind::reduced, std::move(start),
                         right_columns == 0 ? 0 : unknowns);
    // Pivots come only from the unknowns' columns, so a row left as 0 = c keeps its contradiction
    // visible.
    reduce_columns(working, unknowns, [] { return false; });
    return working.done();
}

mpq_class working_determinant(const Elimination& working) {
    const WorkingStep& last = working.steps.back();
    const RationalMatrix& m = last.matrix;
    if (m.size() == 1)
        return m[0][0];
    if (m.size() == 2)
        return m[0][0] * m[1][1] - m[0][1] * m[1][0];
    // A coefficient of -6 with diagonal 1, 1, 5 gives -30; this holds only for a matrix in
    // triangular form or with a zero on its diagonal where the elimination stopped.
    mpq_class value = last.coefficient;
    for (std::size_t i = 0; i < m.size(); ++i)
        value *= m[i][i];
    return value;
}
