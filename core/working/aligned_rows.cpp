/*
 * Lays out a matrix as text lines in two passes, the first finding the widest entry of each column
 * and the second padding to it, with rational entries written out as strings beforehand.
 */
#include "aligned_rows.h"

#include <algorithm>

std::vector<std::string> aligned_rows(const RationalMatrix& matrix, std::size_t split) {
    std::vector<std::vector<std::string>> cells;
    for (const RationalRow& row : matrix) {
        std::vector<std::string> written;
        for (const mpq_class& x : row)
            written.push_back(x.get_str());
        cells.push_back(std::move(written));
    }
    return aligned_cells(cells, split);
}

std::vector<std::string> aligned_cells(const std::vector<std::vector<std::string>>& cells,
                                       std::size_t split) {
    // The first row sets the column count for all rows; no rows give no lines.
    const std::size_t columns = cells.empty() ? 0 : cells[0].size();
    std::vector<std::size_t> widths(columns, 0);
    for (const std::vector<std::string>& row : cells)
        for (std::size_t j = 0; j < columns; ++j)
            widths[j] = std::max(widths[j], row[j].size());
    std::vector<std::string> lines;
    for (const std::vector<std::string>& row : cells) {
        std::string line;
        for (std::size_t j = 0; j < columns; ++j) {
            if (j > 0)
                line += split != 0 && j == split ? " | " : " ";
            // In a column of width 3, the entry -2 gets one blank before it.
            line.append(widths[j] - row[j].size(), ' ');
            line += row[j];
        }
        lines.push_back(std::move(line));
    }
    return lines;
}
