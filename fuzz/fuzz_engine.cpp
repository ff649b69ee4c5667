// The exact engine against the elimination reference on the matrix an edit text gives: the
// determinant, the inverse (or its absence) and the square of the matrix must have the same
// texts, byte for byte, as the engine chooses them and by each of its methods. The reference's
// inverse grows as n^5, so it is asked of small orders.
#include "elimination_reference.h"
#include "engine_methods.h"
#include "fuzz_checks.h"
#include "matrix_reader.h"
#include "matrix_writer.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::size_t largest_inverse = 8;

// `found` and `ours` as an inverse method left them.
void check_inverse(bool found, const WordMatrix& ours,
                   const std::optional<FractionMatrix>& reference, std::size_t order) {
    require(found == reference.has_value(), "the engine finds the same inverses");
    if (found)
        require(write_matrix_text(ours) == write_matrix_text(*reference, order, order),
                "the engine's inverse is the reference's");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view edit_text(reinterpret_cast<const char*>(data), size);
    const MatrixReading reading = read_matrix_text(working_text(edit_text));
    const std::size_t order = reading.rows;
    if (reading.exceeds_grid || reading.matrix.has_zero_denominator(order, order))
        return 0;
    const FractionMatrix& m = reading.matrix;
    const std::string determinant = fraction_text(determinant_by_elimination(m, order));
    // One result for every method, as a caller that keeps one would.
    WordFraction our_determinant;
    exact_determinant(m, order, our_determinant);
    require(fraction_text(our_determinant) == determinant,
            "the engine's determinant is the reference's");
    for (const DeterminantMethod& method : determinant_methods)
        if (order <= method.largest_order) {
            method.determinant(m, order, our_determinant);
            require(fraction_text(our_determinant) == determinant,
                    "each method's determinant is the reference's");
        }
    const std::string product =
        write_matrix_text(product_by_sums(m, order, order, m, order), order, order);
    // One result matrix for every method, as a caller that keeps one would: an entry left from
    // an earlier result would show.
    WordMatrix ours;
    exact_product(m, order, order, m, order, ours);
    require(write_matrix_text(ours) == product, "the engine's product is the reference's");
    for (const ProductMethod& method : product_methods)
        if (method.product(m, order, order, m, order, ours))
            require(write_matrix_text(ours) == product, "each method's product is the reference's");
    if (order > largest_inverse)
        return 0;
    const std::optional<FractionMatrix> reference = inverse_by_cofactors(m, order);
    check_inverse(exact_inverse(m, order, ours), ours, reference, order);
    for (const InverseMethod& method : inverse_methods)
        if (order <= method.largest_order)
            check_inverse(method.inverse(m, order, ours), ours, reference, order);
    return 0;
}
