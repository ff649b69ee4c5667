#include "matrix_reader.h"

#include "gbk_rule.h"

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// What an input method types in full-width mode: the digits, the solidus, the hyphen-minus,
// the full stop and the ideographic space, read as their ASCII forms; 0 for every other pair.
char ascii_form(unsigned char lead, unsigned char trail) {
    if (lead == 0xA1)
        return trail == 0xA1 ? ' ' : 0;
    if (lead != 0xA3)
        return 0;
    if (trail >= 0xB0 && trail <= 0xB9)
        return static_cast<char>('0' + (trail - 0xB0));
    return trail == 0xAF ? '/' : trail == 0xAD ? '-' : trail == 0xAE ? '.' : 0;
}

bool is_used_byte(char c) {
    return is_digit(c) || c == '-' || c == '/' || c == '.' || c == ' ' || c == '\r';
}

// Hands each character the reader acts on to `use`, as its byte and its place in the text.
template <class Use> void for_each_character(std::string_view text, Use use) {
    for (std::size_t at = 0; at < text.size();) {
        const ReadCharacter character = read_character(text, at);
        if (character.byte != 0)
            use(character.byte, at);
        at += character.length;
    }
}

mpz_class power_of_ten(std::size_t exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

// A number as read: its digits as an integer, and how many of them came after a decimal point.
struct DecimalNumber {
    mpz_class digits;
    std::size_t decimals;
};

// The digits read since the last store. A minus sign met in numerator mode makes the digits
// after it subtract, so the value is head * 10^|tail| - tail; the digits are kept as text and
// converted once per store, which keeps a reading linear in the length of the text. A decimal
// point makes the digits after it decimals; a second point in one number is skipped.
class Accumulator {
  public:
    void add_digit(char digit, bool subtracting) {
        (subtracting ? tail_ : head_) += digit;
        if (after_point_)
            ++decimals_;
    }
    void add_point() { after_point_ = true; }
    bool is_zero() const {
        return head_.find_first_not_of('0') == std::string::npos &&
               tail_.find_first_not_of('0') == std::string::npos;
    }
    DecimalNumber take() {
        DecimalNumber number{digits_value(head_), decimals_};
        if (!tail_.empty())
            number.digits = number.digits * power_of_ten(tail_.size()) - digits_value(tail_);
        head_.clear();
        tail_.clear();
        after_point_ = false;
        decimals_ = 0;
        return number;
    }

  private:
    static mpz_class digits_value(const std::string& digits) {
        return digits.empty() ? mpz_class(0) : mpz_class(digits, 10);
    }
    std::string head_;
    std::string tail_;
    bool after_point_ = false;
    std::size_t decimals_ = 0;
};

enum class Mode { numerator, negative_numerator, denominator };

class Reader {
  public:
    // With `row_breaks`, the place of every carriage return that ends a row is kept there.
    explicit Reader(std::vector<std::size_t>* row_breaks = nullptr) : row_breaks_(row_breaks) {}

    MatrixReading read(std::string_view text) {
        for_each_character(text, [this](char c, std::size_t at) {
            at_ = at;
            step(c);
        });
        // Lines after the last one with an entry are not rows: a final line break adds none.
        result_.rows = last_row_stored_;
        if (row_breaks_ != nullptr)
            row_breaks_->resize(result_.rows - 1);
        if (result_.rows > max_order)
            result_.exceeds_grid = true;
        return std::move(result_);
    }

  private:
    void step(char c) {
        if (is_digit(c)) {
            accumulator_.add_digit(c, mode_ == Mode::negative_numerator);
            if (mode_ != Mode::denominator)
                pending_ = true;
        } else if (c == '-') {
            if (mode_ == Mode::numerator)
                mode_ = Mode::negative_numerator;
        } else if (c == '.') {
            accumulator_.add_point();
        } else if (c == '/') {
            if (mode_ != Mode::denominator) {
                store_numerator();
                mode_ = Mode::denominator;
            }
        } else if (c == ' ') {
            if (mode_ == Mode::denominator || pending_) {
                store_current();
                ++column_;
                mode_ = Mode::numerator;
            }
        } else if (c == '\r') {
            carriage_return();
        }
    }

    void carriage_return() {
        switch (mode_) {
        case Mode::numerator:
        case Mode::negative_numerator:
            if (pending_)
                store_numerator();
            else if (mode_ == Mode::negative_numerator)
                return; // a lone minus sign keeps waiting for its digits
            break;
        case Mode::denominator:
            if (accumulator_.is_zero())
                return; // a denominator still without a value does not end the line
            store_denominator();
            break;
        }
        next_row();
    }

    void store_current() {
        if (mode_ == Mode::denominator)
            store_denominator();
        else
            store_numerator();
    }

    // A decimal point without digits after it goes with its line.
    void next_row() {
        if (row_breaks_ != nullptr)
            row_breaks_->push_back(at_);
        ++row_;
        column_ = 1;
        mode_ = Mode::numerator;
        accumulator_ = Accumulator();
    }

    Fraction* cell() {
        last_row_stored_ = row_;
        if (row_ > max_order || column_ > max_order) {
            result_.exceeds_grid = true;
            return nullptr;
        }
        return &result_.matrix.at(row_, column_);
    }

    // A numerator with decimals is over their power of ten (an entry starts as n/1, and each
    // is stored once); the denominator that may follow multiplies it: a/10^p over b/10^q is
    // a * 10^q / (b * 10^p).
    void store_numerator() {
        DecimalNumber number = accumulator_.take();
        pending_ = false;
        if (Fraction* f = cell()) {
            f->numerator = std::move(number.digits);
            if (number.decimals > 0)
                f->denominator = power_of_ten(number.decimals);
        }
    }

    void store_denominator() {
        const DecimalNumber number = accumulator_.take();
        if (Fraction* f = cell()) {
            if (number.decimals > 0)
                f->numerator *= power_of_ten(number.decimals);
            f->denominator *= number.digits;
        }
    }

    MatrixReading result_;
    Accumulator accumulator_;
    std::size_t row_ = 1;
    std::size_t last_row_stored_ = 1;
    std::size_t column_ = 1;
    Mode mode_ = Mode::numerator;
    bool pending_ = false;
    std::vector<std::size_t>* row_breaks_;
    std::size_t at_ = 0;
};

std::size_t count_entries_of_single_row(std::string_view text) {
    std::size_t count = 0;
    bool after_digit = false;
    for_each_character(text, [&](char c, std::size_t) {
        if (is_digit(c)) {
            after_digit = true;
        } else if (c == ' ' && after_digit) {
            ++count;
            after_digit = false;
        }
    });
    return count;
}

std::size_t count_digit_runs_of_first_line(std::string_view text) {
    std::size_t count = 0;
    bool in_run = false;
    for_each_character(text.substr(0, text.find('\r')), [&](char c, std::size_t) {
        if (is_digit(c) && !in_run) {
            ++count;
            in_run = true;
        } else if (c == ' ') {
            in_run = false;
        }
    });
    return count;
}

} // namespace

ReadCharacter read_character(std::string_view text, std::size_t at) {
    const std::size_t length = gbk_character_length(text, at);
    const char byte = length == 2 ? ascii_form(static_cast<unsigned char>(text[at]),
                                               static_cast<unsigned char>(text[at + 1]))
                                  : text[at];
    return {length, is_used_byte(byte) ? byte : '\0'};
}

std::string working_text(std::string_view edit_text) {
    std::string text(edit_text);
    text += "  ";
    return text;
}

MatrixReading read_matrix_text(std::string_view working_text) {
    return Reader().read(working_text);
}

std::vector<std::size_t> row_breaks(std::string_view working_text) {
    std::vector<std::size_t> breaks;
    Reader(&breaks).read(working_text);
    return breaks;
}

std::size_t count_columns(std::string_view working_text, std::size_t rows) {
    return rows == 1 ? count_entries_of_single_row(working_text)
                     : count_digit_runs_of_first_line(working_text);
}

BoxReading read_box(std::string_view edit_text) {
    const std::string text = working_text(edit_text);
    MatrixReading reading = read_matrix_text(text);
    const std::size_t columns = count_columns(text, reading.rows);
    return {std::move(reading), columns};
}
