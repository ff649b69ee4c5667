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
#include "clipboard.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>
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

int time_long_box() {
    const wchar_t* const caption = L"\u8BA1\u7B97\u5B8C\u6BD5"; // 计算完毕
    const double limit = 120;
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    press_keys({VK_CONTROL, VK_RETURN});
    HWND box = nullptr;
    while ((box = FindWindowW(nullptr, caption)) == nullptr || !IsWindowVisible(box)) {
        if (seconds_since(start) > limit)
            return std::printf("no box after %.0f s\n", limit), 1;
        Sleep(5);
    }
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

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "clipboard") {
        std::printf("%s\n", escaped_utf8(clipboard_text(nullptr)).c_str());
        return 0;
    }
    if (argc == 2 && std::string(argv[1]) == "time-long-box")
        return time_long_box();
    EnumWindows(print_window, 0);
    return 0;
}
