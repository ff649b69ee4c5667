// Prints the texts of every visible top-level window of the desktop and of its child windows,
// in UTF-8, one window a line: its caption, then a tab and the text of each child, with line
// breaks and tabs written as \r, \n and \t. The Wine smoke test reads a calculator's boxes
// with it, since their text never reaches X11.
//   window_texts.exe clipboard
// prints the text on the clipboard instead, in the same form, as a Windows program pastes it.
//   window_texts.exe time-long-box
// times a press that brings a long result box, as a user meets it: presses Ctrl+Enter in the
// window that has the focus, then waits for the box "计算完毕" to show and to be drawn (its
// pixels on screen stay as they are from then on), asks its text for its whole text
// (WM_GETTEXT) and presses Ctrl+C in it until the clipboard holds the copy. Prints the times.
//   window_texts.exe time-press SECONDS
// waits until the program in front has done what came before (a paste), presses Ctrl+Enter
// likewise and prints how long the result box took to show; fails when it took longer than
// SECONDS.
//   window_texts.exe fixed-pitch
// checks, through the same probe, that the text of every long box on screen is drawn in a
// fixed-pitch font: the digits, '/', '-' and the blank all as wide, a Chinese character twice
// as wide; and that each of its characters stands at its GBK column (EM_POSFROMCHAR), λ, ±, ×
// and ÷ too; prints each with its font and widths, and fails when one is not, or there is none.
//   window_texts.exe glyphs
// checks what the windows on screen draw rather than their texts: for every child window of
// every visible top-level window of another program, whether the font it draws in has a glyph
// for each character of its text (through glyph_probe.dll, beside this program, hooked into
// the program's thread). Prints each control with its font, and fails when any glyph is missing.
//   window_texts.exe text-start
// prints where the text of the long box on screen starts, as screen pixels "X Y": a point on its
// first character, for the try-out to click on; fails when there is no long box.
#include "clipboard.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// GetWindowTextW gives only the caption the system keeps for a window of another process; an
// edit box keeps its text itself, so the text is asked of each window with WM_GETTEXT.
std::wstring window_text(HWND window) {
    const UINT flags = SMTO_ABORTIFHUNG;
    const UINT milliseconds = 5000;
    DWORD_PTR length = 0;
    if (SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, flags, milliseconds, &length) == 0)
        return {};
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                            flags, milliseconds, &copied) == 0)
        return {};
    text.resize(copied);
    return text;
}

std::string escaped_utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size,
                        nullptr, nullptr);
    std::string escaped;
    for (const char c : utf8)
        escaped += c == '\r' ? "\\r" : c == '\n' ? "\\n" : c == '\t' ? "\\t" : std::string(1, c);
    return escaped;
}

std::string utf8_text(HWND window) {
    return escaped_utf8(window_text(window));
}

BOOL CALLBACK print_child(HWND child, LPARAM) {
    std::printf("\t%s", utf8_text(child).c_str());
    return TRUE;
}

BOOL CALLBACK print_window(HWND window, LPARAM) {
    if (!IsWindowVisible(window))
        return TRUE;
    std::printf("%s", utf8_text(window).c_str());
    EnumChildWindows(window, print_child, 0);
    std::printf("\n");
    return TRUE;
}

double seconds_since(const LARGE_INTEGER& start) {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart - start.QuadPart) /
           static_cast<double>(frequency.QuadPart);
}

void press_keys(std::initializer_list<WORD> keys) {
    std::vector<INPUT> inputs;
    for (const WORD key : keys) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        inputs.push_back(input);
    }
    for (auto key = keys.end(); key != keys.begin();) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = *--key;
        input.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// A fingerprint of what the screen shows of a window.
std::uint64_t screen_fingerprint(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    SelectObject(memory, old);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    std::uint64_t hash = 14695981039346656037u;
    for (const std::uint32_t pixel : pixels)
        hash = (hash ^ pixel) * 1099511628211u;
    return hash ^ (static_cast<std::uint64_t>(width) << 32 | static_cast<std::uint64_t>(height));
}

HWND longest_text_child(HWND window, std::size_t& length) {
    struct Longest {
        HWND child = nullptr;
        std::size_t length = 0;
    } longest;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM data) -> BOOL {
            auto& found = *reinterpret_cast<Longest*>(data);
            DWORD_PTR child_length = 0;
            SendMessageTimeoutW(child, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 60000,
                                &child_length);
            if (found.child == nullptr || child_length > found.length)
                found = {child, child_length};
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&longest));
    length = longest.length;
    return longest.child;
}

// Presses Ctrl+Enter, started at `start`, and waits for the result box "计算完毕" to show; none
// when it has not come within the limit.
HWND press_for_box(LARGE_INTEGER& start, double limit) {
    const wchar_t* const caption = L"\u8BA1\u7B97\u5B8C\u6BD5"; // 计算完毕
    QueryPerformanceCounter(&start);
    press_keys({VK_CONTROL, VK_RETURN});
    HWND box = nullptr;
    while ((box = FindWindowW(nullptr, caption)) == nullptr || !IsWindowVisible(box)) {
        if (seconds_since(start) > limit)
            return nullptr;
        Sleep(5);
    }
    return box;
}

// Waits until the window's thread has done what came before, as a user waits for a paste to
// show: it answers at once twice in a row, half a second apart (a paint that was pending when
// it first answered has then been done). The seconds it took.
double wait_until_idle(HWND window, double limit) {
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    for (int quick_answers = 0; quick_answers < 2 && seconds_since(start) < limit;) {
        LARGE_INTEGER asked;
        QueryPerformanceCounter(&asked);
        DWORD_PTR answer = 0;
        SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 1000, &answer);
        quick_answers = seconds_since(asked) < 0.1 ? quick_answers + 1 : 0;
        Sleep(500);
    }
    return seconds_since(start);
}

// The press as time-press times it: fails when the box takes longer than `allowed` seconds.
int time_press(double allowed) {
    const double limit = std::max(allowed, 120.0);
    std::printf("the program took what came before in %.2f s\n",
                wait_until_idle(GetForegroundWindow(), limit));
    LARGE_INTEGER start;
    if (press_for_box(start, limit) == nullptr)
        return std::printf("no box after %.0f s\n", limit), 1;
    const double shown = seconds_since(start);
    std::printf("press to box on screen: %.2f s (allowed: %.2f s)\n", shown, allowed);
    return shown <= allowed ? 0 : 1;
}

int time_long_box() {
    const double limit = 120;
    LARGE_INTEGER start;
    HWND box = press_for_box(start, limit);
    if (box == nullptr)
        return std::printf("no box after %.0f s\n", limit), 1;
    const double shown = seconds_since(start);
    // Drawn: the last change of its pixels before they stay the same for two seconds.
    std::uint64_t last = screen_fingerprint(box);
    double changed = seconds_since(start), now = changed;
    while ((now = seconds_since(start)) - changed < 2 && now < limit) {
        Sleep(10);
        const std::uint64_t fingerprint = screen_fingerprint(box);
        if (fingerprint != last) {
            last = fingerprint;
            changed = seconds_since(start);
        }
    }
    std::printf("press to box on screen: %.2f s; to box drawn: %.2f s\n", shown, changed);

    std::size_t length = 0;
    HWND text = longest_text_child(box, length);
    LARGE_INTEGER asked;
    QueryPerformanceCounter(&asked);
    std::wstring whole(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(text, WM_GETTEXT, whole.size(), reinterpret_cast<LPARAM>(whole.data()),
                        SMTO_ABORTIFHUNG, 60000, &copied);
    std::printf("WM_GETTEXT of its text: %zu characters in %.2f s\n",
                static_cast<std::size_t>(copied), seconds_since(asked));

    const DWORD sequence = GetClipboardSequenceNumber();
    LARGE_INTEGER pressed;
    QueryPerformanceCounter(&pressed);
    press_keys({VK_CONTROL, 'C'});
    std::wstring copy;
    while (copy.empty() && seconds_since(pressed) < limit) {
        Sleep(2);
        if (GetClipboardSequenceNumber() != sequence)
            copy = clipboard_text(nullptr);
    }
    std::printf("Ctrl+C in the box: %zu characters on the clipboard in %.2f s\n", copy.size(),
                seconds_since(pressed));
    return copy.empty() ? 1 : 0;
}

// The reports of glyph_probe.dll, sent back with WM_COPYDATA.
std::wstring probe_reports;

LRESULT CALLBACK report_receiver(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message != WM_COPYDATA)
        return DefWindowProcW(window, message, wparam, lparam);
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lparam);
    probe_reports.append(static_cast<const wchar_t*>(data->lpData), data->cbData / sizeof(wchar_t));
    return TRUE;
}

struct Probe {
    HMODULE library;
    HOOKPROC hook;
    HWND receiver;
    UINT message;
};

// The probe's report of one window's children: one line each, or nothing when the window
// does not answer.
std::wstring probe_window(const Probe& probe, HWND window) {
    HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, probe.hook, probe.library,
                                   GetWindowThreadProcessId(window, nullptr));
    if (hook == nullptr)
        return {};
    probe_reports.clear();
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(window, probe.message, reinterpret_cast<WPARAM>(probe.receiver), 0,
                        SMTO_ABORTIFHUNG, 10000, &answer);
    UnhookWindowsHookEx(hook);
    return probe_reports;
}

std::vector<std::wstring> fields(const std::wstring& line) {
    std::vector<std::wstring> parts(1);
    for (const wchar_t c : line) {
        if (c == L'\t')
            parts.emplace_back();
        else
            parts.back().push_back(c);
    }
    return parts;
}

// The probe, hooked in turn into the thread of each window asked; nullptr's library when
// glyph_probe.dll is missing.
Probe open_probe() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring library_path(path, length);
    library_path.replace(library_path.find_last_of(L'\\') + 1, std::wstring::npos,
                         L"glyph_probe.dll");
    Probe probe{LoadLibraryW(library_path.c_str()), nullptr, nullptr,
                RegisterWindowMessageW(L"fracmat glyph probe")};
    if (probe.library == nullptr)
        return probe;
    probe.hook = reinterpret_cast<HOOKPROC>(
        reinterpret_cast<void (*)()>(GetProcAddress(probe.library, "glyph_probe")));
    WNDCLASSW receiver_class{};
    receiver_class.lpfnWndProc = report_receiver;
    receiver_class.hInstance = GetModuleHandleW(nullptr);
    receiver_class.lpszClassName = L"glyph reports";
    RegisterClassW(&receiver_class);
    probe.receiver = CreateWindowW(L"glyph reports", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                   receiver_class.hInstance, nullptr);
    return probe;
}

// The probe's report of each control of the other programs' visible windows: its class, font,
// text, the characters it lacks and its widths, one vector of fields each, after a line with
// the window's caption.
template <typename Window, typename Control>
bool probe_other_windows(Window&& on_window, Control&& on_control) {
    const Probe probe = open_probe();
    if (probe.library == nullptr)
        return std::printf("glyph_probe.dll is missing\n"), false;
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND window, LPARAM found) -> BOOL {
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            if (IsWindowVisible(window) && process != GetCurrentProcessId())
                reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    for (HWND window : windows) {
        on_window(window);
        const std::wstring report = probe_window(probe, window);
        for (std::size_t start = 0, end; (end = report.find(L'\n', start)) != std::wstring::npos;
             start = end + 1) {
            const std::vector<std::wstring> control = fields(report.substr(start, end - start));
            if (control.size() == 5)
                on_control(control);
        }
    }
    DestroyWindow(probe.receiver);
    return true;
}

void print_control(const std::vector<std::wstring>& control) {
    const std::wstring shown = control[2].substr(0, 40) + (control[2].size() > 40 ? L"..." : L"");
    std::printf("  %s in %s: \"%s\"", escaped_utf8(control[0]).c_str(),
                escaped_utf8(control[1]).c_str(), escaped_utf8(shown).c_str());
}

// Prints every control of the other programs' windows with its font; the count of controls
// that lack a glyph, -1 without the probe.
int check_glyphs() {
    int lacking = 0;
    const bool probed = probe_other_windows(
        [](HWND window) { std::printf("%s\n", utf8_text(window).c_str()); },
        [&lacking](const std::vector<std::wstring>& control) {
            print_control(control);
            if (!control[3].empty()) {
                std::printf(" has no glyph for \"%s\"", escaped_utf8(control[3]).c_str());
                ++lacking;
            }
            std::printf("\n");
        });
    return probed ? lacking : -1;
}

// Whether the widths the probe reports ("0 1 / - blank 中") are those of a fixed-pitch font.
bool fixed_pitch_widths(const std::wstring& widths) {
    std::vector<long> width;
    for (std::size_t start = 0; start < widths.size();) {
        std::size_t end = widths.find(L' ', start);
        if (end == std::wstring::npos)
            end = widths.size();
        width.push_back(std::wcstol(widths.substr(start, end - start).c_str(), nullptr, 10));
        start = end + 1;
    }
    if (width.size() != 6 || width[0] <= 0)
        return false;
    return std::all_of(width.begin(), width.end() - 1, [&](long w) { return w == width[0]; }) &&
           width.back() == 2 * width[0];
}

// The characters of a text view that do not stand at their GBK column (as many columns of
// `column` pixels from their line's start as the bytes before them: λ, ±, × and ÷ take two),
// as EM_POSFROMCHAR gives their places; the first few are printed.
int misplaced_characters(HWND view, long column) {
    const auto length = static_cast<std::size_t>(SendMessageW(view, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(length + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(view, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    int misplaced = 0;
    long line_start = 0, bytes = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\r' || text[i] == L'\n') {
            bytes = 0;
            continue;
        }
        const auto place = static_cast<DWORD>(SendMessageW(view, EM_POSFROMCHAR, i, 0));
        const long x = static_cast<short>(LOWORD(place));
        if (bytes == 0)
            line_start = x;
        if (x != line_start + column * bytes && ++misplaced <= 5)
            std::printf(" \"%s\" at %ld, not %ld;", escaped_utf8(std::wstring(1, text[i])).c_str(),
                        x - line_start, column * bytes);
        bytes += text[i] < 0x80 ? 1 : 2;
    }
    return misplaced;
}

// Prints every long box's text view with its font and widths; fails when one is not drawn in a
// fixed-pitch font or places a character off its GBK column, or when no long box is on screen.
int check_fixed_pitch() {
    int views = 0, faulty = 0;
    HWND window = nullptr;
    const bool probed = probe_other_windows(
        [&](HWND top) { window = top; },
        [&](const std::vector<std::wstring>& control) {
            if (control[0] != L"FracmatTextView")
                return;
            ++views;
            print_control(control);
            const bool fixed = fixed_pitch_widths(control[4]);
            std::printf(" widths of 0 1 / - blank \u4E2D: %s, %s\n",
                        escaped_utf8(control[4]).c_str(),
                        fixed ? "fixed pitch" : "not fixed pitch");
            HWND view = FindWindowExW(window, nullptr, L"FracmatTextView", nullptr);
            const int misplaced =
                fixed && view != nullptr
                    ? misplaced_characters(view, std::wcstol(control[4].c_str(), nullptr, 10))
                    : 0;
            if (misplaced > 0)
                std::printf(" %d characters off their GBK column\n", misplaced);
            faulty += fixed && view != nullptr && misplaced == 0 ? 0 : 1;
        });
    if (views == 0)
        std::printf("no long box on screen\n");
    return probed && views > 0 && faulty == 0 ? 0 : 1;
}

// The text view puts its text 4 pixels inside its client area; a character is wider than 2 and a
// line higher than 4.
int print_text_start() {
    HWND box = FindWindowW(nullptr, L"\u8BA1\u7B97\u5B8C\u6BD5"); // 计算完毕
    HWND view = box != nullptr ? FindWindowExW(box, nullptr, L"FracmatTextView", nullptr) : nullptr;
    if (view == nullptr) {
        std::printf("no long box on screen\n");
        return 1;
    }
    POINT start{4 + 2, 4 + 4};
    ClientToScreen(view, &start);
    std::printf("%ld %ld\n", static_cast<long>(start.x), static_cast<long>(start.y));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "clipboard") {
        std::printf("%s\n", escaped_utf8(clipboard_text(nullptr)).c_str());
        return 0;
    }
    if (argc == 2 && std::string(argv[1]) == "time-long-box")
        return time_long_box();
    if (argc == 3 && std::string(argv[1]) == "time-press")
        return time_press(std::atof(argv[2]));
    if (argc == 2 && std::string(argv[1]) == "glyphs")
        return check_glyphs() == 0 ? 0 : 1;
    if (argc == 2 && std::string(argv[1]) == "fixed-pitch")
        return check_fixed_pitch();
    if (argc == 2 && std::string(argv[1]) == "text-start")
        return print_text_start();
    EnumWindows(print_window, 0);
    return 0;
}
