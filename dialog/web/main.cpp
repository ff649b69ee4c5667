// The start-up code of a calculator on a web page: what the C run-time does before WinMain on
// Windows. When WinMain returns, the page says that the program has ended.
#include "page.h"
#include "win32.h"

int main() {
    char no_command_line[] = "";
    const int exit_code = WinMain(nullptr, nullptr, no_command_line, SW_SHOWNORMAL);
    page::end_program();
    return exit_code;
}
