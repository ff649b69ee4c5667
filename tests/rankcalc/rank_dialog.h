// The rank calculator's dialog on the headless desktop, with the options set as a test needs
// them (the eigenvalue option is disabled, so it is set as a program could, not clicked).
#pragma once

#include "calculator_dialog.h"
#include "rank_calculation.h"
#include "rankcalc.h"

#include <string>
#include <string_view>
#include <vector>

inline constexpr RankOptions rank_only{.eigenvalues = false, .rank = true};
inline constexpr RankOptions eigenvalues_only{.eigenvalues = true, .rank = false};
inline constexpr RankOptions both{.eigenvalues = true, .rank = true};
inline constexpr RankOptions neither{.eigenvalues = false, .rank = false};

class RankDialog : public CalculatorDialog {
  public:
    RankDialog() : CalculatorDialog(rankcalc::program) {}

    ShownBox press(std::string_view utf8_rows, RankOptions options) {
        type(ID_MATRIX_EDIT, utf8_rows);
        headless::set_checked(handle(), rankcalc::ID_EIGENVALUES, options.eigenvalues);
        headless::set_checked(handle(), rankcalc::ID_RANK, options.rank);
        return calculate();
    }
};

// The matrix part of a result text: each row's entries as the test writes them, separated by
// single blanks; every entry is followed by a blank and every row by a line feed.
inline std::string matrix_lines(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) {
        text += row;
        if (!row.empty())
            text += ' ';
        text += '\n';
    }
    return text;
}

inline std::string rank_line(std::size_t rank) {
    return "\n矩阵的秩为" + std::to_string(rank);
}
