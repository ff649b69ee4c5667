#include "message_box.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Ctrl+C copies the whole box as Windows does: caption, text and buttons between dashed
// lines. A selection in the text, when it has the focus, is copied by the text itself.
class CopyableMessageBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!event->matches(QKeySequence::Copy)) {
            QMessageBox::keyPressEvent(event);
            return;
        }
        const QString line = QStringLiteral("---------------------------\n");
        QString copied = line + windowTitle() + u'\n' + line + text() + u'\n' + line;
        for (const QAbstractButton* button : buttons())
            copied += QString(button->text()).remove(u'&') + QStringLiteral("   ");
        QApplication::clipboard()->setText(copied + u'\n' + line);
    }
};

// Windows widens a box until its caption fits beside the close box; Qt sizes a box by its
// text alone, so a short result would cut the caption. The margin leaves room for the
// buttons and icon that Linux window managers put in a caption.
void make_room_for_caption(QMessageBox& box) {
    QFont caption_font = box.font();
    caption_font.setBold(true);
    const QFontMetrics metrics(caption_font);
    const int caption_width = metrics.horizontalAdvance(box.windowTitle()) + 7 * metrics.height();
    auto* layout = static_cast<QGridLayout*>(box.layout());
    layout->addItem(new QSpacerItem(caption_width, 0), layout->rowCount(), 0, 1,
                    layout->columnCount());
}

} // namespace

void run_message_box(QWidget* owner, const QString& text, const QString& caption) {
    CopyableMessageBox box(owner);
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    box.setWindowTitle(caption);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.setStandardButtons(QMessageBox::Ok);
    make_room_for_caption(box);
    // QMessageBox makes itself application modal; exec() would too. Neither is how Windows
    // treats a box: it disables its owner and nothing else.
    box.setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::NonModal);
    QEventLoop loop;
    QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
    box.show();
    loop.exec();
}
