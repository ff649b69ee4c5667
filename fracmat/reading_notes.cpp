#include "reading_notes.h"

#include "code_page.h"
#include "matrix_reader.h"

#include <algorithm>
#include <cstdio>

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// A carriage return ends a line, with the line feed after it if there is one; a line feed
// alone ends one too.
class LineNumbers {
  public:
    explicit LineNumbers(std::string_view text) {
        // Offsets are pushed in ascending order, which the binary search in line_of needs. For CR
        // LF only the line feed is recorded, so the pair counts once.
        for (std::size_t at = 0; at < text.size(); ++at)
            if (text[at] == '\n' ||
                (text[at] == '\r' && (at + 1 == text.size() || text[at + 1] != '\n')))
                ends_.push_back(at);
    }
    std::size_t line_of(std::size_t at) const {
        return 1 + static_cast<std::size_t>(std::lower_bound(ends_.begin(), ends_.end(), at) -
                                            ends_.begin());
    }

  private:
    std::vector<std::size_t> ends_;
};

// GBK as UTF-8, with control characters written out so that a tab shows.
std::string shown(std::string_view gbk) {
    const bool ascii = std::all_of(gbk.begin(), gbk.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    std::string text;
    for (char c : ascii ? std::string(gbk) : gbk_to_utf8(gbk)) {
        // Made unsigned so that UTF-8 bytes from 0x80 up do not compare as negative and get
        // escaped as control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\t') {
            text += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            text += escape;
        } else {
            text += c;
        }
    }
    return text;
}

// One entry of the text, as split where the reader splits (blanks and line breaks).
struct ScannedEntry {
    std::size_t start;
    std::string_view text;
    std::string read_as;                        // the characters the reader acts on, ASCII
    std::vector<std::string_view> skipped_runs; // skipped between two digits, each text once
};

// The entries of the text, each told to `note_entry`.
class EntryScanner {
  public:
    explicit EntryScanner(std::string_view text) : text_(text) {}

    // Walks the text once, character by character. A separator closes the entry, a character whose
    // byte is 0 opens or extends a skipped run, and any other is kept in `read_as_`, closing the
    // open run.
    template <class Note> void find(Note note_entry) {
        for (std::size_t at = 0; at < text_.size();) {
            const ReadCharacter character = read_character(text_, at);
            const char byte = character.byte;
            if (byte == ' ' || byte == '\r' || text_[at] == '\n') {
                end_entry(at, note_entry);
                start_ = at + character.length;
            } else if (byte == 0) {
                if (run_start_ == npos)
                    run_start_ = at;
            } else {
                close_run(at);
                if (is_digit(byte)) {
                    // Runs count only with a digit on both sides. In "1.5." the first point is the
                    // run from 1 to 2, which moves to `between_` at the 5; the last point meets no
                    // further digit and is dropped. Runs before the first digit are cleared here
                    // without being kept.
                    if (seen_digit_)
                        between_.insert(between_.end(), runs_.begin(), runs_.end());
                    runs_.clear();
                    seen_digit_ = true;
                }
                read_as_ += byte;
            }
            at += character.length;
        }
        // The last entry has no separator after it, so the end of the text closes it.
        end_entry(text_.size(), note_entry);
    }

  private:
    static constexpr std::size_t npos = std::string_view::npos;
    struct Run {
        std::size_t start, end;
    };

    void close_run(std::size_t at) {
        if (run_start_ != npos)
            runs_.push_back({run_start_, at});
        run_start_ = npos;
    }

    template <class Note> void end_entry(std::size_t at, Note note_entry) {
        if (at > start_) {
            ScannedEntry entry{start_, text_.substr(start_, at - start_), read_as_, {}};
            for (const Run& run : between_) {
                const std::string_view text = text_.substr(run.start, run.end - run.start);
                if (std::find(entry.skipped_runs.begin(), entry.skipped_runs.end(), text) ==
                    entry.skipped_runs.end())
                    entry.skipped_runs.push_back(text);
            }
            note_entry(entry);
        }
        between_.clear();
        runs_.clear();
        run_start_ = npos;
        seen_digit_ = false;
        read_as_.clear();
    }

    std::string_view text_;
    std::size_t start_ = 0;        // of the entry
    std::size_t run_start_ = npos; // of the skipped characters being passed
    std::vector<Run> runs_;        // skipped since the last digit
    std::vector<Run> between_;     // skipped between two digits
    bool seen_digit_ = false;
    std::string read_as_; // the entry as the reader takes it
};

std::string skipped_note(const ScannedEntry& entry) {
    const std::vector<std::string_view>& skipped = entry.skipped_runs;
    std::string text;
    for (std::string_view run : skipped)
        text += (text.empty() ? "'" : ", '") + shown(run) + "'";
    text += skipped.size() == 1 && read_character(skipped[0], 0).length == skipped[0].size()
                ? " between digits is skipped: "
                : " between digits are skipped: ";
    return text + shown(entry.text) + " reads as " + entry.read_as;
}

// What the reader makes of an entry's signs that its writer probably did not mean, or
// nullptr: the grammar reads these without a word.
const char* lenient_sign_reading(std::string_view read_as) {
    const std::size_t slash = read_as.find('/');
    if (slash != std::string_view::npos && read_as.find('/', slash + 1) != std::string_view::npos)
        return "a second '/' in an entry is skipped";
    const std::string_view numerator = read_as.substr(0, slash);
    const std::string_view denominator =
        slash == std::string_view::npos ? std::string_view() : read_as.substr(slash + 1);
    const std::size_t number_start = numerator.find_first_not_of('-');
    if (number_start != std::string_view::npos &&
        numerator.find('-', number_start) != std::string_view::npos)
        return "a minus sign inside a number subtracts the digits after it";
    if (denominator.find('-') != std::string_view::npos)
        return "a minus sign in a denominator is skipped";
    if (std::count(numerator.begin(), numerator.end(), '.') > 1 ||
        std::count(denominator.begin(), denominator.end(), '.') > 1)
        return "a second decimal point in a number is skipped";
    return nullptr;
}

// The value the reader gives an entry on its own, in lowest terms.
std::string value_read(std::string_view entry) {
    const Fraction read = read_matrix_text(working_text(entry)).matrix.at(1, 1);
    if (read.denominator == 0)
        return read.numerator.get_str() + "/0";
    mpq_class value(read.numerator, read.denominator);
    value.canonicalize();
    return value.get_str();
}

bool has_digit(std::string_view text) {
    // Advances by whole characters, so the second byte of a double-byte character is not tested by
    // itself.
    for (std::size_t at = 0; at < text.size(); at += read_character(text, at).length)
        if (is_digit(read_character(text, at).byte))
            return true;
    return false;
}

// True for an empty text as well, which is how a row with nothing between its breaks is told from
// one holding other characters.
bool is_blank(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); at += read_character(text, at).length) {
        const ReadCharacter character = read_character(text, at);
        if (character.byte != ' ' && character.byte != '\r' && text[at] != '\n')
            return false;
    }
    return true;
}

} // namespace

std::vector<ReadingNote> reading_notes(std::string_view edit_text) {
    const LineNumbers lines(edit_text);
    std::vector<std::pair<std::size_t, ReadingNote>> notes; // by place in the text
    EntryScanner(edit_text).find([&](const ScannedEntry& entry) {
        const std::size_t line = lines.line_of(entry.start);
        if (!entry.skipped_runs.empty())
            notes.push_back({entry.start, {line, skipped_note(entry)}});
        if (const char* reading = lenient_sign_reading(entry.read_as))
            notes.push_back({entry.start,
                             {line, std::string(reading) + ": " + shown(entry.text) + " reads as " +
                                        value_read(entry.text)}});
    });
    // A row whose text holds no digit is a row of zeros; one text alone is one row, and says
    // nothing. Lines after the last row are no rows, and say nothing either.
    const std::vector<std::size_t> breaks = row_breaks(working_text(edit_text));
    for (std::size_t row = 0; !breaks.empty() && row <= breaks.size(); ++row) {
        std::size_t start = row == 0 ? 0 : breaks[row - 1] + 1;
        if (row > 0 && start < edit_text.size() && edit_text[start] == '\n')
            ++start;
        const std::size_t end = row < breaks.size() ? breaks[row] : edit_text.size();
        const std::string_view text = edit_text.substr(start, end - start);
        if (!has_digit(text))
            notes.push_back({start,
                             {lines.line_of(start),
                              is_blank(text) ? "an empty line adds a row of zeros"
                                             : "a line without numbers adds a row of zeros"}});
    }
    std::stable_sort(notes.begin(), notes.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ReadingNote> ordered;
    for (auto& [at, note] : notes)
        ordered.push_back(std::move(note));
    return ordered;
}

std::string matrix_size_text(std::string_view edit_text) {
    const std::string text = working_text(edit_text);
    // The row count has to be read first, because counting the columns takes it as an argument.
    const std::size_t rows = read_matrix_text(text).rows;
    return std::to_string(rows) + " x " + std::to_string(count_columns(text, rows));
}
