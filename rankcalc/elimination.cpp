// The values come from fraction-free integer rows, with no gcd until an entry is written.
// What elimination_update would have written is then known from the value alone, except for
// the sign of its denominator: that is the product of the signs of the pivot's numerator and
// of the three denominators the update multiplies, which are followed here step by step. A
// repair adds the members themselves, so it writes out those of the two rows it adds.
#include "elimination.h"

#include "scaled_rows.h"

#include <array>
#include <cstdint>

namespace {

class SteppedForm {
  public:
    SteppedForm(FractionMatrix& matrix, std::size_t rows, std::size_t columns)
        : matrix_(matrix), values_(matrix, rows, columns), rows_(rows), columns_(columns) {
        for (std::size_t i = 1; i <= rows; ++i)
            for (std::size_t j = 1; j <= columns; ++j)
                denominator_sign(i, j) = static_cast<std::int8_t>(sgn(matrix.at(i, j).denominator));
    }

    UpdatedRows run() {
        std::size_t k = 1;
        for (; k < rows_ && k <= columns_; ++k) {
            if (values_.is_zero(k, k)) {
                const std::size_t r = values_.first_row_with_entry(k, k + 1);
                if (r == 0) {
                    write_row(k);
                    continue;
                }
                repair(k, r);
            }
            write_row(k);
            for (std::size_t i = k + 1; i <= rows_; ++i)
                eliminate(k, i);
        }
        for (; k <= rows_; ++k)
            write_row(k);
        return written_by_updates_;
    }

  private:
    // The members the step-by-step elimination holds at (i, j) now.
    Fraction members(std::size_t i, std::size_t j) const {
        if (!updated_[i])
            return matrix_.at(i, j);
        Fraction f = values_.lowest_terms(i, j);
        if (denominator_sign(i, j) < 0) {
            f.numerator = -f.numerator;
            f.denominator = -f.denominator;
        }
        return f;
    }

    void write_row(std::size_t i) {
        if (!updated_[i])
            return;
        for (std::size_t j = 1; j <= columns_; ++j)
            matrix_.at(i, j) = members(i, j);
        updated_[i] = false;
        written_by_updates_[i] = true;
    }

    void repair(std::size_t k, std::size_t r) {
        for (std::size_t j = 1; j <= columns_; ++j) {
            matrix_.at(k, j) = add_fraction_unreduced(members(k, j), members(r, j));
            denominator_sign(k, j) = static_cast<std::int8_t>(sgn(matrix_.at(k, j).denominator));
        }
        updated_[k] = false;
        values_.add_row(k, r);
    }

    // Row i after elimination_update with the pivot (k, k), in every column: 0/1 where the
    // value is 0, otherwise a denominator signed as the products of the pivot's numerator
    // and the denominators of t, p and b.
    void eliminate(std::size_t k, std::size_t i) {
        const int pivot_numerator_sign = sgn(matrix_.at(k, k).numerator);
        const int b_denominator_sign = denominator_sign(i, k);
        values_.eliminate(k, k, i);
        updated_[i] = true;
        for (std::size_t j = 1; j <= columns_; ++j) {
            denominator_sign(i, j) = static_cast<std::int8_t>(
                values_.is_zero(i, j) ? 1
                                      : pivot_numerator_sign * denominator_sign(i, j) *
                                            denominator_sign(k, j) * b_denominator_sign);
        }
    }

    std::int8_t denominator_sign(std::size_t i, std::size_t j) const {
        return denominator_signs_[i - 1][j - 1];
    }
    std::int8_t& denominator_sign(std::size_t i, std::size_t j) {
        return denominator_signs_[i - 1][j - 1];
    }

    FractionMatrix& matrix_;
    ScaledRows values_;
    std::size_t rows_, columns_;
    // The rows whose last change was an update: they are held in values_ until they are
    // written to matrix_. Updates and repairs rewrite whole rows.
    UpdatedRows updated_, written_by_updates_;
    std::array<std::array<std::int8_t, max_order>, max_order> denominator_signs_{};
};

} // namespace

UpdatedRows eliminate_matrix(FractionMatrix& matrix, std::size_t rows, std::size_t columns) {
    return SteppedForm(matrix, rows, columns).run();
}
