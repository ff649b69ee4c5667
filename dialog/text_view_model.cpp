/*
 * Keeps a text as one UTF-16 string and works out lines, character places, selection and caret
 * over it. `set_text` finds where each line starts, and `lay_out` sums the character widths into x
 * positions per line; both must match the text before anything asks for a place. Mouse points,
 * keys and indexes all become line and column positions, checked against those two tables. The
 * selection is just the span between anchor and caret, in either order.
 */
#include "text_view_model.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace {

bool is_digit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool is_blank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\u3000';
}

// What a double click takes together: a number's characters, blanks, or other text.
enum class WordKind { number, blank, other };

// A '-' is a sign where a digit follows and nothing of a number comes before it.
bool is_sign(std::u16string_view line, std::size_t at) {
    return line[at] == u'-' && at + 1 < line.size() && is_digit(line[at + 1]) &&
           (at == 0 || !(is_digit(line[at - 1]) || line[at - 1] == u'.' || line[at - 1] == u'/'));
}

// A '-' is judged by its neighbours, so this needs the whole line and not just the character.
WordKind kind_at(std::u16string_view line, std::size_t at) {
    const char16_t c = line[at];
    if (is_digit(c) || c == u'/' || c == u'.' || is_sign(line, at))
        return WordKind::number;
    return is_blank(c) ? WordKind::blank : WordKind::other;
}

} // namespace

// Grows from one character both ways while the kind stays the same. In `r2-3r1`, column 3 is on
// the `3`: the '-' before it follows a digit and so is other text, the `r` after it too, which
// gives {3, 4}.
std::pair<std::size_t, std::size_t> word_at(std::u16string_view line, std::size_t column) {
    if (line.empty())
        return {0, 0};
    // The character the pointer is on: the one after the boundary, or before it at a word's end.
    std::size_t on = std::min(column, line.size() - 1);
    // A boundary at a word's end counts as the word: in `ab cd`, column 2 is on the blank, steps
    // back to `b` and gives {0, 2}.
    if (on > 0 && kind_at(line, on) == WordKind::blank && kind_at(line, on - 1) != WordKind::blank)
        --on;
    const WordKind kind = kind_at(line, on);
    std::size_t first = on, last = on + 1;
    while (first > 0 && kind_at(line, first - 1) == kind)
        --first;
    while (last < line.size() && kind_at(line, last) == kind)
        ++last;
    return {first, last};
}

TextViewModel::Width TextViewModel::in_gbk_columns(double column) {
    return [column](char16_t c) { return c < 0x80 ? column : 2 * column; };
}

void TextViewModel::set_text(std::u16string text, const Width& measure) {
    text_ = std::move(text);
    starts_.assign(1, 0);
    for (std::size_t at = text_.find(u'\n'); at != std::u16string::npos;
         at = text_.find(u'\n', at + 1))
        starts_.push_back(at + 1);
    anchor_ = caret_ = {};
    lay_out(measure);
}

namespace {

// Each character measured once: a result holds a dozen different ones, a megabyte of them.
class CachedWidths {
  public:
    // Keeps only a reference, so `measure` must outlive this object. A width of -1 means not
    // measured yet.
    explicit CachedWidths(const TextViewModel::Width& measure) : measure_(measure) {
        ascii_.fill(-1);
    }
    float operator()(char16_t c) {
        float& width = c < ascii_.size() ? ascii_[c] : others_.try_emplace(c, -1).first->second;
        if (width < 0)
            width = static_cast<float>(measure_(c));
        return width;
    }

  private:
    const TextViewModel::Width& measure_;
    std::array<float, 128> ascii_;
    std::unordered_map<char16_t, float> others_;
};

} // namespace

void TextViewModel::lay_out(const Width& measure) {
    CachedWidths width_of(measure);
    x_.assign(starts_.size(), {});
    widest_ = 0;
    for (std::size_t index = 0; index < starts_.size(); ++index) {
        const std::u16string_view characters = line(index);
        std::vector<float>& x = x_[index];
        // One entry more than characters, so an empty line still has its 0 and `size() - 1` is a
        // line's last column throughout. Widths 8 and 16 give {0, 8, 24}.
        x.resize(characters.size() + 1);
        float at = 0;
        for (std::size_t i = 0; i < characters.size(); ++i) {
            x[i] = at;
            at += width_of(characters[i]);
        }
        x.back() = at;
        widest_ = std::max(widest_, static_cast<double>(at));
    }
}

std::u16string_view TextViewModel::line(std::size_t index) const {
    const std::size_t start = starts_[index];
    std::size_t end = index + 1 < starts_.size() ? starts_[index + 1] - 1 : text_.size();
    if (end > start && text_[end - 1] == u'\r' && index + 1 < starts_.size())
        --end;
    // The view points into `text_` and is good only until the text is replaced.
    return std::u16string_view(text_).substr(start, end - start);
}

std::pair<std::size_t, std::size_t> TextViewModel::selection() const {
    // `std::minmax` gives references to the two temporaries here; they are copied into the
    // returned pair before those end. Holding the result in an `auto` variable first would leave
    // it dangling.
    return std::minmax(index_of(anchor_), index_of(caret_));
}

std::pair<std::size_t, std::size_t> TextViewModel::selected_columns(std::size_t line) const {
    const auto [first, last] = std::minmax(anchor_, caret_);
    if (line < first.line || line > last.line || first == last)
        return {0, 0};
    return {line == first.line ? first.column : 0,
            line == last.line ? last.column : x_[line].size() - 1};
}

std::u16string TextViewModel::selected_text() const {
    // Cut from the text itself, so line breaks inside the selection come out as they were given,
    // '\r' included.
    const auto [first, last] = selection();
    return text_.substr(first, last - first);
}

std::size_t TextViewModel::index_of(TextPosition position) const {
    return starts_[position.line] + position.column;
}

TextPosition TextViewModel::position_of(std::size_t index) const {
    index = std::min(index, text_.size());
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), index);
    const auto line = static_cast<std::size_t>(after - starts_.begin() - 1);
    return {line, std::min(index - starts_[line], x_[line].size() - 1)};
}

namespace {

// The boundary of a line's characters nearest to x.
std::size_t column_at(const std::vector<float>& x, double at) {
    const auto after = std::lower_bound(x.begin(), x.end(), at);
    auto column = static_cast<std::size_t>(after - x.begin());
    // With {0, 8, 24}, 15 is 7 from 8 and 9 from 24, so column 1; at 16, halfway, the right one
    // wins. Past the end is tested first, as `x[column]` would then be out of range.
    if (after == x.end() || (column > 0 && at - x[column - 1] < x[column] - at))
        --column;
    return column;
}

} // namespace

TextPosition TextViewModel::position_at(double x, double y) const {
    const double row = y / line_height_;
    // A point above the text is caught before the cast, because a negative value has no unsigned
    // counterpart.
    const std::size_t line =
        row < 0 ? 0 : std::min(static_cast<std::size_t>(row), line_count() - 1);
    return {line, column_at(x_[line], x)};
}

void TextViewModel::select(std::size_t anchor, std::size_t caret) {
    anchor_ = position_of(anchor);
    caret_ = position_of(caret);
}

void TextViewModel::select_all() {
    anchor_ = {};
    caret_ = position_of(text_.size());
}

void TextViewModel::move_caret(TextPosition to, bool extend) {
    // The line is clamped first, as the column's limit depends on it. `press` and `showing_caret`
    // index `x_` with the caret unchecked and rely on this.
    to.line = std::min(to.line, line_count() - 1);
    to.column = std::min(to.column, x_[to.line].size() - 1);
    caret_ = to;
    if (!extend)
        anchor_ = to;
}

void TextViewModel::press(TextKey key, bool shift, bool control, std::size_t lines_in_sight) {
    const std::size_t last_line = line_count() - 1;
    const std::size_t page = std::max<std::size_t>(1, lines_in_sight);
    const double x = x_[caret_.line][caret_.column];
    // Up and down keep the caret's x as near as the line allows.
    const auto on_line = [&](std::size_t line) {
        return TextPosition{line, column_at(x_[line], x)};
    };
    TextPosition to = caret_;
    switch (key) {
    case TextKey::left: // over a line break to the end of the line before
        if (caret_.column > 0)
            --to.column;
        else if (caret_.line > 0)
            to = {caret_.line - 1, x_[caret_.line - 1].size() - 1};
        break;
    case TextKey::right:
        if (caret_.column + 1 < x_[caret_.line].size())
            ++to.column;
        else if (caret_.line < last_line)
            to = {caret_.line + 1, 0};
        break;
    case TextKey::up:
        // Subtracting at most the line number itself keeps the unsigned result from wrapping on
        // the first line; page up does the same.
        to = on_line(caret_.line - std::min<std::size_t>(caret_.line, 1));
        break;
    case TextKey::down:
        to = on_line(std::min(last_line, caret_.line + 1));
        break;
    case TextKey::page_up:
        to = on_line(caret_.line - std::min(caret_.line, page));
        break;
    case TextKey::page_down:
        to = on_line(std::min(last_line, caret_.line + page));
        break;
    case TextKey::home:
        to = {control ? 0 : caret_.line, 0};
        break;
    case TextKey::end:
        to.line = control ? last_line : caret_.line;
        to.column = x_[to.line].size() - 1;
        break;
    }
    move_caret(to, shift);
}

void TextViewModel::select_word(TextPosition at) {
    // An empty line gives {0, 0}, which just puts the caret there.
    const auto [first, last] = word_at(line(at.line), at.column);
    anchor_ = {at.line, first};
    caret_ = {at.line, last};
}

TextSight TextViewModel::showing_caret(TextSight now) const {
    TextSight sight = now;
    const double x = x_[caret_.line][caret_.column];
    if (x < now.left)
        sight.left = std::max(0.0, x - now.width / 4);
    else if (x > now.left + now.width)
        sight.left = x - now.width * 3 / 4;
    const double top = static_cast<double>(caret_.line) * line_height_;
    if (top < now.top)
        sight.top = top;
    else if (top + line_height_ > now.top + now.height)
        sight.top = top + line_height_ - now.height;
    return sight;
}
