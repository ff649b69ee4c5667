#include "aligned_rows.h"

#include <algorithm>

std::vector<std::string> aligned_rows(const RationalMatrix& matrix, std::size_t split) {
    const std::size_t columns = matrix.empty() ? 0 : matrix[0].size();
    std::vector<std::vector<std::string>> cells(matrix.size());
    std::vector<std::size_t> widths(columns, 0);
    for (std::size_t i = 0; i < matrix.size(); ++i)
        for (std::size_t j = 0; j < columns; ++j) {
            cells[i].push_back(matrix[i][j].get_str());
            widths[j] = std::max(widths[j], cells[i][j].size());
        }
    std::vector<std::string> lines;
    for (const std::vector<std::string>& row : cells) {
        std::string line;
        for (std::size_t j = 0; j < columns; ++j) {
            if (j > 0)
                line += split != 0 && j == split ? " | " : " ";
            line.append(widths[j] - row[j].size(), ' ');
            line += row[j];
        }
        lines.push_back(std::move(line));
    }
    return lines;
}
