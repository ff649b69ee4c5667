// Every built calculator, run as its own process on an X display with no window manager:
// the icon its windows hand the desktop (_NET_WM_ICON, what task bars and title bars show) is
// the program's icon, on its start-up box and on its dialog.
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

struct XcbFree {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using XcbReply = std::unique_ptr<Reply, XcbFree>;

class XServer {
  public:
    XServer() : connection_(xcb_connect(nullptr, nullptr)) {}
    ~XServer() { xcb_disconnect(connection_); }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool connected() const { return xcb_connection_has_error(connection_) == 0; }

    xcb_atom_t atom(const char* name) const {
        const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr));
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    // The 32-bit items or the bytes of a window's property; empty when it has none.
    template <typename Item>
    std::vector<Item> property(xcb_window_t window, const char* name) const {
        const XcbReply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, 0, window, atom(name),
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, 1u << 24),
                                   nullptr));
        if (!reply || reply->format != sizeof(Item) * 8)
            return {};
        const auto* items = static_cast<const Item*>(xcb_get_property_value(reply.get()));
        return {items, items + xcb_get_property_value_length(reply.get()) / sizeof(Item)};
    }

    // A window of process `pid` on screen whose caption is `title` (or, with `other`, is not),
    // once it is there.
    std::optional<xcb_window_t> wait_for_window(qint64 pid, const QString& title,
                                                bool other = false) const {
        for (int tries = 0; tries < 200; ++tries) {
            for (xcb_window_t window : top_level_windows()) {
                const std::vector<uint32_t> owner = property<uint32_t>(window, "_NET_WM_PID");
                const std::vector<char> name = property<char>(window, "_NET_WM_NAME");
                if (!owner.empty() && owner[0] == pid && viewable(window) &&
                    (QString::fromUtf8(name.data(), qsizetype(name.size())) == title) != other)
                    return window;
            }
            QTest::qWait(50);
        }
        return std::nullopt;
    }

    // What the close box of a window manager's title bar sends.
    void close(xcb_window_t window) const {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom("WM_PROTOCOLS");
        event.data.data32[0] = atom("WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(connection_);
    }

  private:
    std::vector<xcb_window_t> top_level_windows() const {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const XcbReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root), nullptr));
        if (!tree)
            return {};
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        return {children, children + xcb_query_tree_children_length(tree.get())};
    }

    bool viewable(xcb_window_t window) const {
        const XcbReply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(
                connection_, xcb_get_window_attributes(connection_, window), nullptr));
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    xcb_connection_t* connection_;
};

// The images of a _NET_WM_ICON property: width, height, then width x height ARGB pixels, for
// each size the window offers.
std::vector<QImage> icon_images(const std::vector<uint32_t>& property) {
    std::vector<QImage> images;
    for (std::size_t at = 0; at + 2 <= property.size();) {
        const int width = int(property[at]);
        const int height = int(property[at + 1]);
        at += 2;
        if (std::size_t(width) * std::size_t(height) > property.size() - at)
            break;
        QImage image(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, property[at++]);
        images.push_back(image);
    }
    return images;
}

// Whether a window offers `icon` itself among its icon's sizes.
bool shows_icon(const XServer& display, xcb_window_t window, const QImage& icon) {
    const std::vector<QImage> images =
        icon_images(display.property<uint32_t>(window, "_NET_WM_ICON"));
    // Colours under fully transparent pixels do not count: compared premultiplied.
    const auto premultiplied = QImage::Format_ARGB32_Premultiplied;
    return std::ranges::any_of(images, [&](const QImage& image) {
        return image.convertToFormat(premultiplied) == icon.convertToFormat(premultiplied);
    });
}

} // namespace

class ProgramIconX11Test : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY2(display_.connected(), "no X display"); }

    void every_window_shows_the_program_icon_data() {
        QTest::addColumn<QString>("program");
        for (const char* program :
             {"detcalc", "invcalc", "matops", "rankcalc", "solvecalc", "eigcalc"})
            QTest::newRow(program) << QString::fromLatin1(program);
    }

    void every_window_shows_the_program_icon() {
        QFETCH(QString, program);
        const QImage icon(QStringLiteral(ICONS_DIR "/") + program + QStringLiteral(".png"));
        QVERIFY(!icon.isNull());

        QProcess calculator;
        calculator.start(QStringLiteral(PROGRAMS_DIR "/") + program);
        QVERIFY(calculator.waitForStarted());
        const auto finish = qScopeGuard([&] {
            calculator.kill();
            calculator.waitForFinished();
        });

        const std::optional<xcb_window_t> box =
            display_.wait_for_window(calculator.processId(), QStringLiteral("使用说明"));
        QVERIFY2(box, "the start-up box did not show");
        QVERIFY2(shows_icon(display_, *box, icon), "the box shows another icon or none");
        display_.close(*box);

        const std::optional<xcb_window_t> dialog =
            display_.wait_for_window(calculator.processId(), QStringLiteral("使用说明"), true);
        QVERIFY2(dialog, "the dialog did not show");
        QVERIFY2(shows_icon(display_, *dialog, icon), "the dialog shows another icon or none");
    }

  private:
    // One connection for the whole run: a virtual X server resets itself whenever its last
    // client leaves, and refuses connections while it does.
    XServer display_;
};

QTEST_GUILESS_MAIN(ProgramIconX11Test)
#include "program_icon_x11_test.moc"
