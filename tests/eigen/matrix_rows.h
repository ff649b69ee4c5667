// A square or rectangular matrix for the eigen tests, written as its rows.
#pragma once

#include "fraction_matrix.h"

#include <gmpxx.h>

#include <string>
#include <vector>

// Rows of entries "a" or "a/b".
inline SizedMatrix matrix(const std::vector<std::vector<std::string>>& rows) {
    SizedMatrix m(rows.size(), rows.empty() ? 0 : rows[0].size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = 0; j < rows[i].size(); ++j) {
            const mpq_class q(rows[i][j]);
            m.at(i + 1, j + 1) = Fraction{q.get_num(), q.get_den()};
        }
    }
    return m;
}
