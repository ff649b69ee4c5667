// The basic operations calculator from two edit texts and a choice of operations to box: the
// refusals in their order, and otherwise the exact result of every chosen step. The first
// byte's low four bits choose add, subtract, scale and multiply, any number of them at once
// as a dialog asking each radio button afresh could see; the rest is the left text and, after
// the first 0xFF byte, the right text.
#include "core_texts.h"
#include "fuzz_checks.h"
#include "matrix_operation_calculation.h"

#include <cstddef>
#include <cstdint>

namespace {

using Operand = ReferenceBox;

struct Choice {
    bool add, subtract, scale, multiply;

    bool sum() const { return add || subtract; }
    bool any() const { return sum() || scale || multiply; }
};

// The sizes and the choice, checked before anything else; true when the press is refused.
bool refused_choice(const ResultBox& box, const Operand& left, const Operand& right,
                    const Choice& chosen) {
    const bool sizes_fit =
        !(chosen.sum() && (left.rows() != right.rows() || left.columns != right.columns)) &&
        !(chosen.multiply && right.rows() != left.columns);
    if (!sizes_fit)
        require_refusal(box, core_texts::sizes_do_not_fit, core_texts::caption_error);
    else if (!chosen.any())
        require_refusal(box, core_texts::choose_operation, core_texts::caption_error);
    return !sizes_fit || !chosen.any();
}

// Only the entries the chosen steps read count: the scalar multiple reads the right matrix's
// entry (1, 1) alone.
bool zero_denominator_in_use(const Operand& left, const Operand& right, const Choice& chosen) {
    return left.reading.has_zero_denominator(left.rows(), left.columns) ||
           ((chosen.sum() || chosen.multiply) &&
            right.reading.has_zero_denominator(right.rows(), right.columns)) ||
           (chosen.scale && right.reading.entry(1, 1).denominator() == 0);
}

// The right matrix is read only by the steps that use it, as it may hold a zero denominator
// where they do not look.
RationalMatrix expected_result(const Operand& left, const Operand& right, const Choice& chosen) {
    // The difference negates the right matrix before the other steps read it.
    const int right_sign = chosen.subtract ? -1 : 1;
    RationalMatrix result = left.reading.values(left.rows(), left.columns);
    if (chosen.scale) {
        // The negation covers the right matrix's columns only, and with none it misses (1, 1).
        const int sign = right.columns > 0 ? right_sign : 1;
        for (auto& row : result)
            for (mpq_class& x : row)
                x *= sign * right.reading.values(1, 1)[0][0];
    }
    if (!chosen.sum() && !chosen.multiply)
        return result;
    RationalMatrix other = right.reading.values(right.rows(), right.columns);
    for (auto& row : other)
        for (mpq_class& x : row)
            x *= right_sign;
    if (chosen.sum())
        for (std::size_t r = 0; r < result.size(); ++r)
            for (std::size_t c = 0; c < left.columns; ++c)
                result[r][c] += other[r][c];
    if (chosen.multiply)
        result = reference_product(result, other);
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const unsigned bits = data[0];
    const std::string_view texts(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t split = texts.find('\xff');
    const std::string_view left_text = texts.substr(0, split);
    const std::string_view right_text =
        split == std::string_view::npos ? std::string_view() : texts.substr(split + 1);
    const OperationChoice is_chosen = [bits](Operation operation) {
        return ((bits >> static_cast<unsigned>(operation)) & 1U) != 0;
    };
    const ResultBox box = calculate_matrix_operation(left_text, right_text, is_chosen);

    const Choice chosen{is_chosen(Operation::add), is_chosen(Operation::subtract),
                        is_chosen(Operation::scale), is_chosen(Operation::multiply)};
    const Operand left = reference_box(left_text);
    const Operand right = reference_box(right_text);
    if (refused_choice(box, left, right, chosen) ||
        refused_beyond_grid(box, left.reading, left.columns) ||
        refused_beyond_grid(box, right.reading, right.columns) ||
        refused_zero_denominator(box, zero_denominator_in_use(left, right, chosen)))
        return 0;
    require_result(box, BoxOwner::none, written_rows(expected_result(left, right, chosen)));
    return 0;
}
