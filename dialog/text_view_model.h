// What a read-only view of a long text knows and does, whatever draws it: the text and its
// lines, each character's place, the selection and the caret, and what the mouse and the keys
// do to them. The Qt and the Windows views draw it and hand it their events, so that the two
// behave alike.
//
// The view reads as a read-only edit box does, so that a number can be taken out with the
// keyboard alone: the arrows, Home, End and the page keys move a caret (Ctrl+Home and Ctrl+End
// to the ends of the text), Shift with them selects, and the view follows the caret. A click
// puts the caret, a drag or Shift+click selects, a double click selects the number or word
// there (`word_at`).
//
// The text is kept as given, in UTF-16: its lines end at each '\n', a '\r' before it belongs to
// no line, so that the Windows view keeps CR LF text and its indexes as an edit box does.
#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct TextPosition {
    std::size_t line = 0;
    std::size_t column = 0;
    auto operator<=>(const TextPosition&) const = default;
};

// The rectangle of the text in sight, in the text's pixels: scrolled by `left` and `top`.
struct TextSight {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

enum class TextKey { left, right, up, down, page_up, page_down, home, end };

// The columns of `line` that a double click at `column` selects, as [first, last): the number
// there, a fraction or a negative number whole (`-12/35`, `3.5`); a run of other text between
// blanks and numbers (`行列式的值为`, `r`); or the blanks. A '-' is a number's sign only where
// a digit follows and no digit, point or '/' comes before it, so that `r2-3r1` gives `2`, `-`,
// `3`: a row operation's minus is no sign, `(-1/3)` and ` -6/217` keep theirs.
std::pair<std::size_t, std::size_t> word_at(std::u16string_view line, std::size_t column);

class TextViewModel {
  public:
    using Width = std::function<double(char16_t)>;

    // The widths of a text aligned by blanks in GBK bytes, whatever the font's own advances:
    // an ASCII character one `column`, any other (two bytes in GBK) two, so that each
    // character stands at the column its bytes give it.
    static Width in_gbk_columns(double column);

    // Takes the text and places its characters, each as wide as `measure` says (asked once for
    // each different character); the selection is emptied and the caret put at the start.
    void set_text(std::u16string text, const Width& measure);
    // Places the characters again, as after a change of font; the selection stays.
    void lay_out(const Width& measure);
    void set_line_height(double height) { line_height_ = height; }

    const std::u16string& text() const { return text_; }
    std::size_t line_count() const { return starts_.size(); }
    std::u16string_view line(std::size_t index) const;
    // The x of each character of the line, from its left, and of its end.
    const std::vector<float>& offsets(std::size_t line) const { return x_[line]; }
    double line_height() const { return line_height_; }
    double widest() const { return widest_; }
    // The whole text's width and height, without margins.
    double height() const { return static_cast<double>(line_count()) * line_height_; }

    TextPosition anchor() const { return anchor_; }
    TextPosition caret() const { return caret_; }
    bool has_selection() const { return anchor_ != caret_; }
    // The selection as indexes into the text, first and last.
    std::pair<std::size_t, std::size_t> selection() const;
    // The selected columns of a line, as [first, last).
    std::pair<std::size_t, std::size_t> selected_columns(std::size_t line) const;
    std::u16string selected_text() const;

    std::size_t index_of(TextPosition position) const;
    // The position of an index into the text; one inside a line break is its line's end.
    TextPosition position_of(std::size_t index) const;
    // The character boundary nearest to a point of the text (its pixels, from its top left).
    TextPosition position_at(double x, double y) const;

    // From `anchor` to `caret`, indexes into the text (clamped to it), as EM_SETSEL selects.
    void select(std::size_t anchor, std::size_t caret);
    void select_all();
    // The caret to `to`; the selection follows it with `extend`, else it is emptied there.
    void move_caret(TextPosition to, bool extend);
    // The caret moved by a key; `lines_in_sight` is how far a page key goes, at least one line.
    void press(TextKey key, bool shift, bool control, std::size_t lines_in_sight);
    // A double click: the word there selected, the caret at its end.
    void select_word(TextPosition at);

    // Where to scroll so that the caret is in sight: `now` if it is, else moved as little as
    // it takes to show its line whole; sideways by a quarter of the width more, so that the
    // caret does not stay at the edge while it moves on.
    TextSight showing_caret(TextSight now) const;

  private:
    std::u16string text_;
    std::vector<std::size_t> starts_{0};     // where each line starts in text_
    std::vector<std::vector<float>> x_{{0}}; // per line: x before each character, and the end
    double widest_ = 0;
    double line_height_ = 1;
    TextPosition anchor_, caret_;
};
