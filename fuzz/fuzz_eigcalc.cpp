// The eigen calculator from edit text to box: detcalc's refusals in detcalc's order, and
// otherwise an unowned analysis that starts with |λE-A|, names the eigenvalues λ1 to λn once
// each on its second line and says whether the matrix can be diagonalised (the eigen analysis'
// own tests check the values). The first byte's bit 0 asks for the working as well, which must
// come before the box as it is without it. The rest is the edit text.
#include "eigen_calculation.h"
#include "eigen_texts.h"
#include "fuzz_checks.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

namespace {

// The indices k of every λk on the line ("λ1,2 = " names two).
std::multiset<std::size_t> named_indices(std::string_view line) {
    const std::string lambda = eigen_texts::lambda;
    std::multiset<std::size_t> indices;
    for (std::size_t at = line.find(lambda); at != std::string_view::npos;
         at = line.find(lambda, at)) {
        at += lambda.size();
        while (at < line.size() && line[at] >= '0' && line[at] <= '9') {
            std::size_t k = 0;
            for (; at < line.size() && line[at] >= '0' && line[at] <= '9'; ++at)
                k = k * 10 + static_cast<std::size_t>(line[at] - '0');
            indices.insert(k);
            if (at < line.size() && line[at] == ',')
                ++at;
        }
    }
    return indices;
}

void require_analysis(const ResultBox& box, std::size_t order) {
    require_result(box, BoxOwner::none);
    const std::string_view text = box.text;
    require(text.starts_with("|" + std::string(eigen_texts::lambda) + "E-A| = "),
            "the box starts with |λE-A|");
    const std::size_t first_end = text.find('\n');
    require(first_end != std::string_view::npos, "a line of eigenvalues");
    const std::size_t second_end = text.find('\n', first_end + 1);
    const std::multiset<std::size_t> indices =
        named_indices(text.substr(first_end + 1, second_end - first_end - 1));
    std::multiset<std::size_t> expected;
    for (std::size_t k = 1; k <= order; ++k)
        expected.insert(k);
    require(indices == expected, "λ1 to λ" + std::to_string(order) + " named once each");
    require(text.find(eigen_texts::not_diagonalisable) != std::string_view::npos ||
                text.find(eigen_texts::diagonalisable_not_rational) != std::string_view::npos ||
                text.find(eigen_texts::diagonalisable) != std::string_view::npos,
            "whether the matrix can be diagonalised");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const bool working_asked = (data[0] & 1) != 0;
    const std::string_view edit_text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const ResultBox box = eigen::calculate_eigen_analysis(edit_text);
    require(!box.shows_working, "no working unless asked for");
    if (const auto matrix = accepted_square_matrix(box, edit_text))
        require_analysis(box, matrix->size());
    if (!working_asked)
        return 0;
    const ResultBox with = eigen::calculate_eigen_analysis(edit_text, Working::shown);
    require(with.caption == box.caption && with.owner == box.owner && with.refused == box.refused,
            "the working leaves the box's caption, owner and refusal");
    if (box.refused) {
        require(with.text == box.text && !with.shows_working, "a refusal has no working");
        return 0;
    }
    require(with.shows_working, "the working in the fixed-pitch box");
    require(with.text.size() > box.text.size() + 2 && with.text.ends_with("\n\n" + box.text),
            "the working, a blank line, then the box as without it");
    return 0;
}
