// Prints the eigen analysis' working in LaTeX, in UTF-8, for the matrix given on standard
// input one row a line: tests/web/working_latex.test.mjs renders its displays in KaTeX, as it
// renders fracmat's for the other workings. Exits with 1 when the text is no square matrix of
// fractions.
#include "eigen_analysis.h"
#include "eigen_calculation.h"
#include "eigen_working.h"
#include "gbk.h"
#include "matrix_reader.h"

#include <iostream>
#include <iterator>
#include <optional>
#include <string>

int main() {
    const std::string lines{std::istreambuf_iterator<char>(std::cin),
                            std::istreambuf_iterator<char>()};
    // As the edit box holds it: rows ended by CR LF, none after the last.
    std::string edit_text;
    for (char c : lines.substr(0, lines.find_last_not_of('\n') + 1))
        edit_text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const MatrixReading reading = read_matrix_text(working_text(edit_text));
    const std::size_t order = reading.rows;
    if (reading.exceeds_grid || order != count_columns(working_text(edit_text), order))
        return 1;
    const SizedMatrix square = eigen::square_matrix(reading.matrix, order);
    const std::optional<eigen::Analysis> analysis = eigen::analyse(square);
    if (!analysis)
        return 1;
    std::cout << utf8(eigen::eigen_working(square, *analysis, Working::latex));
    return 0;
}
