// The determinant calculator from edit text to box: its refusals, and otherwise the exact
// determinant of the matrix as the second reading sees it.
#include "detcalc_texts.h"
#include "determinant_calculation.h"
#include "fuzz_checks.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view edit_text(reinterpret_cast<const char*>(data), size);
    const ResultBox box = calculate_determinant(edit_text);
    if (const auto matrix = accepted_square_matrix(box, edit_text))
        require_result(box, BoxOwner::dialog,
                       detcalc_texts::result_prefix + reference_determinant(*matrix).get_str());
    return 0;
}
