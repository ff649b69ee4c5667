// The inverse calculator from edit text to box: its refusals, the singular-matrix box exactly
// when the determinant is zero, and otherwise a matrix of reduced fractions that multiplied
// by the matrix read gives the identity.
#include "fuzz_checks.h"
#include "invcalc_texts.h"
#include "inverse_calculation.h"
#include "shown_text.h"

#include <cstddef>
#include <cstdint>

namespace {

void require_inverse(const RationalMatrix& matrix, std::string_view shown) {
    const std::size_t order = matrix.size();
    const std::vector<ShownRow> rows = take_shown_rows(shown, order, order);
    require(shown.empty(), "nothing follows the inverse");
    RationalMatrix inverse(order, std::vector<mpq_class>(order));
    for (std::size_t r = 0; r < order; ++r)
        for (std::size_t c = 0; c < order; ++c) {
            require(is_reduced(rows[r][c]), "the inverse is shown in lowest terms");
            inverse[r][c] = shown_value(rows[r][c]);
        }
    const RationalMatrix product = reference_product(matrix, inverse);
    for (std::size_t r = 0; r < order; ++r)
        for (std::size_t c = 0; c < order; ++c)
            require(product[r][c] == (r == c ? 1 : 0), "the matrix times its inverse is one");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view edit_text(reinterpret_cast<const char*>(data), size);
    const ResultBox box = calculate_inverse(edit_text);
    const auto matrix = accepted_square_matrix(box, edit_text);
    if (!matrix)
        return 0;
    if (reference_determinant(*matrix) == 0) {
        require_refusal(box, invcalc_texts::singular, invcalc_texts::singular_caption);
        return 0;
    }
    require_result(box, BoxOwner::none);
    require_inverse(*matrix, box.text);
    return 0;
}
