// The start-up code of a windowed calculator: what the C run-time does before WinMain on
// Windows, with a Qt application to carry the windows.
#include "application.h"
#include "win32.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    configure_dialog_application();
    char no_command_line[] = "";
    return WinMain(nullptr, nullptr, no_command_line, SW_SHOWNORMAL);
}
