/*
 * Splits a shown result into entries and turns each into an exact rational, failing the run
 * through require() on a malformed line or number. take_shown_rows consumes the rows and leaves
 * the caller's view at whatever follows them, so the rest can be checked next. shown_value and
 * is_reduced then work on one entry at a time.
 */
#include "shown_text.h"

#include "fuzz_checks.h"

namespace {

bool is_integer_text(std::string_view s) {
    if (s.starts_with('-'))
        s.remove_prefix(1);
    // The emptiness test comes after the sign is removed, so "-" alone is rejected as well as "".
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

ShownRow shown_row(std::string_view line, std::size_t columns) {
    ShownRow row;
    while (!line.empty()) {
        // Two blanks in a row give an empty entry, which passes here if the count fits and fails
        // only in shown_value.
        const std::size_t blank = line.find(' ');
        require(blank != std::string_view::npos, "every entry is followed by a blank");
        row.emplace_back(line.substr(0, blank));
        line.remove_prefix(blank + 1);
    }
    require(row.size() == columns, "a row shows one entry per column");
    return row;
}

} // namespace

std::vector<ShownRow> take_shown_rows(std::string_view& text, std::size_t rows,
                                      std::size_t columns) {
    std::vector<ShownRow> shown;
    for (std::size_t r = 0; r < rows; ++r) {
        const std::size_t end = text.find('\n');
        require(end != std::string_view::npos, "every row ends with a line feed");
        shown.push_back(shown_row(text.substr(0, end), columns));
        text.remove_prefix(end + 1);
    }
    return shown;
}

mpq_class shown_value(std::string_view entry) {
    const std::size_t slash = entry.find('/');
    // Without a slash the position is npos, and substr then takes the whole entry.
    const std::string_view numerator = entry.substr(0, slash);
    require(is_integer_text(numerator), "an entry's numerator is a decimal integer");
    if (slash == std::string_view::npos)
        return mpq_class{mpz_class{std::string(numerator)}};
    const std::string_view denominator = entry.substr(slash + 1);
    require(is_integer_text(denominator), "an entry's denominator is a decimal integer");
    const mpz_class d{std::string(denominator)};
    require(d != 0, "no entry shows a zero denominator");
    mpq_class value{mpz_class{std::string(numerator)}, d};
    // Moves the sign to the numerator and reduces, so that equal values compare equal: 2/-4
    // becomes -1/2.
    value.canonicalize();
    return value;
}

bool is_reduced(std::string_view entry) {
    // GMP prints a canonical value without a denominator of 1, so "4/1" fails against "4", as
    // "2/4" does against "1/2".
    return shown_value(entry).get_str() == entry;
}
