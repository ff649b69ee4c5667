// The long-text views' model, as both the Qt and the Windows view use it: what a double click
// selects, where the keys put the caret and the selection, and where the view scrolls.
#include "text_view_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every character 10 pixels wide, a Chinese one 20, as in a fixed-pitch font.
double fixed_pitch(char16_t c) {
    return c < 0x80 ? 10 : 20;
}

TextViewModel model_of(std::u16string text) {
    TextViewModel model;
    model.set_line_height(16);
    model.set_text(std::move(text), fixed_pitch);
    return model;
}

std::u16string word(std::u16string_view line, std::size_t column) {
    const auto [first, last] = word_at(line, column);
    return std::u16string(line.substr(first, last - first));
}

TEST(TextViewWords, ADoubleClickSelectsTheNumberOrWordThere) {
    const struct {
        std::u16string_view line;
        std::size_t column;
        std::u16string_view word;
    } cases[] = {
        {u"行列式的值为 -6/217", 9, u"-6/217"},  // in a fraction, sign and all
        {u"行列式的值为 -6/217", 7, u"-6/217"},  // at its start
        {u"行列式的值为 -6/217", 13, u"-6/217"}, // at the line's end
        {u"行列式的值为 -6/217", 1, u"行列式的值为"},
        {u"行列式的值为 -6/217", 6, u"行列式的值为"}, // at a word's end, before a blank
        {u"1/2 -3", 5, u"-3"},
        {u"1.5 -2.25", 1, u"1.5"},
        {u"1.5 -2.25", 6, u"-2.25"},
        {u"r2-3r1", 3, u"3"}, // a row operation: the minus between numbers is no sign
        {u"r2-3r1", 1, u"2"},
        {u"r2-3r1", 2, u"-"},
        {u"r2-3r1", 0, u"r"},
        {u"r2×(-1/3)", 5, u"-1/3"},
        {u"r2×(-1/3)", 2, u"×("},
        {u"--5", 2, u"-5"},
        {u"1/2   -3", 4, u"   "}, // among blanks, the blanks
        {u"1/2", 99, u"1/2"},     // past the end, the last word
        {u"", 0, u""},
        {u"-", 0, u"-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(word(c.line, c.column), c.word)
            << std::string(c.line.begin(), c.line.end()) << " at " << c.column;
}

TEST(TextViewWords, ADoubleClickSelectsTheWordOnItsLineWithTheCaretAtItsEnd) {
    TextViewModel model = model_of(u"1/2 -3\r\n-7/4 5");
    model.select_word(model.position_at(25, 20)); // line 2, in "-7/4"
    EXPECT_EQ(model.selected_text(), u"-7/4");
    EXPECT_EQ(model.caret(), (TextPosition{1, 4}));
    EXPECT_EQ(model.selection(), (std::pair<std::size_t, std::size_t>{8, 12}));
}

struct KeyCase {
    const char* name;
    TextPosition from;
    std::vector<TextKey> keys;
    bool shift, control;
    TextPosition anchor, caret;
};

TEST(TextViewKeys, KeysMoveTheCaretAndShiftSelects) {
    using enum TextKey;
    // Lines "12 345", "6", "789 0", with CR LF between them as the Windows view keeps them.
    const KeyCase cases[] = {
        {"right", {0, 0}, {right}, false, false, {0, 1}, {0, 1}},
        {"right over a line break", {0, 6}, {right}, false, false, {1, 0}, {1, 0}},
        {"right at the text's end", {2, 5}, {right}, false, false, {2, 5}, {2, 5}},
        {"left over a line break", {1, 0}, {left}, false, false, {0, 6}, {0, 6}},
        {"left at the start", {0, 0}, {left}, false, false, {0, 0}, {0, 0}},
        {"down to a shorter line", {0, 5}, {down}, false, false, {1, 1}, {1, 1}},
        {"down on the last line", {2, 2}, {down}, false, false, {2, 2}, {2, 2}},
        {"up, to the nearest column of each line", {2, 2}, {up, up}, false, false, {0, 1}, {0, 1}},
        {"up on the first line", {0, 3}, {up}, false, false, {0, 3}, {0, 3}},
        {"home", {2, 3}, {home}, false, false, {2, 0}, {2, 0}},
        {"end", {0, 1}, {end}, false, false, {0, 6}, {0, 6}},
        {"ctrl+home", {2, 3}, {home}, false, true, {0, 0}, {0, 0}},
        {"ctrl+end", {0, 1}, {end}, false, true, {2, 5}, {2, 5}},
        {"page down, two lines in sight", {0, 0}, {page_down}, false, false, {2, 0}, {2, 0}},
        {"page down past the end", {1, 0}, {page_down}, false, false, {2, 0}, {2, 0}},
        {"page up", {2, 1}, {page_up}, false, false, {0, 1}, {0, 1}},
        {"shift+right twice", {0, 0}, {right, right}, true, false, {0, 0}, {0, 2}},
        {"shift+down", {0, 4}, {down}, true, false, {0, 4}, {1, 1}},
        {"shift+end", {0, 3}, {end}, true, false, {0, 3}, {0, 6}},
        {"ctrl+shift+end", {0, 0}, {end}, true, true, {0, 0}, {2, 5}},
        {"shift+left back over the anchor", {0, 3}, {left, left}, true, false, {0, 3}, {0, 1}},
    };
    for (const KeyCase& c : cases) {
        TextViewModel model = model_of(u"12 345\r\n6\r\n789 0");
        model.move_caret(c.from, false);
        for (const TextKey key : c.keys)
            model.press(key, c.shift, c.control, 2);
        EXPECT_EQ(model.anchor(), c.anchor) << c.name;
        EXPECT_EQ(model.caret(), c.caret) << c.name;
    }
}

TEST(TextViewKeys, AMoveWithoutShiftEndsTheSelection) {
    TextViewModel model = model_of(u"12 345");
    model.select_all();
    model.press(TextKey::left, false, false, 1);
    EXPECT_FALSE(model.has_selection());
    EXPECT_EQ(model.caret(), (TextPosition{0, 5}));
}

TEST(TextViewSelection, TheSelectionIsTheTextAsKeptWithItsLineBreaks) {
    TextViewModel model = model_of(u"1 2\r\n3 4");
    EXPECT_EQ(model.line(0), u"1 2");
    EXPECT_EQ(model.line(1), u"3 4");
    model.move_caret({0, 2}, false);
    model.press(TextKey::down, true, false, 1);
    EXPECT_EQ(model.selected_text(), u"2\r\n3 ");
    EXPECT_EQ(model.selected_columns(0), (std::pair<std::size_t, std::size_t>{2, 3}));
    EXPECT_EQ(model.selected_columns(1), (std::pair<std::size_t, std::size_t>{0, 2}));
    model.select_all();
    EXPECT_EQ(model.selected_text(), u"1 2\r\n3 4");
    EXPECT_EQ(model_of(u"1 2\n3 4").line(0), u"1 2"); // the Qt view's line breaks
}

// EM_SETSEL's indexes, whatever they are: past the end, inside a CR LF, backwards.
TEST(TextViewSelection, IndexesOutsideTheTextOrInsideALineBreakAreClamped) {
    TextViewModel model = model_of(u"1 2\r\n3 4");
    model.select(99, 4);
    EXPECT_EQ(model.anchor(), (TextPosition{1, 3}));
    EXPECT_EQ(model.caret(), (TextPosition{0, 3}));
    EXPECT_EQ(model.selected_text(), u"\r\n3 4");
}

TEST(TextViewPointer, APointGoesToTheNearestCharacterBoundary) {
    const TextViewModel model = model_of(u"1/2 行\n-3");
    const struct {
        double x, y;
        TextPosition at;
    } cases[] = {
        {14, 5, {0, 1}},   // nearer the boundary after "1"
        {16, 5, {0, 2}},   // nearer the one after "1/"
        {55, 5, {0, 5}},   // past the middle of 行, after it
        {45, 5, {0, 4}},   // before its middle
        {999, 5, {0, 5}},  // right of the line
        {-9, -9, {0, 0}},  // above and left of the text
        {11, 999, {1, 1}}, // below it: its last line
    };
    for (const auto& c : cases)
        EXPECT_EQ(model.position_at(c.x, c.y), c.at) << c.x << ", " << c.y;
}

// A working is aligned in GBK bytes; in its box every character stands at the column its bytes
// give it, whatever the font draws λ or ± as, and a click or a double click there still takes
// the characters themselves.
TEST(TextViewColumns, AFixedPitchTextPlacesEachCharacterAtItsGbkColumn) {
    TextViewModel model;
    model.set_line_height(16);
    model.set_text(u"λ1 = (5±√33)/2\n r2×(-1/3)", TextViewModel::in_gbk_columns(6));
    const std::vector<float> first_line = {0,  12, 18, 24, 30, 36, 42, 48,
                                           60, 72, 78, 84, 90, 96, 102};
    EXPECT_EQ(model.offsets(0), first_line);
    EXPECT_EQ(model.offsets(1).back(), 6 * 11); // ' ', 'r', '2', '×' (two), "(-1/3)"
    EXPECT_EQ(model.position_at(56, 5), (TextPosition{0, 8})); // past ±'s middle, after it
    model.select_word(model.position_at(50, 5));
    EXPECT_EQ(model.selected_text(), u"±√");
    model.select_word(model.position_at(40, 20));
    EXPECT_EQ(model.selected_text(), u"-1/3");
}

TEST(TextViewScrolling, TheViewFollowsTheCaretOnlyWhenItLeavesTheSight) {
    // 20 lines of 100 characters: 1000 by 320 pixels. In sight 200 by 64 (four lines).
    std::u16string text;
    for (int line = 0; line < 20; ++line)
        text += std::u16string(100, u'7') + u"\n";
    TextViewModel model = model_of(text);
    const TextSight sight{100, 160, 200, 64};
    const struct {
        const char* name;
        TextPosition caret;
        TextSight expected;
    } cases[] = {
        {"in sight", {11, 20}, sight},
        {"below", {14, 20}, {100, 14 * 16 + 16 - 64, 200, 64}},
        {"above", {3, 20}, {100, 48, 200, 64}},
        {"right of it", {11, 40}, {400 - 150, 160, 200, 64}},
        {"left of it", {11, 5}, {0, 160, 200, 64}},
    };
    for (const auto& c : cases) {
        model.move_caret(c.caret, false);
        const TextSight moved = model.showing_caret(sight);
        EXPECT_EQ(moved.left, c.expected.left) << c.name;
        EXPECT_EQ(moved.top, c.expected.top) << c.name;
    }
}

// Nothing the views can be given or asked breaks the model: no text, lone line breaks.
TEST(TextViewEdges, AnEmptyTextTakesEveryEvent) {
    for (const std::u16string text : {u"", u"\n", u"\r\n\r\n", u"\r"}) {
        TextViewModel model = model_of(text);
        for (const TextKey key :
             {TextKey::left, TextKey::right, TextKey::up, TextKey::down, TextKey::page_up,
              TextKey::page_down, TextKey::home, TextKey::end})
            for (const bool flag : {false, true})
                model.press(key, flag, flag, 0);
        model.select_word(model.position_at(50, 50));
        model.select(7, 3);
        model.move_caret({9, 9}, true);
        EXPECT_EQ(model.selected_text(),
                  text.substr(0, model.selection().second).substr(model.selection().first));
        model.select_all();
        EXPECT_EQ(model.selected_text(), text);
    }
}

} // namespace
