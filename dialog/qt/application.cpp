/*
 * Sets application-wide defaults, which windows created afterwards take over. The desktop file
 * name is read from the application name as it stands at the call.
 */
#include "application.h"

#include "dialog_font.h"
#include "qt_dialog_texts.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

void configure_dialog_application() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QApplication::setFont(dialog_font(qt_dialog_texts::song_face, 9));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/program-icon.png")));
    QGuiApplication::setDesktopFileName(QCoreApplication::applicationName());
}
