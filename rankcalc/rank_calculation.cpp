#include "rank_calculation.h"

#include "core_texts.h"
#include "eigen_calculation.h"
#include "eigen_text.h"
#include "elimination.h"
#include "matrix_rank.h"
#include "matrix_writer.h"
#include "rank_working.h"
#include "rankcalc_texts.h"

#include <optional>

namespace {

// The sign goes to the numerator first, so that the reduction, which only touches positive
// numerators, leaves negative entries exactly as the elimination or a pivot repair made them.
// Rows last written by an elimination step are in lowest terms already: their reduction would
// change nothing.
void prepare_for_display(FractionMatrix& matrix, std::size_t rows, std::size_t columns,
                         const UpdatedRows& reduced) {
    for (std::size_t r = 1; r <= rows; ++r)
        for (std::size_t c = 1; c <= columns; ++c)
            normalise_sign(matrix.at(r, c));
    for (std::size_t r = 1; r <= rows; ++r)
        if (!reduced[r])
            for (std::size_t c = 1; c <= columns; ++c)
                reduce_fraction(matrix.at(r, c), Bound::numerator, SignRule::positive_only);
}

// The refusals before it leave a square matrix of order 1 to max_order with non-zero
// denominators, which the analysis always takes.
std::string eigenvalue_list(const std::optional<eigen::Analysis>& analysis) {
    return analysis ? "\n" + eigen::eigenvalue_list_text(*analysis) : std::string();
}

std::string rank_line(std::size_t rank) {
    return "\n" + std::string(rankcalc_texts::rank_line) + std::to_string(rank);
}

} // namespace

ResultBox calculate_rank(std::string_view edit_text, RankOptions chosen, Working working) {
    const std::string text = working_text(edit_text);
    MatrixReading reading = read_matrix_text(text);
    const std::size_t rows = reading.rows;
    const std::size_t columns = count_columns(text, rows);
    if (chosen.eigenvalues && rows != columns)
        return refusal_box(core_texts::sizes_do_not_fit);
    if (!chosen.eigenvalues && !chosen.rank)
        return refusal_box(core_texts::choose_operation);
    if (auto refusal = refuse_oversized(reading, columns))
        return *refusal;
    FractionMatrix& matrix = reading.matrix;
    if (auto refusal = refuse_zero_denominator(matrix, rows, columns))
        return *refusal;

    // The eigenvalues are those of the matrix as typed: the elimination that the box shows keeps
    // the rank but not the eigenvalues.
    std::optional<eigen::Analysis> analysis;
    if (chosen.eigenvalues)
        analysis = eigen::analyse_square(matrix, columns);
    // The working starts from the matrix as typed, which the elimination overwrites.
    const Elimination steps = working == Working::hidden
                                  ? Elimination{Elimination::Kind::matrix, 0, {}}
                                  : rank_elimination(matrix, rows, columns);
    prepare_for_display(matrix, rows, columns, eliminate_matrix(matrix, rows, columns));
    std::string shown = write_matrix_text(matrix, rows, columns);
    if (chosen.eigenvalues)
        shown += eigenvalue_list(analysis);
    const bool rank_needed = chosen.rank || working != Working::hidden;
    const std::size_t rank = rank_needed ? count_rank_of_stepped_form(matrix, rows, columns) : 0;
    if (chosen.rank)
        shown += rank_line(rank);
    ResultBox box = result_box(BoxOwner::none, std::move(shown));
    if (working == Working::hidden)
        return box;
    return with_working(std::move(box), rank_working(steps, rank, working));
}
