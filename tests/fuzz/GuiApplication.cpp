/*
 * Creates one QGuiApplication on the first call.
 */
#include "GuiApplication.h"

#include <QGuiApplication>

void ensureGuiApplication()
{
    // Static, as QGuiApplication keeps using argc and argv afterwards.
    static int argc = 1;
    static char name[] = "dialnook-fuzz";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
}
