#include "reference_reader.h"

#include <map>
#include <string>

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The text as the grammar sees it: GBK split into characters from the start (a lead byte
// 0x81-0xFE with a trail byte 0x40-0xFE, not 0x7F, is one character), each full-width digit,
// solidus, hyphen-minus, full stop and ideographic space replaced by its ASCII form, other pairs
// dropped.
std::string grammar_bytes(std::string_view text) {
    static const std::map<std::string, char, std::less<>> full_width = {
        {"\xA3\xB0", '0'}, {"\xA3\xB1", '1'}, {"\xA3\xB2", '2'}, {"\xA3\xB3", '3'},
        {"\xA3\xB4", '4'}, {"\xA3\xB5", '5'}, {"\xA3\xB6", '6'}, {"\xA3\xB7", '7'},
        {"\xA3\xB8", '8'}, {"\xA3\xB9", '9'}, {"\xA3\xAF", '/'}, {"\xA3\xAD", '-'},
        {"\xA3\xAE", '.'}, {"\xA1\xA1", ' '}};
    std::string bytes;
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned lead = static_cast<unsigned char>(text[i]);
        const unsigned trail = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        const bool pair =
            lead >= 0x81 && lead <= 0xFE && trail >= 0x40 && trail <= 0xFE && trail != 0x7F;
        if (!pair) {
            bytes += text[i++];
            continue;
        }
        if (const auto found = full_width.find(text.substr(i, 2)); found != full_width.end())
            bytes += found->second;
        i += 2;
    }
    return bytes;
}

enum class Mode { numerator, negative_numerator, denominator };

mpz_class ten_to(std::size_t exponent) {
    mpz_class power = 1;
    for (std::size_t i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

struct ReaderState {
    ReferenceReading reading;
    Mode mode = Mode::numerator;
    mpz_class accumulator = 0;
    bool pending = false;
    bool after_point = false;
    std::size_t decimals = 0;           // digits read after the point since the last store
    std::size_t numerator_decimals = 0; // of the entry's numerator
    std::size_t row = 1;
    std::size_t column = 1;
    std::size_t last_row_stored = 1;

    // A numerator of value a/10^p, then a denominator of value b/10^q, make the entry
    // (a/10^p) / (b/10^q).
    void store(bool numerator) {
        last_row_stored = row;
        if (row > grid_order || column > grid_order) {
            reading.outside_grid = true;
        } else {
            ReferenceEntry& entry = reading.grid[row - 1][column - 1];
            if (numerator) {
                entry.set(true, accumulator);
                entry.set(false, ten_to(decimals));
                numerator_decimals = decimals;
            } else {
                entry.set(true, entry.numerator() * ten_to(decimals));
                entry.set(false, accumulator * ten_to(numerator_decimals));
            }
        }
        accumulator = 0;
        forget_point();
        if (numerator)
            pending = false;
    }
    void forget_point() {
        after_point = false;
        decimals = 0;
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
        // The flag tells a typed zero from no denominator at all: "1/ " stores 0 here, while "1 "
        // leaves the implied 1.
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
            // Building an mpq_class from two integers does not reduce it, and GMP's arithmetic and
            // comparisons need canonical form, so 2/4 has to become 1/2.
            m[r - 1][c - 1] = mpq_class(entry(r, c).numerator(), entry(r, c).denominator());
            m[r - 1][c - 1].canonicalize();
        }
    return m;
}

ReferenceReading reference_read(std::string_view working_text) {
    ReaderState s;
    for (const char c : grammar_bytes(working_text)) {
        const bool in_numerator = s.mode != Mode::denominator;
        if (is_digit(c)) {
            s.accumulator *= 10;
            if (s.mode == Mode::negative_numerator)
                s.accumulator -= c - '0';
            else
                s.accumulator += c - '0';
            s.pending = s.pending || in_numerator;
            if (s.after_point)
                ++s.decimals;
        } else if (c == '.') {
            s.after_point = true;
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
            ++s.row; // an empty row: nothing to store, and a point goes with its line
            s.column = 1;
            s.forget_point();
        }
    }
    s.reading.rows = s.last_row_stored; // lines after the last entry are no rows
    if (s.reading.rows > grid_order)
        s.reading.outside_grid = true;
    return s.reading;
}

std::size_t reference_count_columns(std::string_view text, std::size_t rows) {
    const std::string working_text = grammar_bytes(text);
    std::size_t count = 0;
    if (rows == 1) {
        // Each blank that follows a digit, with only other bytes between, ends one entry.
        std::size_t last_digit = std::string_view::npos;
        // "1 23 4" counts 2, as no blank follows the 4.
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
    const std::string first_line = working_text.substr(0, working_text.find('\r'));
    // A run starts at a digit whose nearest earlier blank-or-digit byte is a blank or absent.
    char previous_marker = ' ';
    // A slash leaves the marker alone, so "1/2 3" counts 2: the digit 2 continues the run begun by
    // the 1. Unlike the one-row count, the last run needs no blank after it.
    for (const char c : first_line) {
        if (is_digit(c) && previous_marker == ' ')
            ++count;
        if (is_digit(c) || c == ' ')
            previous_marker = c;
    }
    return count;
}
