/*
 * Splits a text into lines once, in the constructor, and stores for each line the running sum of
 * its character widths. Painting, sizing and mouse hit-testing all read those sums instead of
 * measuring again, with binary searches to go from a pixel to a character. The selection is the
 * span between `anchor_`, where it began, and `cursor_`, its moving end; either may come first in
 * the text, so readers sort the two. Mouse and key handlers change these positions and then ask
 * the viewport to repaint. Scroll ranges are set on resize, not in the constructor.
 */
#include "text_view.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Blank pixels on each side of the text. Subtracting it from a scroll value gives the text
// coordinate at the viewport's edge: at scroll 0 that is -4, so the text starts 4 pixels in.
constexpr int margin = 4;

// Character widths looked up once each: a result holds a dozen different characters.
class CharacterWidths {
  public:
    // -1 marks a width not looked up yet; a character of width 0 still counts as cached.
    explicit CharacterWidths(const QFont& font) : metrics_(font) { ascii_.fill(-1); }
    float operator()(QChar c) {
        if (c.unicode() < ascii_.size()) {
            float& width = ascii_[c.unicode()];
            if (width < 0)
                width = static_cast<float>(metrics_.horizontalAdvance(c));
            return width;
        }
        auto found = others_.find(c);
        if (found == others_.end())
            found = others_.insert(c, static_cast<float>(metrics_.horizontalAdvance(c)));
        return *found;
    }

  private:
    QFontMetricsF metrics_;
    std::array<float, 128> ascii_;
    QHash<QChar, float> others_;
};

} // namespace

// Splitting an empty text still yields one empty line, so `lines_` is never empty, and
// `lines_.back()` and the clamp in `position_at` rely on that.
TextView::TextView(const QString& text, const QFont& font, QWidget* parent)
    : QAbstractScrollArea(parent), lines_(text.split(u'\n')) {
    setFont(font);
    const QFontMetrics metrics(font);
    line_height_ = metrics.lineSpacing();
    ascent_ = metrics.ascent();
    CharacterWidths width_of(font);
    offsets_.reserve(static_cast<std::size_t>(lines_.size()));
    for (const QString& line : lines_) {
        // One entry more than there are characters: entry i is the left edge of character i and
        // the last is the line's width. Widths 7, 7 and 14 give 0, 7, 14, 28; an empty line gives
        // a single 0.
        std::vector<float> offsets(static_cast<std::size_t>(line.size()) + 1);
        float x = 0;
        for (qsizetype i = 0; i < line.size(); ++i) {
            offsets[static_cast<std::size_t>(i)] = x;
            x += width_of(line[i]);
        }
        offsets.back() = x;
        widest_ = std::max(widest_, x);
        offsets_.push_back(std::move(offsets));
    }
    setFrameStyle(QFrame::NoFrame);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setCursor(Qt::IBeamCursor);
    // The view takes the keyboard only after a click, and Tab passes it by.
    setFocusPolicy(Qt::ClickFocus);
    horizontalScrollBar()->setSingleStep(metrics.averageCharWidth() * 4);
    verticalScrollBar()->setSingleStep(line_height_);
}

QSize TextView::text_size() const {
    // Rounded up so that a fractional width is not cut: a widest line of 100.3 needs 101 + 8 = 109
    // pixels.
    return {static_cast<int>(std::ceil(widest_)) + 2 * margin,
            static_cast<int>(lines_.size()) * line_height_ + 2 * margin};
}

QString TextView::selected_text() const {
    const auto [first, last] = std::minmax(anchor_, cursor_);
    if (first.line == last.line)
        return lines_[first.line].mid(first.column, last.column - first.column);
    QString text = lines_[first.line].mid(first.column);
    for (qsizetype line = first.line + 1; line < last.line; ++line)
        text += u'\n' + lines_[line];
    return text + u'\n' + lines_[last.line].left(last.column);
}

void TextView::select_all() {
    anchor_ = {};
    cursor_ = {lines_.size() - 1, lines_.back().size()};
    offer_selection();
    viewport()->update();
}

void TextView::offer_selection() const {
    QClipboard* clipboard = QApplication::clipboard();
    // An empty selection is not offered, so a plain click leaves the primary selection as it was.
    if (anchor_ != cursor_ && clipboard->supportsSelection())
        clipboard->setText(selected_text(), QClipboard::Selection);
}

void TextView::update_scroll_bars() {
    const QSize needed = text_size();
    const QSize shown = viewport()->size();
    // The range is only the part that does not fit: 109 pixels needed and 80 shown give 0 to 29,
    // and a text that fits gives 0.
    horizontalScrollBar()->setRange(0, std::max(0, needed.width() - shown.width()));
    horizontalScrollBar()->setPageStep(shown.width());
    verticalScrollBar()->setRange(0, std::max(0, needed.height() - shown.height()));
    verticalScrollBar()->setPageStep(shown.height());
}

void TextView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    update_scroll_bars();
}

// The selected columns of one line, end exclusive; {0, 0} when nothing on it is selected. Lines
// strictly inside the selection are covered from 0 to their full length.
std::pair<qsizetype, qsizetype> TextView::selected_columns(qsizetype line) const {
    const auto [first, last] = std::minmax(anchor_, cursor_);
    if (line < first.line || line > last.line || first == last)
        return {0, 0};
    return {line == first.line ? first.column : 0,
            line == last.line ? last.column : lines_[line].size()};
}

// Only the lines in sight, and of each only the characters in sight, are drawn.
void TextView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const int left = horizontalScrollBar()->value() - margin;
    const int top = verticalScrollBar()->value() - margin;
    const int width = viewport()->width();
    const qsizetype first_line = std::max(0, top / line_height_);
    const qsizetype last_line = std::min(
        lines_.size(), static_cast<qsizetype>((top + viewport()->height()) / line_height_ + 1));
    for (qsizetype line = first_line; line < last_line; ++line) {
        const std::vector<float>& x = offsets_[static_cast<std::size_t>(line)];
        // Finds the first edge right of the viewport's left side; the character before it is the
        // one that side cuts. With edges 0, 7, 14, 28, left 10 and width 10, `from` is 1 and `to`
        // is 3. A line that ends left of the view gives `from` equal to `to`, and nothing is
        // drawn.
        const auto first = std::upper_bound(x.begin(), x.end(), static_cast<float>(left));
        const auto last = std::lower_bound(x.begin(), x.end(), static_cast<float>(left + width));
        const qsizetype from = std::max<qsizetype>(0, first - x.begin() - 1);
        const qsizetype to = std::min<qsizetype>(lines_[line].size(), last - x.begin());
        const int y = static_cast<int>(line) * line_height_ - top;
        const auto [selected_from, selected_to] = selected_columns(line);
        // Before the selection, in it, after it.
        const qsizetype bounds[] = {from, std::clamp(selected_from, from, to),
                                    std::clamp(selected_to, from, to), to};
        // Clamping leaves parts out of sight empty: columns 2 to 9 in sight with 5 to 20 selected
        // give bounds 2, 5, 9, 9. Without a selection the whole run falls in the last part.
        for (int part = 0; part < 3; ++part) {
            const qsizetype a = bounds[part], b = bounds[part + 1];
            if (a >= b)
                continue;
            const float start = x[static_cast<std::size_t>(a)] - static_cast<float>(left);
            if (part == 1) {
                painter.fillRect(
                    QRectF(start, y,
                           x[static_cast<std::size_t>(b)] - x[static_cast<std::size_t>(a)],
                           line_height_),
                    palette().highlight());
                painter.setPen(palette().highlightedText().color());
            } else {
                painter.setPen(palette().text().color());
            }
            // drawText takes the baseline at a point, hence the ascent added to the line's top.
            painter.drawText(QPointF(start, y + ascent_), lines_[line].mid(a, b - a));
        }
    }
}

TextView::Position TextView::position_at(QPoint point) const {
    const int top = verticalScrollBar()->value() - margin;
    const int left = horizontalScrollBar()->value() - margin;
    // A drag can leave the viewport, so points above or below the text go to the first or last
    // line.
    const qsizetype line =
        std::clamp<qsizetype>((point.y() + top) / line_height_, 0, lines_.size() - 1);
    const std::vector<float>& x = offsets_[static_cast<std::size_t>(line)];
    const float at = static_cast<float>(point.x() + left);
    const auto after = std::lower_bound(x.begin(), x.end(), at);
    qsizetype column = after - x.begin();
    // Takes the nearer of the two edges around the point, the right one on a tie. With edges 0, 7,
    // 14, 28, a point at 20 gives column 2 and one at 21 gives 3. Past the last edge the search
    // ends one too far, and stepping back gives the line's end.
    if (after == x.end() || (column > 0 && at - x[static_cast<std::size_t>(column - 1)] <
                                               x[static_cast<std::size_t>(column)] - at))
        --column;
    return {line, column};
}

void TextView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    anchor_ = cursor_ = position_at(event->position().toPoint());
    viewport()->update();
}

void TextView::mouseMoveEvent(QMouseEvent* event) {
    if ((event->buttons() & Qt::LeftButton) == 0)
        return;
    cursor_ = position_at(event->position().toPoint());
    viewport()->update();
}

void TextView::mouseReleaseEvent(QMouseEvent* event) {
    // Offered on release, not on each move, so a drag does not build and publish the text at every
    // step.
    if (event->button() == Qt::LeftButton)
        offer_selection();
    QAbstractScrollArea::mouseReleaseEvent(event);
}

// The word under the pointer, or the blanks there: a result's words are its numbers.
void TextView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    const Position at = position_at(event->position().toPoint());
    const QString& line = lines_[at.line];
    if (line.isEmpty())
        return;
    // The character the pointer is on: the one after the nearest boundary, or before it at
    // the end of a word.
    qsizetype on = std::min(at.column, line.size() - 1);
    // In "12 345" a pointer nearest column 2 finds the blank but steps back to the "2", so columns
    // 0 to 2 are selected.
    if (on > 0 && line[on].isSpace() && !line[on - 1].isSpace())
        --on;
    const bool blank = line[on].isSpace();
    qsizetype first = on, last = on + 1;
    while (first > 0 && line[first - 1].isSpace() == blank)
        --first;
    while (last < line.size() && line[last].isSpace() == blank)
        ++last;
    anchor_ = {at.line, first};
    cursor_ = {at.line, last};
    offer_selection();
    viewport()->update();
}

// Ctrl+C with nothing selected is left to the parent, which copies itself as a whole.
void TextView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        if (anchor_ == cursor_) {
            event->ignore();
            return;
        }
        QApplication::clipboard()->setText(selected_text());
    } else if (event->matches(QKeySequence::SelectAll)) {
        select_all();
    } else if (event->key() == Qt::Key_Home) {
        // Home and End scroll sideways only; the selection stays as it is.
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    } else if (event->key() == Qt::Key_End) {
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    } else {
        QAbstractScrollArea::keyPressEvent(event); // arrows and page keys scroll
    }
}
