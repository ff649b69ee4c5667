/*
 * Shows a scrollable, selectable read-only text in a window class of its own. Each window owns one
 * View, made at its first creation message and freed at its last, and view_proc hands it the
 * messages in between. The View turns them into calls on the model, which holds text, caret and
 * selection, and itself keeps only font, scroll position and focus. A change of text, font or
 * column mode measures the text anew, then updates the scroll bars and invalidates the window.
 * Painting, hit testing and caret placing all work from the model's cached character offsets, so
 * they agree on where a character is.
 */
#include "windows_text_view.h"

#include "character_widths.h"
#include "clipboard.h"
#include "text_view_model.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Pixels kept free on each side of the text. A character at text offset x therefore stands at
// client x of margin + x - left_, and each conversion between the two has to count the margin.
constexpr int margin = 4;

// The window's side of the model: its font, where it is scrolled to, its caret and messages.
class View {
  public:
    // The model has to know a line height before any WM_SETFONT comes, so it starts with the
    // default of line_height_.
    explicit View(HWND window) : window_(window) { model_.set_line_height(line_height_); }

    LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam);
    // Margins count on both sides: ten lines of 16 pixels give a height of 10 * 16 + 8 = 168.
    SIZE text_size() const {
        return {static_cast<LONG>(std::lround(model_.widest())) + 2 * margin,
                static_cast<LONG>(model_.line_count()) * line_height_ + 2 * margin};
    }
    void use_gbk_columns() {
        in_columns_ = true;
        lay_out();
    }

  private:
    void set_text(const wchar_t* text);
    void set_font(HFONT font);
    void lay_out();
    // Cuts the offset to a whole pixel just as paint does, so the caret stands exactly on the edge
    // of the drawn character.
    int x_of(TextPosition position) const {
        return static_cast<int>(model_.offsets(position.line)[position.column]);
    }
    TextViewModel::Width measure(CharacterWidths& width_of) const;
    LRESULT client_point_of(std::size_t index) const;
    TextPosition position_at(LPARAM point) const;
    void copy_selection() const;
    void paint(HDC dc, const RECT& area);
    void draw_in_cells(HDC dc, std::u16string_view characters, const float* x, const RECT& cells);
    void update_scroll_bars();
    void scroll_to(int left, std::size_t top_line);
    void scroll(int bar, WORD action);
    int visible_lines() const;
    void show_caret();
    void scroll_to_caret();
    void on_key(WPARAM key);

    HWND window_;
    TextViewModel model_;
    // Null stands for the system font, both in measuring and in painting. The font stays its
    // sender's: the view never deletes it.
    HFONT font_ = nullptr;
    int line_height_ = 16;
    int left_ = 0;             // pixels scrolled to the left
    std::size_t top_line_ = 0; // the first line in sight
    // The caret exists only between WM_SETFOCUS and WM_KILLFOCUS, so show_caret does nothing while
    // this is false.
    bool focused_ = false;
    bool in_columns_ = false; // aligned in GBK bytes: each character as many columns as bytes
};

// The function returned for a proportional layout holds a reference to width_of, so it may be used
// only while that object lives; both callers pass it on within the same statement. In column mode
// the width of the digit 0 serves as the width of one column.
TextViewModel::Width View::measure(CharacterWidths& width_of) const {
    if (in_columns_)
        return TextViewModel::in_gbk_columns(width_of(L'0'));
    return [&](char16_t c) { return width_of(static_cast<wchar_t>(c)); };
}

// A null text counts as an empty one. The scroll position goes back to the start before the scroll
// bars are updated, since the old one belongs to the old text.
void View::set_text(const wchar_t* text) {
    const std::wstring_view given = text != nullptr ? text : L"";
    CharacterWidths width_of(font_);
    model_.set_text(std::u16string(given.begin(), given.end()), measure(width_of));
    left_ = 0;
    top_line_ = 0;
    update_scroll_bars();
    InvalidateRect(window_, nullptr, TRUE);
}

void View::set_font(HFONT font) {
    font_ = font;
    HDC dc = GetDC(window_);
    // The system font is selected explicitly when none was given, so the metrics are those of the
    // font that paint will use.
    HGDIOBJ old_font = SelectObject(dc, font_ != nullptr ? font_ : GetStockObject(SYSTEM_FONT));
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    // At least 1, because visible_lines and scroll_to_caret divide by it.
    line_height_ = std::max<int>(1, metrics.tmHeight + metrics.tmExternalLeading);
    SelectObject(dc, old_font);
    ReleaseDC(window_, dc);
    // The model gets the new height before lay_out, whose scroll bar update already counts visible
    // lines with it.
    model_.set_line_height(line_height_);
    lay_out();
}

// Must run after whatever changes the widths, a new font or the switch to columns; otherwise
// painting and hit testing would go on using the old offsets.
void View::lay_out() {
    CharacterWidths width_of(font_);
    model_.lay_out(measure(width_of));
    update_scroll_bars();
    InvalidateRect(window_, nullptr, TRUE);
}

// Counts whole lines only: a client area 200 pixels high with lines of 16 gives (200 - 8) / 16 =
// 12. At least 1 even in a tiny window, so that a page is never empty.
int View::visible_lines() const {
    RECT client;
    GetClientRect(window_, &client);
    return std::max<int>(1, (client.bottom - 2 * margin) / line_height_);
}

// Besides setting the bars, this is where left_ and top_line_ are brought back into range, so it
// has to run after each change of the text's size, the window's size or the scroll position.
void View::update_scroll_bars() {
    RECT client;
    GetClientRect(window_, &client);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    // SIF_DISABLENOSCROLL greys out a bar that is not needed instead of hiding it. Hiding it would
    // change the client area, and with it the very page sizes being set here.
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMax = static_cast<int>(text_size().cx) - 1;
    info.nPage = static_cast<UINT>(std::max<LONG>(0, client.right));
    // nMax is the last position included, hence the + 1. A text 1000 pixels wide in a window of
    // 300 has nMax 999 and scrolls to 700 at most.
    left_ = std::clamp(left_, 0, std::max(0, info.nMax + 1 - static_cast<int>(info.nPage)));
    info.nPos = left_;
    SetScrollInfo(window_, SB_HORZ, &info, TRUE);
    const std::size_t lines = model_.line_count();
    info.nMax = static_cast<int>(lines) - 1;
    info.nPage = static_cast<UINT>(visible_lines());
    // The inner min keeps the unsigned subtraction from wrapping when the text has fewer lines
    // than the window shows: 5 lines with a page of 12 give 5 - 5 = 0. With 100 lines the last top
    // line is 88.
    top_line_ = std::min(top_line_, lines - std::min<std::size_t>(lines, info.nPage));
    info.nPos = static_cast<int>(top_line_);
    SetScrollInfo(window_, SB_VERT, &info, TRUE);
}

// Takes positions past the end, since update_scroll_bars clamps them. The caret is placed last
// because its client position depends on the clamped values.
void View::scroll_to(int left, std::size_t top_line) {
    left_ = left;
    top_line_ = top_line;
    update_scroll_bars();
    InvalidateRect(window_, nullptr, TRUE);
    show_caret();
}

void View::scroll(int bar, WORD action) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    // SIF_ALL also asks for the track position, which comes here in 32 bits; the one in the
    // message has only 16 and would not reach far into a long text.
    info.fMask = SIF_ALL;
    GetScrollInfo(window_, bar, &info);
    const int step = bar == SB_VERT ? 1 : line_height_ * 2;
    // A page leaves some of the old view in sight: one line vertically, one step horizontally.
    // With 12 lines visible it moves 11; with a width of 300 and lines of 16 it moves 300 - 32 =
    // 268 pixels.
    const int page = std::max<int>(1, static_cast<int>(info.nPage) - (bar == SB_VERT ? 1 : step));
    int position = info.nPos;
    switch (action) {
    case SB_LINEUP:
        position -= step;
        break;
    case SB_LINEDOWN:
        position += step;
        break;
    case SB_PAGEUP:
        position -= page;
        break;
    case SB_PAGEDOWN:
        position += page;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        position = info.nTrackPos;
        break;
    case SB_TOP:
        position = info.nMin;
        break;
    case SB_BOTTOM:
        position = info.nMax;
        break;
    default:
        return;
    }
    // A negative position would turn into a huge line number in the cast below. The upper end is
    // left to scroll_to.
    position = std::max(0, position);
    if (bar == SB_VERT)
        scroll_to(left_, static_cast<std::size_t>(position));
    else
        scroll_to(position, top_line_);
}

// Undoes the margin and the scrolling to get from client to text coordinates. The macros read
// signed values, which matters while the mouse is dragged out of the window to the left or above
// it.
TextPosition View::position_at(LPARAM point) const {
    return model_.position_at(GET_X_LPARAM(point) - margin + left_,
                              GET_Y_LPARAM(point) - margin +
                                  static_cast<double>(top_line_) * line_height_);
}

void View::copy_selection() const {
    const std::u16string text = model_.selected_text();
    // With nothing selected the clipboard keeps what it holds.
    if (!text.empty())
        set_clipboard_text(window_, std::wstring(text.begin(), text.end()));
}

// The cells filled, then each character drawn in the middle of its own: the font may draw λ or
// ± narrower or wider than the two columns they take.
void View::draw_in_cells(HDC dc, std::u16string_view characters, const float* x,
                         const RECT& cells) {
    // x points at the offset of the first character and must have one more entry than there are
    // characters, as the loop reads x[i + 1].
    ExtTextOutW(dc, cells.left, cells.top, ETO_OPAQUE, &cells, L"", 0, nullptr);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const auto c = static_cast<wchar_t>(characters[i]);
        SIZE glyph{};
        GetTextExtentPoint32W(dc, &c, 1, &glyph);
        const int cell = static_cast<int>(x[i + 1]) - static_cast<int>(x[i]);
        ExtTextOutW(dc, cells.left + static_cast<int>(x[i] - x[0]) + (cell - glyph.cx) / 2,
                    cells.top, 0, nullptr, &c, 1, nullptr);
    }
}

// Only the lines in sight, and of each only the characters in sight, are drawn: before the
// selection, in it and after it, each character at its cached place.
void View::paint(HDC dc, const RECT& area) {
    HGDIOBJ old_font = SelectObject(dc, font_ != nullptr ? font_ : GetStockObject(SYSTEM_FONT));
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    RECT client;
    GetClientRect(window_, &client);
    std::wstring characters;
    std::vector<INT> widths;
    // Starting at top_line_ and stopping at the bottom edge keeps the cost to the lines in sight,
    // however many the text has.
    for (std::size_t index = top_line_; index < model_.line_count(); ++index) {
        const int y = margin + static_cast<int>(index - top_line_) * line_height_;
        if (y >= client.bottom)
            break;
        const std::vector<float>& x = model_.offsets(index);
        // A line has one offset more than it has characters, the last being its right end.
        const std::size_t length = x.size() - 1;
        // The last character starting at or before the left edge, so one cut by the edge is still
        // drawn. With offsets 0, 8, 16, 24 and left_ 14 the edge is at 10: upper_bound finds 16,
        // and one back is the character at 8. The max with 0 covers an edge lying in the margin,
        // before the first offset.
        const auto from = static_cast<std::size_t>(std::max<long long>(
            0, std::upper_bound(x.begin(), x.end(), left_ - margin) - x.begin() - 1));
        const auto to = std::min<std::size_t>(
            length, static_cast<std::size_t>(
                        std::lower_bound(x.begin(), x.end(), left_ + client.right) - x.begin()));
        const auto [selected_from, selected_to] = model_.selected_columns(index);
        // Cuts the line into three parts that meet without gaps. The selection is clamped into the
        // part in sight; std::max(from, to) keeps the clamp's bounds in order when the line ends
        // left of the window, and all three parts are then empty.
        const std::size_t bounds[] = {from, std::clamp(selected_from, from, std::max(from, to)),
                                      std::clamp(selected_to, from, std::max(from, to)), to};
        const std::u16string_view line = model_.line(index);
        for (int part = 0; part < 3; ++part) {
            const std::size_t a = bounds[part], b = bounds[part + 1];
            if (a >= b)
                continue;
            const bool selected = part == 1;
            SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
            SetBkColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
            const int left = margin + static_cast<int>(x[a]) - left_;
            const RECT cell{left, y, margin + static_cast<int>(x[b]) - left_, y + line_height_};
            if (in_columns_) {
                draw_in_cells(dc, line.substr(a, b - a), &x[a], cell);
                continue;
            }
            characters.assign(line.begin() + static_cast<std::ptrdiff_t>(a),
                              line.begin() + static_cast<std::ptrdiff_t>(b));
            // Each width is the difference of two cut offsets, not a cut width, so rounding never
            // adds up along the line: offsets 0, 7.5, 15, 22.5 give widths 7, 8, 7, and their sum
            // ends at 22 as the cell does.
            widths.resize(b - a);
            for (std::size_t i = a; i < b; ++i)
                widths[i - a] = static_cast<INT>(x[i + 1]) - static_cast<INT>(x[i]);
            ExtTextOutW(dc, left, y, ETO_OPAQUE, &cell, characters.data(), static_cast<UINT>(b - a),
                        widths.data());
        }
    }
    SelectObject(dc, old_font);
}

// EM_POSFROMCHAR's answer: the top left of the character at `index`, in client coordinates,
// as an edit box gives it; -1 past the text.
LRESULT View::client_point_of(std::size_t index) const {
    if (index >= model_.text().size())
        return -1;
    const TextPosition at = model_.position_of(index);
    const int line_from_top = static_cast<int>(at.line) - static_cast<int>(top_line_);
    return MAKELRESULT(static_cast<WORD>(margin + x_of(at) - left_),
                       static_cast<WORD>(margin + line_from_top * line_height_));
}

void View::show_caret() {
    if (!focused_)
        return;
    const TextPosition caret = model_.caret();
    const int line_from_top = static_cast<int>(caret.line) - static_cast<int>(top_line_);
    SetCaretPos(margin + x_of(caret) - left_, margin + line_from_top * line_height_);
}

// The view follows the caret by whole lines, as its vertical scroll bar counts them.
void View::scroll_to_caret() {
    RECT client;
    GetClientRect(window_, &client);
    // The model works in pixels, the view in whole lines: the top line goes in multiplied by the
    // line height and comes back divided by it and rounded.
    const TextSight now{static_cast<double>(left_), static_cast<double>(top_line_) * line_height_,
                        static_cast<double>(std::max<LONG>(0, client.right - 2 * margin)),
                        static_cast<double>(visible_lines() * line_height_)};
    const TextSight sight = model_.showing_caret(now);
    scroll_to(static_cast<int>(std::lround(sight.left)),
              static_cast<std::size_t>(std::lround(sight.top / line_height_)));
}

void View::on_key(WPARAM key) {
    TextKey pressed{};
    switch (key) {
    case VK_LEFT:
        pressed = TextKey::left;
        break;
    case VK_RIGHT:
        pressed = TextKey::right;
        break;
    case VK_UP:
        pressed = TextKey::up;
        break;
    case VK_DOWN:
        pressed = TextKey::down;
        break;
    case VK_PRIOR:
        pressed = TextKey::page_up;
        break;
    case VK_NEXT:
        pressed = TextKey::page_down;
        break;
    case VK_HOME:
        pressed = TextKey::home;
        break;
    case VK_END:
        pressed = TextKey::end;
        break;
    default:
        return;
    }
    // A page key moves one line less than is visible, so that a line of the old page stays in
    // sight, but at least one line.
    model_.press(pressed, GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0,
                 static_cast<std::size_t>(std::max(1, visible_lines() - 1)));
    scroll_to_caret();
}

LRESULT View::handle(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_SETTEXT:
        set_text(reinterpret_cast<const wchar_t*>(lparam));
        return TRUE;
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(model_.text().size());
    case WM_GETTEXT: {
        // Without this check wparam - 1 would wrap to a huge count and the terminator would be
        // written into a buffer with no room.
        if (wparam == 0)
            return 0;
        const std::u16string& text = model_.text();
        const std::size_t copied = std::min<std::size_t>(text.size(), wparam - 1);
        auto* buffer = reinterpret_cast<wchar_t*>(lparam);
        std::copy_n(text.data(), copied, buffer);
        buffer[copied] = L'\0';
        return static_cast<LRESULT>(copied);
    }
    case WM_SETFONT:
        set_font(reinterpret_cast<HFONT>(wparam));
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_);
    // The full positions go out through the pointers, either of which may be null. The result has
    // only 16 bits for each, so a larger position is given as 0xFFFF there.
    case EM_GETSEL: {
        const auto [first, last] = model_.selection();
        if (wparam != 0)
            *reinterpret_cast<DWORD*>(wparam) = static_cast<DWORD>(first);
        if (lparam != 0)
            *reinterpret_cast<DWORD*>(lparam) = static_cast<DWORD>(last);
        return MAKELRESULT(std::min<std::size_t>(first, 0xFFFF),
                           std::min<std::size_t>(last, 0xFFFF));
    }
    case EM_SETSEL: {
        const auto start = static_cast<int>(wparam), end = static_cast<int>(lparam);
        // A negative start drops the selection and leaves the caret in place; a negative end
        // stands for the end of the text, so 0 and -1 select everything.
        if (start < 0) {
            model_.move_caret(model_.caret(), false);
        } else {
            model_.select(static_cast<std::size_t>(start),
                          end < 0 ? model_.text().size() : static_cast<std::size_t>(end));
        }
        InvalidateRect(window_, nullptr, TRUE);
        show_caret();
        return 0;
    }
    case EM_POSFROMCHAR:
        return client_point_of(static_cast<std::size_t>(wparam));
    case WM_COPY:
        copy_selection();
        return 0;
    case WM_SIZE:
        update_scroll_bars();
        InvalidateRect(window_, nullptr, TRUE);
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        scroll(message == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(wparam));
        return 0;
    case WM_MOUSEWHEEL: {
        const int lines = -GET_WHEEL_DELTA_WPARAM(wparam) * 3 / WHEEL_DELTA;
        scroll_to(left_, static_cast<std::size_t>(
                             std::max<long long>(0, static_cast<long long>(top_line_) + lines)));
        return 0;
    }
    case WM_GETDLGCODE:
        // Asks for arrows and characters alone, so Tab, Enter and Esc stay with the dialog
        // manager. The characters are needed for Ctrl+C and Ctrl+A, which arrive as WM_CHAR 3 and
        // 1.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
        on_key(wparam);
        return 0;
    case WM_CHAR:
        if (wparam == 'C' - '@')
            copy_selection();
        else if (wparam == 'A' - '@') {
            model_.select_all();
            scroll_to_caret();
        }
        return 0;
    case WM_LBUTTONDOWN:
        // SetFocus delivers WM_SETFOCUS before it returns, so the caret exists by the time
        // scroll_to_caret places it. The capture marks a drag and brings mouse moves from outside
        // the window too.
        SetFocus(window_);
        SetCapture(window_);
        model_.move_caret(position_at(lparam), (wparam & MK_SHIFT) != 0);
        scroll_to_caret();
        return 0;
    case WM_LBUTTONDBLCLK:
        model_.select_word(position_at(lparam));
        scroll_to_caret();
        return 0;
    case WM_MOUSEMOVE:
        if (GetCapture() == window_) {
            model_.move_caret(position_at(lparam), true);
            scroll_to_caret();
        }
        return 0;
    case WM_LBUTTONUP:
        if (GetCapture() == window_)
            ReleaseCapture();
        return 0;
    case WM_SETFOCUS:
        focused_ = true;
        CreateCaret(window_, nullptr, 1, line_height_);
        // CreateCaret makes a hidden caret, which is put in its place before it is shown.
        show_caret();
        ShowCaret(window_);
        return 0;
    case WM_KILLFOCUS:
        focused_ = false;
        DestroyCaret();
        return 0;
    case WM_ERASEBKGND:
        return TRUE; // painted with the text
    case WM_PAINT: {
        PAINTSTRUCT paint_info;
        HDC dc = BeginPaint(window_, &paint_info);
        paint(dc, paint_info.rcPaint);
        EndPaint(window_, &paint_info);
        return 0;
    }
    default:
        return DefWindowProcW(window_, message, wparam, lparam);
    }
}

LRESULT CALLBACK view_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* view = reinterpret_cast<View*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCCREATE) {
        view = new View(window);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
    }
    // Some messages, such as WM_GETMINMAXINFO, can come before WM_NCCREATE, when there is no View
    // yet.
    if (view == nullptr)
        return DefWindowProcW(window, message, wparam, lparam);
    const LRESULT result = view->handle(message, wparam, lparam);
    // WM_NCDESTROY is the last message a window gets. The View handles it first and is then
    // deleted, with the pointer cleared so that nothing can reach it afterwards.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        delete view;
    }
    return result;
}

} // namespace

void register_text_view(LPCWSTR class_name) {
    WNDCLASSW window_class{};
    window_class.style = CS_DBLCLKS; // a double click selects a word
    window_class.lpfnWndProc = view_proc;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hCursor = LoadCursorA(nullptr, IDC_IBEAM);
    window_class.lpszClassName = class_name;
    RegisterClassW(&window_class); // fails harmlessly when the class is there already
}

// The window must be of the class registered above, as its user data is taken for a View. The mode
// lasts: later texts and fonts are laid out in columns too.
void lay_out_in_gbk_columns(HWND view) {
    auto* state = reinterpret_cast<View*>(GetWindowLongPtrW(view, GWLP_USERDATA));
    if (state != nullptr)
        state->use_gbk_columns();
}

// Reflects the text and font set so far, so a caller that sizes a window by it has to set both
// first.
SIZE text_view_text_size(HWND view) {
    const auto* state = reinterpret_cast<const View*>(GetWindowLongPtrW(view, GWLP_USERDATA));
    return state != nullptr ? state->text_size() : SIZE{0, 0};
}
