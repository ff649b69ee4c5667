// A read-only view of a plain text that is shown fast whatever its length: each line stays one
// line, the view scrolls both ways, and only what is in sight is drawn. Qt's text widgets lay
// out every line they may show in full, which takes most of a second for a megabyte of long
// lines; here a line's glyph positions are sums of cached character widths.
// Text can be selected with the mouse (a double click takes a word: a number, or a run of
// text between blanks) or Ctrl+A and copied with Ctrl+C; where the window system has a primary
// selection (X11), what is selected becomes it, for a middle click to paste.
#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <QStringList>

#include <vector>

class TextView : public QAbstractScrollArea {
  public:
    // The text is measured, and drawn, in `font`.
    TextView(const QString& text, const QFont& font, QWidget* parent);

    QString text() const { return lines_.join(u'\n'); }
    qsizetype line_count() const { return lines_.size(); }
    // The size the whole text needs, margins included.
    QSize text_size() const;
    QString selected_text() const;
    void select_all();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    struct Position {
        qsizetype line = 0;
        qsizetype column = 0;
        auto operator<=>(const Position&) const = default;
    };

    void update_scroll_bars();
    void offer_selection() const;
    Position position_at(QPoint point) const;
    // The selected columns of a line, as [first, last).
    std::pair<qsizetype, qsizetype> selected_columns(qsizetype line) const;

    QStringList lines_;
    std::vector<std::vector<float>> offsets_; // per line: x before each character, and the end
    float widest_ = 0;
    int line_height_;
    int ascent_;
    Position anchor_;
    Position cursor_;
};
