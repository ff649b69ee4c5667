// The rank calculator from edit text and options to box: the refusals in their order, and
// otherwise the stepped form with the values of an elimination that keeps every row where it
// was typed, the signs in the numerators and positive entries in lowest terms, the eigenvalue
// list on one line (the eigen analysis' own tests check its values) and the true rank. The first
// byte's bit 0 chooses the rank, bit 1 the eigenvalues; the rest is the edit text.
#include "core_texts.h"
#include "eigen_texts.h"
#include "fuzz_checks.h"
#include "rank_calculation.h"
#include "rankcalc_texts.h"
#include "shown_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// Pivots on the main diagonal, no exchanges; a zero pivot takes the sum with the first lower
// row that has a non-zero entry in its column.
RationalMatrix stepped_form(RationalMatrix m) {
    const std::size_t rows = m.size();
    const std::size_t columns = rows == 0 ? 0 : m[0].size();
    for (std::size_t k = 0; k + 1 < rows && k < columns; ++k) {
        for (std::size_t r = k + 1; r < rows && m[k][k] == 0; ++r)
            if (m[r][k] != 0)
                for (std::size_t c = 0; c < columns; ++c)
                    m[k][c] += m[r][c];
        if (m[k][k] == 0)
            continue;
        for (std::size_t i = k + 1; i < rows; ++i) {
            const mpq_class factor = m[i][k] / m[k][k];
            for (std::size_t c = 0; c < columns; ++c)
                m[i][c] -= factor * m[k][c];
        }
    }
    return m;
}

void require_stepped_form(const std::vector<ShownRow>& shown, const RationalMatrix& expected) {
    for (std::size_t r = 0; r < expected.size(); ++r)
        for (std::size_t c = 0; c < expected[r].size(); ++c) {
            const std::string& entry = shown[r][c];
            require(entry.find("/-") == std::string::npos, "signs stand in the numerators");
            const mpq_class value = shown_value(entry);
            require(value == expected[r][c], "stepped form entry");
            require(value <= 0 || is_reduced(entry), "positive entries in lowest terms");
        }
}

// The eigenvalue list: a line feed, the heading and values that each end in a blank, with no
// line feed of their own.
void take_eigenvalue_list(std::string_view& shown_text) {
    const std::string heading = "\n" + std::string(eigen_texts::eigenvalues_are);
    require(shown_text.starts_with(heading), "eigenvalue list heading");
    const std::size_t end = std::min(shown_text.find('\n', heading.size()), shown_text.size());
    require(end > heading.size() && shown_text[end - 1] == ' ', "eigenvalues each end in a blank");
    shown_text.remove_prefix(end);
}

std::string expected_rank_line(const RationalMatrix& matrix, RankOptions chosen) {
    if (!chosen.rank)
        return {};
    return '\n' + std::string(rankcalc_texts::rank_line) + std::to_string(reference_rank(matrix));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const RankOptions chosen{.eigenvalues = (data[0] & 2U) != 0, .rank = (data[0] & 1U) != 0};
    const std::string_view edit_text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const ResultBox box = calculate_rank(edit_text, chosen);

    const std::string text = working_text(edit_text);
    const ReferenceReading reading = reference_read(text);
    const std::size_t rows = reading.rows;
    const std::size_t columns = reference_count_columns(text, rows);
    if (chosen.eigenvalues && rows != columns) {
        require_refusal(box, core_texts::sizes_do_not_fit, core_texts::caption_error);
        return 0;
    }
    if (!chosen.eigenvalues && !chosen.rank) {
        require_refusal(box, core_texts::choose_operation, core_texts::caption_error);
        return 0;
    }
    if (refused_reading(box, reading, rows, columns))
        return 0;
    require_result(box, BoxOwner::none);
    std::string_view shown_text = box.text;
    const std::vector<ShownRow> shown = take_shown_rows(shown_text, rows, columns);
    const RationalMatrix matrix = reading.values(rows, columns);
    require_stepped_form(shown, stepped_form(matrix));
    if (chosen.eigenvalues)
        take_eigenvalue_list(shown_text);
    require(shown_text == expected_rank_line(matrix, chosen), "rank line");
    return 0;
}
