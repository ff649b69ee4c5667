#include "reference_reader.h"

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

enum class Mode { numerator, negative_numerator, denominator };

struct ReaderState {
    ReferenceReading reading;
    Mode mode = Mode::numerator;
    mpz_class accumulator = 0;
    bool pending = false;
    std::size_t row = 1;
    std::size_t column = 1;

    void store(bool numerator) {
        if (row > grid_order || column > grid_order)
            reading.outside_grid = true;
        else
            reading.grid[row - 1][column - 1].set(numerator, accumulator);
        accumulator = 0;
        if (numerator)
            pending = false;
    }
    void end_entry(bool numerator) {
        store(numerator);
        ++column;
        mode = Mode::numerator;
    }
    void end_row(bool numerator) {
        store(numerator);
        ++row;
        column = 1;
        mode = Mode::numerator;
    }
};

} // namespace

const mpz_class& ReferenceEntry::denominator() const {
    static const mpz_class one = 1;
    return denominator_set_ ? denominator_ : one;
}

void ReferenceEntry::set(bool numerator, const mpz_class& value) {
    if (numerator) {
        numerator_ = value;
    } else {
        denominator_ = value;
        denominator_set_ = true;
    }
}

bool ReferenceReading::has_zero_denominator(std::size_t rows_used, std::size_t columns_used) const {
    for (std::size_t r = 1; r <= rows_used; ++r)
        for (std::size_t c = 1; c <= columns_used; ++c)
            if (entry(r, c).denominator() == 0)
                return true;
    return false;
}

RationalMatrix ReferenceReading::values(std::size_t rows_used, std::size_t columns_used) const {
    RationalMatrix m(rows_used, std::vector<mpq_class>(columns_used));
    for (std::size_t r = 1; r <= rows_used; ++r)
        for (std::size_t c = 1; c <= columns_used; ++c) {
            m[r - 1][c - 1] = mpq_class(entry(r, c).numerator(), entry(r, c).denominator());
            m[r - 1][c - 1].canonicalize();
        }
    return m;
}

ReferenceReading reference_read(std::string_view working_text) {
    ReaderState s;
    for (const char c : working_text) {
        const bool in_numerator = s.mode != Mode::denominator;
        if (is_digit(c)) {
            s.accumulator *= 10;
            if (s.mode == Mode::negative_numerator)
                s.accumulator -= c - '0';
            else
                s.accumulator += c - '0';
            s.pending = s.pending || in_numerator;
        } else if (c == '-' && s.mode == Mode::numerator) {
            s.mode = Mode::negative_numerator;
        } else if (c == '/' && in_numerator) {
            s.store(true);
            s.mode = Mode::denominator;
        } else if (c == ' ' && !in_numerator) {
            s.end_entry(false);
        } else if (c == ' ' && s.pending) {
            s.end_entry(true);
        } else if (c == '\r' && !in_numerator && s.accumulator != 0) {
            s.end_row(false);
        } else if (c == '\r' && in_numerator && s.pending) {
            s.end_row(true);
        } else if (c == '\r' && s.mode == Mode::numerator) {
            ++s.row; // an empty row: nothing to store
            s.column = 1;
        }
    }
    s.reading.rows = s.row;
    if (s.row > grid_order)
        s.reading.outside_grid = true;
    return s.reading;
}

std::size_t reference_count_columns(std::string_view working_text, std::size_t rows) {
    std::size_t count = 0;
    if (rows == 1) {
        // Each blank that follows a digit, with only other bytes between, ends one entry.
        std::size_t last_digit = std::string_view::npos;
        for (std::size_t i = 0; i < working_text.size(); ++i) {
            if (is_digit(working_text[i]))
                last_digit = i;
            else if (working_text[i] == ' ' && last_digit != std::string_view::npos) {
                ++count;
                last_digit = std::string_view::npos;
            }
        }
        return count;
    }
    const std::string_view first_line = working_text.substr(0, working_text.find('\r'));
    // A run starts at a digit whose nearest earlier blank-or-digit byte is a blank or absent.
    char previous_marker = ' ';
    for (const char c : first_line) {
        if (is_digit(c) && previous_marker == ' ')
            ++count;
        if (is_digit(c) || c == ' ')
            previous_marker = c;
    }
    return count;
}
