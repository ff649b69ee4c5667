/*
 * Holds the table that turns a command name into a calculation. The caller finds a row with
 * find_command, gathers as many edit texts as the row's inputs asks for, then calls run, or
 * run_with_option when the row's option was given. The rows index texts without checking its size,
 * so the count must be right before the call.
 */
#include "commands.h"

#include "determinant_calculation.h"
#include "eigen_calculation.h"
#include "inverse_calculation.h"
#include "matrix_operation_calculation.h"
#include "rank_calculation.h"
#include "system_calculation.h"

#include <array>

namespace {

// The basic operations calculator with one of its radio buttons chosen.
Command matrix_operation(std::string_view name, std::string_view summary, Operation operation) {
    // The operation is captured by value because the lambda stays in the table long after this
    // call has returned.
    return {name, "LEFT RIGHT", summary, 2,
            [operation](std::span<const std::string> texts, Working working) {
                return calculate_matrix_operation(texts[0], texts[1], choice_of(operation),
                                                  working);
            }};
}

ResultBox rank(std::span<const std::string> texts, Working working) {
    return calculate_rank(texts[0], RankOptions{.rank = true}, working);
}

// With --matrix, the eliminated matrix without the blank line and the rank line after it, so
// that it can be read again.
ResultBox eliminated_matrix(std::span<const std::string> texts, Working working) {
    ResultBox box = rank(texts, working);
    // Cuts at the last blank line, so earlier ones in the working stay. "1 2\n\nR" has it at 3 and
    // is erased from 4, leaving "1 2\n". The text must hold a blank line: npos + 1 wraps to 0 and
    // would erase everything. A refusal keeps its message whole.
    if (!box.refused)
        box.text.erase(box.text.rfind("\n\n") + 1);
    return box;
}

} // namespace

std::span<const Command> commands() {
    // Built on the first call and kept until the program ends, so spans and pointers into it stay
    // valid. The 9 must match the rows: a larger number would add commands with empty names.
    static const std::array<Command, 9> all{{
        {"det", "[FILE]", "determinant of a square matrix", 1,
         [](std::span<const std::string> texts, Working working) {
             return calculate_determinant(texts[0], working);
         }},
        {"inv", "[FILE]", "inverse of a square matrix", 1,
         [](std::span<const std::string> texts, Working working) {
             return calculate_inverse(texts[0], working);
         }},
        {"eig", "[FILE]", "characteristic polynomial, eigenvalues and eigenvectors", 1,
         [](std::span<const std::string> texts, Working working) {
             return eigen::calculate_eigen_analysis(texts[0], working);
         }},
        {"rank", "[--matrix] [FILE]", "eliminated matrix and rank; with --matrix the matrix alone",
         1, rank, "--matrix", eliminated_matrix},
        matrix_operation("add", "sum of two matrices of one size", Operation::add),
        matrix_operation("sub", "difference, left minus right", Operation::subtract),
        matrix_operation("mul", "product, left times right", Operation::multiply),
        matrix_operation("scale", "left matrix times the first entry of right", Operation::scale),
        {"solve",
         "A [B]",
         "the linear system A X = B, or A x = 0 without B",
         2,
         [](std::span<const std::string> texts, Working working) {
             // texts[1] must exist even without B; the caller then passes an empty text, as
             // last_input_optional tells it to.
             return calculate_linear_system(texts[0], texts[1], working);
         },
         {},
         {},
         true},
    }};
    return all;
}

const Command* find_command(std::string_view name) {
    for (const Command& c : commands())
        if (c.name == name)
            return &c;
    return nullptr;
}
