// A read-only view of a plain text that is shown fast whatever its length: each line stays one
// line, the view scrolls both ways, and only what is in sight is drawn. Qt's text widgets lay
// out every line they may show in full, which takes most of a second for a megabyte of long
// lines; here a line's glyph positions are sums of cached character widths.
// The mouse and the keys select and move the caret as TextViewModel says, as in the Windows
// layer's view; Ctrl+C copies the selection. Where the window system has a primary selection
// (X11), what is selected becomes it, for a middle click to paste.
#pragma once

#include "text_view_model.h"

#include <QAbstractScrollArea>
#include <QString>

class TextView : public QAbstractScrollArea {
  public:
    // The text is measured, and drawn, in `font`. In a fixed-pitch font (QFont::fixedPitch) the
    // text is aligned in GBK bytes: each character gets as many columns (the width of '0') as
    // it takes bytes and is drawn in the middle of them, whatever the font's own advance of it.
    TextView(const QString& text, const QFont& font, QWidget* parent);

    QString text() const;
    qsizetype line_count() const { return static_cast<qsizetype>(model_.line_count()); }
    // The size the whole text needs, margins included.
    QSize text_size() const;
    QString selected_text() const;
    void select_all();
    const TextViewModel& model() const { return model_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void update_scroll_bars();
    void offer_selection() const;
    void scroll_to_caret();
    TextPosition position_at(QPoint point) const;

    TextViewModel model_;
    int ascent_;
    bool in_cells_;
};
