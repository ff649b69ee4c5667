// The linear system solver from its two edit texts to box: the refusals in their order
// (beyond the grid, sizes, a zero denominator), and otherwise an unowned result that names
// the true rank of A. The input is A's text and, after the first 0xFF byte, B's.
#include "core_texts.h"
#include "fuzz_checks.h"
#include "system_calculation.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view texts(reinterpret_cast<const char*>(data), size);
    const std::size_t split = texts.find('\xff');
    const std::string_view a_text = texts.substr(0, split);
    const std::string_view b_text =
        split == std::string_view::npos ? std::string_view() : texts.substr(split + 1);
    const ResultBox box = calculate_linear_system(a_text, b_text);

    const ReferenceBox a = reference_box(a_text);
    const ReferenceBox b = reference_box(b_text);
    if (refused_beyond_grid(box, a.reading, a.columns) ||
        refused_beyond_grid(box, b.reading, b.columns))
        return 0;
    if (a.columns == 0 || (b.columns > 0 && b.rows() != a.rows())) {
        require_refusal(box, core_texts::sizes_do_not_fit, core_texts::caption_error);
        return 0;
    }
    if (refused_zero_denominator(box, a.reading.has_zero_denominator(a.rows(), a.columns) ||
                                          b.reading.has_zero_denominator(b.rows(), b.columns)))
        return 0;
    require_result(box, BoxOwner::none);
    const std::string rank = std::to_string(reference_rank(a.reading.values(a.rows(), a.columns)));
    // "R(A) = r = n" or "R(A) = r < n" alone, "R(A) = r, R(A|b) = r + 1", "R(A) = R(A|b) = r".
    const bool names_rank = box.text.find("R(A) = " + rank + " ") != std::string::npos ||
                            box.text.find("R(A) = " + rank + ", ") != std::string::npos ||
                            box.text.find("R(A|b) = " + rank + " ") != std::string::npos;
    require(names_rank, "the text names the rank " + rank);
    return 0;
}
