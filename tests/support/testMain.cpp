#include "platform/ui/Translations.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test program runs with a real QApplication (offscreen), so windows,
// timers and posted events behave as they do in the program, and English texts read
// as the program shows them, plural forms included.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ui::Translations::installEnglish();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
