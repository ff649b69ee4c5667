/*
 * Implements a read-only text window that scrolls, selects and copies, and the measuring of
 * character widths it is laid out with. view_proc ties a View to each window from WM_NCCREATE to
 * WM_NCDESTROY and passes it the messages in between. A new text or font goes through lay_out,
 * which caches the x of each character; painting, hit testing and the caret read that cache
 * instead of measuring again. Keys and mouse end in move_caret, which scrolls through scroll_to,
 * where update_scroll_bars brings the scroll position into range.
 */
#include "text_view.h"

#include "clipboard.h"

#include <windowsx.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// In pixels. The left margin scrolls away with the text, while the top one stays, since vertical
// scrolling goes by whole lines.
constexpr int margin = 4;

// Compared by line, then by column, so {1, 9} comes before {2, 0}. Ordering anchor and caret
// relies on this, so the members must keep their order.
struct Position {
    std::size_t line = 0;
    std::size_t column = 0;
    auto operator<=>(const Position&) const = default;
};

// starts_ has at least one line, even for an empty text, and lay_out gives x_ one entry per line.
// Whatever reads x_ relies on lay_out having run since text_ or font_ last changed.
class View {
  public:
    explicit View(HWND window) : window_(window) {}

    LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam);
    // The size the whole text needs, without scroll bars: three lines of 16 pixels, the widest
    // 100, give 108 by 56.
    SIZE text_size() const {
        return {widest_ + 2 * margin,
                static_cast<LONG>(starts_.size()) * line_height_ + 2 * margin};
    }

  private:
    void set_text(const wchar_t* text);
    void set_font(HFONT font);
    void lay_out();
    std::wstring_view line(std::size_t index) const;
    // Counts line-break characters too, as text_ holds them; position_of goes the other way.
    std::size_t index_of(Position position) const {
        return starts_[position.line] + position.column;
    }
    Position position_of(std::size_t index) const;
    Position position_at(int x, int y) const;
    std::wstring selected_text() const;
    void copy_selection() const;
    void paint(HDC dc, const RECT& area);
    void update_scroll_bars();
    void scroll_to(int left, std::size_t top_line);
    void scroll(int bar, WORD action);
    int visible_lines() const;
    void show_caret();
    void move_caret(Position to, bool extend);
    void on_key(WPARAM key);

    HWND window_;
    std::wstring text_;
    std::vector<std::size_t> starts_{0}; // where each line starts in text_
    std::vector<std::vector<int>> x_;    // per line: x before each character, and the end
    HFONT font_ = nullptr;
    int line_height_ = 16;
    int widest_ = 0;
    int left_ = 0;             // pixels scrolled to the left
    std::size_t top_line_ = 0; // the first line in sight
    // The selection lies between these two, whichever comes first; when they are equal, nothing is
    // selected.
    Position anchor_, caret_;
    // True while this window has the caret, which windows share: show_caret must not move it when
    // another window has the focus.
    bool focused_ = false;
};

std::wstring_view View::line(std::size_t index) const {
    const std::size_t start = starts_[index];
    std::size_t end = index + 1 < starts_.size() ? starts_[index + 1] : text_.size();
    while (end > start && (text_[end - 1] == L'\n' || text_[end - 1] == L'\r'))
        --end;
    return std::wstring_view(text_).substr(start, end - start);
}

Position View::position_of(std::size_t index) const {
    index = std::min(index, text_.size());
    // Finds the first line starting after the index; the line before it holds the index and always
    // exists, as starts_[0] is 0. An index inside a line break becomes the line's end: in
    // "ab\r\ncd", 3 gives {0, 2} and 4 gives {1, 0}.
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), index);
    const auto line = static_cast<std::size_t>(after - starts_.begin() - 1);
    return {line, std::min(index - starts_[line], x_[line].size() - 1)};
}

void View::set_text(const wchar_t* text) {
    text_ = text != nullptr ? text : L"";
    // Only '\n' starts a new line, so a text that ends in one has an empty last line.
    starts_.assign(1, 0);
    for (std::size_t at = text_.find(L'\n'); at != std::wstring::npos;
         at = text_.find(L'\n', at + 1))
        starts_.push_back(at + 1);
    // The old caret, selection and scroll position may lie beyond the new text.
    anchor_ = caret_ = {};
    left_ = 0;
    top_line_ = 0;
    lay_out();
}

void View::set_font(HFONT font) {
    // The handle is kept but never deleted here, so the font must outlive its use by the view.
    font_ = font;
    HDC dc = GetDC(window_);
    HGDIOBJ old_font = SelectObject(dc, font_ != nullptr ? font_ : GetStockObject(SYSTEM_FONT));
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    // At least 1, because position_at and visible_lines divide by it.
    line_height_ = std::max<int>(1, metrics.tmHeight + metrics.tmExternalLeading);
    SelectObject(dc, old_font);
    ReleaseDC(window_, dc);
    lay_out();
}

void View::lay_out() {
    CharacterWidths width_of(font_);
    x_.assign(starts_.size(), {});
    widest_ = 0;
    for (std::size_t index = 0; index < starts_.size(); ++index) {
        const std::wstring_view characters = line(index);
        std::vector<int>& x = x_[index];
        // One entry more than there are characters, so that x[i + 1] - x[i] is the width of each:
        // widths 7, 7 and 10 give 0, 7, 14, 24. An empty line has the single entry 0.
        x.resize(characters.size() + 1);
        int at = 0;
        for (std::size_t i = 0; i < characters.size(); ++i) {
            x[i] = at;
            at += width_of(characters[i]);
        }
        x.back() = at;
        widest_ = std::max(widest_, at);
    }
    update_scroll_bars();
    InvalidateRect(window_, nullptr, TRUE);
}

// Counts whole lines only: a client area 100 high with lines of 16 shows (100 - 8) / 16 = 5. At
// least 1, so that paging still moves in a tiny window.
int View::visible_lines() const {
    RECT client;
    GetClientRect(window_, &client);
    return std::max<int>(1, (client.bottom - 2 * margin) / line_height_);
}

void View::update_scroll_bars() {
    RECT client;
    GetClientRect(window_, &client);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    // SIF_DISABLENOSCROLL greys out a bar that is not needed instead of hiding it, so the client
    // area keeps its size.
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMax = widest_ + 2 * margin - 1;
    info.nPage = static_cast<UINT>(std::max<LONG>(0, client.right));
    // nMax is inclusive, hence the + 1. With widest_ 300 and a client width of 200, nMax is 307
    // and left_ can be at most 108.
    left_ = std::clamp(left_, 0, std::max(0, info.nMax + 1 - static_cast<int>(info.nPage)));
    info.nPos = left_;
    SetScrollInfo(window_, SB_HORZ, &info, TRUE);
    info.nMax = static_cast<int>(starts_.size()) - 1;
    info.nPage = static_cast<UINT>(visible_lines());
    // Keeps the last page full: of 20 lines with 5 in sight, the top one is at most 15; when all
    // lines fit, it is 0.
    top_line_ =
        std::min(top_line_, starts_.size() - std::min<std::size_t>(starts_.size(), info.nPage));
    info.nPos = static_cast<int>(top_line_);
    SetScrollInfo(window_, SB_VERT, &info, TRUE);
}

// Values past the end are allowed and cut back by update_scroll_bars, so the caret is placed after
// that. top_line is unsigned, so callers must stop at 0 themselves.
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
    info.fMask = SIF_ALL;
    GetScrollInfo(window_, bar, &info);
    const int step = bar == SB_VERT ? 1 : line_height_ * 2;
    // A page leaves one step of the old view in sight: with 5 lines shown it moves 4, and with 200
    // pixels and a step of 32 it moves 168.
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
        // Taken from the scroll bar because the position in the message itself has only 16 bits.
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
    // A negative position would turn into a huge line number in the cast below.
    position = std::max(0, position);
    if (bar == SB_VERT)
        scroll_to(left_, static_cast<std::size_t>(position));
    else
        scroll_to(position, top_line_);
}

Position View::position_at(int x, int y) const {
    // Division rounds towards zero, so above the margin one more is taken off: y = 0 gives the
    // line above the top one. Dragging above the window thus scrolls up.
    const int line_from_top = (y - margin) / line_height_ - (y < margin ? 1 : 0);
    const auto line = static_cast<std::size_t>(
        std::clamp<long long>(static_cast<long long>(top_line_) + line_from_top, 0,
                              static_cast<long long>(starts_.size()) - 1));
    const std::vector<int>& offsets = x_[line];
    const int at = x - margin + left_;
    // Picks the nearer edge between characters: with offsets 0, 7, 14, 24, x 10 lies 3 from 7 and
    // 4 from 14 and gives column 1, while 11 gives 2. Beyond the last offset, the line's end is
    // taken.
    const auto after = std::lower_bound(offsets.begin(), offsets.end(), at);
    auto column = static_cast<std::size_t>(after - offsets.begin());
    if (after == offsets.end() || (column > 0 && at - offsets[column - 1] < offsets[column] - at))
        --column;
    return {line, column};
}

std::wstring View::selected_text() const {
    const auto [first, last] = std::minmax(anchor_, caret_);
    return text_.substr(index_of(first), index_of(last) - index_of(first));
}

void View::copy_selection() const {
    const std::wstring text = selected_text();
    // With nothing selected, the clipboard keeps what it has.
    if (!text.empty())
        set_clipboard_text(window_, text);
}

// Only the lines in sight, and of each only the characters in sight, are drawn: before the
// selection, in it and after it, each character at its cached place.
void View::paint(HDC dc, const RECT& area) {
    HGDIOBJ old_font = SelectObject(dc, font_ != nullptr ? font_ : GetStockObject(SYSTEM_FONT));
    // The whole area is filled here because WM_ERASEBKGND paints nothing.
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    RECT client;
    GetClientRect(window_, &client);
    const auto [first, last] = std::minmax(anchor_, caret_);
    std::vector<INT> widths;
    for (std::size_t index = top_line_; index < starts_.size(); ++index) {
        const int y = margin + static_cast<int>(index - top_line_) * line_height_;
        if (y >= client.bottom)
            break;
        const std::vector<int>& x = x_[index];
        const std::wstring_view characters = line(index);
        // The last character that starts at or left of the window's edge, so one cut by the edge
        // is still drawn. With offsets 0, 7, 14, 24 and left_ 14 the edge is at 10, which gives
        // character 1.
        const auto from = static_cast<std::size_t>(std::max<long long>(
            0, std::upper_bound(x.begin(), x.end(), left_ - margin) - x.begin() - 1));
        const auto to = std::min<std::size_t>(
            characters.size(),
            static_cast<std::size_t>(std::lower_bound(x.begin(), x.end(), left_ + client.right) -
                                     x.begin()));
        std::size_t selected_from = 0, selected_to = 0;
        if (first != last && index >= first.line && index <= last.line) {
            selected_from = index == first.line ? first.column : 0;
            selected_to = index == last.line ? last.column : characters.size();
        }
        // Cuts the characters in sight into three runs: from 2 to 10 with 0 to 5 selected gives 2,
        // 2, 5, 10, so the first run is empty. Without a selection only the last run has
        // characters. std::max keeps the limits of std::clamp in order when the line ends left of
        // the window.
        const std::size_t bounds[] = {from, std::clamp(selected_from, from, std::max(from, to)),
                                      std::clamp(selected_to, from, std::max(from, to)), to};
        for (int part = 0; part < 3; ++part) {
            const std::size_t a = bounds[part], b = bounds[part + 1];
            if (a >= b)
                continue;
            const bool selected = part == 1;
            SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
            SetBkColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
            // Passing the cached widths makes the drawn characters land where position_at and
            // show_caret expect them.
            widths.resize(b - a);
            for (std::size_t i = a; i < b; ++i)
                widths[i - a] = x[i + 1] - x[i];
            const int left = margin + x[a] - left_;
            const RECT cell{left, y, margin + x[b] - left_, y + line_height_};
            ExtTextOutW(dc, left, y, ETO_OPAQUE, &cell, characters.data() + a,
                        static_cast<UINT>(b - a), widths.data());
        }
    }
    SelectObject(dc, old_font);
}

void View::show_caret() {
    if (!focused_)
        return;
    const int line_from_top = static_cast<int>(caret_.line) - static_cast<int>(top_line_);
    SetCaretPos(margin + x_[caret_.line][caret_.column] - left_,
                margin + line_from_top * line_height_);
}

// The caret moves, the selection follows it or collapses onto it, and the view scrolls to it.
void View::move_caret(Position to, bool extend) {
    caret_ = to;
    if (!extend)
        anchor_ = to;
    RECT client;
    GetClientRect(window_, &client);
    const int x = x_[to.line][to.column];
    int left = left_;
    // Out of sight to the left, the caret comes back a quarter of the way across, to the right
    // three quarters, so that further steps do not scroll each time. With a client width of 200
    // and x 500, left becomes 350.
    if (x < left_)
        left = std::max<int>(0, x - client.right / 4);
    else if (x > left_ + client.right - 2 * margin)
        left = x - static_cast<int>(client.right) * 3 / 4;
    std::size_t top_line = top_line_;
    const auto shown = static_cast<std::size_t>(visible_lines());
    if (to.line < top_line_)
        top_line = to.line;
    else if (to.line >= top_line_ + shown)
        top_line = to.line + 1 - shown;
    scroll_to(left, top_line);
}

void View::on_key(WPARAM key) {
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    const std::size_t last_line = starts_.size() - 1;
    const auto page = static_cast<std::size_t>(std::max(1, visible_lines() - 1));
    Position to = caret_;
    switch (key) {
    case VK_LEFT: // over a line break to the end of the line before
        to = position_of(index_of(caret_) - (index_of(caret_) > 0 ? 1 : 0));
        break;
    case VK_RIGHT:
        // Steps by column, not by index: from the end of "ab" in "ab\r\ncd", index 3 would be
        // mapped back to the same place by position_of, and the caret would be stuck.
        to = caret_.column + 1 < x_[caret_.line].size() ? Position{caret_.line, caret_.column + 1}
             : caret_.line < last_line                  ? Position{caret_.line + 1, 0}
                                                        : caret_;
        break;
    case VK_UP:
        to.line -= to.line > 0 ? 1 : 0;
        break;
    case VK_DOWN:
        to.line += to.line < last_line ? 1 : 0;
        break;
    case VK_PRIOR:
        to.line -= std::min(to.line, page);
        break;
    case VK_NEXT:
        to.line = std::min(last_line, to.line + page);
        break;
    case VK_HOME:
        to = control ? Position{} : Position{caret_.line, 0};
        break;
    case VK_END:
        to.line = control ? last_line : caret_.line;
        to.column = x_[to.line].size() - 1;
        break;
    default:
        return;
    }
    // A shorter line pulls the column in to its end; the former column is not remembered for the
    // next line.
    to.column = std::min(to.column, x_[to.line].size() - 1);
    move_caret(to, shift);
}

// Answers the usual text, font and selection messages of an edit control. Only WM_SETTEXT changes
// the text; typed characters do not.
LRESULT View::handle(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_SETTEXT:
        set_text(reinterpret_cast<const wchar_t*>(lparam));
        return TRUE;
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(text_.size());
    case WM_GETTEXT: {
        if (wparam == 0)
            return 0;
        // wparam counts the terminator: a buffer of 5 gets 4 characters and the null. A size of 0
        // is turned away above, where the subtraction would wrap round.
        const std::size_t copied = std::min<std::size_t>(text_.size(), wparam - 1);
        auto* buffer = reinterpret_cast<wchar_t*>(lparam);
        std::copy_n(text_.data(), copied, buffer);
        buffer[copied] = L'\0';
        return static_cast<LRESULT>(copied);
    }
    case WM_SETFONT:
        set_font(reinterpret_cast<HFONT>(wparam));
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_);
    case EM_GETSEL: {
        const auto [first, last] = std::minmax(index_of(anchor_), index_of(caret_));
        if (wparam != 0)
            *reinterpret_cast<DWORD*>(wparam) = static_cast<DWORD>(first);
        if (lparam != 0)
            *reinterpret_cast<DWORD*>(lparam) = static_cast<DWORD>(last);
        return MAKELRESULT(std::min<std::size_t>(first, 0xFFFF),
                           std::min<std::size_t>(last, 0xFFFF));
    }
    case EM_SETSEL: {
        const auto start = static_cast<int>(wparam), end = static_cast<int>(lparam);
        // A negative start drops the selection and leaves the caret in place; a negative end means
        // the end of the text, so 0 and -1 select everything. Unlike move_caret, this does not
        // scroll.
        if (start < 0) {
            anchor_ = caret_;
        } else {
            anchor_ = position_of(static_cast<std::size_t>(start));
            caret_ =
                end < 0 ? position_of(text_.size()) : position_of(static_cast<std::size_t>(end));
        }
        InvalidateRect(window_, nullptr, TRUE);
        show_caret();
        return 0;
    }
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
        // One wheel notch away from the user is 120 and gives -3, three lines up.
        const int lines = -GET_WHEEL_DELTA_WPARAM(wparam) * 3 / WHEEL_DELTA;
        scroll_to(left_, static_cast<std::size_t>(
                             std::max<long long>(0, static_cast<long long>(top_line_) + lines)));
        return 0;
    }
    case WM_GETDLGCODE:
        // Without this the dialog would use the arrow keys to move between controls.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
        on_key(wparam);
        return 0;
    case WM_CHAR:
        // Ctrl with a letter arrives as a control character: 'C' - '@' is 3, 'A' - '@' is 1.
        if (wparam == 'C' - '@')
            copy_selection();
        else if (wparam == 'A' - '@') {
            anchor_ = {};
            move_caret(position_of(text_.size()), true);
        }
        return 0;
    case WM_LBUTTONDOWN:
        SetFocus(window_);
        // The capture keeps mouse moves coming when a drag leaves the window, and WM_MOUSEMOVE
        // takes it as the sign that a drag is on.
        SetCapture(window_);
        move_caret(position_at(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)),
                   (wparam & MK_SHIFT) != 0);
        return 0;
    case WM_MOUSEMOVE:
        if (GetCapture() == window_)
            move_caret(position_at(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)), true);
        return 0;
    case WM_LBUTTONUP:
        if (GetCapture() == window_)
            ReleaseCapture();
        return 0;
    case WM_SETFOCUS:
        focused_ = true;
        // A new caret is hidden, so it is put in place before it is shown; focused_ must be set
        // first or show_caret does nothing.
        CreateCaret(window_, nullptr, 1, line_height_);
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
    // Messages can arrive before WM_NCCREATE and after WM_NCDESTROY, when there is no View.
    if (view == nullptr)
        return DefWindowProcW(window, message, wparam, lparam);
    const LRESULT result = view->handle(message, wparam, lparam);
    // Deleted only after handle has returned, as handle still uses the View for this last message.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        delete view;
    }
    return result;
}

} // namespace

void register_text_view(LPCWSTR class_name) {
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = view_proc;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hCursor = LoadCursorA(nullptr, IDC_IBEAM);
    window_class.lpszClassName = class_name;
    RegisterClassW(&window_class); // fails harmlessly when the class is there already
}

// The window must be of the class registered above, since its user data is read as a View.
SIZE text_view_text_size(HWND view) {
    const auto* state = reinterpret_cast<const View*>(GetWindowLongPtrW(view, GWLP_USERDATA));
    return state != nullptr ? state->text_size() : SIZE{0, 0};
}

// Holds a screen device context with the font selected for the object's whole life. -1 marks a
// width not yet measured, as 0 can be a real width.
CharacterWidths::CharacterWidths(HFONT font) : dc_(GetDC(nullptr)) {
    old_font_ = SelectObject(dc_, font != nullptr ? font : GetStockObject(SYSTEM_FONT));
    ascii_.fill(-1);
}

CharacterWidths::~CharacterWidths() {
    SelectObject(dc_, old_font_);
    ReleaseDC(nullptr, dc_);
}

int CharacterWidths::operator()(wchar_t c) {
    int* width = nullptr;
    if (static_cast<unsigned>(c) < ascii_.size())
        width = &ascii_[static_cast<unsigned>(c)];
    else
        width = &others_.try_emplace(c, -1).first->second;
    if (*width < 0) {
        SIZE size{0, 0};
        GetTextExtentPoint32W(dc_, &c, 1, &size);
        *width = size.cx;
    }
    return *width;
}

// Leaves out the external leading that View::set_font adds to its line height.
int CharacterWidths::line_height() const {
    TEXTMETRICW metrics;
    GetTextMetricsW(dc_, &metrics);
    return metrics.tmHeight;
}

// Stops once a line is `enough` wide, so the result may then be less than the true widest: with
// characters 7 wide and `enough` 20, it returns 21 after the third. A '\r' alone also ends a line
// here.
int CharacterWidths::widest_line(std::wstring_view text, int enough) {
    int widest = 0, width = 0;
    for (const wchar_t c : text) {
        if (c == L'\n' || c == L'\r') {
            width = 0;
            continue;
        }
        width += (*this)(c);
        widest = std::max(widest, width);
        if (widest >= enough)
            break;
    }
    return widest;
}
