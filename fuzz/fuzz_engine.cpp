// The exact engine against the elimination reference on the matrix an edit text gives: the
// determinant, the inverse (or its absence) and the square of the matrix must have the same
// texts, byte for byte. The reference's inverse grows as n^5, so it is asked of small orders.
#include "elimination_reference.h"
#include "exact_engine.h"
#include "fuzz_checks.h"
#include "matrix_text.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::size_t largest_inverse = 8;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view edit_text(reinterpret_cast<const char*>(data), size);
    const MatrixReading reading = read_matrix_text(working_text(edit_text));
    const std::size_t order = reading.rows;
    if (reading.exceeds_grid || reading.matrix.has_zero_denominator(order, order))
        return 0;
    const FractionMatrix& m = reading.matrix;
    require(fraction_text(exact_determinant(m, order)) ==
                fraction_text(determinant_by_elimination(m, order)),
            "the engine's determinant is the reference's");
    require(write_matrix_text(exact_product(m, order, order, m, order), order, order) ==
                write_matrix_text(product_by_sums(m, order, order, m, order), order, order),
            "the engine's product is the reference's");
    if (order > largest_inverse)
        return 0;
    const std::optional<FractionMatrix> ours = exact_inverse(m, order);
    const std::optional<FractionMatrix> reference = inverse_by_cofactors(m, order);
    require(ours.has_value() == reference.has_value(), "the engine finds the same inverses");
    if (ours)
        require(write_matrix_text(*ours, order, order) ==
                    write_matrix_text(*reference, order, order),
                "the engine's inverse is the reference's");
    return 0;
}
