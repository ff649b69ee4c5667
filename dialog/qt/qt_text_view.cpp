/*
 * Shows read-only text that can be scrolled, selected and copied. A text model holds the
 * characters, their offsets, the caret and the selection; the widget passes mouse and key input to
 * it and paints what it reports. The model counts from the text's top left corner, while the
 * widget is shifted by the scroll bars and a margin, so painting subtracts that shift and hit
 * testing adds it. Input changes the model first, and scroll_to_caret() then moves the bars and
 * repaints.
 */
#include "qt_text_view.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Blank pixels on each side of the text; sizes count it twice, positions once.
constexpr int margin = 4;

QString to_qstring(std::u16string_view text) {
    return QStringView(text.data(), static_cast<qsizetype>(text.size())).toString();
}

// The model's key for a Qt key, if it moves the caret.
std::optional<TextKey> text_key(int key) {
    switch (key) {
    case Qt::Key_Left:
        return TextKey::left;
    case Qt::Key_Right:
        return TextKey::right;
    case Qt::Key_Up:
        return TextKey::up;
    case Qt::Key_Down:
        return TextKey::down;
    case Qt::Key_PageUp:
        return TextKey::page_up;
    case Qt::Key_PageDown:
        return TextKey::page_down;
    case Qt::Key_Home:
        return TextKey::home;
    case Qt::Key_End:
        return TextKey::end;
    default:
        return std::nullopt;
    }
}

// Each character in the middle of its cells, from x[0] on: the font may draw λ or ± narrower
// or wider than the two columns they take.
void draw_in_cells(QPainter& painter, QPointF at, std::u16string_view characters, const float* x) {
    const QFontMetricsF widths(painter.font());
    // Reads x[i + 1], so x must hold one offset more than there are characters.
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const QChar c(characters[i]);
        const double cell = x[i + 1] - x[i];
        // Half the spare room goes to the left: an 8 pixel glyph in a 12 pixel cell starts 2
        // pixels in, and a 14 pixel glyph starts 1 pixel before its cell.
        painter.drawText(
            QPointF(at.x() + x[i] - x[0] + (cell - widths.horizontalAdvance(c)) / 2, at.y()),
            QString(c));
    }
}

} // namespace

// A fixed-pitch font gets column widths based on the digit 0, so that columns aligned by blanks
// stay aligned; in other fonts each character takes its own advance. The same choice, kept in
// in_cells_, decides how paintEvent draws.
TextView::TextView(const QString& text, const QFont& font, QWidget* parent)
    : QAbstractScrollArea(parent), in_cells_(font.fixedPitch()) {
    setFont(font);
    const QFontMetrics metrics(font);
    model_.set_line_height(metrics.lineSpacing());
    // Kept because drawText wants the baseline, while paintEvent works out the top of each line.
    ascent_ = metrics.ascent();
    const QFontMetricsF widths(font);
    if (in_cells_)
        model_.set_text(text.toStdU16String(),
                        TextViewModel::in_gbk_columns(widths.horizontalAdvance(u'0')));
    else
        model_.set_text(text.toStdU16String(),
                        [&](char16_t c) { return widths.horizontalAdvance(QChar(c)); });
    setFrameStyle(QFrame::NoFrame);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setCursor(Qt::IBeamCursor);
    setFocusPolicy(Qt::StrongFocus); // Tab reaches it, as the Windows long box's text
    horizontalScrollBar()->setSingleStep(metrics.averageCharWidth() * 4);
    verticalScrollBar()->setSingleStep(metrics.lineSpacing());
}

QString TextView::text() const {
    return to_qstring(model_.text());
}

// Rounded up so that a fraction of a pixel is not cut off: a widest line of 100.2 gives 101 + 8 =
// 109.
QSize TextView::text_size() const {
    return {static_cast<int>(std::ceil(model_.widest())) + 2 * margin,
            static_cast<int>(std::ceil(model_.height())) + 2 * margin};
}

QString TextView::selected_text() const {
    return to_qstring(model_.selected_text());
}

void TextView::select_all() {
    model_.select_all();
    offer_selection();
    viewport()->update();
}

// Fills the selection clipboard that a middle click pastes from, on platforms that have one. With
// nothing selected, its present content stays.
void TextView::offer_selection() const {
    QClipboard* clipboard = QApplication::clipboard();
    if (model_.has_selection() && clipboard->supportsSelection())
        clipboard->setText(selected_text(), QClipboard::Selection);
}

void TextView::update_scroll_bars() {
    const QSize needed = text_size();
    const QSize shown = viewport()->size();
    // The range is what does not fit: 500 pixels needed and 300 shown give 0 to 200, and a text
    // that fits gives 0 to 0.
    horizontalScrollBar()->setRange(0, std::max(0, needed.width() - shown.width()));
    horizontalScrollBar()->setPageStep(shown.width());
    verticalScrollBar()->setRange(0, std::max(0, needed.height() - shown.height()));
    verticalScrollBar()->setPageStep(shown.height());
}

void TextView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    update_scroll_bars();
}

// The caret's surroundings in sight inside the margins, where the view scrolls to.
void TextView::scroll_to_caret() {
    // Text at the scroll position is drawn one margin inside the viewport, so the bar values serve
    // as text coordinates unchanged and only the size loses both margins.
    const TextSight now{static_cast<double>(horizontalScrollBar()->value()),
                        static_cast<double>(verticalScrollBar()->value()),
                        static_cast<double>(std::max(0, viewport()->width() - 2 * margin)),
                        static_cast<double>(std::max(0, viewport()->height() - 2 * margin))};
    const TextSight sight = model_.showing_caret(now);
    horizontalScrollBar()->setValue(static_cast<int>(std::lround(sight.left)));
    verticalScrollBar()->setValue(static_cast<int>(std::lround(sight.top)));
    // Needed even when neither bar moves, since the caret or the selection may have changed.
    viewport()->update();
}

// Only the lines in sight, and of each only the characters in sight, are drawn.
void TextView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    // Text coordinates of the viewport's corner; unscrolled they are -4, which puts the text 4
    // pixels in.
    const int left = horizontalScrollBar()->value() - margin;
    const int top = verticalScrollBar()->value() - margin;
    const int width = viewport()->width();
    const double line_height = model_.line_height();
    const auto line_count = model_.line_count();
    const auto first_line = static_cast<std::size_t>(std::max(0.0, top / line_height));
    const std::size_t last_line = std::min(
        line_count, static_cast<std::size_t>((top + viewport()->height()) / line_height + 1));
    for (std::size_t line = first_line; line < last_line; ++line) {
        const std::vector<float>& x = model_.offsets(line);
        const std::u16string_view characters = model_.line(line);
        // The first offset beyond the left edge belongs to the character after the one the edge
        // cuts, hence the step back by one. With offsets 0, 8, 16, 24 and left at 10, the search
        // gives 2 and from becomes 1, the character from 8 to 16.
        const auto first = std::upper_bound(x.begin(), x.end(), left);
        const auto last = std::lower_bound(x.begin(), x.end(), left + width);
        const std::size_t from =
            static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, first - x.begin() - 1));
        // The offsets have an entry for the line's end too, so a line that ends before the right
        // edge would give one more than its length without this limit.
        const std::size_t to =
            std::min<std::size_t>(characters.size(), static_cast<std::size_t>(last - x.begin()));
        const double y = static_cast<double>(line) * line_height - top;
        // For characters 10 to 50 in sight and 20 to 30 selected, the bounds are 10, 20, 30, 50.
        // The inner std::max keeps the upper limit of std::clamp from falling below the lower one,
        // which would be undefined.
        const auto [selected_from, selected_to] = model_.selected_columns(line);
        // Before the selection, in it, after it.
        const std::size_t bounds[] = {from, std::clamp(selected_from, from, std::max(from, to)),
                                      std::clamp(selected_to, from, std::max(from, to)), to};
        for (int part = 0; part < 3; ++part) {
            const std::size_t a = bounds[part], b = bounds[part + 1];
            if (a >= b)
                continue;
            const double start = x[a] - left;
            if (part == 1) {
                painter.fillRect(QRectF(start, y, x[b] - x[a], line_height), palette().highlight());
                painter.setPen(palette().highlightedText().color());
            } else {
                painter.setPen(palette().text().color());
            }
            const std::u16string_view part_text = characters.substr(a, b - a);
            if (in_cells_)
                draw_in_cells(painter, QPointF(start, y + ascent_), part_text, &x[a]);
            else
                painter.drawText(QPointF(start, y + ascent_), to_qstring(part_text));
        }
    }
    if (hasFocus()) {
        const TextPosition caret = model_.caret();
        // The caret may stand after the last character, where the extra offset gives its place.
        const double x = model_.offsets(caret.line)[caret.column] - left;
        const double y = static_cast<double>(caret.line) * line_height - top;
        painter.fillRect(QRectF(x, y, 1, line_height), palette().text());
    }
}

// Undoes the shift of paintEvent: unscrolled, a press 10 pixels from the left is at 6 in the text.
TextPosition TextView::position_at(QPoint point) const {
    return model_.position_at(point.x() + horizontalScrollBar()->value() - margin,
                              point.y() + verticalScrollBar()->value() - margin);
}

void TextView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    model_.move_caret(position_at(event->position().toPoint()),
                      (event->modifiers() & Qt::ShiftModifier) != 0);
    scroll_to_caret();
}

void TextView::mouseMoveEvent(QMouseEvent* event) {
    if ((event->buttons() & Qt::LeftButton) == 0)
        return;
    // Always extends the selection from where the press began it. The clipboard is left alone
    // until the button is released, so it is not rewritten at each movement.
    model_.move_caret(position_at(event->position().toPoint()), true);
    scroll_to_caret();
}

void TextView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        offer_selection();
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void TextView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    model_.select_word(position_at(event->position().toPoint()));
    offer_selection();
    scroll_to_caret();
}

// Ctrl+C with nothing selected is left to the parent, which copies itself as a whole.
void TextView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        if (!model_.has_selection()) {
            // An ignored key event goes on to the parent widget; in a message box that is where
            // the whole box is copied.
            event->ignore();
            return;
        }
        QApplication::clipboard()->setText(selected_text());
    } else if (event->matches(QKeySequence::SelectAll)) {
        select_all();
        scroll_to_caret();
    } else if (const std::optional<TextKey> key = text_key(event->key())) {
        const Qt::KeyboardModifiers modifiers = event->modifiers();
        // A page is one line less than fits, so one line stays in sight for orientation, but never
        // less than one: 200 pixels with lines of 16 give 12.5 - 1, cut to 11.
        const auto lines_in_sight = static_cast<std::size_t>(
            std::max(1.0, viewport()->height() / model_.line_height() - 1));
        model_.press(*key, (modifiers & Qt::ShiftModifier) != 0,
                     (modifiers & Qt::ControlModifier) != 0, lines_in_sight);
        if (model_.has_selection())
            offer_selection();
        scroll_to_caret();
    } else {
        // Keys not used here, such as Enter and Escape, reach the dialog this way and can dismiss
        // it.
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void TextView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update(); // the caret
}

void TextView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    // The caret is painted only with the focus, so it has to be wiped when the focus goes.
    viewport()->update();
}
