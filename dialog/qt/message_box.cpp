#include "message_box.h"

#include "dialog_rules.h"
#include "gbk_qstring.h"
#include "qt_text_view.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace {

// Room a window manager takes around a window: its frame and its caption bar.
constexpr int frame_allowance = 16;
constexpr int caption_allowance = 40;

// Window managers draw the caption in a bold font beside the window's icon and buttons.
// Their fonts run larger than the dialog's (openbox's title glyphs are a fifth wider), and a
// resizable box gets a maximise button too: room for four buttons and the icon.
int caption_width(const QString& caption, const QFont& font) {
    QFont caption_font = font;
    caption_font.setBold(true);
    caption_font.setPixelSize(QFontInfo(font).pixelSize() * 6 / 5);
    const QFontMetrics metrics(caption_font);
    return metrics.horizontalAdvance(caption) + 10 * metrics.height();
}

QRect available_area(const QWidget* owner) {
    const QScreen* screen = owner != nullptr && owner->screen() != nullptr
                                ? owner->screen()
                                : QGuiApplication::primaryScreen();
    return screen->availableGeometry();
}

bool chinese_messages() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return std::string_view(value).starts_with("zh");
    }
    return false;
}

} // namespace

QString ok_button_text() {
    return from_gbk(message_box_ok_text(chinese_messages()));
}

MessageBoxWindow::MessageBoxWindow(QWidget* owner, const QString& text, const QString& caption,
                                   const std::optional<QFont>& text_font)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      text_view_(new TextView(text, text_font.value_or(font()), this)),
      ok_button_(new QPushButton(ok_button_text(), this)) {
    setWindowTitle(caption);
    ok_button_->setDefault(true);
    connect(ok_button_, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_button_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_view_, 1);
    layout->addLayout(buttons);
    resize(wanted_size());
}

QString MessageBoxWindow::text() const {
    return text_view_->text();
}

// Large enough for the whole text and the caption, but never past the screen's work area:
// a text that does not fit scrolls inside the box.
QSize MessageBoxWindow::wanted_size() const {
    const QRect area = available_area(parentWidget());
    const QSize most(area.width() - frame_allowance, area.height() - caption_allowance);
    const QMargins outer = layout()->contentsMargins();
    const int scroll_bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize text = text_view_->text_size();
    int width = text.width() + outer.left() + outer.right();
    int height = text.height() + outer.top() + outer.bottom() + layout()->spacing() +
                 ok_button_->sizeHint().height();
    // A scroll bar one way takes room the other way.
    if (width > most.width())
        height += scroll_bar;
    if (height > most.height())
        width += scroll_bar;
    width = std::max({width, caption_width(windowTitle(), font()),
                      ok_button_->sizeHint().width() + outer.left() + outer.right()});
    return {std::min(width, most.width()), std::min(height, most.height())};
}

void MessageBoxWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    const QRect area = available_area(parentWidget());
    QRect frame = frameGeometry();
    frame.moveCenter(area.center());
    frame.moveTopLeft(
        QPoint(std::max(area.left(), frame.left()), std::max(area.top(), frame.top())));
    move(frame.topLeft());
    ok_button_->setFocus();
}

// Ctrl+C copies the whole box as Windows does. A selection in the text is copied by the text
// itself.
void MessageBoxWindow::keyPressEvent(QKeyEvent* event) {
    if (!event->matches(QKeySequence::Copy)) {
        QDialog::keyPressEvent(event);
        return;
    }
    QApplication::clipboard()->setText(QString::fromStdString(
        message_box_clipboard_text(windowTitle().toStdString(), text().toStdString(),
                                   ok_button_->text().toStdString(), "\n")));
}

void run_message_box(QWidget* owner, const QString& text, const QString& caption,
                     const std::optional<QFont>& text_font) {
    MessageBoxWindow box(owner, text, caption, text_font);
    // Windows disables a box's owner and nothing else; QDialog would block every window.
    box.setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::NonModal);
    QEventLoop loop;
    QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
    box.show();
    loop.exec();
}
